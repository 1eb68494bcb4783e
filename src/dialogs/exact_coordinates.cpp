/*
 * Builds and runs one modal dialog in which two coordinates can be edited either as masked
 * sexagesimal text or as plain radians. Typing in a mask rewrites the radian fields, and the
 * labels beside them show the radians converted back; typing radians refreshes only the labels and
 * leaves the masks as they were. A flag records which kind of field was edited last, so that "OK"
 * checks the texts that are current. The result is read from the radian fields in either case.
 */
#include "dialogs/exact_coordinates.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>

#include "common/text_angles.h"
#include "common/text_numbers.h"
#include "dialogs/edit_mask.h"
#include "dialogs/form_n.h"
#include "layout_check/fit_to_text.h"

namespace {

// A name that already ends in a colon is kept, so none gets two; an empty name becomes ":".
QString WithColon(const QString& name) { return name.endsWith(QLatin1Char(':')) ? name : name + QLatin1Char(':'); }

// One coordinate's unit as the masked field shows it.
struct TAxis {
  QChar Unit;
  int Min, Max, UnitsPerPi;

  QString Signs() const { return QString(Unit) + QLatin1Char('\'') + QLatin1Char('"'); }
  // A range of 0 to 360 has no sign place, one of -90 to 90 has.
  bool Signed() const { return Min < 0 || Max < 0; }
  // Digits of the whole units: as many as the mask has places for them.
  int Width() const { return int(QString::number(std::max(std::abs(Min), std::abs(Max))).size()); }
  // Filled to the mask's shape (sign place, zero-padded units) so that the
  // text lands in the masked field position by position.
  QString Text(double radians, int decimals) const {
    return FormatAngle(radians, Signed(), Signs(), decimals, QLatin1Char('0'), Width(), UnitsPerPi);
  }
};

}  // namespace

