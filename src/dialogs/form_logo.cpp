#include "dialogs/form_logo.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTimer>

#include <algorithm>

#include "dialogs/form_n.h"
#include "layout_check/layout_check.h"

const QString LogoBuiltInCredit = QStringLiteral("© Разработчики программы Nocturnia");

namespace {

struct TLineStyle {
  int Size;
  QColor Colour;
  int Align;
};

// A value outside the listed ones falls back to left.
Qt::Alignment QtAlignment(int align) {
  switch (align) {
    case laRight: return Qt::AlignRight | Qt::AlignVCenter;
    case laCentre: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

TFormLogo::TFormLogo(const QPixmap& picture, const QString& subAppTitle, const QString& appTitle,
                     const QString& version, const QString& dataSozd, const QString& dataIzm, const QString& autor,
                     bool prBarVisible, quint16 sec, const QList<int>& lSize, const QList<int>& lTop,
                     const QList<int>& lAlign, const QList<QColor>& lColor, TProcedure proc, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ProcedureForm(std::move(proc)) {
  setObjectName(QStringLiteral("FormLogo"));
  setWindowTitle(ApplicationTitle());
  SetOpacity(255);
  tSec = sec;
  pBoo = prBarVisible;

  // In window pixels: a picture drawn at a high density has more of its own.
  const int W = qRound(picture.deviceIndependentSize().width());
  const int H = qRound(picture.deviceIndependentSize().height());
  auto* image = new QLabel(this);
  image->setObjectName(QStringLiteral("Image1"));
  image->setPixmap(picture);
  image->setGeometry(0, 0, W, H);
  // The texts lie over the picture.
  image->setProperty(kLayoutOverlayProperty, true);
  setFixedSize(W, H);

  // One text line: its style from the arrays where they reach the index, else
  // the defaults; defaultTop gets the line's height.
  auto addLine = [&](int index, const QString& name, const QString& text, TLineStyle style,
                     const std::function<int(int)>& defaultTop) {
    auto* label = new QLabel(this);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(index < lSize.size() ? lSize[index] : style.Size);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, index < lColor.size() ? lColor[index] : style.Colour);
    label->setPalette(palette);
    label->setAlignment(QtAlignment(index < lAlign.size() ? lAlign[index] : style.Align));
    label->setText(text);
    const int height = std::max(QFontMetrics(font).height(), label->sizeHint().height());
    const int top = index < lTop.size() ? lTop[index] : defaultTop(height);
    label->setGeometry(8, top, W - 16, height);
    return label;
  };

  const QColor maroon(0x80, 0x00, 0x00);
  const QColor navy(0x00, 0x00, 0x80);
  int y = H / 2;
  if (!appTitle.isEmpty())
    y = addLine(llTitle, QStringLiteral("TitleLabel"), appTitle, {36, maroon, laCentre},
                [y](int h) { return y - h; })->y();
  if (!subAppTitle.isEmpty())
    y = addLine(llSubtitle, QStringLiteral("SubtitleLabel"), subAppTitle, {24, QColor(0, 0, 0xFF), laCentre},
                [y](int h) { return y - h; })->y();

  y = H - 17 - (prBarVisible ? 50 : 0);
  const struct {
    int Index;
    const char* Name;
    QString Prefix;
    const QString& Value;
  } dates[] = {{llChanged, "ChangedLabel", QStringLiteral("Дата изменения: "), dataIzm},
               {llCreated, "CreatedLabel", QStringLiteral("Дата создания: "), dataSozd},
               {llVersion, "VersionLabel", QStringLiteral("Версия: "), version}};
  for (const auto& line : dates) {
    if (line.Value.isEmpty()) continue;
    QLabel* label = addLine(line.Index, QLatin1String(line.Name), line.Prefix + line.Value, {8, navy, laLeft},
                            [y](int) { return y; });
    y = label->y() - label->height() - 4;
  }

  addLine(llCredit, QStringLiteral("CreditLabel"), autor.isEmpty() ? LogoBuiltInCredit : autor,
          {8, navy, laRight}, [H](int h) { return H - h - 4; });

  if (prBarVisible) {
    Label1 = addLine(llStatus, QStringLiteral("Label1"), QStringLiteral("Загрузка..."), {8, navy, laLeft},
                     [H](int h) { return H - h - 36; });
    const int statusTop = Label1->y();
    Label2 = addLine(llPercent, QStringLiteral("Label2"), QString(), {8, navy, laRight},
                     [statusTop](int) { return statusTop; });
    // The percentage at the right end of the status line, the status text
    // in the rest of it.
    const int percentWidth = QFontMetrics(Label2->font()).horizontalAdvance(QStringLiteral("100,00%")) + 8;
    Label1->resize(std::max(0, Label1->width() - percentWidth - 4), Label1->height());
    Label2->setGeometry(W - 8 - percentWidth, Label2->y(), percentWidth, Label2->height());
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    ProgressBar->setGeometry(0, statusTop + 17, W, 12);
  }

  Label3 = addLine(llClosing, QStringLiteral("Label3"), QStringLiteral("Программа закрывается..."),
                   {24, QColor(0xFF, 0, 0), laCentre}, [H](int) { return H / 2 + 4; });
  Label3->hide();

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(100);
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(10);
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2Timer(); });
}

// FOpacity keeps the whole-number count that Timer2Timer steps and tests; the window gets it as a
// fraction, so 51 becomes 0.2.
void TFormLogo::SetOpacity(int opacity) {
  FOpacity = opacity;
  setWindowOpacity(opacity / 255.0);
}

void TFormLogo::Vis(quint8 n) {
  // The deadline counts from here, so the procedure's own running time is part of tSec. The timer
  // must start before exec, which does not return until the window closes.
  tEnd = QDeadlineTimer(qint64(tSec) * 1000);
  Timer1->start();
  CentreOnScreen(this);
  if (n != 0)
    exec();
  else
    show();
}

void TFormLogo::Timer1Timer() {
  if (!isVisible()) return;
  if (ProgressBar != nullptr && pBoo) {
    // Stopped while the procedure runs: it lets pending messages through, and
    // a tick arriving then must not start it a second time.
    Timer1->stop();
    try {
      if (ProcedureForm) ProcedureForm();
    } catch (...) {
      // A failed loading has already told the user; the window must still
      // close so that the program can go on.
    }
    // The procedure is over whatever it reported last, so the bar is complete;
    // a bar left short would keep the window up for ever.
    ProgressBar->setValue(ProgressBar->maximum());
    // Closing is left to a later tick: with tSec = 3, a procedure of 1 s leaves the window up for
    // about 2 s more, one of 5 s for about one tick.
    Timer1->start();
    pBoo = false;
    return;
  }
  if (!tEnd.hasExpired()) return;
  if (ProgressBar != nullptr && ProgressBar->value() < ProgressBar->maximum()) return;
  Timer1->stop();
  done(QDialog::Accepted);
}

void TFormLogo::Enden() {
  SetOpacity(255);
  Timer2->start();
  Label3->show();
  if (ProgressBar != nullptr) {
    ProgressBar->hide();
    Label1->hide();
    Label2->hide();
  }
  CentreOnScreen(this);
  exec();
}

void TFormLogo::Timer2Timer() {
  if (!isVisible()) return;
  SetOpacity(FOpacity - 1);
  // The count falls from 255 by one per tick, so the label toggles at 225, 195 and so on down to
  // 15, every 30 ticks or about 300 ms.
  if (FOpacity % 30 == 15) Label3->setVisible(Label3->isHidden());
  if (FOpacity <= 0) {
    Timer2->stop();
    done(QDialog::Accepted);
  }
}

void TFormLogo::setStatusText(const QString& text) {
  if (Label1 != nullptr) Label1->setText(text);
}

void TFormLogo::setPercentText(const QString& text) {
  if (Label2 != nullptr) Label2->setText(text);
}

void TFormLogo::setPercent(double percent) {
  setPercentText(QLocale().toString(percent, 'f', 2) + QLatin1Char('%'));
}

void TFormLogo::setProgress(int position) {
  // QProgressBar ignores a value outside its range of 0 to 100 and keeps the old one.
  if (ProgressBar != nullptr) ProgressBar->setValue(position);
}

void TFormLogo::keyPressEvent(QKeyEvent* event) {
  // The window closes only by its timers: Escape must not cut the loading
  // short or leave the program without its closing phase.
  if (event->key() == Qt::Key_Escape) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
