#include "theories/elp82b/elp82b.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "core/frames.h"
#include "theories/coefficient_files/fast_sincos.h"
#include "theories/coefficient_files/field_readers.h"
#include "theories/coefficient_files/series_kernels.h"
#include "theories/coefficient_files/text_buffer.h"

std::string Elp82bFolder;
bool Elp82bInMemory = false;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180.0;

// Mean arguments of the notice (radians; coefficients of t^0..t^4, t in
// Julian centuries).
constexpr double W1[5] = {3.810344430588308, 8399.684731773914, -2.8547283984772807e-05,
                          3.201709550047376e-08, -1.5363745554361197e-10};
constexpr double W2[5] = {1.454788532322509, 70.99330481835962, -0.00018557504160038375,
                          -2.1839401892941267e-07, 1.0327016221314227e-09};
constexpr double W3[5] = {2.1824391972168398, -33.78142635662592, 3.08448160195509e-05,
                          3.696704318460212e-08, -1.738541860458796e-10};
constexpr double Tb[5] = {1.7534703431506578, 628.3075849621554, -9.793236358412627e-08,
                          4.363323129985824e-11, 7.27220521664304e-13};
constexpr double Wp[5] = {1.7965955233587827, 0.005629793667315686, 2.582602479270498e-06,
                          -6.690428799311597e-10, 0};
// Planetary mean longitudes, Mercury .. Neptune (c0, c1).
constexpr double kPlanet[8][2] = {{4.4026088424029615, 2608.790314157411},
                                  {3.1761466969075944, 1021.3285546211089},
                                  {1.7534703431506578, 628.3075849621554},
                                  {6.203480913399945, 334.06124314922965},
                                  {0.5995464973886735, 52.969096509472045},
                                  {0.8740167565184807, 21.329909543800007},
                                  {5.481293871604991, 7.4781598567143535},
                                  {5.3118862867834675, 3.8133035637584562}};
constexpr double kZeta1Extra = 0.02438174835301452;
// Corrections of the main problem.
constexpr double kDeltaNu = 2.695757992441464e-06 / W1[1];
constexpr double kDeltaNp = -3.1144430874476595e-07 / W1[1];
constexpr double kDeltaGamma = -3.9105071518295176e-07;
constexpr double kDeltaE = 8.673316755049599e-08;
constexpr double kDeltaEp = -6.243915399009714e-07;
constexpr double kM = 0.074801329518;
constexpr double kB5Factor = 0.022921886117733679;
constexpr double kRho = 206264.80624709635515;
constexpr double kDistanceRatio = 384747.9806448954 / 384747.9806743165;

struct TArguments {
  double D[5], Lp[5], L[5], F[5], Zeta[2];
  TArguments() {
    for (int j = 0; j < 5; ++j) {
      D[j] = W1[j] - Tb[j];
      Lp[j] = Tb[j] - Wp[j];
      L[j] = W1[j] - W2[j];
      F[j] = W1[j] - W3[j];
    }
    D[0] += kPi;
    Zeta[0] = W1[0];
    Zeta[1] = W1[1] + kZeta1Extra;
  }
};

const TArguments& Args() {
  static const TArguments args;
  return args;
}

// Terms of one file ready for summation: amplitude and phase coefficients
// (five for the main problem, two elsewhere).
struct TElpSeries {
  std::vector<double> X, Y0, Y1, Y2, Y3, Y4;
  void Clear() { X = Y0 = Y1 = Y2 = Y3 = Y4 = {}; }
  std::size_t Terms() const { return X.size(); }
  std::size_t Bytes() const {
    return (X.capacity() + Y0.capacity() + Y1.capacity() + Y2.capacity() + Y3.capacity() + Y4.capacity()) *
           sizeof(double);
  }
};

// The fast-mode table, by file number - 1.
TElpSeries g_files[36];

int GroupOf(int file) { return (file + 2) / 3; }
int CoordinateOf(int file) { return (file - 1) % 3 + 1; }

// Last column each file kind needs.
int LineLength(int file) {
  if (file <= 3) return 99;
  if (file >= 10 && file <= 21) return 53;
  return 35;
}

bool IsBlankLine(std::string_view line) {
  for (char ch : line)
    if (ch != ' ' && ch != '\t') return false;
  return true;
}

