#include "kepler_first_law.h"

#include <functional>

#include "common/text_numbers.h"

namespace {

const char* const kSymbols[flCount] = {"a", "c", "e", "Q", "q"};
const char* const kCaptions[flCount] = {"Большая полуось", "Полуфокальное расстояние", "Эксцентриситет",
                                        "Афелийное расстояние", "Перигелийное расстояние"};

// The panel writes its numbers with "%g": six significant digits, so that
// 17.8 (1 – 0.967) reads 0.5874 and not the binary rounding of it.
QString T(const TKeplerQty& q) {
  if (!q.Ok()) return q.Refusal;
  QString t = QString::asprintf("%g", q.Value);
  t.replace(QLatin1Char('.'), ReaderDecimalSeparator());
  return t;
}

// One found quantity: its formula, and the substituted line built from the
// values known so far.
struct TStep {
  TFirstLawQuantity Found;
  const char* Formula;
  std::function<TKeplerQty(const std::array<TKeplerQty, flCount>&)> Compute;
  std::function<QString(const std::array<TKeplerQty, flCount>&)> Substitute;
};

using V = std::array<TKeplerQty, flCount>;

// The ten pairs, each with its three steps in the order written.
std::vector<TStep> StepsFor(TFirstLawQuantity g1, TFirstLawQuantity g2) {
  const TKeplerQty one = Qty(1), two = Qty(2);
  auto pair = [&](TFirstLawQuantity x, TFirstLawQuantity y) { return g1 == x && g2 == y; };
  if (pair(flA, flC))
    return {
        {flE, "e = c / a", [](const V& v) { return v[flC] / v[flA]; },
         [](const V& v) { return QStringLiteral("e = %1 / %2").arg(T(v[flC]), T(v[flA])); }},
        {flQ, "Q = a + c", [](const V& v) { return v[flA] + v[flC]; },
         [](const V& v) { return QStringLiteral("Q = %1 + %2").arg(T(v[flA]), T(v[flC])); }},
        {flQPeri, "q = a – c", [](const V& v) { return v[flA] - v[flC]; },
         [](const V& v) { return QStringLiteral("q = %1 – %2").arg(T(v[flA]), T(v[flC])); }},
    };
  if (pair(flA, flE))
    return {
        {flC, "c = a e", [](const V& v) { return v[flA] * v[flE]; },
         [](const V& v) { return QStringLiteral("c = %1 · %2").arg(T(v[flA]), T(v[flE])); }},
        {flQ, "Q = a (1 + e)", [one](const V& v) { return v[flA] * (one + v[flE]); },
         [](const V& v) { return QStringLiteral("Q = %1 (1 + %2)").arg(T(v[flA]), T(v[flE])); }},
        {flQPeri, "q = a (1 – e)", [one](const V& v) { return v[flA] * (one - v[flE]); },
         [](const V& v) { return QStringLiteral("q = %1 (1 – %2)").arg(T(v[flA]), T(v[flE])); }},
    };
  if (pair(flA, flQ))
    return {
        {flC, "c = Q – a", [](const V& v) { return v[flQ] - v[flA]; },
         [](const V& v) { return QStringLiteral("c = %1 – %2").arg(T(v[flQ]), T(v[flA])); }},
        {flE, "e = Q / a – 1", [one](const V& v) { return v[flQ] / v[flA] - one; },
         [](const V& v) { return QStringLiteral("e = %1 / %2 – 1").arg(T(v[flQ]), T(v[flA])); }},
        {flQPeri, "q = 2a – Q", [two](const V& v) { return two * v[flA] - v[flQ]; },
         [](const V& v) { return QStringLiteral("q = 2 · %1 – %2").arg(T(v[flA]), T(v[flQ])); }},
    };
  if (pair(flA, flQPeri))
    return {
        {flC, "c = a – q", [](const V& v) { return v[flA] - v[flQPeri]; },
         [](const V& v) { return QStringLiteral("c = %1 – %2").arg(T(v[flA]), T(v[flQPeri])); }},
        {flE, "e = 1 – q / a", [one](const V& v) { return one - v[flQPeri] / v[flA]; },
         [](const V& v) { return QStringLiteral("e = 1 – %1 / %2").arg(T(v[flQPeri]), T(v[flA])); }},
        {flQ, "Q = 2a – q", [two](const V& v) { return two * v[flA] - v[flQPeri]; },
         [](const V& v) { return QStringLiteral("Q = 2 · %1 – %2").arg(T(v[flA]), T(v[flQPeri])); }},
    };
  if (pair(flC, flE))
    return {
        {flA, "a = c / e", [](const V& v) { return v[flC] / v[flE]; },
         [](const V& v) { return QStringLiteral("a = %1 / %2").arg(T(v[flC]), T(v[flE])); }},
        {flQ, "Q = a + c", [](const V& v) { return v[flA] + v[flC]; },
         [](const V& v) { return QStringLiteral("Q = %1 + %2").arg(T(v[flA]), T(v[flC])); }},
        {flQPeri, "q = a – c", [](const V& v) { return v[flA] - v[flC]; },
         [](const V& v) { return QStringLiteral("q = %1 – %2").arg(T(v[flA]), T(v[flC])); }},
    };
  if (pair(flC, flQ))
    return {
        {flA, "a = Q – c", [](const V& v) { return v[flQ] - v[flC]; },
         [](const V& v) { return QStringLiteral("a = %1 – %2").arg(T(v[flQ]), T(v[flC])); }},
        {flE, "e = c / (Q – c)", [](const V& v) { return v[flC] / (v[flQ] - v[flC]); },
         [](const V& v) { return QStringLiteral("e = %1 / (%2 – %1)").arg(T(v[flC]), T(v[flQ])); }},
        {flQPeri, "q = Q – 2c", [two](const V& v) { return v[flQ] - two * v[flC]; },
         [](const V& v) { return QStringLiteral("q = %1 – 2 · %2").arg(T(v[flQ]), T(v[flC])); }},
    };
  if (pair(flC, flQPeri))
    return {
        {flA, "a = q + c", [](const V& v) { return v[flQPeri] + v[flC]; },
         [](const V& v) { return QStringLiteral("a = %1 + %2").arg(T(v[flQPeri]), T(v[flC])); }},
        {flE, "e = c / (q + c)", [](const V& v) { return v[flC] / (v[flQPeri] + v[flC]); },
         [](const V& v) { return QStringLiteral("e = %1 / (%2 + %1)").arg(T(v[flC]), T(v[flQPeri])); }},
        {flQ, "Q = q + 2c", [two](const V& v) { return v[flQPeri] + two * v[flC]; },
         [](const V& v) { return QStringLiteral("Q = %1 + 2 · %2").arg(T(v[flQPeri]), T(v[flC])); }},
    };
  if (pair(flE, flQ))
    return {
        {flA, "a = Q / (1 + e)", [one](const V& v) { return v[flQ] / (one + v[flE]); },
         [](const V& v) { return QStringLiteral("a = %1 / (1 + %2)").arg(T(v[flQ]), T(v[flE])); }},
        {flC, "c = Q e / (1 + e)", [one](const V& v) { return v[flQ] * v[flE] / (one + v[flE]); },
         [](const V& v) { return QStringLiteral("c = %1 · %2 / (1 + %2)").arg(T(v[flQ]), T(v[flE])); }},
        {flQPeri, "q = Q (1 – e) / (1 + e)", [one](const V& v) { return v[flQ] * (one - v[flE]) / (one + v[flE]); },
         [](const V& v) { return QStringLiteral("q = %1 (1 – %2) / (1 + %2)").arg(T(v[flQ]), T(v[flE])); }},
    };
  if (pair(flE, flQPeri))
    return {
        {flA, "a = q / (1 – e)", [one](const V& v) { return v[flQPeri] / (one - v[flE]); },
         [](const V& v) { return QStringLiteral("a = %1 / (1 – %2)").arg(T(v[flQPeri]), T(v[flE])); }},
        {flC, "c = q e / (1 – e)", [one](const V& v) { return v[flQPeri] * v[flE] / (one - v[flE]); },
         [](const V& v) { return QStringLiteral("c = %1 · %2 / (1 – %2)").arg(T(v[flQPeri]), T(v[flE])); }},
        {flQ, "Q = q (1 + e) / (1 – e)", [one](const V& v) { return v[flQPeri] * (one + v[flE]) / (one - v[flE]); },
         [](const V& v) { return QStringLiteral("Q = %1 (1 + %2) / (1 – %2)").arg(T(v[flQPeri]), T(v[flE])); }},
    };
  // Q, q
  return {
      {flA, "a = (Q + q) / 2", [two](const V& v) { return (v[flQ] + v[flQPeri]) / two; },
       [](const V& v) { return QStringLiteral("a = (%1 + %2) / 2").arg(T(v[flQ]), T(v[flQPeri])); }},
      {flC, "c = (Q – q) / 2", [two](const V& v) { return (v[flQ] - v[flQPeri]) / two; },
       [](const V& v) { return QStringLiteral("c = (%1 – %2) / 2").arg(T(v[flQ]), T(v[flQPeri])); }},
      {flE, "e = (Q – q) / (Q + q)", [](const V& v) { return (v[flQ] - v[flQPeri]) / (v[flQ] + v[flQPeri]); },
       [](const V& v) { return QStringLiteral("e = (%1 – %2) / (%1 + %2)").arg(T(v[flQ]), T(v[flQPeri])); }},
  };
}

}  // namespace

