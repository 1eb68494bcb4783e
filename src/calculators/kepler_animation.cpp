/*
 * Animates Kepler's three laws on two images: background_ holds the static drawing, frame_ is that
 * drawing with the moving bodies and lines on top. Restart must come first, as it creates both
 * images and the geometry. After it, each Tick restores the background under the rectangles in
 * moving_, advances the angles m_ and m2_, and draws and marks the moving parts again. Changed
 * areas collect in dirty_ until TakeDirty hands them over. The second law also paints into the
 * background, where the swept sectors have to stay.
 */
#include "calculators/kepler_animation.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "calculators/formula_painter.h"
#include "calculators/kepler_first_law.h"
#include "calculators/kepler_second_law.h"
#include "theories/mp/kepler_orbit.h"

namespace {

constexpr double kPi = std::numbers::pi;
// Radians in one degree: multiplying turns degrees into radians, dividing turns radians into
// degrees.
constexpr double kDeg = kPi / 180;

const QColor kBackground(255, 255, 255);
const QColor kLime(0, 255, 0);
const QColor kLightGreen(128, 255, 128);
const QColor kBlue(0, 0, 255);
const QColor kTeal(0, 128, 128);
const QColor kGreen(0, 128, 0);
const QColor kYellow(255, 255, 0);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);
const QColor kFuchsia(255, 0, 255);
const QColor kGray(128, 128, 128);

const char* const kOrdinals[3] = {"Первый", "Второй", "Третий"};
const char* const kStatements[3] = {
    "Каждая планета Солнечной системы движется по эллипсу, в одном из фокусов которых находится Солнце.",
    "Каждая планета движется в плоскости, проходящей через центр Солнца, причем за равные промежутки "
    "времени радиус-вектор, соединяющий Солнце и планету, описывает собой равные площади.",
    "Квадраты сидерических периодов обращения планет вокруг Солнца относятся как кубы больших полуосей их "
    "эллиптических орбит."};
// Least heights of the statement boxes, one per law; DrawStatement enlarges a box when the wrapped
// text needs more.
const int kStatementHeights[3] = {52, 99, 68};
constexpr int kStatementWidth = 400;
constexpr int kBoxLeft = 8, kBoxTop = 8, kTitleHeight = 30;

// An angle that comes within 0.5° of a full turn starts again at 0.
double Wrap(double angle) { return angle >= 2 * kPi - 0.5 * kDeg ? 0 : angle; }

QFont LabelFont(int px, bool bold = true) {
  QFont f = FormulaFont(px);
  f.setBold(bold);
  return f;
}

// A measuring line with ticks at both ends and its label in the middle.
void DimensionLine(QPainter& p, QPointF from, QPointF to, const QString& label, const QColor& colour) {
  p.setPen(QPen(colour, 1));
  p.drawLine(from, to);
  p.drawLine(from + QPointF(0, -4), from + QPointF(0, 4));
  p.drawLine(to + QPointF(0, -4), to + QPointF(0, 4));
  p.setFont(LabelFont(15));
  const QPointF mid = (from + to) / 2;
  const int w = QFontMetrics(p.font()).horizontalAdvance(label);
  // A patch in the background colour cuts the line behind the label, 2 pixels wider than the text
  // on either side.
  p.fillRect(QRectF(mid.x() - w / 2.0 - 2, mid.y() - 9, w + 4, 18), kBackground);
  p.drawText(QPointF(mid.x() - w / 2.0, mid.y() + 5), label);
}

// The point is the left end of the text's baseline, so the rectangle starts one ascent higher. It
// has to use the font and size the label was drawn with, or erasing would leave parts of the
// letters.
QRectF LabelRect(QPointF at, const QString& text, int px) {
  const QFontMetrics fm(LabelFont(px));
  return QRectF(at.x() - 2, at.y() - fm.ascent() - 2, fm.horizontalAdvance(text) + 4, fm.height() + 4);
}

}  // namespace

const std::array<int, 12>& SecondLawIntervals() {
  // Each interval divides 360, so a turn holds whole sectors: 36 of 10°, 3 of 120°. The option
  // Interval is an index into this list, and its users clamp it to 0..11; a change in length must
  // reach those clamps too.
  static const std::array<int, 12> intervals = {10, 12, 15, 18, 20, 24, 30, 36, 45, 60, 90, 120};
  return intervals;
}

