// The reference pages of the eleven solar-system bodies: the table of
// characteristics with its headings, the page HTML of one body, and the names,
// files and addresses that belong to a page.  QtCore only, so that the window,
// the tests and the command line build the same page.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Bodies with a page: 0 the Sun .. 10 Pluto, in TBody order.
inline constexpr int kReferenceBodyCount = 11;

// For which bodies a heading is shown (even when no row follows it).
enum class THeadingShown { SunOnly, AllButSun, All };

// One line of the table: a heading, or a row with a caption and one value per
// body.  Captions and values may hold HTML; an empty value hides the row for
// that body.
struct TReferenceEntry {
  bool IsHeading = false;
  QString Caption;
  THeadingShown Shown = THeadingShown::All;                 // headings only
  std::array<QString, kReferenceBodyCount> Values;          // rows only
};
using TReferenceTable = QList<TReferenceEntry>;

// The table's layout: every heading and row caption in page order, all values
// empty.
TReferenceTable ReferenceTableLayout();

// Fills the layout's values from the two tab-separated texts: `bodies` has one
// line per row of the headings other than the Sun's rotation and photosphere,
// caption first, then the eleven values; `sunRotationPhotosphere` has the
// caption and the Sun's value for the rows of those two headings.  A line
// whose caption differs from the layout's is not used; its caption goes into
// *mismatches (may be null).
TReferenceTable ParseReferenceTable(const QString& bodies, const QString& sunRotationPhotosphere,
                                    QStringList* mismatches = nullptr);

// The table the program ships (compiled into the program from
// data/reference), read once.
const TReferenceTable& ReferenceTable();

// The date of the values, printed under every page.
QString ReferenceDataDate();

// The body's name as the list shows it ("Земля"); empty outside 0..10.
QString ReferenceBodyName(int body);
// The body's photograph and web file name without extension ("Earth").
QString ReferenceFileName(int body);
// The encyclopedia article's name: the body's name, but "Уран_(планета)".
QString ReferenceArticleName(int body);
// base + article name.
QString ReferenceArticleAddress(const QString& encyclopediaBase, int body);

// The folder of the photographs inside the program folder.
inline constexpr char16_t kPhotoFolderName[] = u"foto_planet";
// programFolder/foto_planet/<file name>.jpg, with the platform's separator.
QString ReferencePhotoPath(const QString& programFolder, int body);
// The address offered for the photograph: programWebFolder/foto_planet/<file name>.jpg,
// where programWebFolder is the program's folder on its web site
// (".../my_program/nocturnia").
QString ReferencePhotoWebAddress(const QString& programWebFolder, int body);

// The encyclopedia's base address: the per-user value "EncyclopediaAddress",
// by default the Russian Wikipedia.
inline constexpr char16_t kDefaultEncyclopediaAddress[] = u"https://ru.wikipedia.org/wiki/";
QString EncyclopediaAddress();

// The index `step` places away from `current`, kept within 0..10 (the list
// stops at its ends, it does not wrap).
int NeighbourBody(int current, int step);

// The page of one body (index clamped to 0..10): the name as a heading, the
// photograph when photoPath is not empty, the rows with a value for the body
// under the headings shown for it, and the source line with the article's
// address.  Texts are joined with "\r\n" as the page has always been written.
QString ReferencePageHtml(const TReferenceTable& table, int body, const QString& photoPath,
                          const QString& articleAddress);

// The page as an HTML view shows it: each heading cell that stands in the
// table without a row of its own (<th> right after a row or the table's
// start) is put in one, as an HTML parser does, so that the rich-text view
// keeps every row in the one table and its two columns line up.
QString WithImpliedTableRows(const QString& html);

// The questions and messages of the photograph download.
QString PhotoAddressPrompt(int body);
QString PhotoDownloadFailedText(const QString& address);
QString PhotoManualInstallText(int body, const QString& photoPath);
