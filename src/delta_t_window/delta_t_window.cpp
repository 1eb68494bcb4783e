#include "delta_t_window/delta_t_window.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "core/delta_t.h"
#include "dialogs/choose_from_list.h"
#include "dialogs/message_dialog.h"
#include "notepad/notepad_window.h"

namespace {

// The view is kept between openings of the window.
TDeltaTView& KeptView() {
  static TDeltaTView view;
  return view;
}

// Pixel rows and columns far outside the picture are held at this distance so
// that a steep polynomial does not overflow the painter's coordinates.
double Held(double v) { return std::clamp(v, -100000.0, 100000.0); }

QToolButton* PictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& hint,
                           int x) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setIcon(parent->style()->standardIcon(icon));
  b->setToolTip(hint);
  b->setGeometry(x, 0, 23, 23);
  return b;
}

}  // namespace

TDeltaTWindow::TDeltaTWindow(TStringList& lines, const QString& filePath, int degree, QWidget* parent)
    : QDialog(parent), m_lines(lines), m_filePath(filePath), m_degree(degree), m_view(KeptView()) {
  setObjectName(QStringLiteral("DeltaTWindow"));
  setWindowTitle(QStringLiteral("Поправка времени dT = ET - UT"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  resize(727, 226);
  setAutoFillBackground(false);

  BitBtn1 = PictureButton(this, "BitBtn1", QStyle::SP_FileDialogDetailedView,
                          QStringLiteral("Редактировать таблицу"), 0);
  BitBtn2 = PictureButton(this, "BitBtn2", QStyle::SP_BrowserReload, QStringLiteral("Загрузить таблицу заново"), 24);
  BitBtn3 = PictureButton(this, "BitBtn3", QStyle::SP_FileDialogListView,
                          QStringLiteral("Степень полинома"), 48);
  connect(BitBtn1, &QToolButton::clicked, this, [this] { EditClick(); });
  connect(BitBtn2, &QToolButton::clicked, this, [this] { ReloadClick(); });
  connect(BitBtn3, &QToolButton::clicked, this, [this] { DegreeClick(); });

  ReportProblem = [this](const QString& text) { ShowWarning(windowTitle(), text); };
  EditTable = [this] {
    // Modal: this window is modal itself, so a notepad beside it could not
    // take input; the table is read again once the notepad closes.
    QStringList copy = m_lines;
    ShowNotepad(QString(), copy, true, m_filePath, this);
  };
  ChooseDegree = [] {
    QStringList items;
    for (int d = 1; d <= 6; ++d) items << QString::number(d);
    QString chosen;
    const int index = ChooseFromList(
        QStringLiteral("Полином n-степени"),
        QStringLiteral("Выберите степень для нахождения коэффициентов полинома (полиномиальная регрессия, "
                       "аппроксимация):"),
        items, chosen);
    return index >= 0 ? index + 1 : 0;
  };

  ReadRows(true);
}

void TDeltaTWindow::ReadRows(bool report) {
  m_rows = ReadDeltaTRows(m_lines);
  m_coef = FitPolynomial(m_rows.years, m_rows.seconds, std::max(1, m_degree));
  if (report && m_rows.badLines > 0) m_badLinesPending = true;
}

void TDeltaTWindow::ReportBadLines() {
  if (!m_badLinesPending) return;
  m_badLinesPending = false;
  ReportProblem(QStringLiteral("В таблице поправок времени не прочитано строк: %1 (первая из них - строка %2). "
                               "Эти строки пропущены.")
                    .arg(m_rows.badLines)
                    .arg(m_rows.firstBadLine));
}

void TDeltaTWindow::FitToWindow() {
  if (FitDeltaTView(m_rows, width(), height(), m_view)) KeptView() = m_view;
  update();
}

void TDeltaTWindow::EditClick() {
  EditTable();
  ReloadClick();
}

void TDeltaTWindow::ReloadClick() {
  TStringList fresh;
  if (!LoadListFile(fresh, m_filePath)) {
    ReportProblem(QStringLiteral("Не удалось прочитать файл \"%1\"!").arg(m_filePath));
    return;
  }
  m_lines = fresh;
  MarkDeltaTStale();
  if (TableReloaded) TableReloaded();
  ReadRows(true);
  ReportBadLines();
  FitToWindow();
}

void TDeltaTWindow::DegreeClick() {
  const int degree = ChooseDegree();
  if (degree < 1) return;
  m_degree = degree;
  if (DegreeChanged) DegreeChanged(degree);
  ReadRows(false);
  FitToWindow();
}

void TDeltaTWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  FitToWindow();
  if (m_badLinesPending) QTimer::singleShot(0, this, [this] { ReportBadLines(); });
}

void TDeltaTWindow::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitToWindow();
}

void TDeltaTWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width(), h = height();
  p.fillRect(rect(), Qt::white);
  if (!m_view.fitted) return;  // nothing to draw before a table was fitted
  const TDeltaTView& v = m_view;

  p.setPen(QColor(255, 255, 0));
  const double xa = Held(v.XOfYear(v.Year1)), xb = Held(v.XOfYear(v.Year2));
  p.drawLine(QPointF(xa, 0), QPointF(xa, h));
  p.drawLine(QPointF(xb, 0), QPointF(xb, h));

  p.setPen(Qt::black);
  p.drawLine(QPointF(0, v.Y0), QPointF(w, v.Y0));
  p.drawLine(QPointF(v.X0, 0), QPointF(v.X0, h));

  QFont font = p.font();
  font.setPixelSize(11);
  p.setFont(font);
  const QFontMetrics fm(font);

  // Year ticks: one unit is 100 years.
  const int yearLabelWidth = fm.horizontalAdvance(QStringLiteral("-00000")) + 8;
  const TAxisTicks years = AxisTicks(v.X0, v.Sx, 0, w, 4, yearLabelWidth, 400);
  for (long long k = years.first; k <= years.last; k += years.tickStep) {
    const double x = v.X0 + static_cast<double>(k) * v.Sx;
    p.drawLine(QPointF(x, v.Y0 - 5), QPointF(x, v.Y0 + 6));
    if (k % years.labelStep == 0) {
      const QString label = QString::number(k * 100 + 2000);
      // The label at the ΔT axis stands left of it, clear of the ΔT labels.
      const double left = k == 0 ? x - fm.horizontalAdvance(label) - 3 : x - fm.horizontalAdvance(label) / 2.0;
      p.drawText(QPointF(left, v.Y0 + 8 + fm.ascent()), label);
    }
  }
  // ΔT ticks: one unit is 20 s.
  const TAxisTicks secs = AxisTicks(v.Y0, v.Sy, 0, h, 4, fm.height() + 2, 400);
  for (long long i = secs.first; i <= secs.last; i += secs.tickStep) {
    const double y = v.Y0 + static_cast<double>(i) * v.Sy;  // unit i below the axis is −i·20 s
    p.drawLine(QPointF(v.X0 - 5, y), QPointF(v.X0 + 6, y));
    if (i != 0 && i % secs.labelStep == 0)
      p.drawText(QPointF(v.X0 + 7, y - 6 + fm.ascent() / 2.0), QString::number(-i * 20));
  }

  p.setRenderHint(QPainter::Antialiasing, true);
  auto curve = [&](auto valueAt) {
    QPainterPath path;
    for (int j = 0; j <= w; ++j) {
      const double y = Held(v.YOfSeconds(valueAt(v.YearOfX(j))));
      if (j == 0)
        path.moveTo(j, y);
      else
        path.lineTo(j, y);
    }
    p.drawPath(path);
  };
  p.setPen(QPen(QColor(0, 255, 0), 1.5));
  curve([this](double year) { return PolynomialAt(m_coef, year); });
  p.setPen(QPen(QColor(0, 0, 255), 1));
  curve([](double year) { return DeltaTForYear(year); });

  // The table's rows themselves, as points.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 128));
  for (size_t i = 0; i < m_rows.years.size(); ++i) {
    const double x = v.XOfYear(m_rows.years[i]);
    if (x < -2 || x > w + 2) continue;
    p.drawEllipse(QPointF(x, Held(v.YOfSeconds(m_rows.seconds[i]))), 1.2, 1.2);
  }
  // Red marks every ten years on the ΔT the program uses.
  p.setBrush(Qt::red);
  const long long c1 = std::llround(v.Year1), c2 = std::llround(v.Year2);
  for (long long c = c1 + ((10 - c1 % 10) % 10); c <= c2; c += 10) {
    const double x = v.XOfYear(static_cast<double>(c));
    if (x < -3 || x > w + 3) continue;
    p.drawEllipse(QPointF(x + 0.5, Held(v.YOfSeconds(DeltaTForYear(static_cast<double>(c)))) + 0.5), 2.5, 2.5);
  }
  p.setRenderHint(QPainter::Antialiasing, false);

  // The fit's formula over the graph, broken before its terms into lines as
  // wide as the window leaves, on a box that keeps the axes' labels from
  // running through it.
  QFont formulaFont = font;
  formulaFont.setBold(true);
  p.setFont(formulaFont);
  const QFontMetrics ffm(formulaFont);
  const int left = 75;
  const QStringList lines =
      FormulaLines(Formula(), std::max(100, w - left - 8), [&ffm](const QString& t) { return ffm.horizontalAdvance(t); });
  int boxWidth = 0;
  for (const QString& line : lines) boxWidth = std::max(boxWidth, ffm.horizontalAdvance(line));
  QColor box = palette().color(QPalette::Base);
  box.setAlpha(225);
  p.fillRect(QRect(left - 3, 1, boxWidth + 6, static_cast<int>(lines.size()) * ffm.height() + 3), box);
  p.setPen(QColor(0, 160, 0));
  for (qsizetype i = 0; i < lines.size(); ++i)
    p.drawText(QPointF(left, 2 + ffm.ascent() + static_cast<double>(i) * ffm.height()), lines[i]);
}

void TDeltaTWindow::mousePressEvent(QMouseEvent* event) {
  m_dragging = true;
  m_offset = QPointF(m_view.X0, m_view.Y0) - event->position();
}

void TDeltaTWindow::mouseMoveEvent(QMouseEvent* event) {
  if (!m_dragging) return;
  const QPointF to = event->position() + m_offset;
  MoveDeltaTView(m_view, to.x(), to.y());
  KeptView() = m_view;
  update();
}

void TDeltaTWindow::mouseReleaseEvent(QMouseEvent*) { m_dragging = false; }

void TDeltaTWindow::wheelEvent(QWheelEvent* event) {
  const int delta = event->angleDelta().y();
  if (delta == 0) return;
  ZoomDeltaTView(m_view, delta > 0 ? 1.2 : 0.8);
  KeptView() = m_view;
  update();
}

void ShowDeltaTWindow(TStringList& lines, const QString& filePath, int degree, std::function<void(int)> degreeChanged,
                      std::function<void()> tableReloaded, QWidget* parent) {
  TDeltaTWindow window(lines, filePath, degree, parent);
  window.DegreeChanged = std::move(degreeChanged);
  window.TableReloaded = std::move(tableReloaded);
  window.exec();
}
