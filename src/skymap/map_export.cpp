#include "skymap/map_export.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "common/dialog_folders.h"
#include "common/file_writing.h"
#include "common/program_files.h"
#include "common/text_dates.h"
#include "dialogs/message_dialog.h"
#include "skymap/body_markers.h"
#include "skymap/hover_names.h"
#include "skymap/sky_map.h"
#include "skymap/skymap_state.h"

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;

// "55°45' с. ш." of an angle in radians with the two hemisphere words.
QString DegreesMinutes(double radians, const QString& positive, const QString& negative) {
  const long long minutes = std::llround(std::fabs(radians) * kDeg * 60);
  return QString::asprintf("%lld°%02lld' ", minutes / 60, minutes % 60) + (radians < 0 ? negative : positive);
}

QString ZoneText(double hours) {
  const long long minutes = std::llround(std::fabs(hours) * 60);
  QString text = QStringLiteral("UT") + (hours < 0 ? u'-' : u'+') + QString::number(minutes / 60);
  if (minutes % 60 != 0) text += QString::asprintf(":%02lld", minutes % 60);
  return text;
}

// Restores the program-wide drawing state a redraw of another size changes.
class TKeptDrawingState {
 public:
  TKeptDrawingState()
      : m_cx(CenterX), m_cy(CenterY), m_base(BaseRadius), m_background(BackgroundKey), m_stars(StarsKey),
        m_epoch(DrawEpoch), m_hover(HoverNames) {}
  ~TKeptDrawingState() {
    CenterX = m_cx;
    CenterY = m_cy;
    BaseRadius = m_base;
    BackgroundKey = m_background;
    StarsKey = m_stars;
    DrawEpoch = m_epoch;
    HoverNames = m_hover;
  }
  TKeptDrawingState(const TKeptDrawingState&) = delete;
  TKeptDrawingState& operator=(const TKeptDrawingState&) = delete;

 private:
  int m_cx, m_cy;
  double m_base, m_background, m_stars;
  unsigned char m_epoch;
  THoverNames m_hover;
};

// Writes through the program's one file writer: painted into memory, then
// written with every write checked and renamed over the old file.
QString WriteAtomically(const QString& fileName, const std::function<QString(QIODevice&)>& paint) {
  return WriteWholeFile(fileName, paint);
}

// The frame of a map of that size: centred, the sphere's radius from the
// smaller half-side, both layers to be drawn anew.
void SetUpExportFrame(QSize size) {
  CenterX = size.width() / 2;
  CenterY = size.height() / 2;
  BaseRadius = std::min(CenterX, CenterY);
  if (CoordinateSystem == 0) BaseRadius /= 30;
  BackgroundKey = StarsKey = -1;
  DrawEpoch = 0;
}

// The title line's font: pixels high, narrowed to maxWidth at most.
struct TTitleFont {
  QFont font;
  double lineHeight = 0;
};

TTitleFont TitleFont(double pixels, double maxWidth, const QString& title, QPaintDevice* device) {
  TTitleFont t;
  t.font.setFamily(QStringLiteral("DejaVu Sans"));
  t.font.setPixelSize(std::max(1, static_cast<int>(pixels)));
  QFontMetricsF metrics(t.font, device);
  const double wide = metrics.horizontalAdvance(title);
  if (wide > maxWidth && wide > 0) {
    pixels *= maxWidth / wide;
    t.font.setPixelSize(std::max(1, static_cast<int>(pixels)));
    metrics = QFontMetricsF(t.font, device);
  }
  t.lineHeight = metrics.height();
  return t;
}

// Height of the band above the map: the line with half a line above and
// below it, in whole units.
int TitleBand(const TTitleFont& t) { return static_cast<int>(std::ceil(2 * t.lineHeight)); }

// The side margins leave the line room for a renderer whose glyphs run a
// little wider than ours.
constexpr double kTitleWidthShare = 0.94;

void PaintTitleAndMap(QPainter& p, const QRectF& area, QSize mapSize, const QString& title, const TTitleFont& t) {
  const int band = TitleBand(t);
  const QRectF room(area.left(), area.top() + band, area.width(), area.height() - band);
  p.save();
  if (!mapSize.isEmpty() && room.height() > 0 && room.width() > 0) {
    const QSizeF fitted = QSizeF(mapSize).scaled(room.size(), Qt::KeepAspectRatio);
    const QRectF target(room.left() + (room.width() - fitted.width()) / 2, room.top(), fitted.width(),
                        fitted.height());
    p.save();
    p.setClipRect(target, Qt::IntersectClip);
    p.translate(target.topLeft());
    p.scale(fitted.width() / mapSize.width(), fitted.height() / mapSize.height());
    PaintMapVector(p, mapSize);
    p.restore();
    // Lines run on beyond the map's edge; not every vector format clips
    // them, so the rest of the area is covered.
    const QRectF around[4] = {
        QRectF(area.left(), area.top(), area.width(), target.top() - area.top()),
        QRectF(area.left(), target.bottom(), area.width(), area.bottom() - target.bottom()),
        QRectF(area.left(), target.top(), target.left() - area.left(), target.height()),
        QRectF(target.right(), target.top(), area.right() - target.right(), target.height())};
    for (const QRectF& r : around)
      if (r.width() > 0 && r.height() > 0) p.fillRect(r, Qt::white);
  }
  p.setFont(t.font);
  p.setPen(Qt::black);
  p.drawText(QRectF(area.left(), area.top() + t.lineHeight / 2, area.width(), t.lineHeight),
             Qt::AlignHCenter | Qt::AlignVCenter, title);
  p.restore();
}

}  // namespace

