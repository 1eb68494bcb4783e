#include "reference/reference_pages.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include "common/settings_store.h"
#include "core/bodies.h"

namespace {

// One heading and the captions of its rows, in page order.  `sunFile`: the
// rows' values come from the Sun's rotation and photosphere file.
struct THeadingLayout {
  const char16_t* heading;
  THeadingShown shown;
  bool sunFile;
  std::initializer_list<const char16_t*> rows;
};

const THeadingLayout kLayout[] = {
    {u"Основные характеристики", THeadingShown::SunOnly, false,
     {u"Среднее расстояние от Земли", u"Средний горизонтальный параллакс", u"Видимая звёздная величина (V)",
      u"Абсолютная звёздная величина", u"Спектральный класс"}},
    {u"Параметры орбиты", THeadingShown::SunOnly, false,
     {u"Расстояние от центра Галактики", u"Расстояние от плоскости Галактики", u"Галактический период обращения",
      u"Скорость"}},
    {u"Орбитальные характеристики", THeadingShown::AllButSun, false,
     {u"Перигелий", u"Афелий", u"Периапсида", u"Апоапсида", u"Большая полуось (<i>a</i>)",
      u"Эксцентриситет орбиты (<i>e</i>)", u"Сидерический период обращения", u"Синодический период обращения",
      u"Орбитальная скорость (<i>v</i>)", u"Средняя аномалия (<i>M<sub>o</sub></i>)", u"Наклонение (<i>i</i>)",
      u"Долгота восходящего узла (&#937;)", u"Аргумент перицентра (&#969;)", u"Спутники"}},
    {u"Физические характеристики", THeadingShown::All, false,
     {u"Размеры", u"Полярное сжатие", u"Средний диаметр", u"Экваториальный радиус", u"Полярный радиус",
      u"Средний радиус", u"Длина окружности экватора", u"Окружность большого круга",
      u"Площадь поверхности (<i>S</i>)", u"Объём (<i>V</i>)", u"Масса (<i>m</i>)", u"Средняя плотность (&#961;)",
      u"Ускорение свободного падения на экваторе (<i>g</i>)",
      u"Первая космическая скорость (<i>v</i><sub>1</sub>)", u"Вторая космическая скорость (<i>v</i><sub>2</sub>)",
      u"Вторая космическая скорость (для поверхности)", u"Экваториальная скорость вращения",
      u"Период вращения (<i>T</i>)", u"Наклон оси", u"Прямое восхождение северного полюса (&#945;)",
      u"Склонение северного полюса (&#948;)", u"Альбедо", u"Видимая звёздная величина",
      u"Абсолютная звёздная величина", u"Угловой диаметр", u"Температура (на поверхности)",
      u"Эффективная температура поверхности", u"Температура короны", u"Температура ядра", u"Светимость",
      u"Энергетическая яркость"}},
    {u"Характеристики вращения", THeadingShown::SunOnly, true,
     {u"Наклон оси", u"Прямое восхождение северного полюса", u"Склонение северного полюса",
      u"Сидерический период вращения внешних видимых слоёв<br><small>(на широте 16°)</small>",
      u"<small>(на экваторе)</small>", u"<small>(у полюсов)</small>",
      u"Скорость вращения внешних видимых слоёв<br><small>(на экваторе)</small>"}},
    {u"Состав фотосферы", THeadingShown::SunOnly, true,
     {u"Водород", u"Гелий", u"Кислород", u"Углерод", u"Железо", u"Неон", u"Азот", u"Кремний", u"Магний", u"Сера"}},
    {u"Атмосфера", THeadingShown::AllButSun, false, {u"Атмосферное давление", u"Состав", u"Льды"}},
};

const char* const kFileNames[kReferenceBodyCount] = {"Sun",     "Moon",   "Mercury", "Venus",  "Earth", "Mars",
                                                     "Jupiter", "Saturn", "Uranus",  "Neptune", "Pluto"};

int ClampBody(int body) { return std::clamp(body, 0, kReferenceBodyCount - 1); }

bool HeadingShownFor(THeadingShown shown, int body) {
  switch (shown) {
    case THeadingShown::SunOnly: return body == 0;
    case THeadingShown::AllButSun: return body != 0;
    case THeadingShown::All: return true;
  }
  return true;
}

// The non-empty lines of a tab-separated text, each split at the tabs.
QList<QStringList> TabLines(const QString& text) {
  QList<QStringList> lines;
  for (QString line : text.split(u'\n')) {
    if (line.endsWith(u'\r')) line.chop(1);
    if (line.trimmed().isEmpty()) continue;
    lines.append(line.split(u'\t'));
  }
  return lines;
}

QString ReadResource(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

TReferenceTable ReferenceTableLayout() {
  TReferenceTable table;
  for (const THeadingLayout& h : kLayout) {
    TReferenceEntry heading;
    heading.IsHeading = true;
    heading.Caption = QString::fromUtf16(h.heading);
    heading.Shown = h.shown;
    table.append(heading);
    for (const char16_t* row : h.rows) {
      TReferenceEntry entry;
      entry.Caption = QString::fromUtf16(row);
      table.append(entry);
    }
  }
  return table;
}

TReferenceTable ParseReferenceTable(const QString& bodies, const QString& sunRotationPhotosphere,
                                    QStringList* mismatches) {
  TReferenceTable table = ReferenceTableLayout();
  const QList<QStringList> bodyLines = TabLines(bodies);
  const QList<QStringList> sunLines = TabLines(sunRotationPhotosphere);
  qsizetype nextBody = 0, nextSun = 0;
  qsizetype index = 0;
  for (const THeadingLayout& h : kLayout) {
    ++index;  // the heading
    for (qsizetype r = 0; r < static_cast<qsizetype>(h.rows.size()); ++r, ++index) {
      TReferenceEntry& entry = table[index];
      const QList<QStringList>& lines = h.sunFile ? sunLines : bodyLines;
      qsizetype& next = h.sunFile ? nextSun : nextBody;
      if (next >= lines.size()) {
        if (mismatches) mismatches->append(entry.Caption);
        continue;
      }
      const QStringList& fields = lines[next++];
      if (fields.value(0) != entry.Caption) {
        if (mismatches) mismatches->append(entry.Caption);
        continue;
      }
      for (int b = 0; b < kReferenceBodyCount; ++b) entry.Values[b] = fields.value(b + 1).trimmed();
    }
  }
  return table;
}

const TReferenceTable& ReferenceTable() {
  static const TReferenceTable table =
      ParseReferenceTable(ReadResource(QStringLiteral(":/reference/bodies.tsv")),
                          ReadResource(QStringLiteral(":/reference/bodies_sun_rotation_photosphere.tsv")));
  return table;
}

QString ReferenceDataDate() { return QStringLiteral("11 июня 2023 г."); }

QString ReferenceBodyName(int body) {
  if (body < 0 || body >= kReferenceBodyCount) return QString();
  return QString::fromStdString(BodyName(static_cast<TBody>(body)));
}

QString ReferenceFileName(int body) {
  if (body < 0 || body >= kReferenceBodyCount) return QString();
  return QString::fromLatin1(kFileNames[body]);
}

QString ReferenceArticleName(int body) {
  if (body == obUranus) return QStringLiteral("Уран_(планета)");
  return ReferenceBodyName(body);
}

QString ReferenceArticleAddress(const QString& encyclopediaBase, int body) {
  return encyclopediaBase + ReferenceArticleName(body);
}

QString ReferencePhotoPath(const QString& programFolder, int body) {
  return programFolder + QDir::separator() + QString::fromUtf16(kPhotoFolderName) + QDir::separator() +
         ReferenceFileName(body) + QStringLiteral(".jpg");
}

QString ReferencePhotoWebAddress(const QString& programWebFolder, int body) {
  return QStringLiteral("%1/%2/%3.jpg").arg(programWebFolder, QString::fromUtf16(kPhotoFolderName), ReferenceFileName(body));
}

QString EncyclopediaAddress() {
  return ReadRegistryString(QStringLiteral("EncyclopediaAddress"), QString::fromUtf16(kDefaultEncyclopediaAddress));
}

int NeighbourBody(int current, int step) { return ClampBody(ClampBody(current) + step); }

QString ReferencePageHtml(const TReferenceTable& table, int body, const QString& photoPath,
                          const QString& articleAddress) {
  body = ClampBody(body);
  // The path and the address come from settings and folders the user chose:
  // escaped, they can only ever be the attribute they stand in.
  QString image;
  if (!photoPath.isEmpty())
    image = QStringLiteral("<div style=\"text-align: center;\">\r\n<img src=\"%1\" style=\"width: 600px;\">\r\n</div><br>")
                .arg(photoPath.toHtmlEscaped());

  QString page = QStringLiteral("<h1 style=\"text-align: center; color: red;\">%1</h1>\r\n%2\r\n")
                     .arg(ReferenceBodyName(body), image);
  page += QStringLiteral("<table border=\"0\" cellspacing=\"1\" cellpadding=\"4\" ");
  page += QStringLiteral("style=\"background: #BBB; border: 1px solid #BBB; width: 100%;\">\r\n");
  for (const TReferenceEntry& e : table) {
    if (e.IsHeading) {
      if (HeadingShownFor(e.Shown, body))
        page += QStringLiteral("<th colspan=\"2\" style=\"background: white;\">%1</th>\r\n").arg(e.Caption);
      continue;
    }
    const QString& value = e.Values[body];
    if (value.isEmpty()) continue;
    page += QStringLiteral("<tr style=\"background: white;\">\r\n");
    page += QStringLiteral("<td style=\"text-align: right; width: 50%;\">") + e.Caption + QStringLiteral("</td>\r\n");
    page += QStringLiteral("<td style=\"text-align: left; width: 50%;\">") + value + QStringLiteral("</td>\r\n");
    page += QStringLiteral("</tr>\r\n");
  }
  page += QStringLiteral("</table><br>");
  const QString address = articleAddress.toHtmlEscaped();
  page += QStringLiteral("<div style=\"text-align: right\">\r\n[Источник: <a href=\"") + address +
          QStringLiteral("\" target=\"_blank\">") + address + QStringLiteral("</a>]<br>\r\n") + ReferenceDataDate() +
          QStringLiteral("\r\n</div>\r\n");
  return page;
}

QString WithImpliedTableRows(const QString& html) {
  QString out;
  out.reserve(html.size() + 256);
  bool inRow = false;
  qsizetype i = 0;
  while (i < html.size()) {
    if (html[i] != u'<') {
      out += html[i++];
      continue;
    }
    const qsizetype end = html.indexOf(u'>', i);
    if (end < 0) {
      out += html.mid(i);
      break;
    }
    const QString tag = html.mid(i, end - i + 1);
    const QString lower = tag.toLower();
    const auto isTag = [&](const char* name) {
      const QString open = QStringLiteral("<") + QLatin1String(name);
      return lower.startsWith(open) && (lower.size() == open.size() || !lower.at(open.size()).isLetterOrNumber());
    };
    if (isTag("tr")) {
      inRow = true;
    } else if (isTag("/tr") || isTag("table") || isTag("/table")) {
      inRow = false;
    } else if (isTag("th") && !inRow) {
      const qsizetype close = html.indexOf(QStringLiteral("</th>"), end, Qt::CaseInsensitive);
      if (close >= 0) {
        out += QStringLiteral("<tr>") + html.mid(i, close + 5 - i) + QStringLiteral("</tr>");
        i = close + 5;
        continue;
      }
    }
    out += tag;
    i = end + 1;
  }
  return out;
}

QString PhotoAddressPrompt(int body) {
  return QStringLiteral("Просто нажмите \"OK\"!\r\n\r\nЕсли хотите скачать другое фото планеты \"%1\", "
                        "введите Интернет-адрес JPG-файла:")
      .arg(ReferenceBodyName(body));
}

QString PhotoDownloadFailedText(const QString& address) {
  return QStringLiteral("Не удалось загрузить файл:\r\n") + address;
}

QString PhotoManualInstallText(int body, const QString& photoPath) {
  return QStringLiteral("Фото планеты \"%1\" можно установить вручную.\r\nДля этого фото нужно поместить в папку:\r\n%2"
                        "\r\n\r\n* Имя папки \"%3\" и файла \"%4.jpg\" должны быть без изменений!")
      .arg(ReferenceBodyName(body), photoPath, QString::fromUtf16(kPhotoFolderName), ReferenceFileName(body));
}