const std::array<QColor, 16>& SectorPalette() {
  static const std::array<QColor, 16> palette = {
      QColor(128, 0, 0),     QColor(0, 128, 0),     QColor(128, 128, 0),   QColor(0, 0, 128),
      QColor(128, 0, 128),   QColor(0, 128, 128),   QColor(128, 128, 128), QColor(192, 192, 192),
      QColor(255, 0, 0),     QColor(0, 255, 0),     QColor(255, 255, 0),   QColor(0, 0, 255),
      QColor(255, 0, 255),   QColor(0, 255, 255),   QColor(255, 255, 255), QColor(255, 251, 240)};
  return palette;
}

TKeplerAnimation::TKeplerAnimation()
    : random_(std::random_device{}()), sun_(64, 64, QImage::Format_ARGB32_Premultiplied) {
  // The rayed Sun: a disc of radius 10 and 360 rays between 10 and 30
  // pixels long, their length going round with a period of 24°.
  sun_.fill(Qt::transparent);
  QPainter p(&sun_);
  p.setRenderHint(QPainter::Antialiasing);
  // The longest ray is 30 pixels, which leaves 2 to the edge of the 64-pixel image. Whoever draws
  // sun_ subtracts the same (32, 32) to centre it.
  const QPointF c(32, 32);
  QPolygonF tips;
  for (int i = 0; i < 360; ++i) {
    const double phi = i * kDeg;
    const double len = 20 + 10 * std::cos(phi * 15);
    tips << c + QPointF(len * std::cos(phi), -len * std::sin(phi));
  }
  p.setPen(QPen(kTeal, 1));
  p.setBrush(kYellow);
  p.drawPolygon(tips);
  p.setPen(QPen(QColor(255, 200, 0), 1));
  for (int i = 0; i < 360; i += 3) p.drawLine(c, tips[i]);
  p.setPen(QPen(kTeal, 1.5));
  p.setBrush(kYellow);
  p.drawEllipse(c, 10, 10);
}

int TKeplerAnimation::SectorCount() const {
  return SecondLawSectorCount(SecondLawIntervals()[std::clamp(opt_.Interval, 0, 11)]);
}

