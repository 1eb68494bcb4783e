// The masked fields of a geographic longitude and latitude (degrees,
// minutes, seconds with two decimals), with their coordinate state: while the
// user has not touched them, reading gives back the stored values unchanged.
#pragma once

#include <QString>

#include "common/form_coordinate.h"

class QLineEdit;

// Longitude −180..180°, latitude −90..90°, two decimals of the seconds.
TFormCoordinate GeoCoordinateState(double longitude, double latitude);

class TGeoPairFields {
 public:
  TGeoPairFields(QLineEdit* longitude, QLineEdit* latitude);

  // Shows a place (radians) and marks it unchanged.
  void Fill(double longitude, double latitude);
  // Shows stored radian texts (a city's fields) without setting the
  // unchanged mark again; with keepUnchanged false the pair counts as changed.
  void ShowTexts(const QString& longitudeText, const QString& latitudeText, bool keepUnchanged);
  // Puts display texts (as the city list returns them) into the fields; the
  // pair counts as changed.
  void SetDisplayTexts(const QString& longitudeText, const QString& latitudeText);
  // The place in radians: the stored one while unchanged, else the fields
  // checked (the check shows its own message and gives false).
  bool Read(double* longitude, double* latitude) const;
  // The same as radian texts (the stored texts while unchanged).
  bool ReadTexts(QString* longitudeText, QString* latitudeText) const;
  // "...": the exact-coordinate dialog on the pair.
  void EditExactly();

  bool unchanged() const { return m_unchanged; }
  QString LongitudeDisplay() const;
  QString LatitudeDisplay() const;

  static QString LongitudeText(double radians);
  static QString LatitudeText(double radians);
  // The same angles in the city table: no padding of the whole degrees.
  static QString GridLongitudeText(double radians);
  static QString GridLatitudeText(double radians);

 private:
  void SetTexts(double longitude, double latitude);

  QLineEdit* m_longitude;
  QLineEdit* m_latitude;
  TFormCoordinate m_state;
  bool m_unchanged = false;
};
