#include "calculators/conversion_window.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <numbers>

#include "calculators/calculator_controls.h"
#include "calculators/calculator_inputs.h"
#include "calculators/coordinate_conversion.h"
#include "calculators/geocentric_coordinates.h"
#include "calculators/julian_days.h"
#include "calculators/value_texts.h"
#include "common/text_dates.h"
#include "common/text_numbers.h"
#include "dialogs/date_picker.h"
#include "dialogs/message_dialog.h"

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

}  // namespace

TForm14::TForm14(QWidget* parent, const QDateTime& now) : QDialog(parent) {
  setObjectName(QStringLiteral("Form14"));
  UseDesignFont(this);
  setWindowTitle(QStringLiteral("Преобразование одних координат в другие"));
  setFixedSize(844, 270);
  PlaceLabel(this, QStringLiteral("Label1"), QStringLiteral("Эпоха (равноденствие даты):"), 8, 12, 170);
  Edit1 = PlaceEdit(this, QStringLiteral("Edit1"), QStringLiteral("2000"), 180, 8, 80);
  Button1 = PlaceButton(this, QStringLiteral("Button1"), QStringLiteral("..."), 262, 8, 24, 21);
  PlaceLabel(this, QStringLiteral("Label2"), QStringLiteral("Дата и время:"), 300, 12, 80);
  MaskEdit1 = PlaceEdit(this, QStringLiteral("MaskEdit1"), QString(), 382, 8, 130);
  MaskEdit1->setInputMask(DateTimeEditMask());
  Edit2 = PlaceEdit(this, QStringLiteral("Edit2"), QString(), 518, 8, 110);
  Label3 = PlaceLabel(this, QStringLiteral("Label3"), QString(), 634, 4, 210, 30);
  Label3->setWordWrap(true);
  QLabel* note = PlaceLabel(this, QStringLiteral("Label4"),
                            QStringLiteral("(используется в преобразовании гелио-/геоцентрических координат)"), 382,
                            32, 460, 12);
  QFont small = note->font();
  small.setPixelSize(9);
  note->setFont(small);
  QPalette grey = note->palette();
  grey.setColor(QPalette::WindowText, Qt::gray);
  note->setPalette(grey);

  PlaceLabel(this, QStringLiteral("Label5"), QStringLiteral("Координаты:"), 8, 52, 80);
  PlaceRadioGroup(this, QStringLiteral("RadioGroup1"), QString(),
                  {QStringLiteral("Гелиоцентрические"), QStringLiteral("Геоцентрические")}, 8, 70, 160, 50, 1,
                  RadioGroup1);
  PlaceRadioGroup(this, QStringLiteral("RadioGroup2"), QString(),
                  {QStringLiteral("Эклиптические"), QStringLiteral("Экваториальные")}, 174, 70, 140, 50, 1,
                  RadioGroup2);
  PlaceRadioGroup(this, QStringLiteral("RadioGroup3"), QString(),
                  {QStringLiteral("Прямоугольные"), QStringLiteral("Полярные")}, 320, 70, 130, 50, 1, RadioGroup3);
  for (int i = 0; i < 3; ++i) {
    const int top = 56 + 24 * i;
    Names[i] = PlaceLabel(this, QStringLiteral("LabelN%1").arg(i), QString(), 460, top + 3, 60);
    Edits[i] = PlaceEdit(this, QStringLiteral("EditV%1").arg(i), i == 2 ? QStringLiteral("1") : QStringLiteral("0"),
                         522, top, 110);
    Values[i] = PlaceLabel(this, QStringLiteral("LabelV%1").arg(i), QString(), 640, top + 3, 200);
  }
  Button2 = PlaceButton(this, QStringLiteral("Button2"), QStringLiteral("Записать данные радиуса-вектора"), 8, 130,
                        260);
  Button2->setDefault(true);
  Button3 = PlaceButton(this, QStringLiteral("Button3"), QStringLiteral("Вывести новые данные"), 276, 130, 200);
  Label10 = PlaceLabel(this, QStringLiteral("Label10"),
                       QStringLiteral("Введите исходные данные, затем нажмите на кнопку \"%1\".").arg(Button2->text()),
                       8, 162, 830);
  Label11 = PlaceLabel(this, QStringLiteral("Label11"),
                       QStringLiteral("Измените вид координат, эпоху, затем нажмите на кнопку \"%1\".")
                           .arg(Button3->text()),
                       8, 180, 830, 86);
  Label11->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  UseValueFont(Label10, Qt::black);
  UseValueFont(Label11, Qt::black);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(MaskEdit1, &QLineEdit::textChanged, this, [this] { MaskEdit1Change(); });
  connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
  connect(RadioGroup3, &QButtonGroup::idClicked, this, [this] { ReadVector(); });
  for (QLineEdit* e : Edits) connect(e, &QLineEdit::textChanged, this, [this] { ReadVector(); });
  MaskEdit1->setText(DateTimeFieldText(now));
  ReadVector();
}

bool TForm14::Polar() const { return CheckedIndex(RadioGroup3) == 1; }

void TForm14::MaskEdit1Change() {
  double jd = 0;
  if (JulianDayOfDateTimeText(MaskEdit1->text(), jd))
    Edit2->setText(FloatToText(jd));
  else
    Label3->setText(QStringLiteral("Дата и время \"%1\" записаны неправильно!").arg(MaskEdit1->text()));
}

