// The calculator windows after the actions that lengthen their texts: no
// text cut and no widget covering another (the layout check), with every
// choice of the magnitudes' formulas and an object's long coordinates.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

#include "calculators/calculator_windows.h"
#include "layout_check/layout_check.h"

namespace {

// Opens calculator windows by name, works their controls as a user would, and fails if the layout
// checker then reports a line. The action runs between the window's first exposure and the check,
// so it is the changed texts that get measured. Controls are looked up by object name, which ties
// the cases to the names set in the windows.
struct TLayoutCase {
  const char* name;
  const char* window;
  std::function<void(QDialog&)> act;
};

// GoogleTest finds this overload by argument type; without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const TLayoutCase& c, std::ostream* os) { *os << c.name; }

// An ASSERT cannot stand in a function that returns a value, so a name that is not found is
// recorded as a failure and a null pointer goes back to the caller.
template <class T>
T* Child(QDialog& w, const char* name) {
  T* c = w.findChild<T*>(QLatin1String(name));
  EXPECT_NE(c, nullptr) << name;
  return c;
}

// Looking for QAbstractButton lets one helper press push buttons, check boxes and radio buttons
// alike. The null test keeps an unknown name an ordinary test failure.
void Click(QDialog& w, const char* name) {
  if (auto* b = Child<QAbstractButton>(w, name)) b->click();
}

class CalculatorLayout : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(CalculatorLayout, HasNoClippedOrCoveredWidget) {
  std::unique_ptr<QDialog> w = CreateCalculatorWindow(QLatin1String(GetParam().window), nullptr);
  ASSERT_NE(w, nullptr);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  GetParam().act(*w);
  // Running the event loop for 20 ms lets layout and resize events posted by the action be handled
  // before the geometry is read.
  QTest::qWait(20);
  const QStringList lines = LayoutReportLines(CheckLayout(w.get()));
  EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
}

// The last lambda makes each case's name part of the test's name, so the names must be unique and
// hold only letters and digits or underscores. An empty action checks the window as it opens.
INSTANTIATE_TEST_SUITE_P(
    Cases, CalculatorLayout,
    ::testing::Values(
        TLayoutCase{"GeocentricMarsComputed", "geocentric",
                    [](QDialog& w) {
                      Child<QComboBox>(w, "ComboBox1")->setCurrentText(QStringLiteral("Марс"));
                      Click(w, "Button1");
                    }},
        TLayoutCase{"ConversionNewDataShown", "conversion", [](QDialog& w) { Click(w, "Button3"); }},
        TLayoutCase{"MagnitudesApparent", "magnitudes", [](QDialog& w) { Click(w, "RadioGroup1_1"); }},
        TLayoutCase{"MagnitudesDistance", "magnitudes", [](QDialog& w) { Click(w, "RadioGroup1_2"); }},
        TLayoutCase{"MagnitudesParallaxDistance", "magnitudes",
                    [](QDialog& w) {
                      Click(w, "CheckBox1");
                      Click(w, "RadioGroup1_2");
                    }},
        TLayoutCase{"MagnitudesAbsoluteFromLuminosity", "magnitudes", [](QDialog& w) { Click(w, "RadioGroup3_1"); }},
        TLayoutCase{"MagnitudesRefusal", "magnitudes",
                    [](QDialog& w) {
                      Child<QLineEdit>(w, "Edit2")->setText(QStringLiteral("0"));
                      Click(w, "Button1");
                    }},
        TLayoutCase{"SynodicEarthPeriod", "synodic", [](QDialog& w) { Click(w, "RadioGroup2_2"); }},
        TLayoutCase{"RefractionInHectopascal", "refraction", [](QDialog& w) { Click(w, "RadioButton2"); }},
        TLayoutCase{"JulianDays", "julian-days", [](QDialog&) {}},
        TLayoutCase{"JulianDaysWithTheTimeOfDay", "julian-days",
                    [](QDialog& w) {
                      Child<QLineEdit>(w, "Edit6")->setText(QStringLiteral("9,16637456789"));
                      Click(w, "Button1");
                      // Typed after the press, with no press following, so the long negative
                      // number is still in the field when the layout is checked.
                      Child<QLineEdit>(w, "Edit1")->setText(QStringLiteral("-2461405,38193287"));
                    }},
        TLayoutCase{"Culmination", "culmination", [](QDialog&) {}},
        TLayoutCase{"Kepler", "kepler", [](QDialog&) {}}),
    [](const ::testing::TestParamInfo<TLayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
