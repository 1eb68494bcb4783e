#include "observer_settings/city_list_window.h"

#include <algorithm>

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "catalogs/city_list.h"
#include "common/text_numbers.h"
#include "dialogs/message_dialog.h"
#include "observer_settings/geo_pair_fields.h"
#include "layout_check/fit_to_text.h"

TCityListWindow::TCityListWindow(TStringList& lines, const QString& fileName, double longitude, double latitude,
                                 double zone, QWidget* parent)
    : QDialog(parent), m_file(lines, fileName) {
  setObjectName(QStringLiteral("CityListWindow"));
  setWindowTitle(QStringLiteral("Список городов"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  StringGrid1 = new QTableWidget(this);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setColumnCount(4);
  StringGrid1->setHorizontalHeaderLabels({QStringLiteral("Город (населенный пункт)"),
                                          QStringLiteral("Геогр. долгота"), QStringLiteral("Геогр. широта"),
                                          QStringLiteral("Час. пояс")});
  const int widths[4] = {165, 118, 108, 60};
  for (int c = 0; c < 4; ++c) StringGrid1->setColumnWidth(c, widths[c]);
  StringGrid1->horizontalHeader()->setStretchLastSection(true);
  StringGrid1->verticalHeader()->setVisible(false);
  StringGrid1->verticalHeader()->setDefaultSectionSize(18);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
  StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

  auto label = [this](const char* name, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  auto edit = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };
  auto button = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  Edit1 = edit("Edit1");
  MaskEdit1 = edit("MaskEdit1");
  MaskEdit2 = edit("MaskEdit2");
  Edit2 = edit("Edit2");
  Button1 = button("Button1", QStringLiteral("..."));
  Button1->setFixedWidth(32);
  Button2 = button("Button2", QStringLiteral("Добавить"));
  Button3 = button("Button3", QStringLiteral("Изменить"));
  Button4 = button("Button4", QStringLiteral("Удалить"));
  Button5 = button("Button5", QStringLiteral("Выбрать"));
  Button5->setDefault(true);

  auto* grid = new QGridLayout(this);
  grid->addWidget(StringGrid1, 0, 0, 1, 4);
  grid->addWidget(label("Label1", QStringLiteral("Город (населенный пункт):")), 1, 0);
  grid->addWidget(Edit1, 1, 1, 1, 2);
  grid->addWidget(Button2, 1, 3);
  grid->addWidget(label("Label2", QStringLiteral("Географическая долгота:")), 2, 0);
  grid->addWidget(MaskEdit1, 2, 1);
  grid->addWidget(Button1, 2, 2, Qt::AlignLeft);
  grid->addWidget(Button3, 2, 3);
  grid->addWidget(label("Label3", QStringLiteral("Географическая широта:")), 3, 0);
  grid->addWidget(MaskEdit2, 3, 1);
  grid->addWidget(Button4, 3, 3);
  grid->addWidget(label("Label4", QStringLiteral("Часовой пояс:")), 4, 0);
  grid->addWidget(Edit2, 4, 1);
  grid->addWidget(Button5, 4, 3);
  grid->setColumnStretch(1, 1);
  resize(515, 381);

  m_pair = std::make_unique<TGeoPairFields>(MaskEdit1, MaskEdit2);
  m_pair->Fill(longitude, latitude);
  Edit1->setText(CityNameAt(m_file.lines(), longitude, latitude));
  Edit2->setText(FloatToText(zone));

  ReportError = [this](const QString& text) { ShowError(windowTitle(), text); };
  Confirm = [](const QString& text) { return AskYesNo(QString(), text); };

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });

  // The file is put in order once it was read; an unreadable file is left
  // alone.
  m_file.SortAndWrite(false);
  ShowList();
  connect(StringGrid1, &QTableWidget::itemSelectionChanged, this, [this] { RowSelected(); });
  // Room for every text, now and whenever one changes.
  KeepFittedToText(this);
}

TCityListWindow::~TCityListWindow() = default;

void TCityListWindow::ShowList() {
  const QStringList& lines = m_file.lines();
  QSignalBlocker block(StringGrid1);
  StringGrid1->clearContents();
  StringGrid1->setRowCount(static_cast<int>(std::max<qsizetype>(1, lines.size())));
  for (int r = 0; r < lines.size(); ++r) {
    const TCity city = ReadCityLine(lines.at(r));
    const QString cells[4] = {city.name, TGeoPairFields::GridLongitudeText(city.longitude),
                              TGeoPairFields::GridLatitudeText(city.latitude), city.zoneText};
    for (int c = 0; c < 4; ++c) StringGrid1->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  StringGrid1->clearSelection();
}

qsizetype TCityListWindow::SelectedLine() const {
  const QList<QTableWidgetItem*> items = StringGrid1->selectedItems();
  if (items.isEmpty()) return -1;
  const int row = items.first()->row();
  return row < m_file.lines().size() ? row : -1;
}

void TCityListWindow::SelectLine(qsizetype index) {
  if (index < 0 || index >= m_file.lines().size()) {
    StringGrid1->clearSelection();
    return;
  }
  StringGrid1->selectRow(static_cast<int>(index));
}

void TCityListWindow::RowSelected() {
  const qsizetype k = SelectedLine();
  if (k < 0) {
    Edit1->clear();
    Edit2->clear();
    const QSignalBlocker a(MaskEdit1), b(MaskEdit2);
    MaskEdit1->clear();
    MaskEdit2->clear();
    return;
  }
  const TCity city = ReadCityLine(m_file.lines().at(k));
  Edit1->setText(city.name);
  m_pair->ShowTexts(city.longitudeText, city.latitudeText, true);
  Edit2->setText(city.zoneText);
}

bool TCityListWindow::Test(QString* line) {
  const QString problem = CityFieldProblem(Edit1->text(), Edit2->text(), m_file.lines().encoding);
  if (!problem.isEmpty()) {
    ReportError(problem);
    return false;
  }
  QString lon, lat;
  if (!m_pair->ReadTexts(&lon, &lat)) return false;
  *line = CityLine(Edit1->text(), lon, lat, Edit2->text());
  return true;
}

void TCityListWindow::Button1Click() { m_pair->EditExactly(); }

void TCityListWindow::Button2Click() {
  QString line, problem;
  if (!Test(&line)) return;
  if (!m_file.Add(line, &problem)) ReportError(problem);
  ShowList();
}

void TCityListWindow::Button3Click() {
  if (m_file.lines().isEmpty()) return;  // nothing to change or delete
  const qsizetype k = SelectedLine();
  if (k < 0) {
    ReportError(QStringLiteral("Выберите строку!"));
    return;
  }
  QString line, problem;
  if (!Test(&line)) return;
  if (!m_file.Replace(k, line, &problem)) ReportError(problem);
  ShowList();
}

void TCityListWindow::Button4Click() {
  if (m_file.lines().isEmpty()) return;  // nothing to change or delete
  const qsizetype k = SelectedLine();
  if (k < 0) {
    ReportError(QStringLiteral("Выберите строку!"));
    return;
  }
  if (!Confirm(QStringLiteral("Вы действительно хотите удалить данную запись?"))) return;
  QString problem;
  if (!m_file.Remove(k, &problem)) ReportError(problem);
  ShowList();
}

void TCityListWindow::Button5Click() {
  m_chosen = true;
  accept();
}

QString TCityListWindow::LongitudeText() const { return m_pair->LongitudeDisplay(); }
QString TCityListWindow::LatitudeText() const { return m_pair->LatitudeDisplay(); }
QString TCityListWindow::ZoneText() const { return Edit2->text(); }
