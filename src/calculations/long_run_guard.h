// The guard of the stepping reports: after five seconds it estimates the
// whole report's duration and asks whether to go on (the pause dialog).
#pragma once

#include <QStringList>

#include <functional>

#include "calculations/report_sink.h"

class TLongRunGuard {
 public:
  // startJD, endJD, step: the span and its step (days); total lines =
  // trunc((endJD - startJD) / step) + 1.
  TLongRunGuard(const TReportSink& sink, double startJD, double endJD, double step);

  // Called after line i (counted from 1).  True when the report must stop;
  // then StopLines() holds the lines that say why.
  bool AfterLine(long long i);

  // Called after each step of the report: counts the step and, when the
  // report must stop, hands the lines that say why to add and returns true.
  bool AfterStep(const std::function<void(const QString&)>& add);

  const QStringList& StopLines() const { return stopLines_; }
  long long Total() const { return total_; }

 private:
  double Now() const;

  const TReportSink& sink_;
  long long total_ = 0;
  long long steps_ = 0;
  double t0_ = 0;
  QStringList stopLines_;
};

// The lines a stopped report adds: reason 1 by the user, 2 automatically;
// lines done out of total, estimate in seconds.
QStringList LongRunStopLines(int reason, long long done, long long total, double estimate);
