// A report built with a window sink whose code leaves the vector registers
// dirty after every line: the sink hands them back clean, and the report
// reads the same as one built without a window.
#include <gtest/gtest.h>

#include "calc_test_support.h"
#include "calculations/report_objects.h"
#include "calculations/rise_set_report.h"
#include "core/vector_state.h"

using namespace Qt::StringLiterals;

namespace {

TEST(VectorStateSink, WindowCodeBetweenLinesChangesNothing) {
  TRiseSetReportInput in;
  in.Input = MoscowInput(u"01.01.2025"_s, u"00:00:00"_s, u"31.01.2025"_s, u"00:00:00"_s);
  ASSERT_TRUE(ResolveReportObject(u"Луна"_s, {}, in.Object));
  ClearUpperVectorState();
  const QStringList plain = BuildRiseSetReport(in);

  QStringList shown;
  int dirtyAfterSink = 0, checked = 0;
  TReportSink sink;
  sink.Line = [&](const QString& line) {
    shown << line;
    DirtyUpperVectorState();
  };
  sink.ProcessEvents = [&] {
    // The line before this was handed back by SinkLine: it must be clean.
    const int state = UpperVectorStateInUse();
    if (state >= 0) {
      ++checked;
      dirtyAfterSink += state;
    }
    DirtyUpperVectorState();
  };
  const QStringList lines = BuildRiseSetReport(in, sink);
  EXPECT_EQ(lines, plain);
  EXPECT_EQ(shown, plain);
  EXPECT_EQ(dirtyAfterSink, 0) << "of " << checked << " lines";
}

}  // namespace
