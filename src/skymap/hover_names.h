// The names shown under the mouse: a W x H grid of texts in which a
// non-empty cell names the star drawn at that pixel.
//
// Stars mark squares of cells, later stars over earlier ones; the squares are
// kept in drawing order and looked up backwards, which answers exactly as a
// filled grid would without touching millions of cells at every redraw.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class THoverNames {
 public:
  // Size of the grid (cells outside it do not exist).  Squares already
  // marked keep their names, as the cells of a resized grid keep theirs.
  void Resize(int w, int h);
  int Width() const { return m_w; }
  int Height() const { return m_h; }

  // Empties every cell.
  void Clear();

  // The names the squares refer to, by index (a shared copy is cheap).
  void SetNames(const QStringList& names) { m_names = names; }

  // Gives every existing cell of the square [x0, x1] x [y0, y1] the name
  // with the index `name` of the list set above.
  void Mark(int x0, int y0, int x1, int y1, int name);

  // The text of cell (x, y): empty for an empty cell or a point outside.
  QString At(int x, int y) const;

  // Number of marked squares (for tests).
  size_t MarkCount() const { return m_marks.size(); }

 private:
  struct TMark {
    int x0, y0, x1, y1, name;
  };
  int m_w = 0, m_h = 0;
  QStringList m_names;
  std::vector<TMark> m_marks;
};
