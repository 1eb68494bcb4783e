#include "catalog_editors/star_list_editor.h"

#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

#include <algorithm>

#include "catalog_editors/coordinate_pair_fields.h"
#include "catalog_editors/editor_controls.h"
#include "catalog_editors/line_grid_model.h"
#include "catalogs/catalogue_file.h"
#include "catalogs/greek_letters.h"
#include "common/settings_store.h"
#include "common/text_numbers.h"
#include "dialogs/message_dialog.h"
#include "layout_check/fit_to_text.h"

namespace {

QString StarCell(const QString& line, int column) {
  const QString field = FieldOf(line, column + 1);
  if (column == 0) return TCoordinatePairFields::GridAlphaText(ReadReal(field));
  if (column == 1) return TCoordinatePairFields::GridDeltaText(ReadReal(field));
  return field;
}

}  // namespace

TStarListEditor::TStarListEditor(TStringList& starLines, QString fileName, const QStringList& constellationLines,
                                 std::function<void()> changed, QWidget* parent)
    : QDialog(parent),
      m_lines(starLines),
      m_fileName(std::move(fileName)),
      m_constellationLines(constellationLines),
      m_changed(std::move(changed)) {
  setObjectName(QStringLiteral("StarListEditor"));
  setWindowTitle(QStringLiteral("Список звезд"));
  setFixedSize(816, 477);

  StringGrid1 = new QTableView(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  m_model = new TLineGridModel(
      {QStringLiteral("Восхождение"), QStringLiteral("Склонение"), QStringLiteral("Блеск"), QStringLiteral("Номер"),
       QStringLiteral("Буква"), QStringLiteral("Созвездие"), QStringLiteral("Название 1"),
       QStringLiteral("Название 2")},
      StarCell, this);
  StringGrid1->setModel(m_model);
  StringGrid1->setGeometry(8, 8, 800, 270);
  SetUpGrid(StringGrid1, {80, 80, 50, 60, 42, 94, 160, 160}, {u"00h00'00,00\"", u"+00°00'00,00\""});
  StringGrid1->horizontalHeader()->setStretchLastSection(true);  // "Название 2" takes the rest
  connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { RowSelected(); });

  // Captions above their fields, each pair as wide as the wider of the two.
  int left = 8;
  auto place = [this, &left](const char* labelName, const QString& caption, int fieldWidth, int top) {
    AddLabel(this, labelName, caption, left, top);
    const int at = left;
    left += std::max(CaptionWidth(this, caption), fieldWidth) + 10;
    return at;
  };
  MaskEdit1 = AddEdit(this, "MaskEdit1", place("Label1", QStringLiteral("Прямое восхождение:"), 110, 288), 304, 110);
  MaskEdit2 = AddEdit(this, "MaskEdit2", place("Label2", QStringLiteral("Склонение:"), 110, 288), 304, 110);
  Button4 = AddButton(this, "Button4", QStringLiteral("..."), left - 6, 302, 25);
  left += 30;
  Edit1 = AddEdit(this, "Edit1", place("Label3", QStringLiteral("Звездная величина (блеск):"), 120, 288), 304, 120);
  Edit2 = AddEdit(this, "Edit2", place("Label4", QStringLiteral("Номер:"), 120, 288), 304, 120);

  AddLabel(this, "Label7", QStringLiteral("Буква:"), 8, 336);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->setMaxVisibleItems(30);
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  for (const TGreekLetter& letter : kGreekLetters) ComboBox1->addItem(QString::fromUtf16(letter.name));
  ComboBox1->setGeometry(8, 352, 140, 22);
  AddLabel(this, "Label8", QStringLiteral("Созвездие:"), 158, 336);
  ComboBox2 = new QComboBox(this);
  ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
  ComboBox2->setEditable(true);
  ComboBox2->setMaxVisibleItems(40);
  ComboBox2->setInsertPolicy(QComboBox::NoInsert);
  ComboBox2->setGeometry(158, 352, 306, 22);

  AddLabel(this, "Label5", QStringLiteral("Название 1:"), 8, 384);
  Edit3 = AddEdit(this, "Edit3", 8, 400, 392);
  AddLabel(this, "Label6", QStringLiteral("Название 2:"), 408, 384);
  Edit4 = AddEdit(this, "Edit4", 408, 400, 400);

  Button1 = AddButton(this, "Button1", QStringLiteral("Добавить"), 8, 428, 90);
  Button2 = AddButton(this, "Button2", QStringLiteral("Изменить"), 106, 428, 90);
  Button3 = AddButton(this, "Button3", QStringLiteral("Удалить"), 204, 428, 90);
  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setGeometry(0, 477 - 20, 816, 20);
  m_statusPanel = new QLabel(StatusBar1);
  m_statusPanel->setObjectName(QStringLiteral("StatusPanel0"));
  StatusBar1->addWidget(m_statusPanel, 1);

  m_coordinates = new TCoordinatePairFields(MaskEdit1, MaskEdit2);
  // Room for every text, now and whenever one changes.
  KeepFittedToText(this);
}

