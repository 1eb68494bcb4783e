// The star list editor on a small catalogue: every change reaches the file at
// once, untouched coordinates are written back byte for byte, and faults are
// refused with their messages.
#include <gtest/gtest.h>

#include <QStatusBar>
#include <QLabel>
#include <QTableView>

#include <cmath>
#include <memory>
#include <numbers>

#include "catalog_editors/coordinate_pair_fields.h"
#include "catalog_editors/star_list_editor.h"
#include "catalogs/star_table.h"
#include "catalogs/write_failure.h"
#include "common/settings_store.h"
#include "editor_test_support.h"

namespace {

// Runs the star list editor on three stars and compares its fields, its table, the list in memory
// and the file. Selecting a row fills the fields; the buttons then add, change or delete a star,
// and a success is written to the file and reported through the callback. The coordinate fields
// show fewer digits than the file holds, so they also track whether the user touched them, and
// untouched ones go back with their stored text. Rows in SelectRow count from 1, while the grid
// model and the list count from 0.
const QStringList kConstellations{QStringLiteral("#Андромеда|And|0,1|0,7"), QStringLiteral("[Граница]"),
                                  QStringLiteral("#Большой Пес|CMa||")};
// Coordinates with more digits than the fields show.
const QStringList kStars{
    QStringLiteral("0,0220929594481616|-0,0087799757648937|6,29|||Psc||HR 2"),
    QStringLiteral("1,76779309390854|-0.291751177018097|-1,46|9|a|CMa|Сириус|HR 2491"),
    QStringLiteral("0,0248709418409192|0,233806245851885|5,51|86||Peg||HR 4"),
};

// The editor is declared last because it is built from the list and file above it, and it is
// destroyed first for the same reason.
struct TStarEditorTest : ::testing::Test {
  TCatalogueFixture file{QStringLiteral("Звезды.txt"), kStars};
  TMessageAnswerer answers;
  std::unique_ptr<TStarListEditor> editor{
      CreateStarListEditor(file.lines, file.name, kConstellations, [this] { ++file.changes; })};

