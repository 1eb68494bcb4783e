// The layout check on small windows built for the purpose: each kind of
// widget too small for its text, siblings that cover each other, a text cut
// by the edge of its window; and the fitting that makes room for them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

#include "layout_check/fit_to_text.h"
#include "layout_check/layout_check.h"

namespace {

// Builds small real windows, shows them, and compares what CheckLayout reports with what is cut or
// covered in them. The checks run after the window is exposed, on the geometry of a visible
// window. The parameterized tests put one widget kind at a time into a fresh window, first too
// narrow and then wide enough; the plain tests arrange fixed coordinates so that the expected
// numbers can be worked out by hand. The FitToText tests start from a window made too tight, or
// lengthen a text later, and then expect an empty report.
const QString kLong = QStringLiteral("Гелиоцентрические координаты объекта (планеты, кометы и др.):");

// The callback sets only the size and returns the widget that is to be placed; Report does the
// moving. The widget gets the window as its parent, which deletes it.
struct TKindCase {
  const char* name;
  // Places one widget with kLong in the window at (10, 10), `width` wide.
  std::function<QWidget*(QWidget* window, int width)> make;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const TKindCase& c, std::ostream* os) { *os << c.name; }

// Report can be called several times in one test: a call replaces m_window, which destroys the
// previous window with its widget, so the two widths never share a window.
class TextWidgetKind : public ::testing::TestWithParam<TKindCase> {
 protected:
  QStringList Report(int width) {
    m_window = std::make_unique<QWidget>();
    // Wide enough for the largest case: the status bar is 800 + 20 wide at x = 10 and ends at 830,
    // so the window's edge never cuts the widget and its own width alone decides.
    m_window->resize(900, 200);
    QWidget* w = GetParam().make(m_window.get(), width);
    w->move(10, 10);
    m_window->show();
    // EXPECT and not ASSERT, because a fatal assertion can only stand in a function that returns
    // void.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
    return LayoutReportLines(CheckLayout(m_window.get()));
  }
  std::unique_ptr<QWidget> m_window;
};

TEST_P(TextWidgetKind, IsReportedWhenNarrowerThanItsTextAndNotWhenItFits) {
  const QStringList cut = Report(120);
  // Fatal, since the next lines index cut[0]. It also demands one line only: a widget and its
  // parts must not be reported twice.
  ASSERT_EQ(cut.size(), 1) << cut.join(u'\n').toStdString();
  EXPECT_TRUE(cut[0].contains(QStringLiteral("shows 120×"))) << cut[0].toStdString();
  EXPECT_TRUE(cut[0].contains(QStringLiteral("Гелиоцентрические"))) << cut[0].toStdString();

  // The same factory at 800, so that the width is the only thing that changed between the two
  // reports.
  const QStringList whole = Report(800);
  EXPECT_TRUE(whole.isEmpty()) << whole.join(u'\n').toStdString();
}

// The third argument makes the case name from the struct's name, so a name must be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TextWidgetKind,
    ::testing::Values(
        TKindCase{"Label",
                  [](QWidget* p, int w) -> QWidget* {
                    auto* l = new QLabel(kLong, p);
                    l->resize(w, l->sizeHint().height());
                    return l;
                  }},
        TKindCase{"WordWrappedLabelOneLineHigh",
                  [](QWidget* p, int w) -> QWidget* {
                    auto* l = new QLabel(kLong, p);
                    l->setWordWrap(true);
                    // Wrapping turns a lack of width into a lack of height: at 120 the text needs
                    // several lines and the label has room for one. At 800 the text fits on that
                    // one line and nothing is lost.
                    l->resize(w, QFontMetrics(l->font()).height() + 2);
                    return l;
                  }},
        TKindCase{"PushButton",
                  [](QWidget* p, int w) -> QWidget* {
                    auto* b = new QPushButton(kLong, p);
                    b->resize(w, 25);
                    return b;
                  }},
        TKindCase{"CheckBox",
                  [](QWidget* p, int w) -> QWidget* {
                    auto* b = new QCheckBox(kLong, p);
                    b->resize(w, 20);
                    return b;
                  }},
        TKindCase{"RadioButton",
                  [](QWidget* p, int w) -> QWidget* {
                    auto* b = new QRadioButton(kLong, p);
                    b->resize(w, 20);
                    return b;
                  }},
        TKindCase{"LineEditWithItsWholeValue",
                  [](QWidget* p, int w) -> QWidget* {
                    auto* e = new QLineEdit(kLong, p);
                    e->resize(w, 23);
                    return e;
                  }},
        TKindCase{"StatusBarPanel",
                  [](QWidget* p, int w) -> QWidget* {
                    auto* bar = new QStatusBar(p);
                    bar->setSizeGripEnabled(false);
                    auto* panel = new QLabel(kLong, bar);
                    // Fixed, so the bar's layout cannot stretch or squeeze the panel. The bar is
                    // 20 wider than the panel, so at 120 the report must give 120 and not the
                    // bar's 140.
                    panel->setFixedWidth(w);
                    bar->addWidget(panel);
                    bar->resize(w + 20, 24);
                    // The panel's own width is what counts, not the bar's.
                    return bar;
                  }}),
    [](const ::testing::TestParamInfo<TKindCase>& info) { return std::string(info.param.name); });