// Prepares one term line of file f and appends it to `series`; false if a
// field reader left an error pending.
bool AddTerm(int f, std::string_view line, TElpSeries& series) {
  const TArguments& a = Args();
  if (f <= 3) {
    int i[4];
    for (int k = 0; k < 4; ++k) i[k] = static_cast<int>(IntegerAt(line, 1 + 3 * k, 3));
    double r[7];
    for (int k = 0; k < 7; ++k) r[k] = RealAt(line, 16 + 12 * k, 12);
    if (!ErrorText.empty()) return false;
    double amplitude = r[0];
    if (f == 3) amplitude = amplitude - 2.0 * amplitude * kDeltaNu / 3.0;
    const double x = amplitude + (r[1] + kB5Factor * r[5]) * (kDeltaNp - kM * kDeltaNu) + r[2] * kDeltaGamma +
                     r[3] * kDeltaE + r[4] * kDeltaEp;
    double y[5];
    for (int j = 0; j < 5; ++j) y[j] = i[0] * a.D[j] + i[1] * a.Lp[j] + i[2] * a.L[j] + i[3] * a.F[j];
    if (f == 3) y[0] += kPi / 2.0;
    series.X.push_back(x);
    series.Y0.push_back(y[0]);
    series.Y1.push_back(y[1]);
    series.Y2.push_back(y[2]);
    series.Y3.push_back(y[3]);
    series.Y4.push_back(y[4]);
    return true;
  }
  double y0 = 0, y1 = 0, x = 0;
  if (f >= 10 && f <= 21) {
    int i[11];
    for (int k = 0; k < 11; ++k) i[k] = static_cast<int>(IntegerAt(line, 1 + 3 * k, 3));
    const double phase = RealAt(line, 34, 10);
    x = RealAt(line, 44, 10);
    if (!ErrorText.empty()) return false;
    y0 = phase * kDeg;
    if (f <= 15) {
      for (int k = 0; k < 8; ++k) {
        y0 += i[k] * kPlanet[k][0];
        y1 += i[k] * kPlanet[k][1];
      }
      y0 += i[8] * a.D[0] + i[9] * a.L[0] + i[10] * a.F[0];
      y1 += i[8] * a.D[1] + i[9] * a.L[1] + i[10] * a.F[1];
    } else {
      for (int k = 0; k < 7; ++k) {
        y0 += i[k] * kPlanet[k][0];
        y1 += i[k] * kPlanet[k][1];
      }
      y0 += i[7] * a.D[0] + i[8] * a.Lp[0] + i[9] * a.L[0] + i[10] * a.F[0];
      y1 += i[7] * a.D[1] + i[8] * a.Lp[1] + i[9] * a.L[1] + i[10] * a.F[1];
    }
  } else {
    int i[5];
    for (int k = 0; k < 5; ++k) i[k] = static_cast<int>(IntegerAt(line, 1 + 3 * k, 3));
    const double phase = RealAt(line, 16, 10);
    x = RealAt(line, 26, 10);
    if (!ErrorText.empty()) return false;
    y0 = phase * kDeg + i[0] * a.Zeta[0] + i[1] * a.D[0] + i[2] * a.Lp[0] + i[3] * a.L[0] + i[4] * a.F[0];
    y1 = i[0] * a.Zeta[1] + i[1] * a.D[1] + i[2] * a.Lp[1] + i[3] * a.L[1] + i[4] * a.F[1];
  }
  series.X.push_back(x);
  series.Y0.push_back(y0);
  series.Y1.push_back(y1);
  return true;
}

// Reads file f into `series`.  Reports a missing file, an empty one and a
// cut line; false when the file could not be read to its end.
bool ReadElpFile(int f, TElpSeries& series) {
  const std::string path = Elp82bFileName(f);
  std::string text;
  if (!ReadWholeFile(path, text)) {
    ReportMissingFile(path);
    return false;
  }
  series.X.reserve(text.size() / 40);
  TLineReader reader(text);
  std::string_view line;
  reader.Next(line);  // title
  const int needed = LineLength(f);
  std::size_t terms = 0;
  while (reader.Next(line)) {
    if (IsBlankLine(line)) continue;
    if (static_cast<int>(line.size()) < needed) {
      ReportShortLine(path);
      return false;
    }
    if (!AddTerm(f, line, series)) return false;
    ++terms;
  }
  if (terms == 0) {
    ErrorText = "В файле нет рядов теории:\r\n" + path;
    AskQuitOnError();
    return false;
  }
  return true;
}