  QString Status() const { return editor->findChild<QLabel*>(QStringLiteral("StatusPanel0"))->text(); }
};

TEST_F(TStarEditorTest, SelectionShowsTheStoredFieldsInTheirShownForms) {
  editor->SelectRow(2);
  EXPECT_EQ(Text(editor.get(), "MaskEdit1"), TCoordinatePairFields::AlphaText(1.76779309390854));
  EXPECT_EQ(Text(editor.get(), "MaskEdit1"), QStringLiteral("06h45'08,90\""));  // 6.7524722 h
  EXPECT_EQ(Text(editor.get(), "MaskEdit2"), QStringLiteral("-16°42'58,00\""));  // -16.7161111°
  EXPECT_EQ(Text(editor.get(), "Edit1"), QStringLiteral("-1,46"));
  // The file holds the Latin letter "a" while the box shows the Greek letter's name; storing a
  // star turns the name back into the letter.
  EXPECT_EQ(editor->findChild<QComboBox*>(QStringLiteral("ComboBox1"))->currentText(), QStringLiteral("Альфа"));
  EXPECT_EQ(editor->findChild<QComboBox*>(QStringLiteral("ComboBox2"))->currentText(),
            QStringLiteral("Большой Пес (CMa)"));
  EXPECT_EQ(Status(), QStringLiteral("Номер строки: 2 / 3"));
  EXPECT_TRUE(editor->coordinates().unchanged());
  // A tenth of a second more than the shown 08,90 is enough to count as touched.
  Type(editor.get(), "MaskEdit1", QStringLiteral("06h45'09,00\""));
  EXPECT_FALSE(editor->coordinates().unchanged());
}

TEST_F(TStarEditorTest, ChangeWithoutTouchingTheCoordinatesKeepsTheirBytes) {
  editor->SelectRow(1);
  Type(editor.get(), "Edit3", QStringLiteral("Новое имя"));
  // The name is matched without regard to case: "гамма" is stored as "g".
  TypeCombo(editor.get(), "ComboBox1", QStringLiteral("гамма"));
  editor->Button2Click();
  EXPECT_TRUE(answers.Take().isEmpty());
  // Both coordinates keep every stored digit, although the fields show only hundredths of a
  // second. Only the letter and the name differ from the starting line.
  EXPECT_EQ(file.lines[0], QStringLiteral("0,0220929594481616|-0,0087799757648937|6,29||g|Psc|Новое имя|HR 2"));
  EXPECT_EQ(file.lines.mid(1), kStars.mid(1));
  EXPECT_TRUE(file.InStep());
  EXPECT_EQ(file.changes, 1);
  EXPECT_EQ(Status(), QStringLiteral("Номер строки: 1 / 3"));
}

TEST_F(TStarEditorTest, AddedStarRoundTripsThroughTheFile) {
  editor->SelectRow(1);
  Type(editor.get(), "MaskEdit1", QStringLiteral("05h30'00,00\""));
  Type(editor.get(), "MaskEdit2", QStringLiteral("-45°00'00,00\""));
  Type(editor.get(), "Edit1", QStringLiteral("2,5"));
  Type(editor.get(), "Edit2", QStringLiteral("12"));
  TypeCombo(editor.get(), "ComboBox1", QStringLiteral("Бета"));
  TypeCombo(editor.get(), "ComboBox2", QStringLiteral("Андромеда (And)"));
  Type(editor.get(), "Edit3", QStringLiteral("Имя"));
  // The fields still hold the texts of the selected star, so its "HR 2" must be cleared or the new
  // star would inherit it.
  Type(editor.get(), "Edit4", QString());
  editor->Button1Click();
  EXPECT_TRUE(answers.Take().isEmpty());
  ASSERT_EQ(file.lines.size(), 4);
  EXPECT_EQ(file.lines.mid(0, 3), kStars);
  EXPECT_TRUE(file.InStep());

  // Parses the last line of a fresh load, so the values have gone through formatting, writing and
  // reading.
  const TZwezd star = ParseStarLine(file.Reloaded().last());
  // 5 h 30 min is 5.5 of the 12 hours that make π.
  EXPECT_NEAR(star.a, 5.5 / 12 * std::numbers::pi, 1e-14);
  EXPECT_NEAR(star.b, -std::numbers::pi / 4, 1e-14);
  EXPECT_DOUBLE_EQ(star.m, 2.5);
  EXPECT_EQ(star.s1, QStringLiteral("12"));
  EXPECT_EQ(star.s2, QStringLiteral("b"));
  EXPECT_EQ(star.s3, QStringLiteral("And"));
  EXPECT_EQ(star.s4, QStringLiteral("Имя"));
  EXPECT_EQ(star.s5, QString());
  EXPECT_EQ(Status(), QStringLiteral("Номер строки: 4 / 4"));  // the new star is selected
}

TEST_F(TStarEditorTest, DeleteAsksAndNoKeepsTheStar) {
  editor->SelectRow(2);
  // The answerer looks up the button name at each dialog, so it can be switched in the middle of a
  // test.
  answers.button = QStringLiteral("Button2");  // "Нет"
  editor->Button3Click();
  EXPECT_EQ(answers.Take(), QStringList{"Вы действительно хотите удалить данную запись?"});
  EXPECT_EQ(file.lines, kStars);
  answers.button = QStringLiteral("Button1");  // "Да"
  editor->Button3Click();
  EXPECT_EQ(answers.Take().size(), 1);
  // Only the second star goes; the third moves up to row 2, which stays selected, as the status
  // below shows.
  EXPECT_EQ(file.lines, (QStringList{kStars[0], kStars[2]}));
  EXPECT_TRUE(file.InStep());
  EXPECT_EQ(Status(), QStringLiteral("Номер строки: 2 / 2"));

  // Down to an empty catalogue: the emptied fields no longer stand for a star.
  EXPECT_TRUE(editor->coordinates().unchanged());
  // The first call removes the star in row 2 of 2, the second the one that is left. Each asks its
  // own question.
  editor->Button3Click();
  editor->Button3Click();
  EXPECT_EQ(answers.Take().size(), 2);
  EXPECT_TRUE(file.lines.isEmpty());
  EXPECT_TRUE(file.InStep());
  EXPECT_EQ(editor->SelectedLine(), -1);
  // With no star behind the fields, "unchanged" would send a later add to a stored line that does
  // not exist, so it must be false.
  EXPECT_FALSE(editor->coordinates().unchanged());
  EXPECT_EQ(Text(editor.get(), "Edit1"), QString());
  EXPECT_EQ(Status(), QString());
}

TEST_F(TStarEditorTest, FaultyFieldsAreRefusedWithTheirMessages) {
  editor->SelectRow(1);
  Type(editor.get(), "Edit1", QStringLiteral("яркая"));
  editor->Button2Click();
  Type(editor.get(), "Edit1", QStringLiteral("3"));
  // "|" separates the fields of a line, so a name containing it would shift the fields after it.
  Type(editor.get(), "Edit3", QStringLiteral("a|b"));
  // The magnitude was put right just before, so the separator is the only fault left for this
  // message.
  editor->Button1Click();
  const QStringList seen = answers.Take();
  ASSERT_EQ(seen.size(), 2);
  EXPECT_TRUE(seen[0].contains(QStringLiteral("яркая")));
  EXPECT_TRUE(seen[1].contains(QStringLiteral("|")));
  EXPECT_EQ(file.lines, kStars);
  // Neither refusal may notify, since nothing was stored.
  EXPECT_EQ(file.changes, 0);

  // An impossible coordinate: the angle check's own message, nothing stored.
  TAngleMessages angles;
  // Clears the faulty name, so that the hour 25 is the only reason for refusal.
  Type(editor.get(), "Edit3", QString());
  Type(editor.get(), "MaskEdit1", QStringLiteral("25h00'00,00\""));
  editor->Button1Click();
  // The angle message goes to the handler that TAngleMessages installed, not to a message box, so
  // it is counted there.
  EXPECT_EQ(angles.texts.size(), 1);
  EXPECT_EQ(file.lines, kStars);
}

TEST_F(TStarEditorTest, AFailedWriteIsReportedAndTheListStaysEqualToTheFile) {
  // The reference bytes for the comparison after both failed writes.
  const QByteArray before = FileBytes(file.name);
  editor->SelectRow(3);
  Type(editor.get(), "Edit3", QStringLiteral("Не записано"));
  {
    const TWriteLimit limit(16);
    ASSERT_TRUE(limit.active());
    editor->Button2Click();
    answers.button = QStringLiteral("Button1");
    editor->Button3Click();  // "Да", then the write fails
  }
  const QStringList seen = answers.Take();
  // The change gives one message, its failure. The deletion gives two, the question at index 1 and
  // the failure at index 2.
  ASSERT_EQ(seen.size(), 3);
  EXPECT_TRUE(seen[0].contains(QStringLiteral("Не удалось записать")));
  EXPECT_TRUE(seen[2].contains(QStringLiteral("Не удалось записать")));
  EXPECT_EQ(file.lines, kStars);
  EXPECT_EQ(FileBytes(file.name), before);
  EXPECT_EQ(file.changes, 0);
  // The table must still have its three rows, or it would disagree with the list and the file.
  EXPECT_EQ(editor->findChild<QTableView*>(QStringLiteral("StringGrid1"))->model()->rowCount(), 3);
}

TEST(StarEditorExact, TheExactDialogFillsTheFieldsAndTheStarTakesItsValues) {
  // No TMessageAnswerer here: it acts on whatever modal window is active and would interfere with
  // the coordinate dialog.
  TCatalogueFixture file(QStringLiteral("Звезды.txt"), kStars);
  std::unique_ptr<TStarListEditor> editor(CreateStarListEditor(file.lines, file.name, kConstellations, nullptr));
  editor->SelectRow(2);
  // Must be set up before Button4Click, which does not return until the dialog is closed.
  WhenModal([](QWidget* w) {
    // Radians typed into the dialog: 1.5 and -0.5.
    for (const auto& [name, value] : {std::pair{"Edit1", "1.5"}, std::pair{"Edit2", "-0.5"}}) {
      auto* edit = w->findChild<QLineEdit*>(QString::fromLatin1(name));
      edit->setText(QString::fromLatin1(value));
      // QLineEdit sends textEdited only for the user's typing, not for setText, so the signal is
      // sent by hand.
      emit edit->textEdited(edit->text());
    }
    Click(w, QStringLiteral("OKButton"));
  });
  editor->Button4Click();
  EXPECT_FALSE(editor->coordinates().unchanged());
  EXPECT_EQ(Text(editor.get(), "MaskEdit1"), TCoordinatePairFields::AlphaText(1.5));
  EXPECT_EQ(Text(editor.get(), "MaskEdit2"), TCoordinatePairFields::DeltaText(-0.5));
  editor->Button2Click();
  const TZwezd star = ParseStarLine(file.lines[1]);
  // The fields show seconds with two decimals, and that is what is stored.
  EXPECT_NEAR(star.a, 1.5, 1e-6);
  // The tolerance covers the rounding: 0.01 s of right ascension is about 7.3e-7 rad and 0.01
  // arcsecond about 4.8e-8 rad, both below 1e-6.
  EXPECT_NEAR(star.b, -0.5, 1e-6);
  // The magnitude was not touched and keeps its text while the coordinates are replaced.
  EXPECT_EQ(FieldOf(file.lines[1], 3), QStringLiteral("-1,46"));
  EXPECT_TRUE(file.InStep());
}

// The table writes the angles as the text formats give them: whole hours and
// degrees without leading zeros (the fields keep the masks' two digits).
// Expected texts worked out by hand from the stored radians: 0.02209296 rad
// = 0.0843894 h = 0 h 5 min 3.80 s; -0.00877998 rad = -0.503056° = -0°30'11.00".
TEST_F(TStarEditorTest, TableShowsWholeUnitsWithoutLeadingZeros) {
  auto* grid = editor->findChild<QTableView*>(QStringLiteral("StringGrid1"));
  // Reads the model's display text, with rows and columns counted from 0.
  const auto cell = [grid](int row, int column) {
    return grid->model()->data(grid->model()->index(row, column)).toString();
  };
  EXPECT_EQ(cell(0, 0), QStringLiteral("0h05'03,80\""));
  EXPECT_EQ(cell(0, 1), QStringLiteral("-0°30'11,00\""));
  EXPECT_EQ(cell(1, 0), QStringLiteral("6h45'08,90\""));
  EXPECT_EQ(cell(1, 1), QStringLiteral("-16°42'58,00\""));
  EXPECT_EQ(cell(2, 0), QStringLiteral("0h05'42,00\""));
  // 0.2338062 rad is 13.39611°, that is 13°23'46"; a northern declination carries its plus sign.
  EXPECT_EQ(cell(2, 1), QStringLiteral("+13°23'46,00\""));
  editor->SelectRow(1);
  EXPECT_EQ(Text(editor.get(), "MaskEdit1"), QStringLiteral("00h05'03,80\""));
}

TEST(StarEditorEmpty, OneBlankRowAndTheMessagesOfNoSelection) {
  TCatalogueFixture file(QStringLiteral("Звезды.txt"), {});
  TMessageAnswerer answers;
  std::unique_ptr<TStarListEditor> editor(CreateStarListEditor(file.lines, file.name, kConstellations, nullptr));
  auto* grid = editor->findChild<QTableView*>(QStringLiteral("StringGrid1"));
  // An empty catalogue still has one grid row, so the row count alone does not say whether a star
  // exists; SelectedLine does, with -1.
  EXPECT_EQ(grid->model()->rowCount(), 1);
  EXPECT_EQ(grid->model()->data(grid->model()->index(0, 0)).toString(), QString());
  EXPECT_EQ(editor->SelectedLine(), -1);
  editor->Button2Click();
  editor->Button3Click();
  EXPECT_EQ(answers.Take(), (QStringList{"Выберите строку!", "Выберите строку!"}));

  // Nothing stored to fall back on: the fields are read, not a stale line.
  EXPECT_FALSE(editor->coordinates().unchanged());

  // A first star: empty letter and constellation give empty fields 5 and 6.
  Type(editor.get(), "MaskEdit1", QStringLiteral("00h00'00,00\""));
  Type(editor.get(), "MaskEdit2", QStringLiteral("+00°00'00,00\""));
  Type(editor.get(), "Edit1", QStringLiteral("1"));
  editor->Button1Click();
  // Eight fields need seven separators: "0", "0" and "1", then five empty fields. Adding works
  // without a selected row.
  EXPECT_EQ(file.lines, QStringList{"0|0|1|||||"});
  EXPECT_TRUE(file.InStep());
}

}  // namespace
