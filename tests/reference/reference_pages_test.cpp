// The page HTML of a body, written out by hand from the page's template, the
// heading and row rules, the names and addresses of a page, and the table the
// program ships.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "reference/photo_download.h"
#include "reference/reference_pages.h"

namespace {

using namespace Qt::StringLiterals;

// The template's line breaks are CR LF; the expected pages below are written
// with plain line breaks for reading.
QString Crlf(const char* text) { return QString::fromUtf8(text).replace(u"\n"_s, u"\r\n"_s); }

TReferenceEntry Heading(const QString& caption, THeadingShown shown) {
  TReferenceEntry e;
  e.IsHeading = true;
  e.Caption = caption;
  e.Shown = shown;
  return e;
}

TReferenceEntry Row(const QString& caption, const QString& sun, const QString& earth) {
  TReferenceEntry e;
  e.Caption = caption;
  e.Values[0] = sun;
  e.Values[4] = earth;
  return e;
}

// A small table with one heading of each kind; the heading "Атмосфера" has
// no row with a value for the Earth and must still be shown for it.
TReferenceTable SmallTable() {
  return {Heading(u"Основные характеристики"_s, THeadingShown::SunOnly),
          Row(u"Спектральный класс"_s, u"G2V"_s, QString()),
          Heading(u"Орбитальные характеристики"_s, THeadingShown::AllButSun),
          Row(u"Перигелий"_s, QString(), u"147 098 290 км"_s),
          Row(u"Синодический период обращения"_s, QString(), QString()),
          Heading(u"Физические характеристики"_s, THeadingShown::All),
          Row(u"Масса (<i>m</i>)"_s, u"1,9885 · 10³⁰ кг"_s, u"5,9726 · 10²⁴ кг"_s),
          Heading(u"Атмосфера"_s, THeadingShown::AllButSun),
          Row(u"Льды"_s, QString(), QString())};
}

TEST(ReferencePage, EarthWithPhotographFollowsTheTemplate) {
  const QString html = ReferencePageHtml(SmallTable(), 4, u"/nocturnia/foto_planet/Earth.jpg"_s,
                                         u"https://ru.wikipedia.org/wiki/Земля"_s);
  const QString expected = Crlf(
      R"(<h1 style="text-align: center; color: red;">Земля</h1>
<div style="text-align: center;">
<img src="/nocturnia/foto_planet/Earth.jpg" style="width: 600px;">
</div><br>
<table border="0" cellspacing="1" cellpadding="4" style="background: #BBB; border: 1px solid #BBB; width: 100%;">
<th colspan="2" style="background: white;">Орбитальные характеристики</th>
<tr style="background: white;">
<td style="text-align: right; width: 50%;">Перигелий</td>
<td style="text-align: left; width: 50%;">147 098 290 км</td>
</tr>
<th colspan="2" style="background: white;">Физические характеристики</th>
<tr style="background: white;">
<td style="text-align: right; width: 50%;">Масса (<i>m</i>)</td>
<td style="text-align: left; width: 50%;">5,9726 · 10²⁴ кг</td>
</tr>
<th colspan="2" style="background: white;">Атмосфера</th>
</table><br><div style="text-align: right">
[Источник: <a href="https://ru.wikipedia.org/wiki/Земля" target="_blank">https://ru.wikipedia.org/wiki/Земля</a>]<br>
11 июня 2023 г.
</div>
)");
  EXPECT_EQ(html, expected);
}

TEST(ReferencePage, SunWithoutPhotographShowsOnlyItsHeadings) {
  const QString html = ReferencePageHtml(SmallTable(), 0, QString(), u"https://ru.wikipedia.org/wiki/Солнце"_s);
  const QString expected = Crlf(
      R"(<h1 style="text-align: center; color: red;">Солнце</h1>

<table border="0" cellspacing="1" cellpadding="4" style="background: #BBB; border: 1px solid #BBB; width: 100%;">
<th colspan="2" style="background: white;">Основные характеристики</th>
<tr style="background: white;">
<td style="text-align: right; width: 50%;">Спектральный класс</td>
<td style="text-align: left; width: 50%;">G2V</td>
</tr>
<th colspan="2" style="background: white;">Физические характеристики</th>
<tr style="background: white;">
<td style="text-align: right; width: 50%;">Масса (<i>m</i>)</td>
<td style="text-align: left; width: 50%;">1,9885 · 10³⁰ кг</td>
</tr>
</table><br><div style="text-align: right">
[Источник: <a href="https://ru.wikipedia.org/wiki/Солнце" target="_blank">https://ru.wikipedia.org/wiki/Солнце</a>]<br>
11 июня 2023 г.
</div>
)");
  EXPECT_EQ(html, expected);
}

// A folder or an address with HTML's special characters stays inside its
// attribute.
TEST(ReferencePage, PathAndAddressAreEscaped) {
  const QString html = ReferencePageHtml(SmallTable(), 4, u"/a&b/\"x\"/Earth.jpg"_s, u"https://e.org/w?a=1&b=<2>"_s);
  EXPECT_TRUE(html.contains(u"<img src=\"/a&amp;b/&quot;x&quot;/Earth.jpg\" style=\"width: 600px;\">"_s));
  EXPECT_TRUE(html.contains(u"<a href=\"https://e.org/w?a=1&amp;b=&lt;2&gt;\" target=\"_blank\">"_s));
  EXPECT_FALSE(html.contains(u"<2>"_s));
}

TEST(ReferencePage, IndexOutsideTheListIsClamped) {
  EXPECT_EQ(ReferencePageHtml(SmallTable(), -3, QString(), u"x"_s), ReferencePageHtml(SmallTable(), 0, QString(), u"x"_s));
  EXPECT_EQ(ReferencePageHtml(SmallTable(), 42, QString(), u"x"_s), ReferencePageHtml(SmallTable(), 10, QString(), u"x"_s));
}

TEST(ReferencePage, NeighbourStopsAtTheEnds) {
  struct TCase {
    int current, step, expected;
  };
  const TCase cases[] = {{4, -1, 3}, {4, +1, 5}, {1, -1, 0}, {0, -1, 0},  {9, +1, 10},
                         {10, +1, 10}, {0, 0, 0}, {-1, 0, 0}, {11, 0, 10}, {10, -1, 9}};
  for (const TCase& c : cases)
    EXPECT_EQ(NeighbourBody(c.current, c.step), c.expected) << c.current << " " << c.step;
}

TEST(ReferencePage, NamesFilesAndAddresses) {
  const char* const names[] = {"Солнце", "Луна", "Меркурий", "Венера", "Земля", "Марс",
                               "Юпитер", "Сатурн", "Уран", "Нептун", "Плутон"};
  const char* const files[] = {"Sun", "Moon", "Mercury", "Venus", "Earth", "Mars",
                               "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};
  for (int b = 0; b < kReferenceBodyCount; ++b) {
    EXPECT_EQ(ReferenceBodyName(b), QString::fromUtf8(names[b]));
    EXPECT_EQ(ReferenceFileName(b), QString::fromLatin1(files[b]));
    EXPECT_EQ(ReferenceArticleName(b), b == 8 ? u"Уран_(планета)"_s : QString::fromUtf8(names[b]));
  }
  EXPECT_EQ(ReferenceArticleAddress(u"https://ru.wikipedia.org/wiki/"_s, 5), u"https://ru.wikipedia.org/wiki/Марс"_s);
  EXPECT_EQ(ReferencePhotoPath(u"/opt/n"_s, 9), QDir::toNativeSeparators(u"/opt/n/foto_planet/Neptune.jpg"_s));
  EXPECT_EQ(ReferencePhotoWebAddress(u"https://nocturnia.example.org/my_program/nocturnia"_s, 10),
            u"https://nocturnia.example.org/my_program/nocturnia/foto_planet/Pluto.jpg"_s);
  EXPECT_EQ(ReferenceBodyName(11), QString());
}

TEST(ReferencePage, QuestionAndMessages) {
  EXPECT_EQ(PhotoAddressPrompt(5),
            u"Просто нажмите \"OK\"!\r\n\r\nЕсли хотите скачать другое фото планеты \"Марс\", введите Интернет-адрес "
            u"JPG-файла:"_s);
  EXPECT_EQ(PhotoDownloadFailedText(u"http://h/x.jpg"_s), u"Не удалось загрузить файл:\r\nhttp://h/x.jpg"_s);
  EXPECT_EQ(PhotoManualInstallText(3, u"/p/foto_planet/Venus.jpg"_s),
            u"Фото планеты \"Венера\" можно установить вручную.\r\nДля этого фото нужно поместить в папку:\r\n"
            u"/p/foto_planet/Venus.jpg\r\n\r\n* Имя папки \"foto_planet\" и файла \"Venus.jpg\" должны быть без "
            u"изменений!"_s);
}

// The headings in page order with the bodies they are shown for, as the
// layout of the table gives them.
TEST(ReferenceTable, LayoutHeadingsAndRowCounts) {
  struct THeadingCount {
    QString caption;
    THeadingShown shown;
    int rows;
  };
  const THeadingCount expected[] = {{u"Основные характеристики"_s, THeadingShown::SunOnly, 5},
                                    {u"Параметры орбиты"_s, THeadingShown::SunOnly, 4},
                                    {u"Орбитальные характеристики"_s, THeadingShown::AllButSun, 14},
                                    {u"Физические характеристики"_s, THeadingShown::All, 31},
                                    {u"Характеристики вращения"_s, THeadingShown::SunOnly, 7},
                                    {u"Состав фотосферы"_s, THeadingShown::SunOnly, 10},
                                    {u"Атмосфера"_s, THeadingShown::AllButSun, 3}};
  const TReferenceTable layout = ReferenceTableLayout();
  QList<THeadingCount> found;
  for (const TReferenceEntry& e : layout) {
    if (e.IsHeading)
      found.append({e.Caption, e.Shown, 0});
    else
      ++found.last().rows;
  }
  ASSERT_EQ(found.size(), std::size(expected));
  for (qsizetype i = 0; i < found.size(); ++i) {
    EXPECT_EQ(found[i].caption, expected[i].caption);
    EXPECT_EQ(found[i].shown, expected[i].shown) << i;
    EXPECT_EQ(found[i].rows, expected[i].rows) << i;
  }
}

// The shipped table: every line matches its caption, and the count of filled
// cells is the one its data notes give (346 in the body table, 17 for the
// Sun's rotation and photosphere).
TEST(ReferenceTable, ShippedValues) {
  QFile bodies(QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/reference/bodies.tsv"));
  QFile sun(QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/reference/bodies_sun_rotation_photosphere.tsv"));
  ASSERT_TRUE(bodies.open(QIODevice::ReadOnly));
  ASSERT_TRUE(sun.open(QIODevice::ReadOnly));
  QStringList mismatches;
  const TReferenceTable parsed =
      ParseReferenceTable(QString::fromUtf8(bodies.readAll()), QString::fromUtf8(sun.readAll()), &mismatches);
  EXPECT_TRUE(mismatches.isEmpty()) << mismatches.join(u", "_s).toStdString();

  const TReferenceTable& table = ReferenceTable();
  ASSERT_EQ(table.size(), parsed.size());
  int filled = 0;
  for (qsizetype i = 0; i < table.size(); ++i) {
    EXPECT_EQ(table[i].Values, parsed[i].Values) << "the compiled table differs at " << i;
    for (const QString& v : table[i].Values) filled += v.isEmpty() ? 0 : 1;
  }
  EXPECT_EQ(filled, 346 + 17);

  auto value = [&](const QString& caption, int body) {
    for (const TReferenceEntry& e : table)
      if (!e.IsHeading && e.Caption == caption) return e.Values[body];
    return QString();
  };
  // The two values the page's design quotes.
  EXPECT_TRUE(value(u"Среднее расстояние от Земли"_s, 0).startsWith(u"1,496 · 10¹¹ м"_s));
  EXPECT_EQ(value(u"Сидерический период обращения"_s, 1), u"27,321661 сут"_s);
  // NASA's Mars fact sheet: sidereal 686,98 and synodic 779,94 days.
  EXPECT_TRUE(value(u"Сидерический период обращения"_s, 5).startsWith(u"686,98 сут"_s));
  EXPECT_EQ(value(u"Синодический период обращения"_s, 5), u"779,94 сут"_s);
  EXPECT_EQ(value(u"Водород"_s, 0), u"73,46 %"_s);
  EXPECT_EQ(value(u"<small>(у полюсов)</small>"_s, 0), u"34,4 сут"_s);
  EXPECT_EQ(value(u"Водород"_s, 4), QString());
}

// The Earth's page from the shipped table: no Sun-only heading, no row that
// is empty for the Earth; the Sun's page the other way round.
TEST(ReferenceTable, HeadingRulesOnTheShippedPages) {
  const TReferenceTable& table = ReferenceTable();
  const QString earth = ReferencePageHtml(table, 4, QString(), u"e"_s);
  const QString sun = ReferencePageHtml(table, 0, QString(), u"s"_s);
  auto heading = [](const QString& caption) {
    return u"<th colspan=\"2\" style=\"background: white;\">"_s + caption + u"</th>"_s;
  };
  auto row = [](const QString& caption) { return u"<td style=\"text-align: right; width: 50%;\">"_s + caption + u"</td>"_s; };
  for (const QString& sunOnly : {u"Основные характеристики"_s, u"Параметры орбиты"_s, u"Характеристики вращения"_s,
                                 u"Состав фотосферы"_s}) {
    EXPECT_FALSE(earth.contains(heading(sunOnly))) << sunOnly.toStdString();
    EXPECT_TRUE(sun.contains(heading(sunOnly))) << sunOnly.toStdString();
  }
  for (const QString& notSun : {u"Орбитальные характеристики"_s, u"Атмосфера"_s}) {
    EXPECT_TRUE(earth.contains(heading(notSun)));
    EXPECT_FALSE(sun.contains(heading(notSun)));
  }
  EXPECT_TRUE(earth.contains(heading(u"Физические характеристики"_s)));
  EXPECT_TRUE(sun.contains(heading(u"Физические характеристики"_s)));
  // Rows the shipped table leaves empty for the Earth (it has no synodic
  // period, and the Moon's perigee row is the Moon's alone).
  EXPECT_FALSE(earth.contains(row(u"Синодический период обращения"_s)));
  EXPECT_FALSE(earth.contains(row(u"Размеры"_s)));
  EXPECT_FALSE(earth.contains(row(u"Периапсида"_s)));
  EXPECT_TRUE(earth.contains(row(u"Перигелий"_s)));
  EXPECT_TRUE(earth.contains(row(u"Атмосферное давление"_s)));
  // Every row shown has a value cell after it; no row has an empty value.
  EXPECT_FALSE(earth.contains(u"<td style=\"text-align: left; width: 50%;\"></td>"_s));
  EXPECT_FALSE(sun.contains(u"<td style=\"text-align: left; width: 50%;\"></td>"_s));
}

// The photographs shipped in "foto_planet": each is a whole JPEG picture, at
// most 1200 pixels wide.
TEST(ReferenceTable, ShippedPhotographsAreWholePictures) {
  for (int b = 0; b < kReferenceBodyCount; ++b) {
    const QString path = ReferencePhotoPath(QStringLiteral(NOCTURNIA_SOURCE_DIR "/data"), b);
    EXPECT_TRUE(IsCompleteJpegFile(path)) << path.toStdString();
    QImageReader reader(path, "jpeg");
    EXPECT_GT(reader.size().width(), 0);
    EXPECT_LE(reader.size().width(), 1200) << path.toStdString();
  }
}

}  // namespace

namespace {

// The text of a table cell as the rich-text view holds it.
QString CellText(QTextTable* table, int row, int column) {
  const QTextTableCell cell = table->cellAt(row, column);
  QTextCursor c(cell.firstCursorPosition());
  c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return c.selectedText();
}

}  // namespace

TEST(ReferencePageView, EveryHeadingHasARowOfItsOwnSoThatTheShippedPagesAreOneTwoColumnTable) {
  for (int body = 0; body < 11; ++body) {
    SCOPED_TRACE(body);
    const QString page = ReferencePageHtml(ReferenceTable(), body, QString(), u"https://example.org/a"_s);
    const QString shown = WithImpliedTableRows(page);
    // Only rows are added: the page without them is the page.
    QString back = shown;
    back.replace(u"<tr><th"_s, u"<th"_s).replace(u"</th></tr>"_s, u"</th>"_s);
    EXPECT_EQ(back, page);

    QTextDocument doc;
    doc.setHtml(shown);
    QList<QTextTable*> tables;
    for (QTextFrame* f : doc.rootFrame()->childFrames())
      if (auto* t = qobject_cast<QTextTable*>(f)) tables << t;
    ASSERT_EQ(tables.size(), 1);
    QTextTable* table = tables[0];
    EXPECT_EQ(table->columns(), 2);
    // Each heading of the page is one row spanning both columns; each value
    // row has its caption in the first column and its value in the second.
    int headings = 0, values = 0;
    for (int r = 0; r < table->rows(); ++r) {
      const QTextTableCell first = table->cellAt(r, 0);
      if (first.columnSpan() == 2) {
        ++headings;
        EXPECT_FALSE(CellText(table, r, 0).isEmpty()) << r;
      } else {
        ++values;
        EXPECT_FALSE(CellText(table, r, 0).isEmpty()) << r;
        EXPECT_FALSE(CellText(table, r, 1).isEmpty()) << r;
      }
    }
    EXPECT_EQ(headings, static_cast<int>(page.count(u"<th "_s)));
    EXPECT_EQ(values, static_cast<int>(page.count(u"<tr "_s)));
  }
}

TEST(ReferencePageView, RowsAlreadyThereAreLeftAsTheyAre) {
  const QString html = u"<table><tr><th>a</th></tr><th x=\"1\">b</th><tr><td>c</td></tr></table><th>d</th>"_s;
  EXPECT_EQ(WithImpliedTableRows(html),
            u"<table><tr><th>a</th></tr><tr><th x=\"1\">b</th></tr><tr><td>c</td></tr></table><tr><th>d</th></tr>"_s);
}