// Derives the pixel geometry from the surface: R0_ is the largest radius that fits with an 8-pixel
// margin, and k_ the pixels per unit of a_, so a_ = 15 would fill it. A surface of 800 by 600
// gives R0_ = 292 and k_ = 19.47. The third law uses circles, hence the full radius and no focus
// offset.
void TKeplerAnimation::Restart(QSize surface) {
  cx_ = surface.width() / 2.0;
  cy_ = surface.height() / 2.0;
  R0_ = std::min(cx_, cy_) - 8;
  k_ = R0_ / 15;
  A_ = a_ * k_;
  c_ = A_ * e_;
  if (law_ == klThird) {
    A_ = R0_;
    c_ = 0;
  }
  // At least one pixel each way, because an empty surface would give a null image that cannot be
  // painted on.
  background_ = QImage(surface.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  frame_ = background_;
  m_ = 0;
  m2_ = 0;
  // The sectors must exist before DrawBackground, which reads them for the second law. Sector 0
  // gets its colour here, as Advance colours a sector when the planet arrives at its start and the
  // motion begins inside this one.
  sectors_.assign(SectorCount(), kBackground);
  sectorCounter_ = 0;
  ColourSector(0);
  moving_.clear();
  DrawBackground();
  frame_ = background_.copy();
  dirty_ = QRegion(frame_.rect());
  Tick();
}

// Redraws everything for new options without advancing, so a paused picture also changes. The
// number of sectors serves as the sign of a new interval; otherwise m_ and the colours survive.
// The fresh frame holds no moving elements, so the old marks are dropped before DrawMoving makes
// new ones.
void TKeplerAnimation::OptionsChanged() {
  if (law_ == klSecond && int(sectors_.size()) != SectorCount()) {
    // Another interval: the sectors start again.
    sectors_.assign(SectorCount(), kBackground);
    ColourSector(0);
    m_ = 0;
  }
  DrawBackground();
  frame_ = background_.copy();
  moving_.clear();
  dirty_ = QRegion(frame_.rect());
  DrawMoving();
}

// Hands over the changes gathered since the last call and empties the region; several ticks may
// add up in one result.
QRegion TKeplerAnimation::TakeDirty() {
  QRegion d = dirty_;
  dirty_ = QRegion();
  return d;
}

void TKeplerAnimation::Mark(const QRectF& r) {
  // Lines are passed as two corners in either order, so the rectangle is normalised first. The
  // 3-pixel margin covers pen width and smoothing, and keeps a horizontal line from counting as
  // empty. A line from (100, 100) to (60, 80) gives x 57, y 77, 46 by 26. Clipping to the frame
  // keeps the later copy inside the image.
  const QRect ri = r.normalized().toAlignedRect().adjusted(-3, -3, 3, 3).intersected(frame_.rect());
  if (!ri.isEmpty()) moving_.push_back(ri);
}

void TKeplerAnimation::Tick() {
  if (frame_.isNull()) return;
  // Erase: the background goes back where the moving elements were.
  {
    // The braces end this painter before Advance runs, since FillSweptSector opens its own on
    // frame_ and an image takes one active painter at a time. Source mode replaces the pixels
    // instead of blending over the old drawing.
    QPainter p(&frame_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& r : moving_) {
      p.drawImage(r.topLeft(), background_, r);
      dirty_ += r;
    }
  }
  moving_.clear();
  Advance();
  DrawMoving();
}

void TKeplerAnimation::Advance() {
  switch (law_) {
    case klFirst:
      if (opt_.Timer1) m_ = Wrap(m_ + kDeg);
      break;
    case klSecond: {
      if (!opt_.Timer2) break;
      // The end angle stays unwrapped for the wedge: the last step of a turn sweeps 359° to 360°,
      // not back to 0. Wrapping comes after the fill.
      const double from = m_;
      const double to = m_ + kDeg;
      FillSweptSector(from, to);
      m_ = Wrap(to);
      const int interval = SecondLawIntervals()[std::clamp(opt_.Interval, 0, 11)];
      const double deg = m_ / kDeg;
      const double rest = std::fmod(deg, interval);
      // Sums of single degrees may land just beside a boundary, so half a degree either way counts
      // as reaching it. With interval 30 and deg = 29.9999999 the rest is above 29.5, and rounding
      // gives sector 1. After a full turn deg is 0 and sector 0 gets a new colour.
      if (rest < 0.5 || rest > interval - 0.5) {
        const int index = int(std::lround(deg / interval)) % SectorCount();
        ++sectorCounter_;
        ColourSector(index);
      }
      break;
    }
    case klThird:
      if (!opt_.Timer3) break;
      switch (opt_.Mode) {
        case tmGeneral:
          // The first body takes 360 ticks for a turn in each mode. The second takes 100 ticks at
          // 3.6°, 44 at about 8.18° in the satellite mode, and 160 at 2.25°.
          m_ = Wrap(m_ + kDeg);
          m2_ = Wrap(m2_ + 3.6 * kDeg);
          break;
        case tmStarPlanetSatellite:
          m_ = Wrap(m_ + kDeg);
          m2_ = Wrap(m2_ + 0.14279966607226332903);
          break;
        case tmStarTwoPlanets:
          m_ = Wrap(m_ + kDeg);
          m2_ = Wrap(m2_ + 2.25 * kDeg);
          break;
      }
      break;
  }
}

void TKeplerAnimation::ColourSector(int index) {
  const int n = int(sectors_.size());
  if (n == 0) return;
  // The second modulo brings negative numbers into range: with 12 sectors, -1 becomes 11.
  index = ((index % n) + n) % n;
  if (opt_.TwoColours) {
    // The first, third, … sector grey, the others white.
    sectors_[index] = index % 2 == 0 ? kGray : kBackground;
    return;
  }
  const auto& palette = SectorPalette();
  std::uniform_int_distribution<int> pick(0, 15);
  const QColor& before = sectors_[(index + n - 1) % n];
  const QColor& after = sectors_[(index + 1) % n];
  QColor c = palette[pick(random_)];
  // Up to five further picks avoid the colours of both neighbours, the last sector counting as the
  // neighbour of the first. The loop is bounded, so a repeated colour remains possible, with a
  // chance of at most (2/16)^6, or 1 in 262144.
  for (int i = 0; i < 5 && (c == before || c == after); ++i) c = palette[pick(random_)];
  sectors_[index] = c;
}

// The orbit is computed from the Sun at the right-hand focus, then shifted by c_ and turned over
// because screen y grows downwards. For e = 0.5 and anomaly 0, x is 0.5 A_ and c_ is 0.5 A_, so
// perihelion falls at cx_ + A_; at half a turn x is -1.5 A_, which gives cx_ - A_.
QPointF TKeplerAnimation::PlanetAt(double meanAnomaly) const {
  const double E = EccentricAnomaly(meanAnomaly, e_);
  const double x = A_ * (std::cos(E) - e_);
  const double y = A_ * std::sqrt(1 - e_ * e_) * std::sin(E);
  return {cx_ + c_ + x, cy_ - y};
}

void TKeplerAnimation::FillSweptSector(double from, double to) {
  // The swept wedge, Sun to the arc, goes into the background in the colour
  // of the sector being swept.
  const int interval = SecondLawIntervals()[std::clamp(opt_.Interval, 0, 11)];
  // The 1e-9 lifts a start angle that rounding left just under a boundary: 30° stored as
  // 29.9999999999 with interval 30 still belongs to sector 1. The min holds the result at the last
  // sector.
  const int index = std::min(int(sectors_.size()) - 1, int(std::floor(from / kDeg / interval + 1e-9)));
  if (index < 0) return;
  const QPointF sun(cx_ + c_, cy_);
  QPolygonF wedge;
  wedge << sun;
  // Five points a quarter of a degree apart follow the curve. The fill comes before antialiasing
  // is switched on, so no pale seams appear between neighbouring wedges.
  for (int i = 0; i <= 4; ++i) wedge << PlanetAt(from + (to - from) * i / 4);
  QPainter p(&background_);
  p.setPen(Qt::NoPen);
  p.setBrush(sectors_[index]);
  p.drawPolygon(wedge);
  // The arc of the ellipse over it.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kLime, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF(wedge.mid(1)));
  // The tip of the wedge has just covered the Sun, so it is drawn again, and the copied area is
  // enlarged to include it.
  if (opt_.Sun2) p.drawImage(sun - QPointF(32, 32), sun_);
  p.end();
  QRectF box = wedge.boundingRect().adjusted(-3, -3, 3, 3);
  if (opt_.Sun2) box |= QRectF(sun - QPointF(32, 32), QSizeF(64, 64));
  // The frame takes the new wedge at once.
  const QRect r = box.toAlignedRect().intersected(frame_.rect());
  QPainter f(&frame_);
  f.setCompositionMode(QPainter::CompositionMode_Source);
  f.drawImage(r.topLeft(), background_, r);
  dirty_ += r;
}

// With rays it draws the prepared image and the letter S beside it; without, a plain disc of
// radius 20. The brush is reset after the disc so that outlines drawn later stay unfilled.
void TKeplerAnimation::DrawSun(QPainter& p, QPointF at, bool rays) const {
  if (rays) {
    p.drawImage(at - QPointF(32, 32), sun_);
    p.setPen(kTeal);
    QFont f = LabelFont(27);
    p.setFont(f);
    p.drawText(at + QPointF(18, 36), QStringLiteral("S"));
    return;
  }
  p.setPen(QPen(kTeal, 1.5));
  p.setBrush(kYellow);
  p.drawEllipse(at, 20, 20);
  p.setBrush(Qt::NoBrush);
}

// Paints the static picture of the current law from scratch into background_ alone; the caller has
// to copy it to frame_.
void TKeplerAnimation::DrawBackground() {
  background_.fill(kBackground);
  QPainter p(&background_);
  p.setRenderHint(QPainter::Antialiasing);
  switch (law_) {
    case klFirst:
      DrawFirstLawStatic(p);
      break;
    case klSecond:
      DrawSecondLawStatic(p);
      break;
    case klThird:
      DrawThirdLawStatic(p);
      break;
  }
  // The statement boxes stay on top of the drawing.
  DrawStatement(p);
}

void TKeplerAnimation::DrawStatement(QPainter& p) {
  // The law's number indexes the titles, texts and heights, so these arrays must keep the order of
  // the enumeration.
  const int law = int(law_);
  const QString title = QString::fromUtf8(kOrdinals[law]) + QStringLiteral(" закон Кеплера");
  const QString text = QString::fromUtf8(kStatements[law]);
  const QFont textFont = FormulaFont(13);
  const QRect textArea(kBoxLeft + 6, 0, kStatementWidth - 12, 1000);
  // The text is measured wrapped to 388 pixels, the box width less 6 on each side; the 10 added
  // are the 5 pixels of padding above and below.
  const int needed = QFontMetrics(textFont).boundingRect(textArea, Qt::TextWordWrap, text).height() + 10;
  const int height = std::max(kStatementHeights[law], needed);
  const QRect titleBox(kBoxLeft, kBoxTop, kStatementWidth, kTitleHeight);
  const QRect textBox(kBoxLeft, kBoxTop + kTitleHeight, kStatementWidth, height);
  p.fillRect(titleBox, kBlue);
  p.setPen(Qt::white);
  p.setFont(LabelFont(19));
  p.drawText(titleBox, Qt::AlignCenter, title);
  p.fillRect(textBox, kGreen);
  p.setFont(textFont);
  p.drawText(textBox.adjusted(6, 5, -6, -5), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text);
  // Four grey frames, 1 to 4 pixels outside the boxes.
  const QColor shades[4] = {QColor(128, 128, 128), QColor(160, 160, 160), QColor(192, 192, 192),
                            QColor(224, 224, 224)};
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setBrush(Qt::NoBrush);
  const QRect both = titleBox | textBox;
  for (int i = 0; i < 4; ++i) {
    p.setPen(shades[i]);
    // An unsmoothed drawRect with a one-pixel pen reaches one pixel past the rectangle's right and
    // bottom edges. That is why those sides grow by i and the others by 1 + i: the first frame
    // lies exactly one pixel outside on all four sides.
    p.drawRect(both.adjusted(-1 - i, -1 - i, i, i));
  }
  p.setRenderHint(QPainter::Antialiasing);
  statementBottom_ = both.bottom() + 16;
}

void TKeplerAnimation::DrawFirstLawStatic(QPainter& p) {
  const double B = A_ * std::sqrt(1 - e_ * e_);
  const QPointF O(cx_, cy_), S(cx_ + c_, cy_), P(cx_ + A_, cy_), Ap(cx_ - A_, cy_);
  p.setBrush(Qt::NoBrush);
  if (opt_.Circle) {
    p.setPen(QPen(kLightGreen, 1.5));
    p.drawEllipse(O, A_, A_);
  }
  if (opt_.Ellipse) {
    p.setPen(QPen(kLime, 2));
    p.drawEllipse(O, A_, B);
  }
  if (opt_.Axes) {
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(Ap, P);
    p.drawLine(O, QPointF(cx_, cy_ - B));
    p.setPen(Qt::black);
    p.setFont(LabelFont(15));
    p.drawText(O + QPointF(-14, 18), QStringLiteral("O"));
    p.drawText(Ap + QPointF(-18, 18), QStringLiteral("A"));
    p.drawText(P + QPointF(5, 18), QStringLiteral("P"));
    p.drawText(QPointF(cx_ + 5, cy_ - B - 4), QStringLiteral("B"));
  }
  if (opt_.Perihelion) {
    p.setPen(QPen(kTeal, 1.5));
    p.setBrush(kTeal);
    p.drawEllipse(P, 5, 5);
    p.setFont(LabelFont(13));
    p.drawText(P + QPointF(-34, -12), QStringLiteral("Перигелий"));
    p.setBrush(Qt::NoBrush);
  }
  if (opt_.Aphelion) {
    p.setPen(QPen(kTeal, 1.5));
    p.setBrush(kTeal);
    p.drawEllipse(Ap, 5, 5);
    p.setFont(LabelFont(13));
    p.drawText(Ap + QPointF(-24, -12), QStringLiteral("Афелий"));
    p.setBrush(Qt::NoBrush);
  }
  // The static labels, green: a above the axis, c, Q and q below it.
  if (opt_.Labels[llA]) DimensionLine(p, O + QPointF(0, -16), P + QPointF(0, -16), QStringLiteral("a"), kGreen);
  if (opt_.Labels[llC]) DimensionLine(p, O + QPointF(0, 16), S + QPointF(0, 16), QStringLiteral("c"), kGreen);
  // Q and q share one level because they meet at S; together they span the major axis, 2a.
  if (opt_.Labels[llQ]) DimensionLine(p, Ap + QPointF(0, 34), S + QPointF(0, 34), QStringLiteral("Q"), kGreen);
  if (opt_.Labels[llQPeri]) DimensionLine(p, S + QPointF(0, 34), P + QPointF(0, 34), QStringLiteral("q"), kGreen);
  if (opt_.Sun1) DrawSun(p, S, true);

  // Formula captions under the statement boxes.
  const TFormulaPainter fp(FormulaFont(13));
  // The statement boxes are drawn last; the captions start under them.
  const QFont tf = FormulaFont(13);
  const QRect area(kBoxLeft + 6, 0, kStatementWidth - 12, 1000);
  // Repeats the height calculation of DrawStatement, which runs after this method. Both must use
  // the same font, width and padding, or the captions would slide under the box.
  const int needed = QFontMetrics(tf).boundingRect(area, Qt::TextWordWrap, QString::fromUtf8(kStatements[0])).height();
  int y = kBoxTop + kTitleHeight + std::max(kStatementHeights[0], needed + 10) + 32;
  const QColor headColour = kNavy;
  // Both helpers move the shared y down by the measured height, so a tall formula gets its room
  // and a switched-off one leaves no gap. Head and formula share a baseline, set by the formula's
  // ascent.
  auto caption = [&](const QString& head, const QString& formula) {
    const TFormulaPainter::TExtent e = fp.Measure(formula);
    const int base = y + e.Ascent;
    const int w = fp.DrawText(p, head + QStringLiteral(": "), QPoint(kBoxLeft, base), headColour);
    fp.Draw(p, formula, QPoint(kBoxLeft + w, base), kGreen);
    y = base + e.Descent + 8;
  };
  auto block = [&](const QString& head, const QStringList& formulas) {
    const QFontMetrics fm(fp.Font());
    fp.DrawText(p, head + QStringLiteral(":"), QPoint(kBoxLeft, y + fm.ascent()), headColour);
    y += fm.height() + 4;
    for (const QString& f : formulas) {
      const TFormulaPainter::TExtent e = fp.Measure(f);
      fp.Draw(p, f, QPoint(kBoxLeft + 16, y + e.Ascent), kGreen);
      y += e.Height() + 6;
    }
    y += 4;
  };
  if (opt_.Formulas[lfA]) caption(FirstLawCaption(flA), QStringLiteral("a = AO = OP"));
  if (opt_.Formulas[lfC]) caption(FirstLawCaption(flC), QStringLiteral("c = OS"));
  if (opt_.Formulas[lfE]) caption(FirstLawCaption(flE), QStringLiteral("e = c / a"));
  if (opt_.Formulas[lfQ]) caption(FirstLawCaption(flQ), QStringLiteral("Q = a + c = a (1 + e)"));
  if (opt_.Formulas[lfQPeri]) caption(FirstLawCaption(flQPeri), QStringLiteral("q = a – c = a (1 – e)"));
  if (opt_.Formulas[lfKepler])
    block(QStringLiteral("Уравнение Кеплера"),
          {QStringLiteral("M = E – e sin(E)"), QStringLiteral("Углы M и E измеряются в радианах!")});
  if (opt_.Formulas[lfCoordinates])
    block(QStringLiteral("Координаты"), {QStringLiteral("x = a (cos(E) – e)"), QStringLiteral("y = a √(1 – e²) sin(E)"),
                                         QStringLiteral("r = a (1 – e cos(E))")});
}

void TKeplerAnimation::DrawFirstLawMoving(QPainter& p) {
  const double E = EccentricAnomaly(m_, e_);
  const double x = A_ * (std::cos(E) - e_);
  const double y = A_ * std::sqrt(1 - e_ * e_) * std::sin(E);
  const QPointF O(cx_, cy_), S(cx_ + c_, cy_);
  const QPointF planet(cx_ + c_ + x, cy_ - y);
  const QPointF foot(planet.x(), cy_);
  // Draws a label and marks its area in one go. Whatever this method draws has to be marked, or
  // the next Tick would leave a trace of it.
  auto label = [&](QPointF at, const QString& text, const QColor& colour) {
    p.setPen(colour);
    p.setFont(LabelFont(15));
    p.drawText(at, text);
    Mark(LabelRect(at, text, 15));
  };
  if (opt_.MRadius) {
    const QPointF end(cx_ + A_ * std::cos(m_), cy_ - A_ * std::sin(m_));
    p.setPen(QPen(kFuchsia, 1.5));
    p.drawLine(O, end);
    Mark(QRectF(O, end));
    if (opt_.Labels[llM]) label(O + (end - O) * 0.55 + QPointF(4, -4), QStringLiteral("M"), kFuchsia);
  }
  if (opt_.ERadius) {
    // The end point on the circle lies straight above or below the planet: since c_ = A_ e, the
    // planet's x is cx_ + c_ + A_ (cos E - e) = cx_ + A_ cos E. The dotted line to the foot
    // therefore passes through the planet.
    const QPointF end(cx_ + A_ * std::cos(E), cy_ - A_ * std::sin(E));
    p.setPen(QPen(kRed, 1.5));
    p.drawLine(O, end);
    p.setPen(QPen(kRed, 1, Qt::DotLine));
    p.drawLine(end, foot);
    Mark(QRectF(O, end));
    Mark(QRectF(end, foot));
    if (opt_.Labels[llE]) label(O + (end - O) * 0.75 + QPointF(4, -4), QStringLiteral("E"), kRed);
  }
  if (opt_.Labels[llX] || opt_.Labels[llY]) {
    // The coordinates drawn as the legs of the triangle Sun–foot–planet.
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    p.drawLine(S, foot);
    p.drawLine(foot, planet);
    Mark(QRectF(S, foot));
    Mark(QRectF(foot, planet));
    // The x goes on the side of the axis away from the planet, clear of the triangle.
    if (opt_.Labels[llX]) label((S + foot) / 2 + QPointF(-4, y >= 0 ? 18 : -6), QStringLiteral("x"), Qt::black);
    if (opt_.Labels[llY]) label((foot + planet) / 2 + QPointF(6, 5), QStringLiteral("y"), Qt::black);
  }
  if (opt_.RadiusVector) {
    p.setPen(QPen(kBlue, 2));
    p.drawLine(S, planet);
    Mark(QRectF(S, planet));
    if (opt_.Labels[llR]) label((S + planet) / 2 + QPointF(-14, -6), QStringLiteral("r"), kBlue);
  }
  if (opt_.Labels[llTheta]) {
    const double theta = std::atan2(y, x);
    p.setPen(QPen(kBlue, 1));
    const QRectF arc(S.x() - 40, S.y() - 40, 80, 80);
    // atan2 gives -180° to 180°; adding a turn to negative angles makes the arc grow through the
    // full circle. drawArc counts sixteenths of a degree, so -90° becomes 270° and then 4320. The
    // label sits on the bisector at radius 52, outside the arc's 40.
    p.drawArc(arc, 0, int(std::lround((theta < 0 ? theta + 2 * kPi : theta) / kDeg * 16)));
    Mark(arc);
    const double half = (theta < 0 ? theta + 2 * kPi : theta) / 2;
    label(S + QPointF(52 * std::cos(half) - 5, -52 * std::sin(half) + 5), QStringLiteral("θ"), kBlue);
  }
  p.setPen(QPen(kNavy, 1));
  p.setBrush(kBlue);
  p.drawEllipse(planet, 6, 6);
  p.setBrush(Qt::NoBrush);
  Mark(QRectF(planet - QPointF(7, 7), QSizeF(14, 14)));
}

void TKeplerAnimation::DrawSecondLawStatic(QPainter& p) {
  // The sectors coloured so far, then the ellipse and the Sun.
  const int n = int(sectors_.size());
  const int interval = SecondLawIntervals()[std::clamp(opt_.Interval, 0, 11)];
  const double swept = m_ / kDeg;
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < n; ++i) {
    // A sector is drawn up to the planet. With interval 30 and the planet at 75°, sector 2 runs
    // from 60° to 75°, while sector 3 gets to = from = 90° and is skipped. Sectors in the
    // background colour are skipped as well, since the canvas already has it.
    const double from = i * interval, to = std::min<double>((i + 1) * interval, std::max(swept, double(i * interval)));
    if (sectors_[i] == kBackground || to <= from) continue;
    QPolygonF wedge;
    wedge << QPointF(cx_ + c_, cy_);
    // One point per degree, then the exact end, so the wedge closes at the planet even between
    // whole degrees.
    for (double d = from; d < to; d += 1) wedge << PlanetAt(d * kDeg);
    wedge << PlanetAt(to * kDeg);
    p.setPen(Qt::NoPen);
    p.setBrush(sectors_[i]);
    p.drawPolygon(wedge);
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kLime, 2));
  p.drawEllipse(QPointF(cx_, cy_), A_, A_ * std::sqrt(1 - e_ * e_));
  if (opt_.Sun2) p.drawImage(QPointF(cx_ + c_, cy_) - QPointF(32, 32), sun_);
}

