#include "skymap/hover_names.h"

#include <algorithm>

void THoverNames::Resize(int w, int h) {
  m_w = std::max(0, w);
  m_h = std::max(0, h);
}

void THoverNames::Clear() { m_marks.clear(); }

void THoverNames::Mark(int x0, int y0, int x1, int y1, int name) {
  // Clipped to the existing cells at marking time: a later resize must not
  // bring back cells that never existed.
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, m_w - 1);
  y1 = std::min(y1, m_h - 1);
  if (x0 > x1 || y0 > y1) return;
  m_marks.push_back(TMark{x0, y0, x1, y1, name});
}

QString THoverNames::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_w || y >= m_h) return QString();
  for (auto it = m_marks.rbegin(); it != m_marks.rend(); ++it)
    if (x >= it->x0 && x <= it->x1 && y >= it->y0 && y <= it->y1)
      return it->name >= 0 && it->name < m_names.size() ? m_names[it->name] : QString();
  return QString();
}
