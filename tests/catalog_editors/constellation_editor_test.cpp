// The constellation editor on a small figures file: constellation and point
// changes reach the file at once, a block is written back boundary first with
// its blank lines, untouched blocks stay as they were.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <memory>

#include "catalog_editors/constellation_editor.h"
#include "catalogs/constellation_lines.h"
#include "catalogs/write_failure.h"
#include "common/settings_store.h"
#include "common/list_files.h"
#include "common/text_numbers.h"
#include "layout_check/layout_check.h"
#include "editor_test_support.h"

namespace {

const QStringList kFile{
    QStringLiteral("#Первое|Aaa|0,5|0,25"),
    QStringLiteral("[Линии]"),
    QStringLiteral("1|0,2|н"),
    QStringLiteral(""),
    QStringLiteral("1,1|0,3|К"),
    QStringLiteral("[Граница]"),
    QStringLiteral("0,1|0,1"),
    QStringLiteral("0,2|0,1"),
    QStringLiteral("#Второе|Bbb||"),
    QStringLiteral("[Граница]"),
    QStringLiteral("2|0,5"),
    QStringLiteral("[Линии]"),
};

struct TConstellationEditorTest : ::testing::Test {
  TCatalogueFixture file{QStringLiteral("Созвездия.txt"), kFile};
  TMessageAnswerer answers;
  std::unique_ptr<TConstellationEditor> editor{
      CreateConstellationEditor(file.lines, file.name, [this] { ++file.changes; })};

