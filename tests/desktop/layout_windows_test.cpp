// The layout check over every window --show names and over the main window
// at the widths of small screens: no text cut, no widget covering another.
// The same program is built twice, at scale factor 1 and at 2.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>

#include "main_window_fixture.h"
#include "common/program_files.h"
#include "skymap/main_window.h"
#include "skymap/show_targets.h"
#include "skymap/skymap_state.h"

namespace {

class LayoutOverWindows : public TMainWindowTest {};

class EveryShownWindow : public LayoutOverWindows, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryShownWindow, HasNoClippedOrCoveredWidget) {
  const TShowTarget* target = FindShowTarget(QLatin1String(GetParam()));
  ASSERT_NE(target, nullptr);
  const QStringList lines = ShowTargetLayoutReport(*m_form, *target);
  EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
}

std::vector<const char*> ShowNames() {
  std::vector<const char*> names;
  for (const TShowTarget& t : ShowTargets()) names.push_back(t.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryShownWindow, ::testing::ValuesIn(ShowNames()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '-') c = '_';
                           return name;
                         });

class MainWindowWidth : public LayoutOverWindows, public ::testing::WithParamInterface<int> {};

TEST_P(MainWindowWidth, HasNoClippedOrCoveredWidget) {
  const QStringList lines = MainWindowLayoutReport(*m_form, GetParam());
  EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
  // The status bar's texts are all there.
  EXPECT_TRUE(m_form->statusText(0).startsWith(QStringLiteral("JD = ")));
}

INSTANTIATE_TEST_SUITE_P(Widths, MainWindowWidth, ::testing::ValuesIn(std::begin(kCheckedMainWidths),
                                                                      std::end(kCheckedMainWidths)),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::to_string(info.param) + "px";
                         });

}  // namespace