void TForm14::Edit2Change() {
  JD = ReadReal(Edit2->text());
  // A Julian day outside the calendar has no date to show: the message.
  const QString fault = JulianDayFault(QStringLiteral("Юлианская дата"), JD);
  Label3->setText(fault.isEmpty() ? JulianDayLabelText(JD) : fault);
}

void TForm14::ReadVector() {
  const double a = ReadReal(Edits[0]->text()), b = ReadReal(Edits[1]->text()), c = ReadReal(Edits[2]->text());
  if (Polar()) {
    Input = VecFromPolar(TSpherical{a / kDeg, b / kDeg, c});
    Names[0]->setText(QStringLiteral("Ra [°]"));
    Names[1]->setText(QStringLiteral("Dec [°]"));
    Names[2]->setText(QStringLiteral("R [а.е.]"));
    Values[0]->setText(QStringLiteral("X: ") + FloatToText(Input.x));
    Values[1]->setText(QStringLiteral("Y: ") + FloatToText(Input.y));
    Values[2]->setText(QStringLiteral("Z: ") + FloatToText(Input.z));
    for (QLabel* l : Values) l->setToolTip(QString());
  } else {
    Input = VecFromCartesian(a, b, c);
    Names[0]->setText(QStringLiteral("X [а.е.]"));
    Names[1]->setText(QStringLiteral("Y [а.е.]"));
    Names[2]->setText(QStringLiteral("Z [а.е.]"));
    Values[0]->setText(QStringLiteral("Ra: ") + FloatToText(Input.phi * kDeg) + QStringLiteral("°"));
    Values[1]->setText(QStringLiteral("Dec: ") + FloatToText(Input.theta * kDeg) + QStringLiteral("°"));
    Values[2]->setText(QStringLiteral("R: ") + FloatToText(Input.r));
    Values[0]->setToolTip(ValueLine(QStringLiteral("Ra "), kHourMark, Input.phi));
    Values[1]->setToolTip(ValueLine(QStringLiteral("Dec"), kDegreeMark, Input.theta));
    Values[2]->setToolTip(QString());
  }
}

void TForm14::Button1Click() {
  const double year = ReadReal(Edit1->text());
  const int whole = static_cast<int>(std::trunc(year));
  double start = JulianDayFromCalendar(whole, 1, 1, 0);
  double next = JulianDayFromCalendar(whole + 1, 1, 1, 0);
  if (whole < 1 || whole > 9998) {
    start = JulianDayFromCalendar(2000, 1, 1, 0);
    next = JulianDayFromCalendar(2001, 1, 1, 0);
  }
  const double jd = PickJulianDay(start + (year - whole) * (next - start), {});
  const TCalendarDate d = CalendarFromJulianDay(jd);
  const double y0 = JulianDayFromCalendar(d.Year, 1, 1, 0), y1 = JulianDayFromCalendar(d.Year + 1, 1, 1, 0);
  Edit1->setText(FloatToText(d.Year + (jd - y0) / (y1 - y0)));
}

void TForm14::Button2Click() {
  // The moment is the Julian day as typed (the date field only writes into
  // it when it is changed), read again here.
  Edit2Change();
  ReadVector();
  double jd = 0, year = 0, x[3];
  if (!ReadField(Edit2, QStringLiteral("Юлианская дата"), jd) ||
      !ReadField(Edit1, QStringLiteral("Эпоха (равноденствие даты)"), year))
    return;
  for (int i = 0; i < 3; ++i)
    if (!ReadField(Edits[i], QStringLiteral("Координаты ") + Names[i]->text(), x[i])) return;
  QString fault = JulianDayFault(QStringLiteral("Юлианская дата"), jd);
  if (fault.isEmpty()) fault = EpochYearFault(year);
  if (fault.isEmpty() && Polar()) fault = PolarVectorFault(QStringLiteral("Координаты"), x[1], x[2]);
  if (!fault.isEmpty()) {
    ShowError(windowTitle(), fault);
    return;
  }
  Stored.V = Input;
  Stored.Geocentric = CheckedIndex(RadioGroup1) == 1;
  Stored.Equatorial = CheckedIndex(RadioGroup2) == 1;
  Stored.Epoch = EpochOfYear(year);
  QFont bold = Label10->font();
  bold.setBold(true);
  Label10->setFont(bold);
  Label10->setText(FrameLine(Stored.Geocentric, Stored.Equatorial, Stored.Epoch));
}

void TForm14::Button3Click() {
  double jd = 0, year = 0;
  if (!ReadField(Edit2, QStringLiteral("Юлианская дата"), jd) ||
      !ReadField(Edit1, QStringLiteral("Эпоха (равноденствие даты)"), year)) {
    Label11->clear();
    return;
  }
  QString fault = JulianDayFault(QStringLiteral("Юлианская дата"), jd);
  if (fault.isEmpty()) fault = EpochYearFault(year);
  TStoredVector converted;
  if (fault.isEmpty()) {
    converted = ConvertStoredVector(Stored, CheckedIndex(RadioGroup1) == 1, CheckedIndex(RadioGroup2) == 1,
                                    EpochOfYear(year), (jd - 2451545.0) / 36525.0);
    if (!FiniteVector(converted.V)) fault = kResultNotFinite;
  }
  if (!fault.isEmpty()) {
    Label11->clear();
    ShowError(windowTitle(), fault);
    return;
  }
  Stored = converted;
  Label10->setText(FrameLine(Stored.Geocentric, Stored.Equatorial, Stored.Epoch));
  QString text = RecordText(Stored.V, false);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  Label11->setText(text);
}
