#include "catalog_editors/coordinate_pair_fields.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "common/text_angles.h"
#include "common/text_numbers.h"
#include "dialogs/edit_mask.h"
#include "dialogs/exact_coordinates.h"

TFormCoordinate EditorCoordinateState(const QString& alphaText, const QString& deltaText) {
  TFormCoordinate c;
  c.AlfaName = QStringLiteral("Прямое восхождение:");
  c.BetaName = QStringLiteral("Склонение:");
  c.AlfaStr = alphaText;
  c.BetaStr = deltaText;
  c.AlfaReal = ReadReal(alphaText);
  c.BetaReal = ReadReal(deltaText);
  c.AlfaChar = u'h';
  c.BetaChar = QChar(0x00B0);
  c.Alfa0 = 0;
  c.Alfa1 = 24;
  c.Beta0 = -90;
  c.Beta1 = 90;
  c.AlfaDelta = 12;
  c.BetaDelta = 180;
  c.Zpt = 2;
  return c;
}

TCoordinatePairFields::TCoordinatePairFields(QLineEdit* alpha, QLineEdit* delta)
    : m_alpha(alpha), m_delta(delta), m_state(EditorCoordinateState(QString(), QString())) {
  m_alpha->setInputMask(QtInputMask(AngleEditMask(u'h', 0, 24, 2)));
  m_delta->setInputMask(QtInputMask(AngleEditMask(QChar(0x00B0), -90, 90, 2)));
  // Only the user's typing: filling the fields from a line does not count.
  QObject::connect(m_alpha, &QLineEdit::textEdited, m_alpha, [this] { m_unchanged = false; });
  QObject::connect(m_delta, &QLineEdit::textEdited, m_delta, [this] { m_unchanged = false; });
}

QString TCoordinatePairFields::AlphaText(double radians) {
  // The mask's decimal sign is always the comma.
  return FormatAngle(radians, false, HourSigns(), 2, u'0', 2, 12).replace(ReaderDecimalSeparator(), u',');
}

QString TCoordinatePairFields::DeltaText(double radians) {
  return FormatAngle(radians, true, DegreeSigns(), 2, u'0', 2, 180).replace(ReaderDecimalSeparator(), u',');
}

QString TCoordinatePairFields::GridAlphaText(double radians) {
  return FormatAngle(radians, false, HourSigns(), 2, u' ', 1, 12).replace(ReaderDecimalSeparator(), u',');
}

QString TCoordinatePairFields::GridDeltaText(double radians) {
  return FormatAngle(radians, true, DegreeSigns(), 2, u' ', 1, 180).replace(ReaderDecimalSeparator(), u',');
}

void TCoordinatePairFields::SetTexts(double alpha, double delta) {
  const QSignalBlocker a(m_alpha), d(m_delta);
  m_alpha->setText(AlphaText(alpha));
  m_delta->setText(DeltaText(delta));
}

void TCoordinatePairFields::Fill(const QString& alphaText, const QString& deltaText) {
  m_state = EditorCoordinateState(alphaText, deltaText);
  SetTexts(ReadReal(alphaText), ReadReal(deltaText));
  m_unchanged = true;
}

void TCoordinatePairFields::Clear() {
  const QSignalBlocker a(m_alpha), d(m_delta);
  m_alpha->clear();
  m_delta->clear();
  m_state = EditorCoordinateState(QString(), QString());
  m_unchanged = false;
}

bool TCoordinatePairFields::Read(QString* alphaText, QString* deltaText) const {
  if (m_unchanged) {
    *alphaText = m_state.AlfaStr;
    *deltaText = m_state.BetaStr;
    return true;
  }
  const TCoordinateTextCheck check = CheckCoordinateTextsAsText(m_alpha->text(), m_delta->text(), m_state);
  if (!check.Valid) return false;
  *alphaText = check.Alfa;
  *deltaText = check.Beta;
  return true;
}

void TCoordinatePairFields::EditExactly() {
  TFormCoordinate c = m_state;
  if (!ExactCoordinates(c)) return;
  SetTexts(c.AlfaReal, c.BetaReal);
  m_state = c;
  m_unchanged = false;
}