void TKeplerAnimation::DrawSecondLawMoving(QPainter& p) {
  const QPointF S(cx_ + c_, cy_);
  const QPointF planet = PlanetAt(m_);
  p.setPen(QPen(kBlue, 2));
  p.drawLine(S, planet);
  Mark(QRectF(S, planet));
  p.setPen(QPen(kNavy, 1));
  p.setBrush(kBlue);
  p.drawEllipse(planet, 6, 6);
  p.setBrush(Qt::NoBrush);
  Mark(QRectF(planet - QPointF(7, 7), QSizeF(14, 14)));
}

namespace {

struct TThirdLawLayout {
  QPointF Star1, Star2;  // Star2 equals Star1 when there is one star
  double R1 = 0, R2 = 0;
  bool TwoStars = false;
};

TThirdLawLayout ThirdLayout(TThirdLawMode mode, double cx, double cy, double A) {
  TThirdLawLayout l;
  switch (mode) {
    case tmGeneral:
      l.Star1 = QPointF(cx - 0.5 * A, cy - 0.2 * A);
      l.Star2 = QPointF(cx + 1.2 * A, cy + 0.4 * A);
      l.R1 = 0.7 * A;
      l.R2 = 0.4 * A;
      l.TwoStars = true;
      break;
    case tmStarPlanetSatellite:
      l.Star1 = l.Star2 = QPointF(cx, cy);
      l.R1 = 0.7 * A;
      l.R2 = 0.3 * A;
      break;
    case tmStarTwoPlanets:
      l.Star1 = l.Star2 = QPointF(cx, cy);
      l.R1 = A;
      l.R2 = 0.6 * A;
      break;
  }
  return l;
}

}  // namespace

