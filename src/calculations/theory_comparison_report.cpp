#include "calculations/theory_comparison_report.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <string>
#include <vector>

#include "calculations/long_run_guard.h"
#include "calculations/report_format.h"
#include "calculators/value_texts.h"
#include "common/text_numbers.h"
#include "core/bodies.h"
#include "core/frames.h"
#include "core/precession.h"
#include "theories/elp82b/elp82b.h"
#include "theories/coefficient_files/theory_settings.h"
#include "theories/mp/moon_position.h"
#include "theories/mp/planet_position.h"
#include "theories/mp/sun_position.h"
#include "theories/pluto95/pluto95.h"
#include "theories/vsop2013/vsop2013.h"
#include "theories/vsop87/vsop87.h"

namespace {

const char* const kSuffix[10] = {"", "mer", "ven", "emb", "mar", "jup", "sat", "ura", "nep", ""};

// VSOP87B and VSOP87D give the longitude, latitude and radius vector with
// their rates (rad/day, au/day): the velocity projected on X, Y, Z (au/day)
// that the lines "Vx, Vy, Vz" print.
TVector3 WithRectangularVelocity(TVector3 v) {
  const double L = v.phi, B = v.theta, R = v.r;
  const double dL = v.vx, dB = v.vy, dR = v.vz;
  const double cL = std::cos(L), sL = std::sin(L), cB = std::cos(B), sB = std::sin(B);
  v.vx = dR * cB * cL - R * sB * cL * dB - R * cB * sL * dL;
  v.vy = dR * cB * sL - R * sB * sL * dB + R * cB * cL * dL;
  v.vz = dR * sB + R * cB * dB;
  return v;
}

QString WithSeparator(const QString& folder) {
  if (folder.isEmpty() || folder.endsWith(u'/') || folder.endsWith(u'\\')) return folder;
  return folder + QDir::separator();
}

// Points a theory at a folder; a table loaded from another folder is emptied.
void UseFolder(std::string& current, const QString& folder, void (*clear)()) {
  const std::string f = folder.toStdString();
  if (current != f) {
    clear();
    current = f;
  }
}

class TBuilder {
 public:
  TBuilder(const TTheoryComparisonInput& in, const TReportSink& sink) : in_(in), sink_(sink) {
    jd_ = in.Input.StartJD;
    T_ = (jd_ - 2451545.0) / 36525.0;
  }

  QStringList lines;

  void Add(const QString& s) {
    lines << s;
    SinkLine(sink_, s);
  }

  void Body(TBody body) {
    Add(QString());
    Add(QStringLiteral("Небесный объект: ") + QString::fromStdString(BodyName(body)));
    Add(QString());
    if (body == obSun)
      Sun();
    else if (body == obMoon)
      Moon();
    else
      Planet(PlanetNumber(body));
    Add(QString());
  }

 private:
  bool Exists(const QString& path, const QString& theory) {
    if (QFileInfo::exists(path)) return true;
    Add(QStringLiteral("Файл \"%1\" не найден! Для его загрузки нажмите на кнопку \"%2\", в появившемся окне "
                       "выберите теорию \"%3\", далее кнопка \"%4\", потом \"%5\".")
            .arg(path, in_.SettingsButtonCaption, theory, QStringLiteral("Скачать"), QStringLiteral("Сохранить")));
    return false;
  }

  void Mp(const QString& function, const TVector3& ecl, bool toEquatorial) {
    Add(QStringLiteral("Монтенбрук, Пфлегер. Астрономия на ПК:"));
    Add(function);
    Add(RecordText(ecl, false));
    if (toEquatorial) {
      Add(QStringLiteral("Перерасчет на геоцентрические экваториальные координаты на текущую эпоху:"));
      Add(RecordText(MatVec(EclToEquMatrix(T_), ecl), false));
    }
  }

  void Precessed(const QString& heading, const TVector3& v) {
    Add(heading);
    Add(RecordText(MatVec(PrecessionMatrixEcl(0, T_), v), false));
  }

  void Sun() {
    Mp(QStringLiteral("Функция SunPos(T) - геоцентрические эклиптические координаты на текущую эпоху:"),
       SunPosition(T_), true);
    Add(QString());
    Add(QStringLiteral("Теория VSOP87E:"));
    const QString path = WithSeparator(in_.Folders.Vsop87) + QStringLiteral("VSOP87E.sun");
    if (!Exists(path, QStringLiteral("VSOP87"))) return;
    double eq = 0;
    Add(QStringLiteral("Барицентрические эклиптические координаты на эпоху J2000:"));
    Add(RecordText(Vsop87EvaluateFile(path.toStdString(), jd_, eq), true));
  }

