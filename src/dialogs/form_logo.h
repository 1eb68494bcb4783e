// TFormLogo: the start-up and closing window.  A borderless picture with the
// program's name, a status line, a percentage and a progress bar.  At start-up
// it runs a given procedure (the theory loading) on its first timer tick and
// closes itself once it has been up for its least showing time and the bar is
// full; at the end of the program Enden shows it again and fades it out while
// "Программа закрывается..." blinks.
#pragma once

#include <QColor>
#include <QDeadlineTimer>
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QString>

#include <functional>

class QLabel;
class QProgressBar;
class QTimer;

// Text lines of the window; the layout arrays are indexed by them.
enum TLogoLine : int {
  llSubtitle = 0,
  llTitle = 1,
  llVersion = 2,
  llCreated = 3,
  llChanged = 4,
  llCredit = 5,
  llStatus = 6,    // Label1
  llPercent = 7,   // Label2
  llClosing = 8,   // Label3
};

// Alignments of the layout array LAlign.
enum TLogoAlign : int { laLeft = 0, laRight = 1, laCentre = 2 };

// Credit line shown when the caller gives none.
extern const QString LogoBuiltInCredit;

class TFormLogo : public QDialog {
 public:
  using TProcedure = std::function<void()>;

  // picture: required, shown at its natural size, which is the window's size.
  // Texts may be empty (the line is then left out, except the credit line).
  // prBarVisible: with status line, percentage and progress bar, and only then
  // is proc run.  sec: least showing time in seconds.  lSize (points), lTop
  // (pixels), lAlign (TLogoAlign), lColor: per text line, each possibly
  // shorter than nine; missing entries take the defaults.
  TFormLogo(const QPixmap& picture, const QString& subAppTitle, const QString& appTitle, const QString& version,
            const QString& dataSozd, const QString& dataIzm, const QString& autor, bool prBarVisible, quint16 sec,
            const QList<int>& lSize, const QList<int>& lTop, const QList<int>& lAlign, const QList<QColor>& lColor,
            TProcedure proc, QWidget* parent = nullptr);

  // Shows the window (modally, returning when it closes, when n != 0) and
  // starts the 100 ms timer.
  void Vis(quint8 n);
  // The closing phase: shows the window modally and fades it out over 255
  // ticks of 10 ms; returns when it has closed.
  void Enden();

  // Progress of the procedure; ignored in a window without progress bar.
  void setStatusText(const QString& text);
  void setPercentText(const QString& text);
  // "%.2f%%" with the locale's decimal separator.
  void setPercent(double percent);
  void setProgress(int position);  // 0..100

  // Current opacity, 255 opaque .. 0 gone.
  int Opacity() const { return FOpacity; }
  bool HasProgressBar() const { return ProgressBar != nullptr; }

  // The two timer handlers (public so that the program's own code and its
  // checks can reason about single ticks).
  void Timer1Timer();
  void Timer2Timer();

  TProcedure ProcedureForm;
  bool pBoo = false;         // the procedure is still to be run
  quint16 tSec = 0;          // least showing time, s
  QDeadlineTimer tEnd;       // the window does not close by itself before this
  QLabel* Label3 = nullptr;  // closing text
  QTimer* Timer1 = nullptr;  // 100 ms
  QTimer* Timer2 = nullptr;  // 10 ms
  QLabel* Label1 = nullptr;  // status line
  QLabel* Label2 = nullptr;  // percentage line
  QProgressBar* ProgressBar = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void SetOpacity(int opacity);

  int FOpacity = 255;
};
