/*
 * Walks the widget tree of a window depth first and collects the places where a text does not fit
 * or siblings overlap. CheckLayout starts CheckWidget at the window itself; a call sets the size
 * from TextNeededSize against the one from ShownSize, compares the visible children in pairs and
 * then descends into them. Header views also pass through CheckHeader, section by section. The
 * findings go into one list handed down by reference, so those of a parent stand before those of
 * its children. Sizes and positions are read as they are at that moment, so the layout must be
 * settled before the call.
 */
#include "layout_check.h"

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFocusFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRubberBand>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include <algorithm>

namespace {

// Line breaks become spaces so that a problem stays on one report line. A text of 48 characters is
// kept whole; one of 49 becomes its first 45 plus three dots.
QString Shortened(QString text) {
  text.replace(u'\n', u' ');
  text.replace(u'\r', u' ');
  if (text.size() > 48) text = text.left(45) + QStringLiteral("...");
  return text;
}

QString TextOf(const QWidget* w) {
  if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
  if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
  // The displayed text is used, so a masked line edit puts its mask characters into the report and
  // not its value.
  if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->displayText();
  return QString();
}

QString Describe(const QWidget* w) {
  QString d = QString::fromLatin1(w->metaObject()->className());
  const QString name = w->objectName();
  // Qt gives names with this prefix to its own inner widgets; the class name says enough for them.
  if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_"))) d += u' ' + name;
  const QString text = TextOf(w);
  if (!text.isEmpty()) d += QStringLiteral(" «%1»").arg(Shortened(text));
  return d;
}

// The path of a widget from the window down, the window left out.
QString PathOf(const QWidget* w, const QWidget* window) {
  QStringList parts;
  // Climbing from the widget and prepending gives the order from the top down. For the window
  // itself the loop does not run and the path is empty.
  for (const QWidget* p = w; p && p != window; p = p->parentWidget()) parts.prepend(Describe(p));
  return parts.join(QStringLiteral(" / "));
}

bool IsScrollViewport(const QWidget* w) {
  auto* area = qobject_cast<const QAbstractScrollArea*>(w ? w->parentWidget() : nullptr);
  return area && area->viewport() == w;
}

// The size of the part of the widget its parents show, up to the window or
// the viewport of a scroll area.
QSize ShownSize(const QWidget* w, const QWidget* window) {
  QRect r = w->rect();
  const QWidget* p = w;
  // The rectangle is kept in the coordinates of p, moved into those of the parent and clipped
  // there. A label 100 wide at x = 250 in a parent 300 wide keeps 50. The climb ends at a child of
  // a viewport, before the viewport could clip it, because that child can be scrolled.
  while (p != window && p->parentWidget() && !IsScrollViewport(p->parentWidget()) && !p->isWindow()) {
    r.translate(p->pos());
    p = p->parentWidget();
    r = r.intersected(p->rect());
    if (r.isEmpty()) return QSize(0, 0);
  }
  return r.size();
}

}  // namespace

// The classes are tried in turn. QSize() is -1×-1, which isEmpty() counts as empty, and that is
// how CheckWidget knows there is nothing to compare.
QSize TextNeededSize(const QWidget* w) {
  const QFontMetrics fm = w->fontMetrics();
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    if (label->text().isEmpty() || !label->pixmap().isNull()) return QSize();
    if (label->wordWrap()) {
      // The longest word across, and the lines the label's width makes down.
      return QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
    }
    return label->sizeHint();
  }
  if (auto* button = qobject_cast<const QPushButton*>(w)) {
    if (button->text().isEmpty()) return QSize();
    // The text with 2 px a side inside the part of the button the style
    // draws the label in.
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.rect = button->rect();
    // The style is asked with the button's real look, since it may give a flat button other
    // contents.
    if (button->isFlat()) opt.features |= QStyleOptionButton::Flat;
    const QStyle* style = button->style();
    // With this flag the "&" of a mnemonic such as "&Open" is not measured as a character.
    const QSize text = fm.size(Qt::TextShowMnemonic, button->text());
    const QRect contents = style->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
    // The difference of the two widths is what the style takes at the sides. A button 80 wide with
    // contents of 70 and a text of 60 needs 60 + 4 + 10 = 74.
    int width = text.width() + 4 + (button->width() - contents.width());
    if (!button->icon().isNull()) width += button->iconSize().width() + 4;
    if (button->menu()) width += style->pixelMetric(QStyle::PM_MenuButtonIndicator, &opt, button);
    return QSize(width, text.height());
  }
  if (auto* box = qobject_cast<const QCheckBox*>(w)) {
    if (box->text().isEmpty()) return QSize();
    // The width hint includes the indicator and its gap. The height is that of the text alone, so
    // a box lower than its size hint passes while the text still fits.
    return QSize(box->sizeHint().width(), fm.size(Qt::TextShowMnemonic, box->text()).height());
  }
  if (auto* radio = qobject_cast<const QRadioButton*>(w)) {
    if (radio->text().isEmpty()) return QSize();
    return QSize(radio->sizeHint().width(), fm.size(Qt::TextShowMnemonic, radio->text()).height());
  }
  if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
    const QString text = edit->displayText();
    if (text.isEmpty() || edit->echoMode() != QLineEdit::Normal) return QSize();
    // The text, the line edit's own margins (2 px a side, the text margins,
    // the contents margins), its frame and the cursor.
    const QMargins tm = edit->textMargins(), cm = edit->contentsMargins();
    int frame = 0;
    if (edit->hasFrame()) frame = 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
    // The last 1 is the cursor. A text 100 wide without margins, in a frame of 1 px a side, needs
    // 100 + 4 + 2 + 1 = 107.
    const int width = fm.horizontalAdvance(text) + 4 + tm.left() + tm.right() + cm.left() + cm.right() + frame + 1;
    return QSize(width, fm.height());
  }
  return QSize();
}

