#include "layout_check/fit_to_text.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLayout>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "layout_check/layout_check.h"

namespace {

bool IsPlainContainer(const QWidget* w) {
  const QMetaObject* m = w->metaObject();
  return m == &QWidget::staticMetaObject || m == &QGroupBox::staticMetaObject || m == &QFrame::staticMetaObject ||
         qobject_cast<const QGroupBox*>(w) != nullptr;
}

struct TPlaced {
  QWidget* widget;
  QRect old;
  QRect now;
};

bool RowsMeet(const QRect& a, const QRect& b) { return a.top() < b.bottom() + 1 && b.top() < a.bottom() + 1; }
bool ColumnsMeet(const QRect& a, const QRect& b) { return a.left() < b.right() + 1 && b.left() < a.right() + 1; }

void FitTree(QWidget* w);

// Fits the children of a container without a layout; true when one of them
// changed.
bool FitChildren(QWidget* container) {
  std::vector<TPlaced> items;
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow()) continue;
    items.push_back({w, w->geometry(), w->geometry()});
  }
  bool changed = false;
  // The grown sizes: containers fitted first, then texts.
  for (TPlaced& it : items) {
    QWidget* w = it.widget;
    if (IsPlainContainer(w) && !w->layout()) {
      if (FitChildren(w)) changed = true;
      it.now.setSize(w->size());
    } else if (w->layout()) {
      // A part with a layout (a status bar, a panel) as large as its layout's
      // least size once its own texts are fitted.
      FitTree(w);
      const QSize least = w->layout()->totalMinimumSize();
      it.now.setWidth(std::max(it.now.width(), least.width()));
      it.now.setHeight(std::max(it.now.height(), least.height()));
    }
    QSize need = TextNeededSize(w);
    // An editable list or a spin box: its own field needs room for its value.
    if (need.isEmpty() && !IsPlainContainer(w)) {
      if (auto* inner = w->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
          inner && !inner->isHidden()) {
        const QSize innerNeed = TextNeededSize(inner);
        if (!innerNeed.isEmpty() && innerNeed.width() > inner->width())
          need = QSize(w->width() + innerNeed.width() - inner->width(), w->height());
      }
    }
    if (!need.isEmpty()) {
      it.now.setWidth(std::max(it.now.width(), need.width()));
      it.now.setHeight(std::max(it.now.height(), need.height()));
    }
    // A text widget held to a size below its text's is let grow to it; any
    // other widget keeps within its maximum.
    if (!TextNeededSize(w).isEmpty()) {
      if (it.now.width() > w->maximumWidth()) w->setMaximumWidth(it.now.width());
      if (it.now.height() > w->maximumHeight()) w->setMaximumHeight(it.now.height());
    }
    it.now.setWidth(std::min(it.now.width(), std::max(w->maximumWidth(), it.old.width())));
    it.now.setHeight(std::min(it.now.height(), std::max(w->maximumHeight(), it.old.height())));
  }
  // Across: a widget that begins at or after another one's right edge on the
  // same row keeps its gap to it.
  std::vector<size_t> order(items.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a].old.x() < items[b].old.x(); });
  for (size_t oi = 0; oi < order.size(); ++oi) {
    const TPlaced& s = items[order[oi]];
    if (s.widget->isHidden()) continue;
    for (size_t oj = oi + 1; oj < order.size(); ++oj) {
      TPlaced& t = items[order[oj]];
      if (t.old.x() < s.old.x() + s.old.width() - 2 || !RowsMeet(s.old, t.old)) continue;
      const int gap = std::max(0, t.old.x() - (s.old.x() + s.old.width()));
      const int x = s.now.x() + s.now.width() + gap;
      if (x > t.now.x()) t.now.moveLeft(x);
    }
  }
  // Down: the same for a widget that begins at or below another one's bottom
  // in the same column.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return items[a].old.y() < items[b].old.y(); });
  for (size_t oi = 0; oi < order.size(); ++oi) {
    const TPlaced& s = items[order[oi]];
    if (s.widget->isHidden()) continue;
    for (size_t oj = oi + 1; oj < order.size(); ++oj) {
      TPlaced& t = items[order[oj]];
      if (t.old.y() < s.old.y() + s.old.height() - 2 || !ColumnsMeet(s.now, t.now)) continue;
      const int gap = std::max(0, t.old.y() - (s.old.y() + s.old.height()));
      const int y = s.now.y() + s.now.height() + gap;
      if (y > t.now.y()) t.now.moveTop(y);
    }
  }
  // The container around its children, with the margins it had.
  int oldRight = 0, oldBottom = 0, right = 0, bottom = 0;
  for (TPlaced& it : items) {
    if (it.now != it.old) {
      it.widget->setGeometry(it.now);
      changed = true;
    }
    if (it.widget->isHidden() && it.now.size() == it.old.size()) continue;
    oldRight = std::max(oldRight, it.old.x() + it.old.width());
    oldBottom = std::max(oldBottom, it.old.y() + it.old.height());
    right = std::max(right, it.now.x() + it.now.width());
    bottom = std::max(bottom, it.now.y() + it.now.height());
  }
  // A child that reached the edge keeps reaching it (a text area that fills
  // the window), it does not push it.
  const int marginRight = std::clamp(container->width() - oldRight, 0, 16);
  const int marginBottom = std::clamp(container->height() - oldBottom, 0, 16);
  const QSize size(std::max(container->width(), right + marginRight),
                   std::max(container->height(), bottom + marginBottom));
  if (size != container->size()) {
    const bool fixed = container->isWindow() && container->minimumSize() == container->maximumSize();
    if (fixed)
      container->setFixedSize(size);
    else if (!container->isWindow() && container->parentWidget() && container->parentWidget()->layout()) {
      // The layout around it learns the size from its minimum.
      container->setMinimumSize(size);
    } else {
      container->setMinimumSize(container->minimumSize().boundedTo(size));
      container->resize(size);
    }
    changed = true;
  }
  return changed;
}

