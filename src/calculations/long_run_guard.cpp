#include "calculations/long_run_guard.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "common/text_numbers.h"

namespace {

// "%.2f" with the program's decimal separator.
QString Fixed2(double v) {
  QString s = QString::asprintf("%.2f", v);
  s.replace(u'.', ReaderDecimalSeparator());
  return s;
}

long long TotalLines(double startJD, double endJD, double step) {
  const double n = std::trunc((endJD - startJD) / step) + 1;
  if (!std::isfinite(n)) return 0;
  if (n > static_cast<double>(std::numeric_limits<long long>::max() / 2)) return std::numeric_limits<long long>::max() / 2;
  if (n < static_cast<double>(std::numeric_limits<long long>::min() / 2)) return std::numeric_limits<long long>::min() / 2;
  return static_cast<long long>(n);
}

}  // namespace

TLongRunGuard::TLongRunGuard(const TReportSink& sink, double startJD, double endJD, double step)
    : sink_(sink), total_(TotalLines(startJD, endJD, step)), t0_(Now()) {}

double TLongRunGuard::Now() const {
  if (sink_.Seconds) return sink_.Seconds();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool TLongRunGuard::AfterLine(long long i) {
  if (!sink_.Pause) return false;
  const double elapsed = Now() - t0_;
  if (!(elapsed > 5.0 && total_ > 0 && i < total_ / 2)) return false;
  const double estimate = elapsed / static_cast<double>(i) * static_cast<double>(total_);
  const int answer = sink_.Pause(estimate);
  if (answer == 0) {
    total_ = 0;
    return false;
  }
  stopLines_ = LongRunStopLines(answer, i, total_, estimate);
  return true;
}

bool TLongRunGuard::AfterStep(const std::function<void(const QString&)>& add) {
  if (!AfterLine(++steps_)) return false;
  for (const QString& s : stopLines_) add(s);
  return true;
}

QStringList LongRunStopLines(int reason, long long done, long long total, double estimate) {
  const double percent = total != 0 ? 100.0 * static_cast<double>(done) / static_cast<double>(total) : 0.0;
  return {QString(),
          QStringLiteral("Вычисления прекращены ") +
              (reason == 1 ? QStringLiteral("пользователем.") : QStringLiteral("автоматически.")),
          QStringLiteral("Это может произойти в том случае, если вычисления превышают по времени более 10 секунд."),
          QStringLiteral("За 5 секунд было выведено %1 строк из %2, что составляет %3%.")
              .arg(done)
              .arg(total)
              .arg(Fixed2(percent)),
          QStringLiteral("Продолжительность вычисления всей операции занимала бы %1 секунд.").arg(Fixed2(estimate))};
}