int HeaderSectionNeed(const QHeaderView* header, int logicalIndex) {
  // A need of 0 stands for "nothing to check": no section is narrower than that.
  if (!header || !header->model()) return 0;
  const QString text = header->model()->headerData(logicalIndex, header->orientation(), Qt::DisplayRole).toString();
  if (text.isEmpty()) return 0;
  QFont font = header->font();
  const QVariant f = header->model()->headerData(logicalIndex, header->orientation(), Qt::FontRole);
  // A font the model gives for this heading, a bold one for instance, replaces the header's own,
  // as it changes the width.
  if (f.canConvert<QFont>()) font = f.value<QFont>();
  const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  return QFontMetrics(font).horizontalAdvance(text) + 2 * margin + 4;
}

namespace {

void CheckHeader(const QHeaderView* header, const QWidget* window, QList<TLayoutProblem>& out) {
  if (header->orientation() != Qt::Horizontal || !header->model()) return;
  // The index is logical throughout, for the size, the hidden state and the caption, so columns
  // moved by the user still match their headings.
  for (int i = 0; i < header->count(); ++i) {
    // A hidden section has size 0 and would otherwise be reported whenever it has a caption.
    if (header->isSectionHidden(i)) continue;
    const int need = HeaderSectionNeed(header, i), size = header->sectionSize(i);
    if (size < need)
      out.append({PathOf(header, window) + QStringLiteral(" / column «%1»")
                                               .arg(Shortened(header->model()->headerData(i, Qt::Horizontal).toString())),
                  QStringLiteral("is %1 wide of the %2 its heading needs").arg(size).arg(need)});
  }
}

bool LeftOutOfOverlaps(const QWidget* w) {
  // An unset property reads as an invalid variant and so as false: widgets take part in the
  // comparison unless they are marked.
  return w->isWindow() || w->property(kLayoutOverlayProperty).toBool() || qobject_cast<const QSizeGrip*>(w) || qobject_cast<const QRubberBand*>(w) ||
         qobject_cast<const QFocusFrame*>(w) || w->width() <= 0 || w->height() <= 0;
}

void CheckWidget(const QWidget* w, const QWidget* window, QList<TLayoutProblem>& out) {
  if (auto* header = qobject_cast<const QHeaderView*>(w)) CheckHeader(header, window, out);
  const QSize need = TextNeededSize(w);
  if (!need.isEmpty()) {
    const QSize shown = ShownSize(w, window);
    if (shown.width() < need.width() || shown.height() < need.height())
      out.append({PathOf(w, window), QStringLiteral("shows %1×%2 of the %3×%4 its text needs")
                                         .arg(shown.width())
                                         .arg(shown.height())
                                         .arg(need.width())
                                         .arg(need.height())});
  }

  // The children of a widget also include layouts and other objects that are not widgets; the cast
  // drops them. A hidden child is dropped here with its whole subtree.
  QList<const QWidget*> children;
  for (const QObject* o : w->children()) {
    auto* child = qobject_cast<const QWidget*>(o);
    if (!child || child->isWindow() || !child->isVisibleTo(window)) continue;
    children.append(child);
  }
  // The parts of a scroll area (viewport, bars, corner) are its own affair.
  if (!qobject_cast<const QAbstractScrollArea*>(w)) {
    for (qsizetype i = 0; i < children.size(); ++i) {
      if (LeftOutOfOverlaps(children[i])) continue;
      // Starting at i + 1 reports a pair once, under the path of the earlier child.
      for (qsizetype j = i + 1; j < children.size(); ++j) {
        if (LeftOutOfOverlaps(children[j])) continue;
        // Both geometries are in the parent's coordinates, and so is the reported position.
        // Neighbours that only touch, such as x 0–49 and x 50–99, have nothing in common.
        const QRect common = children[i]->geometry().intersected(children[j]->geometry());
        if (common.isEmpty()) continue;
        out.append({PathOf(children[i], window), QStringLiteral("covers %1 by %2×%3 at %4,%5")
                                                     .arg(Describe(children[j]))
                                                     .arg(common.width())
                                                     .arg(common.height())
                                                     .arg(common.x())
                                                     .arg(common.y())});
      }
    }
  }
  // This stands outside the scroll area condition, so the contents of a scroll area are still
  // checked.
  for (const QWidget* child : children) CheckWidget(child, window, out);
}

}  // namespace

QList<TLayoutProblem> CheckLayout(const QWidget* window) {
  QList<TLayoutProblem> out;
  if (window) CheckWidget(window, window, out);
  return out;
}

QStringList LayoutReportLines(const QList<TLayoutProblem>& problems) {
  QStringList lines;
  for (const TLayoutProblem& p : problems) lines << p.widget + QStringLiteral(": ") + p.what;
  return lines;
}