  void Moon() {
    Mp(QStringLiteral("Функция MoonPos(T) - геоцентрические эклиптические координаты на текущую эпоху:"),
       MoonPosition(T_), true);
    Add(QString());
    Add(QStringLiteral("Теория ELP82B:"));
    bool all = true;
    for (int f = 1; f <= 36; ++f)
      all = Exists(WithSeparator(in_.Folders.Elp82b) + QStringLiteral("ELP%1").arg(f), QStringLiteral("ELP82B")) &&
            all;
    if (!all) return;
    double eq = 0;
    const TVector3 ecl = Elp82bCompute(jd_, false, eq);
    const TVector3 equ = MatVec(EclToEquMatrix(0), ecl);
    Add(QStringLiteral("Геоцентрические эклиптические координаты на эпоху J2000:"));
    Add(RecordText(ecl, false));
    Add(QStringLiteral("Перерасчет на геоцентрические экваториальные координаты на эпоху J2000:"));
    Add(RecordText(equ, false));
    Add(QStringLiteral("Перерасчет на геоцентрические эклиптические координаты на текущую эпоху:"));
    Add(RecordText(MatVec(PrecessionMatrixEcl(0, T_), ecl), false));
    Add(QStringLiteral("Перерасчет на геоцентрические экваториальные координаты на текущую эпоху:"));
    Add(RecordText(MatVec(PrecessionMatrixEqu(0, T_), equ), false));
  }

  void Planet(int n) {
    Mp(QStringLiteral("Функция PertPosition(Planet, T) - гелиоцентрические эклиптические координаты на текущую "
                      "эпоху:"),
       PlanetPosition(n, T_), false);
    const QString precessed = QStringLiteral("Перерасчет на гелиоцентрические эклиптические координаты на текущую эпоху:");
    if (n == 9) {
      Add(QString());
      Add(QStringLiteral("Теория Pluto95:"));
      double eq = 0;
      // The theory's own frame (mean equator J2000, with the velocity), then
      // turned to the ecliptic J2000, which the ecliptic precession carries on.
      Add(QStringLiteral("Гелиоцентрические экваториальные координаты на эпоху J2000:"));
      Add(RecordText(Pluto95Compute(jd_, false, eq), true));
      const TVector3 v = Pluto95Compute(jd_, true, eq);
      Add(QStringLiteral("Перерасчет на гелиоцентрические эклиптические координаты на эпоху J2000:"));
      Add(RecordText(v, false));
      Precessed(precessed, v);
      Add(QStringLiteral("--- Увы! Эта теория имеет расхождения! ---"));
    } else {
      Vsop87(n, precessed);
    }
    Vsop20xx(n, QStringLiteral("VSOP2010"), Vsop2010Folder, Vsop2010Clear, in_.Folders.Vsop2010, Vsop2010Compute,
             precessed);
    Vsop20xx(n, QStringLiteral("VSOP2013"), Vsop2013Folder, Vsop2013Clear, in_.Folders.Vsop2013, Vsop2013Compute,
             precessed);
  }

  void Vsop87(int n, const QString& precessed) {
    const QString folder = WithSeparator(in_.Folders.Vsop87);
    Add(QString());
    Add(QStringLiteral("Теория VSOP87:"));
    const QString main = folder + QStringLiteral("VSOP87.") + QString::fromLatin1(kSuffix[n]);
    double eq = 0;
    if (Exists(main, QStringLiteral("VSOP87"))) {
      const TVector3 e = Vsop87EvaluateFile(main.toStdString(), jd_, eq);
      Add(QStringLiteral("Гелиоцентрические эллиптические элементы на эпоху J2000:"));
      Add(ElementsText(e.x, e.y, e.z, e.vx, e.vy, e.vz));  // a, lambda, k; h, q, p
    }
    const QString suffix = n == 3 ? QStringLiteral("ear") : QString::fromLatin1(kSuffix[n]);
    for (char letter : {'A', 'B', 'C', 'D', 'E'}) {
      Add(QString());
      Add(QStringLiteral("Теория VSOP87%1:").arg(QChar::fromLatin1(letter)));
      const QString path = folder + QStringLiteral("VSOP87%1.%2").arg(QChar::fromLatin1(letter)).arg(suffix);
      if (Exists(path, QStringLiteral("VSOP87"))) {
        const bool j2000 = letter == 'A' || letter == 'B';
        Add(j2000 ? QStringLiteral("Гелиоцентрические эклиптические координаты на эпоху J2000:")
            : letter == 'E' ? QStringLiteral("Барицентрические эклиптические координаты на эпоху J2000:")
                            : QStringLiteral("Гелиоцентрические эклиптические координаты на текущую эпоху:"));
        const TVector3 raw = Vsop87EvaluateFile(path.toStdString(), jd_, eq);
        const TVector3 v = (letter == 'B' || letter == 'D') ? WithRectangularVelocity(raw) : raw;
        Add(RecordText(v, true));
        if (j2000) Precessed(precessed, v);
      }
      if (letter == 'A' && n == 3) {
        Add(QString());
        const QString emb = folder + QStringLiteral("VSOP87A.emb");
        if (Exists(emb, QStringLiteral("VSOP87"))) {
          Add(QStringLiteral("Барицентр Земля-Луна: гелиоцентрические эклиптические координаты на эпоху J2000:"));
          const TVector3 v = Vsop87EvaluateFile(emb.toStdString(), jd_, eq);
          Add(RecordText(v, true));
          Precessed(precessed, v);
        }
      }
    }
  }