QString FirstLawInputFault(const TFirstLawInput& in) {
  const auto has = [&](TFirstLawQuantity q) { return in.Ticked[q] && !in.Unread[q]; };
  const auto value = [&](TFirstLawQuantity q) { return in.Value[q]; };
  const QString name[flCount] = {FirstLawCaption(flA), FirstLawCaption(flC), FirstLawCaption(flE),
                                 FirstLawCaption(flQ), FirstLawCaption(flQPeri)};
  if (has(flA) && !(value(flA) > 0)) return QStringLiteral("Значение \"%1\" должно быть больше нуля!").arg(name[flA]);
  if (has(flC) && !(value(flC) >= 0))
    return QStringLiteral("Значение \"%1\" не может быть отрицательным!").arg(name[flC]);
  if (has(flE) && !(value(flE) >= 0 && value(flE) < 1))
    return QStringLiteral("Значение \"%1\" должно быть в пределах 0 ≤ e < 1: эксцентриситет эллипса меньше единицы!")
        .arg(name[flE]);
  for (TFirstLawQuantity q : {flQ, flQPeri})
    if (has(q) && !(value(q) > 0)) return QStringLiteral("Значение \"%1\" должно быть больше нуля!").arg(name[q]);
  const double a = value(flA), c = value(flC), e = value(flE), Q = value(flQ), q = value(flQPeri);
  if (has(flA) && has(flC) && !(c < a))
    return QStringLiteral("Полуфокальное расстояние должно быть меньше большой полуоси: 0 ≤ c < a!");
  if (has(flA) && has(flQ) && !(Q >= a && Q < 2 * a))
    return QStringLiteral("Афелийное расстояние должно быть в пределах a ≤ Q < 2a!");
  if (has(flA) && has(flQPeri) && !(q <= a))
    return QStringLiteral("Перигелийное расстояние должно быть в пределах 0 < q ≤ a!");
  if (has(flC) && has(flQ) && !(Q > 2 * c))
    return QStringLiteral("Афелийное расстояние должно быть больше двух полуфокальных: Q > 2c!");
  if (has(flQ) && has(flQPeri) && !(q <= Q))
    return QStringLiteral("Перигелийное расстояние не может быть больше афелийного: q ≤ Q!");
  if (has(flC) && has(flE) && ((c == 0) != (e == 0)))
    return QStringLiteral("Полуфокальное расстояние и эксцентриситет равны нулю только вместе (у окружности): c = a e!");
  return QString();
}