// Sum of x sin(phase) over the terms of one file at time t: only sines are
// formed.  Far outside the theory's span (|t| > 1000 centuries) the
// arguments outgrow the fast reduction and the library functions take over.
double SumSeries(int f, const TElpSeries& s, double t) {
  const bool fast = std::fabs(t) <= 1000.0;
  const std::size_t n = s.Terms();
  if (f <= 3)
    return SumSinPoly4(s.X.data(), s.Y0.data(), s.Y1.data(), s.Y2.data(), s.Y3.data(), s.Y4.data(), t, n, fast);
  const TPhaseBound bound{fast ? 0.0 : kSinCosLimit, 0.0};
  return SumSin(s.X.data(), s.Y0.data(), s.Y1.data(), t, n, bound);
}

// Adds the sum of file f to V[1..3] with the amplitude factor of its group.
void AddFile(int f, const TElpSeries& s, double t, double V[4]) {
  const int g = GroupOf(f);
  double factor = 1.0;
  if (g == 3 || g == 5 || g == 7 || g == 9) factor = t;
  if (g == 12) factor = t * t;
  V[CoordinateOf(f)] += SumSeries(f, s, t) * factor;
}

TVector3 Finish(double t, const double V[4], bool toEquatorial) {
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  const double L = V[1] / kRho + W1[0] + W1[1] * t + W1[2] * t2 + W1[3] * t3 + W1[4] * t4;
  const double B = V[2] / kRho;
  const double R = V[3] * kDistanceRatio;
  const double x1 = R * std::cos(B) * std::cos(L);
  const double x2 = R * std::cos(B) * std::sin(L);
  const double x3 = R * std::sin(B);
  // From the ecliptic of date to the inertial ecliptic J2000 (Laskar's
  // precession polynomials of the notice).
  const double P = t * (1.0180391e-5 + 4.7020439e-7 * t - 5.417367e-10 * t2 - 2.507948e-12 * t3 + 4.63486e-15 * t4);
  const double Q =
      t * (-1.13469002e-4 + 1.2372674e-7 * t + 1.265417e-9 * t2 - 1.371808e-12 * t3 - 3.20334e-15 * t4);
  const double s = 2.0 * std::sqrt(1.0 - P * P - Q * Q);
  const double pq = 2.0 * P * Q;
  const double p2 = 1.0 - 2.0 * P * P;
  const double q2 = 1.0 - 2.0 * Q * Q;
  const double Ps = P * s;
  const double Qs = Q * s;
  const double X = p2 * x1 + pq * x2 + Ps * x3;
  const double Y = pq * x1 + q2 * x2 - Qs * x3;
  const double Z = -Ps * x1 + Qs * x2 + (p2 + q2 - 1.0) * x3;
  TVector3 result = VecFromCartesian(X, Y, Z);
  if (toEquatorial) result = MatVec(EclToEquMatrix(0.0), result);
  return result;
}

}  // namespace

std::string Elp82bFileName(int fileNumber) { return JoinFolder(Elp82bFolder, "ELP" + std::to_string(fileNumber)); }

void Elp82bClear() {
  for (auto& s : g_files) s.Clear();
  Elp82bInMemory = false;
}

void Elp82bLoadAll(TProgressCallback progress) {
  Elp82bClear();
  Elp82bInMemory = true;
  for (int f = 1; f <= 36; ++f) {
    if (!ReadElpFile(f, g_files[f - 1])) return;
    if (progress != nullptr) progress(f / 36.0);
    if (LoadCancelled) {
      Elp82bClear();
      return;
    }
  }
}

TVector3 Elp82bCompute(double jd, bool toEquatorial, double& equinoxJd) {
  equinoxJd = 2451545.0;
  const double t = (jd - 2451545.0) / 36525.0;
  double V[4] = {0, 0, 0, 0};
  if (Elp82bInMemory) {
    for (int f = 1; f <= 36; ++f) AddFile(f, g_files[f - 1], t, V);
  } else {
    TElpSeries series;
    for (int f = 1; f <= 36; ++f) {
      series.Clear();
      if (!ReadElpFile(f, series)) return {};
      AddFile(f, series, t, V);
    }
  }
  return Finish(t, V, toEquatorial);
}

std::size_t Elp82bTermCount() {
  std::size_t n = 0;
  for (const auto& s : g_files) n += s.Terms();
  return n;
}

std::size_t Elp82bMemoryBytes() {
  std::size_t n = sizeof(g_files);
  for (const auto& s : g_files) n += s.Bytes();
  return n;
}
