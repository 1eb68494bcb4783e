// The main window: the sky map with its menu, bars and status bar.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPointer>

class QLabel;
class QMenu;
class QAction;
class QTimer;
class QWidget;

// The visible map picture: shows the top-left part of the off-screen picture.
class TMapImage : public QWidget {
 public:
  explicit TMapImage(QWidget* parent, const QImage* picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* m_picture;
};

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The redraw of the map; every change of view, time or settings ends here.
  void Sphere();
  // Chooses the coordinate system 0, 1 or 2 as the menu items do.
  void SelectCoordinateSystem(int system);

  // The text of a status panel 0..10.
  QString statusText(int panel) const;
  void setStatusText(int panel, const QString& text);
  QLabel* statusPanel(int panel) const { return m_panels[panel]; }
  const QImage& offscreenPicture() const { return m_offscreen; }
  TMapImage* mapImage() const { return m_map; }
  QAction* action(const QString& objectName) const;

  // The closing phase the close event runs (the fading window of the
  // start-up picture); installed by the program entry.
  void setClosingPhase(std::function<void()> closing) { m_closing = std::move(closing); }

  static constexpr int kStatusPanelWidths[9] = {132, 124, 100, 100, 80, 64, 64, 64, 100};
  static constexpr int kTopBarHeight = 39;
  static constexpr int kLeftBarWidth = 57;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate();
  void FormResize();
  void CreateMenus();
  void CreateStatusBar();
  void LayoutBars();
  void FillStatusBar();
  void HandOffToUpdater();
  void SetNow();
  void SetZoom(double zoom);

  QWidget* m_client = nullptr;
  QWidget* m_topBar = nullptr;
  QWidget* m_leftBar = nullptr;
  QLabel* m_refractionLabel = nullptr;
  TMapImage* m_map = nullptr;
  QLabel* m_panels[11] = {};
  QAction* m_systemActions[3] = {};
  QAction* m_updateAction = nullptr;
  QTimer* m_animationTimer = nullptr;
  QImage m_offscreen;
  bool m_firstLayoutDone = false;
  std::function<void()> m_closing;
};

// The main window, once created (the other windows reach the map through it).
TForm1* MainForm();
