#include "catalog_editors/constellation_editor.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTableView>

#include <algorithm>

#include "catalog_editors/coordinate_pair_fields.h"
#include "catalog_editors/editor_controls.h"
#include "catalog_editors/line_grid_model.h"
#include "catalogs/catalogue_file.h"
#include "common/settings_store.h"
#include "common/text_numbers.h"
#include "dialogs/message_dialog.h"
#include "layout_check/fit_to_text.h"

namespace {

QString PointCell(const QString& line, int column) {
  const QString field = FieldOf(line, column + 1);
  if (column == 0) return TCoordinatePairFields::GridAlphaText(ReadReal(field));
  if (column == 1) return TCoordinatePairFields::GridDeltaText(ReadReal(field));
  return field;
}

void SelectGridRow(QTableView* grid, TLineGridModel* model, int k) {
  const QModelIndex index = model->index(std::clamp(k - 1, 0, model->rowCount() - 1), 0);
  const QSignalBlocker blocker(grid->selectionModel());
  grid->setCurrentIndex(index);
  grid->selectRow(index.row());
  grid->scrollTo(index);
}

}  // namespace

TConstellationEditor::TConstellationEditor(TStringList& lines, QString fileName, std::function<void()> changed,
                                           QWidget* parent)
    : QDialog(parent), m_lines(lines), m_fileName(std::move(fileName)), m_changed(std::move(changed)) {
  setObjectName(QStringLiteral("ConstellationEditor"));
  setWindowTitle(QStringLiteral("Созвездия"));
  setFixedSize(689, 449);

  // Three columns: the constellations, the boundary, the figure lines.
  // Coordinate captions stand above their fields, α over δ.
  constexpr int kList = 8, kBoundary = 240, kFigure = 454;

  ListBox1 = new QListWidget(this);
  ListBox1->setObjectName(QStringLiteral("ListBox1"));
  ListBox1->setGeometry(kList, 8, 224, 164);
  connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ConstellationSelected(); });
  AddLabel(this, "Label1", QStringLiteral("Полное наименование созвездия:"), kList, 176);
  Edit1 = AddEdit(this, "Edit1", kList, 192, 224);
  AddLabel(this, "Label2", QStringLiteral("Сокращенное наименование:"), kList, 218);
  Edit2 = AddEdit(this, "Edit2", kList, 234, 224);
  AddLabel(this, "Label3", QStringLiteral("Прямое восхождение:"), kList, 260);
  MaskEdit1 = AddEdit(this, "MaskEdit1", kList, 276, 110);
  AddLabel(this, "Label4", QStringLiteral("Склонение:"), kList, 302);
  MaskEdit2 = AddEdit(this, "MaskEdit2", kList, 318, 110);
  QPushButton* button12 = AddButton(this, "Button12", QStringLiteral("..."), kList + 116, 316, 25);
  QPushButton* button1 = AddButton(this, "Button1", QStringLiteral("Добавить"), kList, 352, 72);
  QPushButton* button2 = AddButton(this, "Button2", QStringLiteral("Изменить"), kList + 76, 352, 72);
  QPushButton* button3 = AddButton(this, "Button3", QStringLiteral("Удалить"), kList + 152, 352, 72);
  connect(button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(button12, &QPushButton::clicked, this, [this] { Button12Click(); });

  const QString captions[4] = {QStringLiteral("Добавить"), QStringLiteral("Вставить"), QStringLiteral("Изменить"),
                               QStringLiteral("Удалить")};
  auto pointButtons = [&](int section, int left, int top, std::initializer_list<const char*> names) {
    int i = 0;
    for (const char* name : names) {
      QPushButton* b = AddButton(this, name, captions[i], left + (i % 2) * 106, top + (i / 2) * 30, 100);
      connect(b, &QPushButton::clicked, this, [this, section, i] {
        if (i == 0) PointAdd(section);
        if (i == 1) PointInsert(section);
        if (i == 2) PointChange(section);
        if (i == 3) PointDelete(section);
      });
      ++i;
    }
  };

  // Boundary.
  AddLabel(this, "Label5", QStringLiteral("Граница:"), kBoundary, 8);
  m_boundaryModel = new TLineGridModel({QStringLiteral("Восхождение"), QStringLiteral("Склонение")}, PointCell, this);
  StringGrid1 = new QTableView(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setModel(m_boundaryModel);
  StringGrid1->setGeometry(kBoundary, 24, 206, 180);
  SetUpGrid(StringGrid1, {80, 80}, {u"00h00'00,00\"", u"+00°00'00,00\""});
  connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { BoundarySelected(); });
  AddLabel(this, "Label6", QStringLiteral("Прямое восхождение:"), kBoundary, 208);
  MaskEdit3 = AddEdit(this, "MaskEdit3", kBoundary, 224, 110);
  AddLabel(this, "Label7", QStringLiteral("Склонение:"), kBoundary, 250);
  MaskEdit4 = AddEdit(this, "MaskEdit4", kBoundary, 266, 110);
  QPushButton* button13 = AddButton(this, "Button13", QStringLiteral("..."), kBoundary + 116, 264, 25);
  connect(button13, &QPushButton::clicked, this, [this] { PointExact(0); });
  pointButtons(0, kBoundary, 300, {"Button4", "Button5", "Button6", "Button7"});

  // Figure lines.
  AddLabel(this, "Label8", QStringLiteral("Линии:"), kFigure, 8);
  m_figureModel = new TLineGridModel(
      {QStringLiteral("Восхождение"), QStringLiteral("Склонение"), QStringLiteral("Тип")}, PointCell, this);
  StringGrid2 = new QTableView(this);
  StringGrid2->setObjectName(QStringLiteral("StringGrid2"));
  StringGrid2->setModel(m_figureModel);
  StringGrid2->setGeometry(kFigure, 24, 229, 180);
  SetUpGrid(StringGrid2, {80, 80, 32}, {u"00h00'00,00\"", u"+00°00'00,00\""});
  connect(StringGrid2->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { FigureSelected(); });
  AddLabel(this, "Label9", QStringLiteral("Прямое восхождение:"), kFigure, 208);
  MaskEdit5 = AddEdit(this, "MaskEdit5", kFigure, 224, 110);
  AddLabel(this, "Label10", QStringLiteral("Склонение:"), kFigure, 250);
  MaskEdit6 = AddEdit(this, "MaskEdit6", kFigure, 266, 110);
  QPushButton* button14 = AddButton(this, "Button14", QStringLiteral("..."), kFigure + 116, 264, 25);
  connect(button14, &QPushButton::clicked, this, [this] { PointExact(1); });
  RadioGroup1 = new QGroupBox(QStringLiteral("Тип линии:"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(kFigure, 294, 212, 60);
  m_radio[0] = new QRadioButton(QStringLiteral("Н - начало линии"), RadioGroup1);
  m_radio[1] = new QRadioButton(QStringLiteral("К - конец линии"), RadioGroup1);
  for (int i = 0; i < 2; ++i) {
    m_radio[i]->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    m_radio[i]->setGeometry(8, 20 + i * 19, 160, 18);
  }
  m_radio[0]->setChecked(true);
  pointButtons(1, kFigure, 360, {"Button8", "Button9", "Button10", "Button11"});

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setSizeGripEnabled(false);
  StatusBar1->setGeometry(0, 449 - 20, 689, 20);
  const int widths[5] = {260, 100, 120, 80, 50};
  for (int i = 0; i < 5; ++i) {
    m_panels[i] = new QLabel(StatusBar1);
    m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    m_panels[i]->setFixedWidth(widths[i]);
    StatusBar1->addWidget(m_panels[i]);
  }

  m_label = new TCoordinatePairFields(MaskEdit1, MaskEdit2);
  m_boundaryPair = new TCoordinatePairFields(MaskEdit3, MaskEdit4);
  m_figurePair = new TCoordinatePairFields(MaskEdit5, MaskEdit6);
  // Room for every text, now and whenever one changes.
  KeepFittedToText(this);
}

TConstellationEditor::~TConstellationEditor() {
  delete m_label;
  delete m_boundaryPair;
  delete m_figurePair;
}

QString TConstellationEditor::statusText(int panel) const { return m_panels[panel]->text(); }

void TConstellationEditor::ListBox(int n) {
  m_headers = ConstellationHeaderIndices(m_lines);
  {
    const QSignalBlocker blocker(ListBox1);
    ListBox1->clear();
    for (qsizetype index : m_headers) ListBox1->addItem(ShownConstellationName(m_lines[index]));
    const int item = std::min(n, ListBox1->count() - 1);
    ListBox1->setCurrentRow(item);
  }
  ConstellationSelected();
}

void TConstellationEditor::Reopen() { ListBox(std::max(ListBox1->currentRow(), 0)); }

int TConstellationEditor::SelectedConstellation() const { return ListBox1->currentRow(); }

void TConstellationEditor::ConstellationSelected() {
  const int item = ListBox1->currentRow();
  const qsizetype header = item >= 0 && item < m_headers.size() ? m_headers[item] : -1;
  m_block = ReadConstellationBlockState(m_lines, header);
  if (header >= 0) {
    const QString fields = m_lines[header].mid(1);
    Edit1->setText(FieldOf(fields, 1));
    Edit2->setText(FieldOf(fields, 2));
    m_label->Fill(FieldOf(fields, 3), FieldOf(fields, 4));
    m_panels[0]->setText(QStringLiteral("Номера строк созвездия: %1-%2 / %3")
                             .arg(m_block.header + 1)
                             .arg(m_block.end + 1)
                             .arg(m_lines.size()));
    m_panels[1]->setText(QStringLiteral("линии с %1").arg(m_block.figureSection + 1));
    m_panels[2]->setText(QStringLiteral("границы с %1").arg(m_block.boundarySection + 1));
  } else {
    Edit1->clear();
    Edit2->clear();
    m_label->Clear();
    for (int i = 0; i < 3; ++i) m_panels[i]->clear();
  }
  const int boundaryRow = StringGrid1->currentIndex().isValid() ? StringGrid1->currentIndex().row() + 1 : 1;
  const int figureRow = StringGrid2->currentIndex().isValid() ? StringGrid2->currentIndex().row() + 1 : 1;
  {
    const QSignalBlocker b1(StringGrid1->selectionModel()), b2(StringGrid2->selectionModel());
    m_boundaryModel->SetLines(m_block.boundary);
    m_figureModel->SetLines(m_block.figure);
  }
  SelectBoundaryRow(boundaryRow);
  SelectFigureRow(figureRow);
}

void TConstellationEditor::SelectBoundaryRow(int k) {
  SelectGridRow(StringGrid1, m_boundaryModel, k);
  BoundarySelected();
}

void TConstellationEditor::SelectFigureRow(int k) {
  SelectGridRow(StringGrid2, m_figureModel, k);
  FigureSelected();
}

int TConstellationEditor::SelectedPointRow(int section) const {
  const QTableView* grid = section == 0 ? StringGrid1 : StringGrid2;
  const QStringList& list = section == 0 ? m_block.boundary : m_block.figure;
  const QModelIndex index = grid->currentIndex();
  if (!index.isValid() || index.row() >= list.size()) return -1;
  return index.row();
}

void TConstellationEditor::BoundarySelected() {
  const int row = SelectedPointRow(0);
  if (row < 0) {
    m_boundaryPair->Clear();
    m_panels[3]->clear();
    return;
  }
  const QString& line = m_block.boundary[row];
  m_boundaryPair->Fill(FieldOf(line, 1), FieldOf(line, 2));
  m_panels[3]->setText(QStringLiteral("%1 / %2").arg(row + 1).arg(m_block.boundary.size()));
}

void TConstellationEditor::FigureSelected() {
  const int row = SelectedPointRow(1);
  if (row < 0) {
    m_figurePair->Clear();
    m_radio[0]->setChecked(true);
    m_panels[4]->clear();
    return;
  }
  const QString& line = m_block.figure[row];
  m_figurePair->Fill(FieldOf(line, 1), FieldOf(line, 2));
  m_radio[FigureMarkStartsLine(FieldOf(line, 3)) ? 0 : 1]->setChecked(true);
  m_panels[4]->setText(QStringLiteral("%1 / %2").arg(row + 1).arg(m_block.figure.size()));
}

bool TConstellationEditor::Store(const TStringList& changed) {
  const QString fault = WriteCatalogue(changed, m_fileName);
  if (!fault.isEmpty()) {
    ShowError(QString(), fault);
    return false;
  }
  m_lines = changed;
  if (m_changed) m_changed();
  return true;
}

bool TConstellationEditor::Test1(qsizetype currentHeader, QString* line) {
  const QString name = Edit1->text();
  const QString abbreviation = Edit2->text();
  if (name.contains(u'|') || abbreviation.contains(u'|')) {
    ShowError(QString(), QStringLiteral("Знак \"|\" не может входить в наименование созвездия!"));
    return false;
  }
  for (const QString& text : {name, abbreviation}) {
    const QString c = CharacterTheFileCannotHold(text, m_lines.encoding);
    if (!c.isEmpty()) {
      ShowError(QString(), QStringLiteral("Знак \"%1\" не может входить в наименование созвездия: %2!")
                               .arg(c, CodePageReason(c)));
      return false;
    }
  }
  if (DuplicateConstellationHeader(m_lines, name, abbreviation, currentHeader) >= 0) {
    ShowError(QString(), QStringLiteral("Название \"%1\" уже есть в списке!").arg(name));
    return false;
  }
  QString alpha, delta;
  if (!m_label->Read(&alpha, &delta)) return false;
  *line = ConstellationHeaderLine(name, abbreviation, alpha, delta);
  return true;
}

bool TConstellationEditor::HeaderIsSound() {
  if (m_block.header < m_lines.size() && m_lines[m_block.header].startsWith(u'#')) return true;
  ShowError(QString(), QStringLiteral("Сбой программы!\r\n\r\nСозвездие неверно!\r\n\r\nТекущие переменные:\r\na = "
                                      "%1\r\nsl_szw.Count = %2\r\nsl_szw[a] = %3")
                           .arg(m_block.header)
                           .arg(m_lines.size())
                           .arg(ListLine(m_lines, m_block.header)));
  return false;
}

void TConstellationEditor::Button1Click() {
  QString line;
  if (!Test1(-1, &line)) return;
  TStringList changed = m_lines;
  changed.append(line);
  if (Store(changed)) ListBox(int(ConstellationHeaderIndices(m_lines).size()) - 1);
}

void TConstellationEditor::Button2Click() {
  if (m_block.header < 0) {
    ShowInfo(QString(), QStringLiteral("Выберите созвездие!"));
    return;
  }
  if (!HeaderIsSound()) return;
  QString line;
  if (!Test1(m_block.header, &line)) return;
  TStringList changed = m_lines;
  SetListLine(changed, m_block.header, line);
  if (Store(changed)) ListBox(ListBox1->currentRow());
}

void TConstellationEditor::Button3Click() {
  if (m_block.header < 0) {
    ShowInfo(QString(), QStringLiteral("Выберите созвездие!"));
    return;
  }
  if (!HeaderIsSound()) return;
  const QString shown = ShownConstellationName(m_lines[m_block.header]);
  if (!AskYesNo(QString(), QStringLiteral("Вы действительно хотите удалить созвездие \"%1\"?").arg(shown))) return;
  TStringList changed = m_lines;
  changed.remove(m_block.header, m_block.end - m_block.header + 1);
  if (Store(changed)) ListBox(ListBox1->currentRow());
}

void TConstellationEditor::Button12Click() { m_label->EditExactly(); }

QStringList& TConstellationEditor::WorkingList(int section) {
  return section == 0 ? m_block.boundary : m_block.figure;
}

bool TConstellationEditor::TestPoint(int section, QString* line) {
  QString alpha, delta;
  if (section == 0) {
    if (!m_boundaryPair->Read(&alpha, &delta)) return false;
    *line = BoundaryPointLine(alpha, delta);
  } else {
    if (!m_figurePair->Read(&alpha, &delta)) return false;
    *line = FigurePointLine(alpha, delta, m_radio[0]->isChecked());
  }
  return true;
}

void TConstellationEditor::ReSave() {
  const int item = ListBox1->currentRow();
  TStringList changed = m_lines;
  if (!ReSaveConstellationBlock(changed, m_block)) {
    ShowInfo(QString(), QStringLiteral("Выберите созвездие!"));
    // The working lists go back to what the file holds.
    m_block = ReadConstellationBlockState(m_lines, m_block.header);
    return;
  }
  Store(changed);
  // Refilled from the list either way: after a failed write the grids show
  // the file's points again.
  ListBox(item);
}

void TConstellationEditor::PointAdd(int section) {
  if (m_block.header < 0) {
    ShowInfo(QString(), QStringLiteral("Выберите созвездие!"));
    return;
  }
  QString line;
  if (!TestPoint(section, &line)) return;
  WorkingList(section).append(line);
  ReSave();
}

void TConstellationEditor::PointInsert(int section) {
  if (m_block.header < 0) {
    ShowInfo(QString(), QStringLiteral("Выберите созвездие!"));
    return;
  }
  QString line;
  if (!TestPoint(section, &line)) return;
  const QTableView* grid = section == 0 ? StringGrid1 : StringGrid2;
  const int row = grid->currentIndex().isValid() ? grid->currentIndex().row() : 0;
  InsertListLine(WorkingList(section), row, line);
  ReSave();
}

void TConstellationEditor::PointChange(int section) {
  const int row = SelectedPointRow(section);
  if (row < 0) {
    ShowError(QString(), QStringLiteral("Выберите строку!"));
    return;
  }
  QString line;
  if (!TestPoint(section, &line)) return;
  WorkingList(section)[row] = line;
  ReSave();
}

void TConstellationEditor::PointDelete(int section) {
  const int row = SelectedPointRow(section);
  if (row < 0) {
    ShowError(QString(), QStringLiteral("Выберите строку!"));
    return;
  }
  if (!AskYesNo(QString(), QStringLiteral("Вы действительно хотите удалить данную запись?"))) return;
  WorkingList(section).removeAt(row);
  ReSave();
}

void TConstellationEditor::PointExact(int section) {
  (section == 0 ? m_boundaryPair : m_figurePair)->EditExactly();
}

TConstellationEditor* CreateConstellationEditor(TStringList& lines, const QString& fileName,
                                                std::function<void()> changed, QWidget* parent) {
  auto* editor = new TConstellationEditor(lines, fileName, std::move(changed), parent);
  editor->ListBox(0);
  return editor;
}
