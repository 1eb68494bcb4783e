#include "calculations/elongation_step_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

#include "calculations/coordinates_span_report.h"
#include "common/text_dates.h"
#include "common/text_numbers.h"
#include "dialogs/edit_mask.h"
#include "dialogs/message_dialog.h"

TForm20::TForm20(QWidget* parent)
    : TReportOptionsDialog(QStringLiteral("Form20"),
                           QStringLiteral("Выберите объект, который хотите рассчитать угловое удаление планет от Солнца:"),
                           ElongationObjectNames(), 0 /* "Луна" */, parent) {
  AddLabel(QStringLiteral("Label2"), QStringLiteral("Выводить"));
  CheckBox1 = AddBox(QStringLiteral("CheckBox1"), QStringLiteral("элонгацию"), true);
  CheckBox2 = AddBox(QStringLiteral("CheckBox2"), QStringLiteral("фазовый угол"), true);
  CheckBox3 = AddBox(QStringLiteral("CheckBox3"), QStringLiteral("фазу"), true);
  CheckBox4 = AddBox(QStringLiteral("CheckBox4"), QStringLiteral("разность долгот"), true);
  AddLabel(QStringLiteral("Label3"), QStringLiteral("Выводить с шагом:"));
  Edit1 = new QLineEdit(QStringLiteral("1"), this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->resize(50, 20);
  MaskEdit1 = new QLineEdit(this);
  MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
  MaskEdit1->setInputMask(QtInputMask(QStringLiteral("!99:99:99;1;_")));
  MaskEdit1->setText(QStringLiteral("00:00:00"));
  MaskEdit1->resize(64, 20);
  AddLabel(QStringLiteral("Label4"), QStringLiteral("(дн. час:мин:сек)"));

  AddButtons([this] { OKClick(); });
  LayOut();

  ErrorBox = [](const QString& text) { ShowError(QString(), text); };
}

void TForm20::LayOut() {
  // The design's 437 x 120, wider when the captions need it in the font at hand.
  int width = PlaceObjects(437);
  width = std::max(width, Row({Label(2), CheckBox1, CheckBox2, CheckBox3, CheckBox4}, 8, 52) + 8);
  width = std::max(width, Row({Label(3), Edit1, MaskEdit1, Label(4)}, 8, 84) + 176);
  FinishLayout(width, 120, 84);
}

void TForm20::OKClick() {
  QString name;
  if (!ChosenName(name)) return;
  const TParsedTime t = ParseTimeText(MaskEdit1->text());
  if (!t.Valid) {
    ErrorBox(QStringLiteral("Время \"%1\" записано неправильно!").arg(MaskEdit1->text()));
    return;
  }
  TResult20 r;
  r.Name = name;
  r.Elong = CheckBox1->isChecked();
  r.FazaUgol = CheckBox2->isChecked();
  r.Faza = CheckBox3->isChecked();
  r.RaznostDolg = CheckBox4->isChecked();
  r.dt = CoordinateStep(ReadReal(Edit1->text()), t.DayFraction);
  Result = r;
  accept();
}

bool TForm20::Open(TResult20& res) {
  if (ShowModalCentred() != QDialog::Accepted) return false;
  res = Result;
  return true;
}
