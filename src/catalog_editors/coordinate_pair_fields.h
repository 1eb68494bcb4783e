// A pair of masked fields for a right ascension and a declination that an
// editor fills from a stored line and reads back: while the user has not
// touched them, reading gives the stored radian texts byte for byte.
#pragma once

#include <QString>

#include "common/form_coordinate.h"

class QLineEdit;
class QWidget;

class TCoordinatePairFields {
 public:
  // Sets the masks of the two fields (hours 0..24, signed degrees −90..90,
  // seconds with two decimals) and watches them for the user's edits.
  TCoordinatePairFields(QLineEdit* alpha, QLineEdit* delta);

  // Shows a stored pair (radian texts) and remembers it as unchanged.
  void Fill(const QString& alphaText, const QString& deltaText);
  // Empties both fields; nothing stored is left to fall back on.
  void Clear();
  // The pair as radian texts: the stored texts while unchanged, else the
  // fields checked (the check shows its own message and gives false).
  bool Read(QString* alphaText, QString* deltaText) const;
  // The exact-coordinate dialog on the pair; on OK the fields show its
  // values and the pair counts as changed.
  void EditExactly();

  bool unchanged() const { return m_unchanged; }
  const TFormCoordinate& state() const { return m_state; }

  // Display forms of the masks.
  static QString AlphaText(double radians);
  static QString DeltaText(double radians);
  // The same angles in the editors' tables: no padding of the whole hours
  // or degrees ("0h05'10,20\"", "-5°03'00,00\"").
  static QString GridAlphaText(double radians);
  static QString GridDeltaText(double radians);

 private:
  void SetTexts(double alpha, double delta);

  QLineEdit* m_alpha;
  QLineEdit* m_delta;
  TFormCoordinate m_state;
  bool m_unchanged = false;
};

// The state every pair starts from: α 0..24 h, δ −90..+90°, two decimals.
TFormCoordinate EditorCoordinateState(const QString& alphaText, const QString& deltaText);
