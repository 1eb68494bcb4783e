#include "calculators/culmination_altitude.h"

#include <QStringList>

#include <cmath>

#include "common/text_numbers.h"

namespace {

double Clamp(double x, int& clamp) {
  clamp = 0;
  if (x > 90) {
    clamp = 1;
    return 90;
  }
  if (x < -90) {
    clamp = -1;
    return -90;
  }
  return x;
}

TFormulaToken T(char symbol, const char* rest, int x, int xSub) {
  return TFormulaToken{symbol, QString::fromUtf8(rest), x, xSub};
}

TCulminationSolution Solution(double value, std::vector<TFormulaToken> formula, double phi, double delta, double h,
                              int horizon) {
  TCulminationSolution s;
  s.Value = value;
  s.Valid = std::fabs(value) <= 90;
  s.Formula = std::move(formula);
  s.Phi = phi;
  s.Delta = delta;
  s.H = h;
  s.Horizon = horizon;
  return s;
}

}  // namespace

char CulminationSymbol(TCulminationTarget target) {
  return target == ctAltitude ? 'h' : target == ctLatitude ? 'j' : 'd';
}

char CulminationInputSymbol(TCulminationTarget target, int input) {
  static const char names[3][2] = {{'j', 'd'}, {'h', 'd'}, {'h', 'j'}};
  return names[target][input == 0 ? 0 : 1];
}

QString SymbolName(char symbol) {
  return symbol == 'j' ? QStringLiteral("φ") : symbol == 'd' ? QStringLiteral("δ") : QString(QChar::fromLatin1(symbol));
}

TCulminationResult SolveCulmination(TCulminationKind kind, TCulminationTarget target, double first, double second) {
  TCulminationResult r;
  const double a = Clamp(first, r.FirstClamp);
  const double b = Clamp(second, r.SecondClamp);
  r.First = a;
  r.Second = b;
  auto& out = r.Solutions;
  if (kind == ckUpper) {
    switch (target) {
      case ctAltitude: {
        const double phi = a, delta = b;
        if (delta > phi) {
          const double h = phi + 90 - delta;
          out.push_back(Solution(h, {T('h', "= 90° +", 8, 8), T('j', "—", 85, 85), T('d', "", 117, 117)}, phi,
                                 delta, h, 0));
        } else {
          const double h = delta + 90 - phi;
          out.push_back(Solution(h, {T('h', "= 90° —", 8, 8), T('j', "+", 85, 85), T('d', "", 117, 117)}, phi,
                                 delta, h, 180));
        }
        break;
      }
      case ctLatitude: {
        const double h = a, delta = b;
        const double s1 = 90 - h + delta, s2 = h + delta - 90;
        out.push_back(Solution(s1, {T('j', "= 90° —", 8, 8), T('h', "+", 85, 93), T('d', "", 116, 132)}, s1, delta,
                               h, 180));
        out.push_back(Solution(s2, {T('j', "=", 8, 8), T('h', "+", 39, 47), T('d', "— 90°", 70, 86)}, s2, delta, h,
                               0));
        break;
      }
      case ctDeclination: {
        const double h = a, phi = b;
        const double s1 = phi + h - 90, s2 = 90 - h + phi;
        out.push_back(Solution(s1, {T('d', "=", 8, 8), T('h', "+", 38, 46), T('j', "— 90°", 69, 85)}, phi, s1, h,
                               180));
        out.push_back(Solution(s2, {T('d', "= 90° —", 8, 8), T('h', "+", 84, 92), T('j', "", 115, 131)}, phi, s2,
                               h, 0));
        break;
      }
    }
  } else {
    switch (target) {
      case ctAltitude: {
        const double phi = a, delta = b;
        if (delta >= -phi) {
          const double h = delta + phi - 90;
          out.push_back(
              Solution(h, {T('h', "=", 8, 8), T('j', "+", 39, 39), T('d', "— 90°", 71, 71)}, phi, delta, h, 0));
        } else {
          const double h = -phi - 90 - delta;
          out.push_back(Solution(h, {T('h', "= -90° —", 8, 8), T('j', "—", 91, 91), T('d', "", 123, 123)}, phi,
                                 delta, h, -180));
        }
        break;
      }
      case ctLatitude: {
        const double h = a, delta = b;
        const double s1 = h + 90 - delta, s2 = -h - 90 - delta;
        out.push_back(Solution(s1, {T('j', "= 90° +", 8, 8), T('h', "—", 85, 93), T('d', "", 116, 132)}, s1, delta,
                               h, 0));
        out.push_back(Solution(s2, {T('j', "= -90° —", 8, 8), T('h', "—", 91, 99), T('d', "", 122, 138)}, s2,
                               delta, h, -180));
        break;
      }
      case ctDeclination: {
        const double h = a, phi = b;
        const double s1 = h + 90 - phi, s2 = -h - 90 - phi;
        out.push_back(Solution(s1, {T('d', "= 90° +", 8, 8), T('h', "—", 84, 92), T('j', "", 115, 131)}, phi, s1, h,
                               0));
        out.push_back(Solution(s2, {T('d', "= -90° —", 8, 8), T('h', "—", 90, 98), T('j', "", 121, 137)}, phi, s2,
                               h, 180));
        break;
      }
    }
  }
  if (out.size() == 2 && std::fabs(out[0].Value - out[1].Value) < 1e-10) {
    out[1].Value = 100;
    out[1].Valid = false;
  }
  r.Subscripts = out.size() == 2 && out[0].Valid && out[1].Valid;
  for (const auto& s : out) r.AnyValid = r.AnyValid || s.Valid;
  return r;
}

namespace {

QString Subscript(int index, bool subscripts) {
  if (!subscripts) return QString();
  return index == 0 ? QStringLiteral("₁") : QStringLiteral("₂");
}

}  // namespace

QString FormulaLineText(const TCulminationSolution& s, int index, bool subscripts) {
  QStringList parts;
  for (const TFormulaToken& t : s.Formula) {
    QString p = SymbolName(t.Symbol) + Subscript(index, subscripts);
    if (!t.Rest.isEmpty()) p += u' ' + t.Rest;
    parts << p;
  }
  return parts.join(u' ');
}

QString SolutionValueText(char symbol, const TCulminationSolution& s, int index, bool subscripts) {
  return SymbolName(symbol) + Subscript(index, subscripts) + QStringLiteral(" = ") + FloatToText(s.Value) +
         QStringLiteral("°");
}

QString CulminationText(TCulminationTarget target, const TCulminationResult& r) {
  if (!r.AnyValid)
    return QStringLiteral("Упс!\r\nА исходные данные\r\nнадо вводить\r\nкорректно!");
  QStringList lines;
  const char symbol = CulminationSymbol(target);
  for (int i = 0; i < static_cast<int>(r.Solutions.size()); ++i) {
    const TCulminationSolution& s = r.Solutions[i];
    if (!s.Valid) continue;
    lines << FormulaLineText(s, i, r.Subscripts) << SolutionValueText(symbol, s, i, r.Subscripts);
  }
  return lines.join(QStringLiteral("\r\n"));
}
