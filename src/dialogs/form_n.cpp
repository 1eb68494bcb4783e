/*
 * Places windows within the work area of their screen, sizes wrapped labels and provides the bare
 * modal dialog. A dialog needs its size from SetClientSize before ShowModalCentred, because the
 * centring is computed from the current size. Frame sizes come from frameGeometry, which includes
 * the frame only once the window has been framed, so the fitting to the work area is repeated
 * after the call.
 */
#include "dialogs/form_n.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>

void CentreOnScreen(QWidget* window) {
  QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const QSize size = window->frameGeometry().size();
  // A 400 by 240 window in a work area of 1920 by 1040 lands 760 from its left and 400 from its
  // top.
  window->move(area.left() + (area.width() - size.width()) / 2,
               area.top() + (area.height() - size.height()) / 2);
}

namespace {

void FitFrame(QWidget* window) {
  QScreen* screen = window->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect area = screen->availableGeometry();
  const int frameHeight = window->frameGeometry().height() - window->geometry().height();
  if (window->frameGeometry().height() > area.height()) {
    // A window of fixed size has no smaller minimum to keep; the floor only
    // keeps a tiny work area from collapsing it.
    const int height = std::max({window->minimumSizeHint().height(), 100, area.height() - frameHeight});
    // Equal limits mark a fixed height, which resize could not change, so the limits themselves
    // are moved.
    if (window->minimumHeight() == window->maximumHeight())
      window->setFixedHeight(height);
    else
      window->resize(window->width(), height);
  }
  const QRect frame = window->frameGeometry();
  // QRect::right is left + width - 1, hence the + 1. The inner max keeps the upper bound from
  // falling below the lower one, which std::clamp does not allow; a frame wider than the area then
  // rests at its left edge.
  const int x = std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width()));
  const int y = std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height()));
  if (QPoint(x, y) != frame.topLeft()) window->move(x, y);
}

}  // namespace

void KeepFrameInWorkArea(QWidget* window) {
  FitFrame(window);
  const QPointer<QWidget> guarded(window);
  for (int ms : {50, 300, 1000})
    QTimer::singleShot(ms, window, [guarded] {
      if (guarded && guarded->isVisible()) FitFrame(guarded);
    });
}

QString DisplayText(const QString& text) {
  QString result = text;
  // Pairs go first; otherwise each one would turn into two line breaks.
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return result;
}

QLabel* AddWrappedLabel(QWidget* parent, const QString& name, const QString& text, int left, int top,
                        int maxWidth) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setText(DisplayText(text));
  const QFontMetrics metrics(label->font());
  const QRect bounds = metrics.boundingRect(QRect(0, 0, maxWidth, 100000),
                                            Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label->text());
  // A couple of spare pixels keep the label from wrapping a line that the
  // metrics just fitted.
  const int width = std::min(maxWidth, bounds.width() + 2);
  // An empty text still gets the height of one line.
  const int height = std::max(metrics.height(), label->heightForWidth(width));
  label->setGeometry(left, top, width, height);
  return label;
}

TFormN::TFormN(const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("FormN"));
  setWindowTitle(caption.isEmpty() ? ApplicationTitle() : caption);
  setModal(true);
}

void TFormN::SetClientSize(int width, int height) { setFixedSize(width, height); }

int TFormN::ShowModalCentred() {
  CentreOnScreen(this);
  return exec();
}