void TKeplerAnimation::DrawThirdLawStatic(QPainter& p) {
  const TThirdLawLayout l = ThirdLayout(opt_.Mode, cx_, cy_, A_);
  p.setBrush(Qt::NoBrush);
  if (opt_.Circles) {
    p.setPen(QPen(kLime, 2));
    p.drawEllipse(l.Star1, l.R1, l.R1);
    // The satellite's circle travels with its planet, so DrawThirdLawMoving draws it.
    if (opt_.Mode != tmStarPlanetSatellite) p.drawEllipse(l.Star2, l.R2, l.R2);
  }
  if (opt_.Star) {
    DrawSun(p, l.Star1, false);
    if (l.TwoStars) DrawSun(p, l.Star2, false);
  }
  if (!opt_.Formulas3) return;
  const TFormulaPainter fp(FormulaFont(15));
  QStringList lines;
  switch (opt_.Mode) {
    case tmGeneral:
      lines << QStringLiteral("T₁² (M₁ + m₁) / (T₂² (M₂ + m₂)) = a₁³ / a₂³");
      break;
    case tmStarPlanetSatellite:
      lines << QStringLiteral("T₁² (M₁ + m₁) / (T₂² (m₁ + m₂)) = a₁³ / a₂³");
      break;
    case tmStarTwoPlanets:
      // The law in three steps: with the masses, with the planets' masses neglected beside M, and
      // in years and astronomical units, where the constant is 1.
      lines << QStringLiteral("T₁² (M + m₁) / (T₂² (M + m₂)) = a₁³ / a₂³") << QStringLiteral("T₁² / T₂² = a₁³ / a₂³")
            << QStringLiteral("T² = a³");
      break;
  }
  const QFont tf = FormulaFont(13);
  const QRect area(kBoxLeft + 6, 0, kStatementWidth - 12, 1000);
  const int needed = QFontMetrics(tf).boundingRect(area, Qt::TextWordWrap, QString::fromUtf8(kStatements[2])).height();
  int y = kBoxTop + kTitleHeight + std::max(kStatementHeights[2], needed + 10) + 32;
  for (const QString& f : lines) {
    const TFormulaPainter::TExtent e = fp.Measure(f);
    fp.Draw(p, f, QPoint(kBoxLeft, y + e.Ascent), kGreen);
    y += e.Height() + 12;
  }
}