  QListWidget* List() const { return editor->findChild<QListWidget*>(QStringLiteral("ListBox1")); }
  QStringList Shown() const {
    QStringList out;
    for (int i = 0; i < List()->count(); ++i) out << List()->item(i)->text();
    return out;
  }
  bool StartChecked() const {
    return editor->findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item0"))->isChecked();
  }
  // The second block as the map reads it must not move.
  void ExpectSecondBlockAsBefore() const {
    const QVector<TConstellationBlock> blocks = ReadConstellationBlocks(file.Reloaded());
    ASSERT_GE(blocks.size(), 2);
    EXPECT_EQ(blocks[1].header.abbreviation, QStringLiteral("Bbb"));
    ASSERT_EQ(blocks[1].boundary.size(), 1);
    EXPECT_DOUBLE_EQ(blocks[1].boundary[0].a, 2);
    EXPECT_TRUE(blocks[1].figure.isEmpty());
  }
};

TEST_F(TConstellationEditorTest, OpeningShowsTheFirstBlockAndItsStatus) {
  EXPECT_EQ(Shown(), (QStringList{"Первое (Aaa)", "Второе (Bbb)"}));
  EXPECT_EQ(Text(editor.get(), "Edit1"), QStringLiteral("Первое"));
  EXPECT_EQ(Text(editor.get(), "Edit2"), QStringLiteral("Aaa"));
  EXPECT_EQ(editor->block().boundary, (QStringList{"0,1|0,1", "0,2|0,1"}));
  EXPECT_EQ(editor->block().figure, (QStringList{"1|0,2|н", "", "1,1|0,3|К"}));
  EXPECT_EQ(editor->statusText(0), QStringLiteral("Номера строк созвездия: 1-8 / 12"));
  EXPECT_EQ(editor->statusText(1), QStringLiteral("линии с 2"));
  EXPECT_EQ(editor->statusText(2), QStringLiteral("границы с 6"));
  EXPECT_EQ(editor->statusText(3), QStringLiteral("1 / 2"));
  EXPECT_EQ(editor->statusText(4), QStringLiteral("1 / 3"));
  EXPECT_TRUE(StartChecked());  // "н" counts as "Н"
  editor->SelectFigureRow(3);
  EXPECT_FALSE(StartChecked());
  EXPECT_EQ(editor->findChild<QTableView*>(QStringLiteral("StringGrid2"))->model()->rowCount(), 3);
}

TEST_F(TConstellationEditorTest, AFigurePointChangeWritesTheBlockBoundaryFirstWithItsBlankLine) {
  editor->SelectFigureRow(1);
  editor->PointChange(1);
  EXPECT_TRUE(answers.Take().isEmpty());
  const QStringList expected{
      QStringLiteral("#Первое|Aaa|0,5|0,25"), QStringLiteral("[Граница]"), QStringLiteral("0,1|0,1"),
      QStringLiteral("0,2|0,1"),              QStringLiteral("[Линии]"),   QStringLiteral("1|0,2|Н"),
      QStringLiteral(""),                     QStringLiteral("1,1|0,3|К"),
  };
  EXPECT_EQ(file.lines.mid(0, 8), expected);
  EXPECT_EQ(file.lines.mid(8), kFile.mid(8));
  EXPECT_TRUE(file.InStep());
  ExpectSecondBlockAsBefore();
  EXPECT_EQ(file.changes, 1);
  EXPECT_EQ(editor->statusText(4), QStringLiteral("1 / 3"));  // the same point stays selected
}

TEST_F(TConstellationEditorTest, BoundaryPointsAddInsertChangeDelete) {
  // Add a typed point.
  Type(editor.get(), "MaskEdit3", QStringLiteral("12h00'00,00\""));
  Type(editor.get(), "MaskEdit4", QStringLiteral("+00°00'00,00\""));
  editor->PointAdd(0);
  ASSERT_EQ(editor->block().boundary.size(), 3);
  EXPECT_EQ(FieldOf(editor->block().boundary[2], 2), QStringLiteral("0"));
  EXPECT_NEAR(ReadReal(FieldOf(editor->block().boundary[2], 1)), 3.14159265358979, 1e-13);
  EXPECT_TRUE(file.InStep());
  ExpectSecondBlockAsBefore();

  // Insert before row 2: the fields still show the typed point.
  editor->SelectBoundaryRow(2);
  Type(editor.get(), "MaskEdit3", QStringLiteral("06h00'00,00\""));
  editor->PointInsert(0);
  ASSERT_EQ(editor->block().boundary.size(), 4);
  EXPECT_EQ(editor->block().boundary[0], QStringLiteral("0,1|0,1"));
  EXPECT_NEAR(ReadReal(FieldOf(editor->block().boundary[1], 1)), 1.5707963267949, 1e-13);
  EXPECT_EQ(editor->block().boundary[2], QStringLiteral("0,2|0,1"));
  EXPECT_TRUE(file.InStep());

  // Change row 1 without touching it: its texts stay as they were.
  editor->SelectBoundaryRow(1);
  editor->PointChange(0);
  EXPECT_EQ(editor->block().boundary[0], QStringLiteral("0,1|0,1"));

  // Delete row 3 after "Да".
  editor->SelectBoundaryRow(3);
  editor->PointDelete(0);
  EXPECT_EQ(answers.Take(), QStringList{"Вы действительно хотите удалить данную запись?"});
  ASSERT_EQ(editor->block().boundary.size(), 3);
  EXPECT_NE(editor->block().boundary[2], QStringLiteral("0,2|0,1"));
  EXPECT_TRUE(file.InStep());
  ExpectSecondBlockAsBefore();
  EXPECT_EQ(file.changes, 4);
  // The map's reader sees the same points as the grid.
  EXPECT_EQ(ReadConstellationBlocks(file.Reloaded())[0].boundary.size(), 3);
}

TEST_F(TConstellationEditorTest, FigurePointsInsertAtTheTopOfABlockWithoutPoints) {
  List()->setCurrentRow(1);
  EXPECT_TRUE(editor->block().figure.isEmpty());
  Type(editor.get(), "MaskEdit5", QStringLiteral("01h00'00,00\""));
  Type(editor.get(), "MaskEdit6", QStringLiteral("+10°00'00,00\""));
  editor->findChild<QRadioButton*>(QStringLiteral("RadioGroup1Item1"))->setChecked(true);
  editor->PointInsert(1);
  ASSERT_EQ(editor->block().figure.size(), 1);
  EXPECT_TRUE(editor->block().figure[0].endsWith(QStringLiteral("|К")));
  EXPECT_EQ(file.lines.mid(0, 8), kFile.mid(0, 8));  // the first block untouched
  EXPECT_EQ(file.lines.mid(8, 4), (QStringList{"#Второе|Bbb||", "[Граница]", "2|0,5", "[Линии]"}));
  EXPECT_TRUE(file.InStep());
}

TEST_F(TConstellationEditorTest, ConstellationsAddChangeDelete) {
  // A duplicate of another header is refused.
  Type(editor.get(), "Edit1", QStringLiteral("Второе"));
  Type(editor.get(), "Edit2", QStringLiteral("Bbb"));
  editor->Button1Click();
  EXPECT_EQ(answers.Take(), QStringList{"Название \"Второе\" уже есть в списке!"});
  EXPECT_EQ(file.lines, kFile);

  // Added at the end, label texts of the selected one kept, and selected.
  Type(editor.get(), "Edit1", QStringLiteral("Третье"));
  Type(editor.get(), "Edit2", QStringLiteral("Ccc"));
  editor->Button1Click();
  EXPECT_TRUE(answers.Take().isEmpty());
  EXPECT_EQ(file.lines.last(), QStringLiteral("#Третье|Ccc|0,5|0,25"));
  EXPECT_EQ(List()->currentRow(), 2);
  EXPECT_TRUE(file.InStep());

  // Changing the name keeps its own header out of the duplicate check.
  Type(editor.get(), "Edit2", QStringLiteral("Ddd"));
  editor->Button2Click();
  EXPECT_TRUE(answers.Take().isEmpty());
  EXPECT_EQ(file.lines.last(), QStringLiteral("#Третье|Ddd|0,5|0,25"));
  EXPECT_EQ(Shown().last(), QStringLiteral("Третье (Ddd)"));

  // Deleting the last selects the new last.
  editor->Button3Click();
  EXPECT_EQ(answers.Take(), QStringList{"Вы действительно хотите удалить созвездие \"Третье (Ddd)\"?"});
  EXPECT_EQ(file.lines, kFile);
  EXPECT_EQ(List()->currentRow(), 1);
  EXPECT_EQ(Text(editor.get(), "Edit1"), QStringLiteral("Второе"));
  EXPECT_TRUE(file.InStep());
  EXPECT_EQ(file.changes, 3);
}

TEST_F(TConstellationEditorTest, TwoConstellationsShownAlikeAreToldApartByPosition) {
  file.lines = QStringList{"#Лира|Lyr|1|1", "[Граница]", "1|1", "[Линии]", "#Лира|Lyr|2|2", "[Граница]", "2|2",
                           "[Линии]"};
  editor->ListBox(1);
  EXPECT_EQ(editor->block().header, 4);
  EXPECT_EQ(editor->block().boundary, QStringList{"2|2"});
}

TEST_F(TConstellationEditorTest, AFailedWriteIsReportedAndNothingChanges) {
  const QByteArray before = FileBytes(file.name);
  editor->SelectBoundaryRow(1);
  {
    const TWriteLimit limit(16);
    ASSERT_TRUE(limit.active());
    editor->PointDelete(0);
    Type(editor.get(), "Edit1", QStringLiteral("Иное"));
    editor->Button2Click();
  }
  const QStringList seen = answers.Take();
  ASSERT_EQ(seen.size(), 3);
  EXPECT_TRUE(seen[1].contains(QStringLiteral("Не удалось записать")));
  EXPECT_TRUE(seen[2].contains(QStringLiteral("Не удалось записать")));
  EXPECT_EQ(file.lines, kFile);
  EXPECT_EQ(FileBytes(file.name), before);
  EXPECT_EQ(editor->block().boundary, (QStringList{"0,1|0,1", "0,2|0,1"}));
  EXPECT_EQ(file.changes, 0);
}

TEST(ConstellationEditorEmpty, TheMessagesOfNoSelection) {
  TCatalogueFixture file(QStringLiteral("Созвездия.txt"), {});
  TMessageAnswerer answers;
  std::unique_ptr<TConstellationEditor> editor(CreateConstellationEditor(file.lines, file.name, nullptr));
  editor->Button2Click();
  editor->Button3Click();
  editor->PointChange(0);
  editor->PointDelete(1);
  editor->PointAdd(0);
  EXPECT_EQ(answers.Take(), (QStringList{"Выберите созвездие!", "Выберите созвездие!", "Выберите строку!",
                                         "Выберите строку!", "Выберите созвездие!"}));
  EXPECT_TRUE(file.lines.isEmpty());
  EXPECT_TRUE(editor->statusText(0).isEmpty());
}

}  // namespace

// With the shipped catalogue and its last constellation chosen, every text
// of the editor is whole: the status panel reads "… / 2822" to its end.
TEST(ConstellationEditorLayout, TheLastConstellationOfTheShippedCatalogueShowsItsWholeStatus) {
  TStringList shipped;
  ASSERT_TRUE(LoadListFile(shipped, QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/Созвездия.txt")));
  TCatalogueFixture file{QStringLiteral("Созвездия.txt"), shipped};
  std::unique_ptr<TConstellationEditor> editor{CreateConstellationEditor(file.lines, file.name, [] {})};
  auto* list = editor->findChild<QListWidget*>(QStringLiteral("ListBox1"));
  ASSERT_NE(list, nullptr);
  editor->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
  list->setCurrentRow(list->count() - 1);
  QTest::qWait(20);
  EXPECT_TRUE(editor->statusText(0).endsWith(QStringLiteral(" / %1").arg(shipped.size())))
      << editor->statusText(0).toStdString();
  const QStringList lines = LayoutReportLines(CheckLayout(editor.get()));
  EXPECT_TRUE(lines.isEmpty()) << lines.join(u'\n').toStdString();
}
