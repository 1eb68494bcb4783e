// The main window: the sky map with its menu, bars and status bar.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>

#include <functional>

#include "skymap/sky_map.h"

class QHBoxLayout;
class QLabel;
class QMenu;
class QAction;
class QTimer;
class QWidget;
class TRotationBar;
class TViewButton;
class TClickPicture;
class TAnimationDialog;
class TPathDialog;
struct TCalculationsContext;
struct TAnimationStart;
struct TPathRequest;

// The visible map picture: shows the top-left part of the last finished
// off-screen picture, and the red mark of a found object until the next
// redraw.
class TMapImage : public QWidget {
 public:
  explicit TMapImage(QWidget* parent);
  void ShowPicture(const QImage& picture);
  const QImage& ShownPicture() const { return m_picture; }
  // The mark around a found object (map image coordinates); cleared by the
  // next picture.
  void SetMark(QPoint centre);
  bool HasMark() const { return m_hasMark; }
  QPoint MarkCentre() const { return m_mark; }

  std::function<void(QMouseEvent*)> OnPress, OnMove, OnRelease;
  std::function<void(QWheelEvent*)> OnWheel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  QImage m_picture;
  bool m_hasMark = false;
  QPoint m_mark;
};

// A body marker: its picture with white transparent and its caption, which
// shows in status panel 9 when the mouse passes over it.
class TImagePlanet : public QWidget {
 public:
  explicit TImagePlanet(QWidget* parent);
  void SetPicture(const QImage& picture);
  const QImage& Picture() const { return m_picture; }
  QString Caption;
  std::function<void(const QString&)> OnHover;
  // The mouse on a marker drags the map like anywhere else on it.
  std::function<void(QMouseEvent*)> OnPress, OnMove, OnRelease;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;

