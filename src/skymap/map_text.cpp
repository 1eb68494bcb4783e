#include "skymap/map_text.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QStaticText>

#include <cstdlib>

#include "skymap/map_frame.h"

namespace {

struct TTextCache {
  QFont font;
  QHash<QString, QStaticText> texts;
  TTextCache() {
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
  }
};

TMapTextRecorder g_recorder;

TTextCache& Cache() {
  static TTextCache cache;
  return cache;
}

}  // namespace

const QFont& MapFont() { return Cache().font; }

void SetMapTextRecorder(TMapTextRecorder recorder) { g_recorder = std::move(recorder); }

void DrawMapText(QPainter& painter, int x, int y, const QString& text) {
  if (g_recorder) g_recorder(text, x, y);
  TTextCache& c = Cache();
  auto it = c.texts.find(text);
  if (it == c.texts.end()) {
    // A bounded cache: the labels repeat, but a user's catalogue could bring
    // any number of names.
    if (c.texts.size() > 4096) c.texts.clear();
    QStaticText s(text);
    s.setTextFormat(Qt::PlainText);
    s.setPerformanceHint(QStaticText::AggressiveCaching);
    s.prepare(QTransform(), c.font);
    it = c.texts.insert(text, s);
  }
  painter.drawStaticText(x, y, *it);
}

int MapTextWidth(const QString& text) { return QFontMetrics(MapFont()).horizontalAdvance(text); }

QRect MapTextRect(const QString& text, int x, int y) {
  return QRect(x, y, MapTextWidth(text), QFontMetrics(MapFont()).height());
}

void DrawGridLabel(QPainter& painter, const TMapFrame& f, const QString& text, int x, int y, int edge, int i, int j) {
  if (i >= 360 || std::abs(j) > 80) return;
  switch (edge) {
    case 1:
      if (y <= 0) y = 1;
      break;
    case 2:
      if (y > f.h - 14) y = f.h - 14;
      break;
    case 3:
      if (x <= 0) x = 1;
      break;
    case 4:
      if (x > f.w - 22) x = f.w - 22;
      break;
    case 5:
      if (x <= 0) {
        if (f.cx <= 20) return;
        x = 1;
      }
      if (x > f.w - 22) {
        if (f.cx > f.w - 42) return;
        x = f.w - 22;
      }
      if (y <= 0) {
        if (f.cy <= 20) return;
        y = 1;
      }
      if (y > f.h - 14) {
        if (f.cy > f.h - 34) return;
        y = f.h - 14;
      }
      break;
    default:
      break;
  }
  DrawMapText(painter, x, y, text);
}