  void Vsop20xx(int n, const QString& name, std::string& current, void (*clear)(), const QString& folder,
                TVector3 (*compute)(int, double, double&), const QString& precessed) {
    Add(QString());
    Add(QStringLiteral("Теория %1:").arg(name));
    const QString path = WithSeparator(folder) + QStringLiteral("%1p%2.dat").arg(name).arg(n);
    if (Exists(path, name)) {
      UseFolder(current, folder, clear);
      double eq = 0;
      const TVector3 v = compute(n, jd_, eq);
      Add(QStringLiteral("Гелиоцентрические эклиптические координаты на эпоху J2000:"));
      Add(RecordText(v, true));
      Precessed(precessed, v);
    }
    SinkProcessEvents(sink_);
  }

  const TTheoryComparisonInput& in_;
  const TReportSink& sink_;
  double jd_ = 0, T_ = 0;
};

}  // namespace

QString TheoryComparisonQuestion() {
  return QStringLiteral(
      "Сравнение теорий займет некоторое время. Результаты будут выводиться по мере вычислений в текстовый редактор "
      "(Memo). Завершением данной операции будет служить вывод фразы \"Вычисления завершены!\".\r\n\r\nВы готовы?");
}

QStringList TheoryComparisonObjectNames() {
  std::vector<std::string> names;
  FillBodyNames(names, kAllObjects.toStdString(), {}, false);
  QStringList out;
  for (const auto& n : names) out << QString::fromStdString(n);
  return out;
}

TTheoryFolders ReadTheoryFolders(const QString& programFolder) {
  const std::string program = programFolder.toStdString();
  const auto folder = [&](const char* theory) {
    const TTheorySettings s = ReadTheorySettings(TheorySettingsPath(program, theory));
    if (s.Folder.empty()) return QString();
    return QString::fromStdString(ResolveTheoryFolder(program, s.Folder));
  };
  return {folder("VSOP87"), folder("VSOP2010"), folder("VSOP2013"), folder("ELP82B")};
}

QStringList BuildTheoryComparisonReport(const TTheoryComparisonInput& in, const TReportSink& sink, bool* found) {
  TBuilder b(in, sink);
  TBody body = obSun;
  int planet = 0;
  const bool all = in.ObjectName == kAllObjects;
  if (!all && !BodyFromName(in.ObjectName.toStdString(), body, planet)) {
    if (found) *found = false;
    b.Add(QStringLiteral("Ой! Нет такого объекта в базе: ") + in.ObjectName);
    return b.lines;
  }
  if (found) *found = true;
  UseFolder(Elp82bFolder, in.Folders.Elp82b, Elp82bClear);
  b.Add(CoordinatesMomentLine(in.Input.StartJD + in.Input.TimeZone / 24, in.WithWeekday, in.Input.TimeZone));
  b.Add(QString());
  b.Add(QStringLiteral("Для вычисления положений объектов солнечной системы в формулы была подставлена юлианская "
                       "дата: ") +
        FloatToText(in.Input.StartJD));
  b.Add(QString());
  if (all) {
    // Every body from every theory's files: with large files the pause
    // dialog, after five seconds, may end it.
    TLongRunGuard guard(sink, obSun, obPluto, 1);
    for (int i = obSun; i <= obPluto; ++i) {
      b.Body(static_cast<TBody>(i));
      if (guard.AfterLine(i - obSun + 1)) {
        for (const QString& s : guard.StopLines()) b.Add(s);
        return b.lines;
      }
    }
  } else {
    b.Body(body);
  }
  b.Add(QString());
  for (const char* s :
       {"X, Y, Z - текущие декартовые (прямоугольные) координаты объекта, а.е. (для Луны - км)",
        "Vx, Vy, Vz - проекции скоростей на их оси, а.е./день (для VSOP87B и VSOP87D пересчитаны из "
        "скоростей изменения долготы, широты и радиуса-вектора)",
        "Ra - прямое восхождение (для Луны и Солнца); гелиоцентрическая долгота (для планет)",
        "Dec - склонение (для Луны и Солнца); гелиоцентрическая широта (для планет)",
        "R - радиус-вектор, расстояние до объекта, а.е. (для Луны - км)", "a - большая полуось, а.е.",
        "l - средняя долгота", "k = e cos(o)", "h = e sin(o)", "   где e - эксцентриситет",
        "       o - долгота перигелия", "q = sin(i/2) cos(G)", "p = sin(i/2) sin(G)",
        "   где i - наклонение орбиты", "       G - долгота восходящего узла"})
    b.Add(QString::fromUtf8(s));
  b.Add(QString());
  b.Add(QStringLiteral("Вычисления завершены!"));
  return b.lines;
}