TStarListEditor::~TStarListEditor() { delete m_coordinates; }

void TStarListEditor::Reopen() {
  m_choices = ConstellationChoices(m_constellationLines);
  ComboBox2->clear();
  for (const TConstellationChoice& choice : m_choices) ComboBox2->addItem(ConstellationChoiceText(choice));
  StringGrid();
}

void TStarListEditor::StringGrid() {
  const int row = StringGrid1->currentIndex().isValid() ? StringGrid1->currentIndex().row() : 0;
  {
    const QSignalBlocker blocker(StringGrid1->selectionModel());
    m_model->SetLines(m_lines);
  }
  SelectRow(std::min(row, m_model->rowCount() - 1) + 1);
}

void TStarListEditor::SelectRow(int k) {
  const QModelIndex index = m_model->index(k - 1, 0);
  {
    const QSignalBlocker blocker(StringGrid1->selectionModel());
    StringGrid1->setCurrentIndex(index);
    StringGrid1->selectRow(k - 1);
  }
  StringGrid1->scrollTo(index);
  RowSelected();
}

qsizetype TStarListEditor::SelectedLine() const {
  const QModelIndex index = StringGrid1->currentIndex();
  if (!index.isValid() || index.row() >= m_lines.size()) return -1;
  return index.row();
}

void TStarListEditor::RowSelected() {
  const qsizetype line = SelectedLine();
  if (line < 0) {
    m_coordinates->Clear();
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit4}) e->clear();
    ComboBox1->setEditText(QString());
    ComboBox2->setEditText(QString());
    m_statusPanel->clear();
    return;
  }
  const TStarFields f = StarFieldsOfLine(m_lines[line]);
  m_coordinates->Fill(f.alpha, f.delta);
  Edit1->setText(f.magnitude);
  Edit2->setText(f.number);
  ComboBox1->setEditText(ShownStarLetter(f.letter));
  ComboBox2->setEditText(ShownStarConstellation(f.constellation, m_choices));
  Edit3->setText(f.name1);
  Edit4->setText(f.name2);
  m_statusPanel->setText(QStringLiteral("Номер строки: %1 / %2").arg(line + 1).arg(m_lines.size()));
}

bool TStarListEditor::Test(QString* line) {
  TStarFields f;
  f.magnitude = Edit1->text();
  f.number = Edit2->text();
  f.letter = StoredStarLetter(ComboBox1->currentText());
  f.constellation = StoredStarConstellation(ComboBox2->currentText());
  f.name1 = Edit3->text();
  f.name2 = Edit4->text();
  const QString fault = StarFieldsFault(f, m_lines.encoding);
  if (!fault.isEmpty()) {
    ShowError(QString(), fault);
    return false;
  }
  if (!m_coordinates->Read(&f.alpha, &f.delta)) return false;
  *line = StarLineOf(f);
  return true;
}

bool TStarListEditor::Store(const TStringList& changed) {
  const QString fault = WriteCatalogue(changed, m_fileName);
  if (!fault.isEmpty()) {
    ShowError(QString(), fault);
    return false;
  }
  m_lines = changed;
  if (m_changed) m_changed();
  return true;
}

void TStarListEditor::Button1Click() {
  QString line;
  if (!Test(&line)) return;
  TStringList changed = m_lines;
  changed.append(line);
  if (!Store(changed)) return;
  m_model->SetLines(m_lines);
  SelectRow(int(m_lines.size()));
}

void TStarListEditor::Button2Click() {
  const qsizetype selected = SelectedLine();
  if (selected < 0) {
    ShowError(QString(), QStringLiteral("Выберите строку!"));
    return;
  }
  QString line;
  if (!Test(&line)) return;
  TStringList changed = m_lines;
  SetListLine(changed, selected, line);
  if (Store(changed)) StringGrid();
}

void TStarListEditor::Button3Click() {
  const qsizetype selected = SelectedLine();
  if (selected < 0) {
    ShowError(QString(), QStringLiteral("Выберите строку!"));
    return;
  }
  if (!AskYesNo(QString(), QStringLiteral("Вы действительно хотите удалить данную запись?"))) return;
  TStringList changed = m_lines;
  DeleteListLine(changed, selected);
  if (Store(changed)) StringGrid();
}

void TStarListEditor::Button4Click() { m_coordinates->EditExactly(); }

TStarListEditor* CreateStarListEditor(TStringList& starLines, const QString& fileName,
                                      const QStringList& constellationLines, std::function<void()> changed,
                                      QWidget* parent) {
  auto* editor = new TStarListEditor(starLines, fileName, constellationLines, std::move(changed), parent);
  editor->Reopen();
  editor->SelectRow(1);
  return editor;
}
