// The city list refuses a name or a time zone with a character its
// Windows-1251 file cannot hold, with a message as for "|"; a file with a
// byte-order mark keeps any character.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>

#include "common/list_files.h"
#include "observer_settings/city_list_window.h"
#include "observer_settings/observer_settings_values.h"

namespace {

TEST(CityListCodePage, CharacterOutsideTheCodePageIsRefusedUnlessTheFileHasABom) {
  // The first letter is a Greek capital alpha that only looks like a Latin A. The message names
  // the first character the code page lacks, and says whether the name or the zone holds it.
  EXPECT_EQ(CityFieldProblem(QStringLiteral("Αθήνα"), QStringLiteral("2")),
            QStringLiteral("Название города не может содержать знак \"Α\": файл записан в кодировке Windows-1251, "
                           "где знака \"Α\" нет!"));
  EXPECT_EQ(CityFieldProblem(QStringLiteral("Москва"), QStringLiteral("3½")),
            QStringLiteral("Часовой пояс не может содержать знак \"½\": файл записан в кодировке Windows-1251, "
                           "где знака \"½\" нет!"));
  EXPECT_TRUE(CityFieldProblem(QStringLiteral("Αθήνα"), QStringLiteral("2"), ListFileEncoding::Utf8Bom).isEmpty());
  // "ё" and "№" lie outside the main Cyrillic alphabet block but do exist in Windows-1251, so they
  // must pass.
  EXPECT_TRUE(CityFieldProblem(QStringLiteral("Орёл №2"), QStringLiteral("3")).isEmpty());

  // The same input is added to both kinds of file. The window is not told the encoding, so it has
  // to find it from the file saved here.
  for (const ListFileEncoding encoding : {ListFileEncoding::Windows1251, ListFileEncoding::Utf16LeBom}) {
    const bool bom = encoding != ListFileEncoding::Windows1251;
    SCOPED_TRACE(bom ? "with a byte-order mark" : "Windows-1251");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Города.txt"));
    ASSERT_TRUE(SaveListFile(QStringList{QStringLiteral("Москва|0,6588|0,9742|3")}, path, encoding));
    TStringList lines;
    TCityListWindow window(lines, path, 0, 0, 0);
    QStringList errors;
    window.ReportError = [&errors](const QString& text) { errors << text; };
    window.Edit1->setText(QStringLiteral("Αθήνα"));
    window.Edit2->setText(QStringLiteral("2"));
    window.Button2Click();
    TStringList reloaded;
    LoadListFile(reloaded, path);
    if (bom) {
      EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
      ASSERT_EQ(reloaded.size(), 2);
      // The bar after the name shows that it was stored whole, as the first field of its line.
      EXPECT_TRUE(reloaded.join(u'\n').contains(QStringLiteral("Αθήνα|"))) << reloaded.join(u'\n').toStdString();
    } else {
      // One message, and the file keeps its single old line: the refusal comes before anything is
      // written.
      EXPECT_EQ(errors.size(), 1);
      EXPECT_EQ(reloaded, QStringList{QStringLiteral("Москва|0,6588|0,9742|3")});
    }
  }
}

}  // namespace
