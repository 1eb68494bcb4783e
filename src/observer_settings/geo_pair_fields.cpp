#include "observer_settings/geo_pair_fields.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "common/text_angles.h"
#include "common/text_numbers.h"
#include "dialogs/edit_mask.h"
#include "dialogs/exact_coordinates.h"

TFormCoordinate GeoCoordinateState(double longitude, double latitude) {
  TFormCoordinate c;
  c.AlfaName = QStringLiteral("Географическая долгота:");
  c.BetaName = QStringLiteral("Географическая широта:");
  c.AlfaChar = QChar(0x00B0);
  c.BetaChar = QChar(0x00B0);
  c.Alfa0 = -180;
  c.Alfa1 = 180;
  c.Beta0 = -90;
  c.Beta1 = 90;
  c.AlfaDelta = 180;
  c.BetaDelta = 180;
  c.Zpt = 2;
  c.AlfaReal = longitude;
  c.BetaReal = latitude;
  c.AlfaStr = FloatToText(longitude);
  c.BetaStr = FloatToText(latitude);
  return c;
}

TGeoPairFields::TGeoPairFields(QLineEdit* longitude, QLineEdit* latitude)
    : m_longitude(longitude), m_latitude(latitude), m_state(GeoCoordinateState(0, 0)) {
  m_longitude->setInputMask(QtInputMask(AngleEditMask(QChar(0x00B0), -180, 180, 2)));
  m_latitude->setInputMask(QtInputMask(AngleEditMask(QChar(0x00B0), -90, 90, 2)));
  QObject::connect(m_longitude, &QLineEdit::textEdited, m_longitude, [this] { m_unchanged = false; });
  QObject::connect(m_latitude, &QLineEdit::textEdited, m_latitude, [this] { m_unchanged = false; });
}

QString TGeoPairFields::LongitudeText(double radians) {
  return FormatAngle(radians, true, DegreeSigns(), 2, u'0', 3, 180).replace(ReaderDecimalSeparator(), u',');
}

QString TGeoPairFields::LatitudeText(double radians) {
  return FormatAngle(radians, true, DegreeSigns(), 2, u'0', 2, 180).replace(ReaderDecimalSeparator(), u',');
}

QString TGeoPairFields::GridLongitudeText(double radians) {
  return FormatAngle(radians, true, DegreeSigns(), 2, u' ', 1, 180).replace(ReaderDecimalSeparator(), u',');
}

QString TGeoPairFields::GridLatitudeText(double radians) {
  return FormatAngle(radians, true, DegreeSigns(), 2, u' ', 1, 180).replace(ReaderDecimalSeparator(), u',');
}

QString TGeoPairFields::LongitudeDisplay() const { return m_longitude->text(); }
QString TGeoPairFields::LatitudeDisplay() const { return m_latitude->text(); }

void TGeoPairFields::SetTexts(double longitude, double latitude) {
  const QSignalBlocker a(m_longitude), b(m_latitude);
  m_longitude->setText(LongitudeText(longitude));
  m_latitude->setText(LatitudeText(latitude));
}

void TGeoPairFields::Fill(double longitude, double latitude) {
  m_state = GeoCoordinateState(longitude, latitude);
  SetTexts(longitude, latitude);
  m_unchanged = true;
}

void TGeoPairFields::ShowTexts(const QString& longitudeText, const QString& latitudeText, bool keepUnchanged) {
  m_state.AlfaStr = longitudeText;
  m_state.BetaStr = latitudeText;
  m_state.AlfaReal = ReadReal(longitudeText);
  m_state.BetaReal = ReadReal(latitudeText);
  SetTexts(m_state.AlfaReal, m_state.BetaReal);
  if (!keepUnchanged) m_unchanged = false;
}

void TGeoPairFields::SetDisplayTexts(const QString& longitudeText, const QString& latitudeText) {
  const QSignalBlocker a(m_longitude), b(m_latitude);
  m_longitude->setText(longitudeText);
  m_latitude->setText(latitudeText);
  m_unchanged = false;
}

bool TGeoPairFields::Read(double* longitude, double* latitude) const {
  if (m_unchanged) {
    *longitude = m_state.AlfaReal;
    *latitude = m_state.BetaReal;
    return true;
  }
  const TCoordinateCheck check = CheckCoordinateTexts(m_longitude->text(), m_latitude->text(), m_state);
  if (!check.Valid) return false;
  *longitude = check.Alfa;
  *latitude = check.Beta;
  return true;
}

bool TGeoPairFields::ReadTexts(QString* longitudeText, QString* latitudeText) const {
  if (m_unchanged) {
    *longitudeText = m_state.AlfaStr;
    *latitudeText = m_state.BetaStr;
    return true;
  }
  const TCoordinateTextCheck check = CheckCoordinateTextsAsText(m_longitude->text(), m_latitude->text(), m_state);
  if (!check.Valid) return false;
  *longitudeText = check.Alfa;
  *latitudeText = check.Beta;
  return true;
}

void TGeoPairFields::EditExactly() {
  TFormCoordinate c = m_state;
  if (!ExactCoordinates(c)) return;
  SetTexts(c.AlfaReal, c.BetaReal);
  m_state = c;
  m_unchanged = false;
}
