// Characters a Windows-1251 catalogue cannot hold are refused by the star
// list editor and the constellation editor with a message, as "|" is, and
// never reach the file as "?"; a file with a byte-order mark keeps them.
#include <gtest/gtest.h>

#include <memory>

#include "catalog_editors/constellation_editor.h"
#include "catalog_editors/star_list_editor.h"
#include "common/settings_store.h"
#include "editor_test_support.h"

namespace {

const QStringList kOneConstellation{QStringLiteral("#Андромеда|And|0,1|0,7")};
const QStringList kOneStar{QStringLiteral("1,76779309390854|-0.291751177018097|-1,46|9|a|CMa|Сириус|HR 2491")};

// A catalogue written with a UTF-8 byte-order mark.
void RewriteWithBom(TCatalogueFixture& file) {
  file.lines.encoding = ListFileEncoding::Utf8Bom;
  ASSERT_TRUE(SaveListFile(file.lines, file.name));
}

struct TCodePageCase {
  const char* name;
  const char16_t* text;
  const char16_t* refused;  // the first character the message quotes
};

// Greek letters, a star sign, a character beyond the 16-bit range and the
// ones of the code page's own that look alike (these pass).
const TCodePageCase kCases[] = {
    {"GreekAndStar", u"Звезда αβ★", u"α"},
    {"StarSign", u"Звезда ★", u"★"},
    {"BeyondSixteenBits", u"Звезда \U0001F31F", u"\U0001F31F"},
    {"CodePageOnly", u"Звезда «Ёлка» №1 — €", nullptr},
};

class TStarNameCodePage : public ::testing::TestWithParam<TCodePageCase> {};

TEST_P(TStarNameCodePage, RefusedInAWindows1251FileKeptWithABom) {
  const TCodePageCase& c = GetParam();
  const QString text = QString::fromUtf16(c.text);
  for (const bool bom : {false, true}) {
    SCOPED_TRACE(bom ? "with a byte-order mark" : "Windows-1251");
    TCatalogueFixture file{QStringLiteral("Звезды.txt"), kOneStar};
    if (bom) RewriteWithBom(file);
    const QByteArray before = FileBytes(file.name);
    TMessageAnswerer answers;
    std::unique_ptr<TStarListEditor> editor{CreateStarListEditor(file.lines, file.name, kOneConstellation, [] {})};
    editor->SelectRow(1);
    Type(editor.get(), "Edit3", text);
    editor->Button2Click();
    const QStringList seen = answers.Take();
    if (c.refused != nullptr && !bom) {
      ASSERT_EQ(seen.size(), 1);
      EXPECT_EQ(seen[0], QStringLiteral("Знак \"%1\" не может входить в поля звезды: файл записан в кодировке "
                                        "Windows-1251, где знака \"%1\" нет!")
                             .arg(QString::fromUtf16(c.refused)));
      EXPECT_EQ(FileBytes(file.name), before);
      continue;
    }
    EXPECT_TRUE(seen.isEmpty()) << seen.join(u'\n').toStdString();
    EXPECT_TRUE(file.InStep());
    // After a restart the name is the one typed.
    const TStringList reloaded = file.Reloaded();
    ASSERT_EQ(reloaded.size(), 1);
    EXPECT_EQ(FieldOf(reloaded[0], 7), text);
  }
}

INSTANTIATE_TEST_SUITE_P(Names, TStarNameCodePage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCodePageCase>& i) { return std::string(i.param.name); });

TEST(ConstellationCodePage, NameOutsideTheCodePageIsRefusedAsTheBarIs) {
  for (const bool bom : {false, true}) {
    SCOPED_TRACE(bom ? "with a byte-order mark" : "Windows-1251");
    TCatalogueFixture file{QStringLiteral("Созвездия.txt"), kOneConstellation};
    if (bom) RewriteWithBom(file);
    const QByteArray before = FileBytes(file.name);
    TMessageAnswerer answers;
    std::unique_ptr<TConstellationEditor> editor{CreateConstellationEditor(file.lines, file.name, [] {})};
    Type(editor.get(), "Edit1", QStringLiteral("Южный ★"));
    Type(editor.get(), "Edit2", QStringLiteral("Sθr"));
    editor->Button1Click();
    const QStringList seen = answers.Take();
    if (!bom) {
      EXPECT_EQ(seen, QStringList{QStringLiteral("Знак \"★\" не может входить в наименование созвездия: файл "
                                                 "записан в кодировке Windows-1251, где знака \"★\" нет!")});
      EXPECT_EQ(FileBytes(file.name), before);
      continue;
    }
    EXPECT_TRUE(seen.isEmpty()) << seen.join(u'\n').toStdString();
    const TStringList reloaded = file.Reloaded();
    ASSERT_EQ(reloaded.size(), 2);
    EXPECT_TRUE(reloaded[1].startsWith(QStringLiteral("#Южный ★|Sθr|"))) << reloaded[1].toStdString();
  }
}

}  // namespace