bool ExactCoordinates(TFormCoordinate& c) {
  // Work goes on in a copy, so the added colons never reach the caller's names and a cancelled
  // dialog has nothing to undo.
  TFormCoordinate d = c;
  d.AlfaName = WithColon(d.AlfaName);
  d.BetaName = WithColon(d.BetaName);
  const int decimals = d.Zpt;
  const TAxis axes[2] = {{d.AlfaChar, d.Alfa0, d.Alfa1, d.AlfaDelta}, {d.BetaChar, d.Beta0, d.Beta1, d.BetaDelta}};

  TFormN form(QStringLiteral("Точное значение координат"));
  form.setObjectName(QStringLiteral("ExactCoordinates"));

  QLineEdit* masks[2];
  QLineEdit* radians[2];
  QLabel* labels[2];
  QLabel* names[2];
  const QString nameTexts[2] = {d.AlfaName, d.BetaName};
  const QString values[2] = {d.AlfaStr, d.BetaStr};
  // Both names are measured before anything is placed, because the mask column starts at the same
  // x in both rows.
  int nameWidth = 0;
  for (int i = 0; i < 2; ++i) {
    names[i] = new QLabel(nameTexts[i], &form);
    names[i]->setObjectName(QStringLiteral("NameLabel%1").arg(i + 1));
    names[i]->setTextFormat(Qt::PlainText);
    nameWidth = std::max(nameWidth, names[i]->sizeHint().width());
  }
  const int rowHeight = std::max(21, QLineEdit().sizeHint().height());
  const int rowStep = std::max(24, rowHeight + 3);
  const int maskLeft = 8 + nameWidth + 4;
  const int maskWidth = 6 * decimals + 80;
  const int radianLeft = maskLeft + maskWidth + 8;
  const int labelLeft = radianLeft + 130 + 8;
  const QFontMetrics metrics(form.font());
  int labelWidth = 0;
  for (int i = 0; i < 2; ++i) {
    const int top = 8 + i * rowStep;
    names[i]->setGeometry(8, top, nameWidth, rowHeight);

    masks[i] = new QLineEdit(&form);
    masks[i]->setObjectName(QStringLiteral("MaskEdit%1").arg(i + 1));
    // The mask goes in before the text, so that the text is laid into its places.
    masks[i]->setInputMask(QtInputMask(AngleEditMask(axes[i].Unit, axes[i].Min, axes[i].Max, decimals)));
    // The mask's decimal sign is always the comma; the text follows the locale.
    masks[i]->setText(axes[i].Text(ReadReal(values[i]), decimals).replace(ReaderDecimalSeparator(), u','));
    masks[i]->setGeometry(maskLeft, top, maskWidth, rowHeight);

    radians[i] = new QLineEdit(values[i], &form);
    radians[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    radians[i]->setToolTip(QStringLiteral("Значение выражено в радианах"));
    radians[i]->setGeometry(radianLeft, top, 130, rowHeight);

    labels[i] = new QLabel(&form);
    labels[i]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
    labels[i]->setTextFormat(Qt::PlainText);
    // Room for a long value: -3 radians is about -171.9 degrees, and the extra minus and two zeros
    // leave a margin.
    const QString widest = QLatin1Char('-') + axes[i].Text(-3.0, decimals) + QStringLiteral("00");
    labelWidth = std::max(labelWidth, metrics.horizontalAdvance(widest));
  }
  for (int i = 0; i < 2; ++i) labels[i]->setGeometry(labelLeft, 8 + i * rowStep, labelWidth, rowHeight);
  const int clientWidth = labelLeft + labelWidth + 8;

  auto* ok = new QPushButton(QStringLiteral("OK"), &form);
  ok->setObjectName(QStringLiteral("OKButton"));
  auto* cancel = new QPushButton(QStringLiteral("Отмена"), &form);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  const int buttonTop = std::max(56, 8 + 2 * rowStep + 8);
  const int buttonHeight = std::max(25, ok->sizeHint().height());
  const int buttonWidth = std::max({75, ok->sizeHint().width(), cancel->sizeHint().width()});
  ok->setGeometry(clientWidth / 2 - buttonWidth - 4, buttonTop, buttonWidth, buttonHeight);
  cancel->setGeometry(clientWidth / 2 + 4, buttonTop, buttonWidth, buttonHeight);
  ok->setDefault(true);
  ok->setAutoDefault(true);
  form.SetClientSize(clientWidth, buttonTop + buttonHeight + 8);

  // Starts false: with no edit at all "OK" checks the masks, yet the radian texts go back as they
  // came, not rounded to the mask's decimals.
  bool radiansEditedLast = false;
  auto refreshLabels = [&] {
    // With the comma of the masked fields.
    for (int i = 0; i < 2; ++i)
      labels[i]->setText(
          axes[i].Text(ReadReal(radians[i]->text()), decimals).replace(ReaderDecimalSeparator(), u','));
  };
  for (int i = 0; i < 2; ++i) {
    QObject::connect(masks[i], &QLineEdit::textEdited, &form, [&] {
      // Both axes are converted whichever mask was typed in, so one flag is enough to tell where
      // the pair comes from.
      for (int j = 0; j < 2; ++j) {
        const QSignalBlocker blocker(radians[j]);
        radians[j]->setText(FloatToText(AngleToRadians(masks[j]->text(), axes[j].UnitsPerPi)));
      }
      radiansEditedLast = false;
      refreshLabels();
    });
    QObject::connect(radians[i], &QLineEdit::textEdited, &form, [&] {
      radiansEditedLast = true;
      refreshLabels();
    });
  }
  refreshLabels();

  QObject::connect(ok, &QPushButton::clicked, &form, [&] {
    // After a radian edit the masks are out of date, so the labels supply the sexagesimal texts
    // for the check.
    const QString alfa = radiansEditedLast ? labels[0]->text() : masks[0]->text();
    const QString beta = radiansEditedLast ? labels[1]->text() : masks[1]->text();
    // A failed check returns before accept(), which keeps the dialog open with the typed texts.
    if (!CheckCoordinateTexts(alfa, beta, d).Valid) return;
    form.ResultBool = true;
    form.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.reject(); });

  masks[0]->setFocus();
  KeepFittedToText(&form);
  form.ShowModalCentred();
  if (!form.ResultBool) return false;
  c.AlfaStr = radians[0]->text();
  c.BetaStr = radians[1]->text();
  // The numbers are parsed from the very texts handed back, so text and value agree.
  c.AlfaReal = ReadReal(c.AlfaStr);
  c.BetaReal = ReadReal(c.BetaStr);
  c.Fokus = true;
  return true;
}
