// The layout check of a shown window: every visible label, push button,
// check box, radio button, line edit (with its whole value) and status-bar
// panel that is narrower or lower than its text, and every two visible
// sibling widgets that cover each other; and every column heading of a
// table narrower than its caption.
//
// A text widget counts with the part of it that its parents show: a label
// that runs past the edge of its window is cut as much as a label that is
// too narrow.  The contents of a scroll area count whole (they can be
// scrolled to).  Pictures, empty texts and password fields are left out.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// A widget that lies over its siblings by design (a marker over a map, a
// caption over a picture) carries this property set to true; the check then
// leaves its overlaps out.  Its own text is still checked.
inline constexpr char kLayoutOverlayProperty[] = "nocturniaLayoutOverlay";

struct TLayoutProblem {
  QString widget;  // the widget's path: class and name or text, from the window down
  QString what;    // what is wrong, with the figures
};

// The size the text of a label, push button, check box, radio button or line
// edit needs (its frame and margins counted); an empty size for any other
// widget and for an empty text or a picture.
QSize TextNeededSize(const QWidget* w);

// The width the caption of a header's section needs (margins counted).
class QHeaderView;
int HeaderSectionNeed(const QHeaderView* header, int logicalIndex);

// The problems of the window as it is laid out now (lay it out and show it
// first).
QList<TLayoutProblem> CheckLayout(const QWidget* window);

// One line per problem: "path: what".
QStringList LayoutReportLines(const QList<TLayoutProblem>& problems);