void PaintMapVector(QPainter& p, QSize size) {
  size = size.expandedTo(QSize(1, 1));
  const TKeptDrawingState kept;
  SetUpExportFrame(size);
  TSkyMap map;
  map.SetMapGeometry(size.width(), size.height(), false, false);
  map.PaintVector(p);
}

QImage RenderMapImage(QSize size, qreal dpr) {
  size = size.expandedTo(QSize(1, 1));
  const TKeptDrawingState kept;
  SetUpExportFrame(size);
  const int w = size.width(), h = size.height();
  HoverNames.Resize(w, h);

  TSkyMap map;
  map.SetPictureSize(size, dpr);
  map.SetMapGeometry(w, h, false, false);
  map.Sphere();
  QImage out = map.Picture().copy();
  out.setDevicePixelRatio(map.Picture().devicePixelRatio());
  QPainter p(&out);
  for (int n = 0; n < kMarkerCount; ++n) {
    const TMarkerState& m = map.Marker(n);
    if (m.shown) p.drawImage(m.left, m.top, TransparentMarkerPicture(m.picture));
  }
  return out;
}

QString MapTitleLine() {
  static const QString kSystems[3] = {QStringLiteral("гелиоцентрические эклиптические"),
                                      QStringLiteral("геоцентрические экваториальные"),
                                      QStringLiteral("горизонтальные")};
  const QString system = CoordinateSystem >= 0 && CoordinateSystem <= 2 ? kSystems[CoordinateSystem] : QString();
  return QStringLiteral("Место: ") + DegreesMinutes(GeoSch, QStringLiteral("с. ш."), QStringLiteral("ю. ш.")) +
         QStringLiteral(", ") + DegreesMinutes(GeoDolg, QStringLiteral("в. д."), QStringLiteral("з. д.")) +
         QStringLiteral("    Момент: ") + JulianDateText(CurrentJD + UTC / 24, QString(), true, false) +
         QStringLiteral(" (") + ZoneText(UTC) + QStringLiteral(")    Система координат: ") + system;
}

void PaintMapPage(QPainter& p, const QRectF& area, QSize mapSize, const QString& title) {
  // On a page a line of 1/40 of its height reads well.
  const TTitleFont t = TitleFont(area.height() / 40, area.width() * kTitleWidthShare, title, p.device());
  PaintTitleAndMap(p, area, mapSize, title, t);
}

QString ExportMap(const QString& fileName, QSize size) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix != u"png" && suffix != u"svg" && suffix != u"pdf")
    return QStringLiteral("неизвестный формат файла \"%1\" (PNG, SVG, PDF)").arg(fileName);
  const QString title = MapTitleLine();
  size = size.expandedTo(QSize(1, 1));
  if (suffix == u"png") {
    const QImage map = RenderMapImage(size, 1);
    return WriteAtomically(fileName, [&map](QIODevice& file) {
      return map.save(&file, "PNG") ? QString() : QStringLiteral("картинка не записана");
    });
  }
  if (suffix == u"svg") {
    return WriteAtomically(fileName, [&](QIODevice& file) {
      // The map at its own size under the title band.
      QSvgGenerator svg;
      const TTitleFont t = TitleFont(std::max(12, size.height() / 40), size.width() * kTitleWidthShare, title, &svg);
      const QSize canvas(size.width(), size.height() + TitleBand(t));
      svg.setOutputDevice(&file);
      svg.setSize(canvas);
      svg.setViewBox(QRect(QPoint(0, 0), canvas));
      svg.setTitle(title);
      svg.setDescription(QStringLiteral("Nocturnia"));
      QPainter p;
      if (!p.begin(&svg)) return QStringLiteral("SVG не записан");
      p.fillRect(QRect(QPoint(0, 0), canvas), Qt::white);
      PaintTitleAndMap(p, QRectF(QPointF(0, 0), QSizeF(canvas)), size, title, t);
      p.end();
      return QString();
    });
  }
  return WriteAtomically(fileName, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Nocturnia"));
    pdf.setResolution(300);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                  QPageLayout::Millimeter));
    QPainter p;
    if (!p.begin(&pdf)) return QStringLiteral("PDF не записан");
    PaintMapPage(p, QRectF(QPointF(0, 0), QSizeF(pdf.width(), pdf.height())), size, title);
    p.end();
    return QString();
  });
}

void PrintMap(QWidget* parent, QSize size) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("Nocturnia"));
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Печать карты"));
  if (dialog.exec() != QDialog::Accepted) return;
  QPainter p;
  if (!p.begin(&printer)) {
    ShowMessageDialog(QStringLiteral("Печать"), QStringLiteral("Принтер не удалось открыть."), mkError);
    return;
  }
  PaintMapPage(p, QRectF(QPointF(0, 0), QSizeF(printer.width(), printer.height())), size, MapTitleLine());
  p.end();
}

void SaveMapAs(QWidget* parent, QSize size) {
  const QString png = QStringLiteral("Картинка PNG (*.png)"), svg = QStringLiteral("Рисунок SVG (*.svg)"),
                pdf = QStringLiteral("Документ PDF (*.pdf)");
  QString filter = png;
  QString name = QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить карту как"),
                                              DialogStartPath(QStringLiteral("Карта.png")),
                                              png + QStringLiteral(";;") + svg + QStringLiteral(";;") + pdf, &filter);
  if (name.isEmpty()) return;
  RememberDialogFolder(name);
  if (QFileInfo(name).suffix().isEmpty())
    name += filter == svg ? QStringLiteral(".svg") : filter == pdf ? QStringLiteral(".pdf") : QStringLiteral(".png");
  const QString error = ExportMap(name, size);
  if (!error.isEmpty())
    ShowMessageDialog(QStringLiteral("Сохранить карту как"),
                      QStringLiteral("Файл \"%1\" не записан: %2").arg(name, error), mkError);
}
