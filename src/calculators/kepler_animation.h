// The drawing of the Kepler workshop: the three laws animated on a surface,
// one tick every 30 ms.  What does not move (the statement boxes, the
// ellipse, the circles, the Sun, the formula captions, the filled sectors)
// lives in a cached background layer; a tick copies the background back
// over the places the moving elements occupied, advances the angles and
// draws the moving elements at their new places, so a tick touches only
// what moved.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QString>

#include <array>
#include <random>
#include <vector>

class QPainter;

enum TKeplerLaw { klFirst, klSecond, klThird };

// Third-law modes ("Режим:").
enum TThirdLawMode { tmGeneral, tmStarPlanetSatellite, tmStarTwoPlanets };

// First-law labels ("Надписи:") and formula captions ("Формулы:").
enum TFirstLawLabel { llA, llC, llQ, llQPeri, llTheta, llM, llE, llX, llY, llR, llCount };
enum TFirstLawFormula { lfA, lfC, lfE, lfQ, lfQPeri, lfKepler, lfCoordinates, lfCount };

struct TKeplerOptions {
  // First law.
  bool Timer1 = true;
  bool Circle = false;
  bool Ellipse = true;
  bool Axes = false;
  bool Sun1 = true;
  bool Perihelion = false;
  bool Aphelion = false;
  bool RadiusVector = false;
  bool MRadius = false;
  bool ERadius = false;
  std::array<bool, llCount> Labels{};
  std::array<bool, lfCount> Formulas{};
  // Second law: position of the interval track bar (0 = 10°).
  int Interval = 6;
  bool Timer2 = true;
  bool Sun2 = false;
  bool TwoColours = false;
  // Third law.
  TThirdLawMode Mode = tmGeneral;
  bool Timer3 = true;
  bool Circles = true;
  bool Star = true;
  bool Formulas3 = false;
};

// The intervals of mean anomaly of the second law's track bar, in degrees.
const std::array<int, 12>& SecondLawIntervals();
// The second law's 16 sector colours.
const std::array<QColor, 16>& SectorPalette();

class TKeplerAnimation {
 public:
  TKeplerAnimation();

  // The law, the semi-major axis in au (track bar / 10) and the
  // eccentricity (track bar / 100).
  void SetLaw(TKeplerLaw law) { law_ = law; }
  void SetElements(double a, double e) {
    a_ = a;
    e_ = e;
  }
  TKeplerOptions& Options() { return opt_; }
  const TKeplerOptions& Options() const { return opt_; }

  // Redraw on a change of the law, a track bar, the mode or the surface's
  // size: new geometry, a fresh background, the sectors reset and one tick.
  void Restart(QSize surface);
  // An option switched: the background is drawn again; the angles go on.
  void OptionsChanged();
  // One animation step.
  void Tick();

  const QImage& Frame() const { return frame_; }
  // The part of the frame changed since the last call.
  QRegion TakeDirty();

  // State, for the window's tests.
  double MeanAnomaly() const { return m_; }
  double SecondAngle() const { return m2_; }
  int SectorCount() const;
  const std::vector<QColor>& SectorColours() const { return sectors_; }
  // The geometry: centre, pixels per au, semi-major axis in pixels.
  QPointF Centre() const { return {cx_, cy_}; }
  double Scale() const { return k_; }
  double SemiMajorPixels() const { return A_; }

 private:
  void DrawBackground();
  void DrawStatement(QPainter& p);
  void DrawFirstLawStatic(QPainter& p);
  void DrawSecondLawStatic(QPainter& p);
  void DrawThirdLawStatic(QPainter& p);
  void DrawMoving();
  void DrawFirstLawMoving(QPainter& p);
  void DrawSecondLawMoving(QPainter& p);
  void DrawThirdLawMoving(QPainter& p);
  void Advance();
  void FillSweptSector(double from, double to);
  void ColourSector(int index);
  QPointF PlanetAt(double meanAnomaly) const;
  void DrawSun(QPainter& p, QPointF at, bool rays) const;
  void Mark(const QRectF& r);

  TKeplerLaw law_ = klFirst;
  double a_ = 15, e_ = 0.45;
  TKeplerOptions opt_;
  // Geometry of the last restart.
  double cx_ = 0, cy_ = 0, R0_ = 0, k_ = 1, A_ = 0, c_ = 0;
  double m_ = 0, m2_ = 0;  // the running angles, radians
  std::vector<QColor> sectors_;
  int sectorCounter_ = 0;
  std::mt19937 random_;

  QImage background_;
  QImage frame_;
  QImage sun_;  // the rayed Sun, drawn once
  std::vector<QRect> moving_;  // where the moving elements are now
  QRegion dirty_;
  int statementBottom_ = 0;
};