// Three widgets that must stay silent: a value shorter than its field, a 2×2 label with no text to
// cut, and a password field, whose long value is masked and so is not a text to be read in full.
TEST(LayoutCheck, AShortValueInAWideFieldAndEmptyTextsAreNotReported) {
  QWidget window;
  window.resize(400, 200);
  auto* e = new QLineEdit(QStringLiteral("1"), &window);
  e->setGeometry(10, 10, 40, 23);
  auto* empty = new QLabel(&window);
  empty->setGeometry(10, 40, 2, 2);
  auto* password = new QLineEdit(kLong, &window);
  password->setEchoMode(QLineEdit::Password);
  password->setGeometry(10, 80, 40, 23);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_TRUE(CheckLayout(&window).isEmpty());
}

// Pins the threshold from both sides: a field exactly as wide as TextNeededSize says is accepted,
// one pixel less is reported. A tolerance added to the check, or a change in only one of the two
// calculations, breaks this test.
TEST(LayoutCheck, TheFirstDigitOfAValueHiddenByAFieldOnePixelTooNarrowIsReported) {
  QWidget window;
  window.resize(400, 100);
  auto* e = new QLineEdit(QStringLiteral("2461406,38193287"), &window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const int need = TextNeededSize(e).width();
  e->setGeometry(10, 10, need, 23);
  EXPECT_TRUE(CheckLayout(&window).isEmpty());
  e->setGeometry(10, 10, need - 1, 23);
  EXPECT_EQ(CheckLayout(&window).size(), 1);
}

// The label is as wide as its own text, so only the window can cut it: it starts at x = 100 in a
// window 300 wide, which leaves 200 visible.
TEST(LayoutCheck, ALabelRunningPastTheEdgeOfItsWindowIsCutByIt) {
  QWidget window;
  window.resize(300, 100);
  auto* l = new QLabel(kLong, &window);
  l->setGeometry(100, 10, l->sizeHint().width(), 20);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QStringList lines = LayoutReportLines(CheckLayout(&window));
  ASSERT_EQ(lines.size(), 1);
  EXPECT_TRUE(lines[0].contains(QStringLiteral("shows 200×"))) << lines[0].toStdString();
}

// The label runs past the 200 px viewport but lies inside the 1000 px inner widget, where
// scrolling reaches it. The inner widget is created without a parent because setWidget takes
// ownership of it.
TEST(LayoutCheck, TheContentsOfAScrollAreaCountWhole) {
  QScrollArea area;
  area.resize(200, 100);
  auto* inner = new QWidget;
  inner->resize(1000, 50);
  auto* l = new QLabel(kLong, inner);
  l->setGeometry(0, 0, l->sizeHint().width(), 20);
  area.setWidget(inner);
  area.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
  EXPECT_TRUE(CheckLayout(&area).isEmpty());
}

// The heading spans x 8–408 and y 10–26, the group x 120–320 and y 4–34. They share x 120–320 and
// y 10–26, hence 200×16 at 120,10. One line is expected for the pair, not one from each sibling's
// side.
TEST(LayoutCheck, SiblingsThatCoverEachOtherAreReportedOnceUnlessOneLiesOverOthersByDesign) {
  QWidget window;
  window.resize(500, 200);
  auto* heading = new QLabel(QStringLiteral("Геоцентрические координаты"), &window);
  heading->setGeometry(8, 10, 400, 16);
  auto* group = new QGroupBox(&window);
  group->setGeometry(120, 4, 200, 30);
  auto* apart = new QLabel(QStringLiteral("X"), &window);
  apart->setGeometry(8, 40, 20, 16);
  // Touching edges do not cover.
  auto* touching = new QLabel(QStringLiteral("Y"), &window);
  // The label before it ends at 8 + 20 = 28, exactly where this one starts, so the shared width is
  // 0.
  touching->setGeometry(28, 40, 20, 16);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QStringList lines = LayoutReportLines(CheckLayout(&window));
  ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
  EXPECT_TRUE(lines[0].contains(QStringLiteral("covers QGroupBox by 200×16 at 120,10"))) << lines[0].toStdString();

  // Marking one of the two siblings is enough to silence the pair.
  group->setProperty(kLayoutOverlayProperty, true);
  EXPECT_TRUE(CheckLayout(&window).isEmpty());
  // Hidden widgets cover nothing.
  group->setProperty(kLayoutOverlayProperty, false);
  // The overlay mark was taken off first, so that being hidden is the only reason left for
  // silence.
  group->hide();
  EXPECT_TRUE(CheckLayout(&window).isEmpty());
}

TEST(LayoutCheck, AColumnNarrowerThanItsHeadingIsReportedAndFittingWidensIt) {
  QTableWidget table(3, 2);
  table.setHorizontalHeaderLabels({QStringLiteral("Город (населенный пункт)"), QStringLiteral("Час. пояс")});
  table.horizontalHeader()->setStretchLastSection(true);
  // Only this column is too narrow: the last section stretches over the rest of the 500 px, so one
  // line is expected.
  table.setColumnWidth(0, 60);
  table.resize(500, 200);
  table.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&table));
  const QStringList lines = LayoutReportLines(CheckLayout(&table));
  ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
  EXPECT_TRUE(lines[0].contains(QStringLiteral("column «Город (населенный пункт)»: is 60 wide"))) << lines[0].toStdString();
  FitToText(&table);
  EXPECT_GE(table.columnWidth(0), HeaderSectionNeed(table.horizontalHeader(), 0));
  EXPECT_TRUE(CheckLayout(&table).isEmpty());
}