 private:
  QImage m_picture, m_shown;
};

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The redraw of the map; every change of view, time or settings ends here.
  void Sphere();
  // Sphere() unless the map was last drawn at the map's present size (the
  // first resize draws it; a screenshot needs no second drawing).
  void SphereIfOutdated();
  // Chooses the coordinate system 0, 1 or 2 as the menu items do.
  void SelectCoordinateSystem(int system);

  // The text of a status panel 0..10.
  QString statusText(int panel) const;
  void setStatusText(int panel, const QString& text);
  QLabel* statusPanel(int panel) const { return m_panels[panel]; }
  const QImage& offscreenPicture() const { return m_sky.Picture(); }
  TMapImage* mapImage() const { return m_map; }
  TSkyMap& skyMap() { return m_sky; }
  TImagePlanet* marker(int n) const { return m_markers[n]; }
  TRotationBar* rotationBar() const { return m_leftBar; }
  QWidget* topBar() const { return m_topBar; }
  TViewButton* viewButton(int n) const { return m_viewButtons[n]; }
  QWidget* refractionPicture(bool on) const;
  QLabel* refractionLabel() const { return m_refractionLabel; }
  QTimer* animationTimer() const { return m_animationTimer; }
  QAction* action(const QString& objectName) const;
  // Redraws that ran to the end and reached the screen.
  int completedRedraws() const { return m_sky.CompletedRedraws(); }

  // The closing phase the close event runs (the fading window of the
  // start-up picture); installed by the program entry.
  void setClosingPhase(std::function<void()> closing) { m_closing = std::move(closing); }

  // Menu commands (also reached by their shortcuts).
  void SetNow();
  void ShowOnDate();
  void SetZoom(double zoom);
  void AskZoom();
  void FindObject();
  void FindConstellation();
  // What the Calculations window takes from the map: place, zone, moment,
  // star catalogue and theory options.
  TCalculationsContext calculationsContext() const;
  // One tick of the animation timer.  Timer ticks that come while a redraw
  // runs are merged into one tick after it.
  void Timer1Timer();
  // One press of a step key: TimeStep := step, no followed object, one tick.
  // Presses that come while a redraw runs are each kept and their steps all
  // taken after it, so that every press moves the time.
  void StepKey(double step);
  // "Движение небесных объектов..." and "Путь объекта среди звезд...", and
  // what their dialogs' "Запуск" does to the map.
  void ShowAnimation();
  void StartAnimation(const TAnimationStart& start);
  void ShowPath();
  void StartPath(const TPathRequest& request);
  // The two dialogs, created at their first opening and kept with their
  // fields (null before).
  TAnimationDialog* animationDialog() const { return m_animationDialog; }
  TPathDialog* pathDialog() const { return m_pathDialog; }

  // The design's widths of panels 0..8; a panel is wider when its texts need
  // it in the font at hand.
  static constexpr int kStatusPanelWidths[9] = {132, 124, 100, 100, 80, 64, 64, 64, 100};
  static constexpr int kTopBarHeight = 39;
  static constexpr int kLeftBarWidth = 57;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  // Fits the whole window, frame and title bar included, into the screen's
  // work area.  The frame is known only once a window manager has framed the
  // window, so this runs again when the window is shown and moved.
  void PlaceInWorkArea();
  void FormResize();
  void CreateMenus();
  void CreateStatusBar();
  void CreateBars();
  void LayoutBars();
  void FillStatusBar();
  int StatusPanelWidth(int panel) const;
  // Puts the status panels in one row, or in two when the bar is narrower
  // than their texts.
  void ArrangeStatusPanels();
  void HandOffToUpdater();
  void Escape();
  void ResetKeys();
  // Turns the map, in its coordinate system (0..2), to the body at the
  // moment jd (UT; the horizon at the map's moment), the heliocentric plane
  // by moving its centre.
  void TurnMapTo(TBody body, double deltaT, double jd);
  void ToggleRefraction();
  void SetViewDirection(double a);
  void Image1MouseDown(QMouseEvent* event);
  void Image1MouseMove(QMouseEvent* event);
  void Image1MouseUp(QMouseEvent* event);
  void MarkFoundObject(int x, int y);
  // Hands a mouse event of a body marker to the map, in map coordinates.
  void ForwardMarkerMouse(TImagePlanet* marker, QMouseEvent* event, void (TForm1::*handler)(QMouseEvent*));

  TSkyMap m_sky;
  QWidget* m_client = nullptr;
  QWidget* m_topBar = nullptr;
  TRotationBar* m_leftBar = nullptr;
  TViewButton* m_viewButtons[4] = {};
  TClickPicture* m_refractionOff = nullptr;
  TClickPicture* m_refractionOn = nullptr;
  QLabel* m_refractionLabel = nullptr;
  TMapImage* m_map = nullptr;
  QSize m_drawnSize;  // the map's size at the last Sphere()
  TImagePlanet* m_markers[kMarkerCount] = {};
  QLabel* m_panels[11] = {};
  QWidget* m_panelHolder = nullptr;
  QHBoxLayout* m_panelRows[2] = {};
  int m_panelSplit = -1;  // panels before it on the first row
  QAction* m_systemActions[3] = {};
  int m_checkedSystem = -1;
  QAction* m_updateAction = nullptr;
  QTimer* m_animationTimer = nullptr;
  bool m_firstLayoutDone = false;
  bool m_placing = false;
  int m_placements = 0;
  // Map drag: press position (or in system 0 the offset of the centre from
  // it) and the view angles at the press.
  bool m_dragging = false;
  bool m_panning = false;
  int m_pressX = 0, m_pressY = 0;
  double m_pressA = 0, m_pressB = 0;
  std::function<void()> m_closing;
  int m_redrawDepth = 0;
  bool m_tickPending = false;
  // Steps of key presses that came during a redraw, not yet taken.
  double m_pendingKeySteps = 0;
  int m_pendingKeyPresses = 0;
  TAnimationDialog* m_animationDialog = nullptr;
  TPathDialog* m_pathDialog = nullptr;
  // Esc for the map from whichever of its window's widgets has the focus.
  QObject* m_escapeKey = nullptr;
  friend class TMapEscapeKey;
};

// The main window, once created (the other windows reach the map through it).
TForm1* MainForm();