QString FirstLawSymbol(TFirstLawQuantity q) { return QString::fromUtf8(kSymbols[q]); }
QString FirstLawCaption(TFirstLawQuantity q) { return QString::fromUtf8(kCaptions[q]); }

TKeplerSolution SolveFirstLaw(const TFirstLawInput& in) {
  TKeplerSolution s;
  std::vector<TFirstLawQuantity> given;
  for (int i = 0; i < flCount; ++i)
    if (in.Ticked[i]) given.push_back(TFirstLawQuantity(i));
  if (given.empty()) {
    s.Messages << QStringLiteral("Выберите любые 2 значения в\r\n\"Дано\", и щелкните кнопкой \r\nмыши по данной панели.");
    return s;
  }
  if (given.size() == 1) {
    s.Messages << QStringLiteral("Выберите еще 1 значение.");
    return s;
  }
  if (given.size() > 2) {
    s.Messages << QStringLiteral("Это много! Надо 2 значения.");
    return s;
  }
  const QString fault = FirstLawInputFault(in);
  if (!fault.isEmpty()) {
    s.Messages << fault;
    s.InputFault = true;
    return s;
  }
  V v;
  for (TFirstLawQuantity g : given) v[g] = in.Unread[g] ? Refused(kRefusalUnread) : Qty(in.Value[g]);
  QString answer;
  const std::vector<TStep> steps = StepsFor(given[0], given[1]);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const TStep& st = steps[i];
    const QString substituted = st.Substitute(v);
    v[st.Found] = st.Compute(v);
    TSolutionLine line;
    line.Heading = FirstLawCaption(st.Found) + QStringLiteral(":");
    line.Formula = QString::fromUtf8(st.Formula);
    // A refused quantity is not written out of numbers that do not exist.
    line.Result = v[st.Found].Ok() ? substituted + QStringLiteral(" = ") + T(v[st.Found])
                                   : FirstLawSymbol(st.Found) + QStringLiteral(" = ") + v[st.Found].Refusal;
    s.Lines.push_back(line);
    s.Found[FirstLawSymbol(st.Found)] = v[st.Found];
    answer += FirstLawSymbol(st.Found) + QStringLiteral(" = ") + T(v[st.Found]) +
              (i + 1 < steps.size() ? QStringLiteral("; ") : QStringLiteral("."));
  }
  s.Answer << answer;
  return s;
}