void FitTree(QWidget* w) {
  if (!w->layout()) {
    FitChildren(w);
    return;
  }
  for (QObject* o : w->children()) {
    auto* child = qobject_cast<QWidget*>(o);
    if (!child || child->isWindow()) continue;
    // A layout gives a line edit the width of its size hint, not of its
    // value: the value's width becomes its minimum.  A text widget held to a
    // width below its text's is let grow to it.
    const int need = TextNeededSize(child).width();
    if (qobject_cast<QLineEdit*>(child) && need > child->minimumWidth() && need > child->width())
      child->setMinimumWidth(need);
    if (need > child->maximumWidth()) {
      child->setMaximumWidth(need);
      child->setMinimumWidth(std::max(child->minimumWidth(), need));
    }
    FitTree(child);
  }
}

}  // namespace

void FitToText(QWidget* window) {
  if (!window) return;
  FitTree(window);
  FitHeadingsToText(window);
}

void FitHeadingsToText(QWidget* window) {
  if (!window) return;
  for (QHeaderView* header : window->findChildren<QHeaderView*>()) {
    if (header->orientation() != Qt::Horizontal) continue;
    for (int i = 0; i < header->count(); ++i) {
      const int need = HeaderSectionNeed(header, i);
      if (!header->isSectionHidden(i) && header->sectionSize(i) < need &&
          header->sectionResizeMode(i) != QHeaderView::Stretch && !(header->stretchLastSection() && i == header->count() - 1))
        header->resizeSection(i, need);
    }
  }
}

namespace {

class TFitKeeper : public QObject {
 public:
  explicit TFitKeeper(QWidget* window) : QObject(window), m_window(window) {
    Watch(window);
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
      connect(edit, &QLineEdit::textChanged, this, [this] { Schedule(); });
  }

  void Schedule() {
    if (m_scheduled) return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
      m_scheduled = false;
      FitToText(m_window);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::ChildAdded ||
        (event->type() == QEvent::Show && watched == m_window)) {
      if (event->type() == QEvent::Show) FitToText(m_window);
      Schedule();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Watch(QWidget* w) {
    w->installEventFilter(this);
    for (QObject* o : w->children())
      if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow() && IsPlainContainer(child))
        Watch(child);
  }

  QWidget* m_window;
  bool m_scheduled = false;
};

}  // namespace

void KeepFittedToText(QWidget* window) {
  if (!window) return;
  FitToText(window);
  new TFitKeeper(window);
}

namespace {

class TFileDialogHeadingFitter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->inherits("QFileDialog")) {
      QWidget* dialog = static_cast<QWidget*>(watched);
      FitHeadingsToText(dialog);
      // The dialog sets its columns again once its list is filled.
      QTimer::singleShot(0, dialog, [dialog] { FitHeadingsToText(dialog); });
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void InstallFileDialogHeadingFitter() {
  static TFileDialogHeadingFitter* fitter = nullptr;
  if (fitter != nullptr || qApp == nullptr) return;
  fitter = new TFileDialogHeadingFitter(qApp);
  qApp->installEventFilter(fitter);
}