// The starting gaps give the numbers checked below: the caption ends at 8 + 60 = 68 and the field
// starts at 72, a gap of 4; the field ends at 112 and the next label starts at 120, a gap of 8.
// Fitting has to move the neighbours to the right by what each widget gains, and leave the row
// below in place.
TEST(FitToText, MakesRoomForEveryTextAndKeepsTheRowsAndGaps) {
  QWidget window;
  // A fixed size, so fitting must change the window's size constraints as well when the widened
  // row needs more than 300.
  window.setFixedSize(300, 120);
  auto* caption = new QLabel(QStringLiteral("Географическая широта [°]:"), &window);
  caption->setGeometry(8, 10, 60, 16);
  auto* field = new QLineEdit(QStringLiteral("2461406,38193287"), &window);
  field->setGeometry(72, 8, 40, 21);
  auto* after = new QLabel(QStringLiteral("X"), &window);
  after->setGeometry(120, 10, 20, 16);
  auto* below = new QPushButton(QStringLiteral("Вычислить"), &window);
  below->setGeometry(8, 40, 30, 25);
  auto* group = new QGroupBox(QStringLiteral("Координаты"), &window);
  group->setGeometry(8, 70, 100, 40);
  // Its coordinates are relative to the group, so the group must grow around it before the window
  // can be judged.
  auto* radio = new QRadioButton(QStringLiteral("Прямоугольные и полярные"), group);
  radio->setGeometry(8, 18, 40, 18);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  // Makes sure there was something to fit; otherwise the empty report afterwards would prove
  // nothing.
  ASSERT_FALSE(CheckLayout(&window).isEmpty());

  FitToText(&window);
  EXPECT_TRUE(CheckLayout(&window).isEmpty()) << LayoutReportLines(CheckLayout(&window)).join(u'\n').toStdString();
  // The field follows its caption with the gap it had (4 px), the label
  // after it too (8 px); the row below stays where it was.
  EXPECT_EQ(field->x(), caption->x() + caption->width() + 4);
  EXPECT_EQ(after->x(), field->x() + field->width() + 8);
  EXPECT_EQ(below->pos(), QPoint(8, 40));
  EXPECT_GE(window.width(), after->x() + after->width());
  EXPECT_GE(group->width(), radio->x() + radio->width());
  // Fitting again changes nothing.
  const QRect kept = field->geometry();
  FitToText(&window);
  EXPECT_EQ(field->geometry(), kept);
}

// Here nobody calls FitToText after the text changes: KeepFittedToText is called once, before the
// window is shown, and has to react to the later setText by itself.
TEST(FitToText, KeptFittedAWindowMakesRoomForALongerResult) {
  QWidget window;
  window.resize(200, 60);
  auto* result = new QLabel(QStringLiteral("R = 1"), &window);
  result->setGeometry(8, 8, 60, 16);
  KeepFittedToText(&window);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  result->setText(kLong);
  // Runs the event loop for a while, so that a fit that waits for events has its turn before the
  // check.
  QTest::qWait(20);
  EXPECT_TRUE(CheckLayout(&window).isEmpty()) << LayoutReportLines(CheckLayout(&window)).join(u'\n').toStdString();
}

}  // namespace