void TKeplerAnimation::DrawThirdLawMoving(QPainter& p) {
  const TThirdLawLayout l = ThirdLayout(opt_.Mode, cx_, cy_, A_);
  auto body = [&](QPointF at, double radius, const QColor& colour) {
    p.setPen(QPen(kNavy, 1));
    p.setBrush(colour);
    p.drawEllipse(at, radius, radius);
    p.setBrush(Qt::NoBrush);
    Mark(QRectF(at - QPointF(radius + 1, radius + 1), QSizeF(2 * radius + 2, 2 * radius + 2)));
  };
  const QPointF b1 = l.Star1 + QPointF(l.R1 * std::cos(m_), -l.R1 * std::sin(m_));
  if (opt_.Mode == tmStarPlanetSatellite) {
    // The satellite's offset is added to the planet's place, not to the star's. The minus before
    // the sine makes the motion run anticlockwise on a screen whose y grows downwards.
    const QPointF b2 = b1 + QPointF(l.R2 * std::cos(m2_), -l.R2 * std::sin(m2_));
    if (opt_.Circles) {
      p.setPen(QPen(kLime, 1.5));
      p.drawEllipse(b1, l.R2, l.R2);
      // The whole moving circle is marked, so a tick restores this entire square.
      Mark(QRectF(b1 - QPointF(l.R2, l.R2), QSizeF(2 * l.R2, 2 * l.R2)));
    }
    body(b1, 8, kBlue);
    body(b2, 4, kRed);
    return;
  }
  const QPointF b2 = l.Star2 + QPointF(l.R2 * std::cos(m2_), -l.R2 * std::sin(m2_));
  body(b1, 7, kBlue);
  body(b2, 7, kRed);
}

// Expects moving_ to be empty. The marks made here go into dirty_ now and stay in moving_, where
// the next Tick finds what to erase.
void TKeplerAnimation::DrawMoving() {
  QPainter p(&frame_);
  p.setRenderHint(QPainter::Antialiasing);
  switch (law_) {
    case klFirst:
      DrawFirstLawMoving(p);
      break;
    case klSecond:
      DrawSecondLawMoving(p);
      break;
    case klThird:
      DrawThirdLawMoving(p);
      break;
  }
  for (const QRect& r : moving_) dirty_ += r;
}
