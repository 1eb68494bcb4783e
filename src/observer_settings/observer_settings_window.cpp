#include "observer_settings/observer_settings_window.h"

#include <QCheckBox>
#include <QDateTime>
#include <QTimeZone>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text_numbers.h"
#include "delta_t_window/delta_t_window.h"
#include "dialogs/message_dialog.h"
#include "observer_settings/city_list_window.h"
#include "observer_settings/geo_pair_fields.h"
#include "layout_check/fit_to_text.h"

namespace {

const char* const kColourCaptions[17] = {
    "Меркурий...", "Венера...", "Земля...",  "Марс...",          "Юпитер...",       "Сатурн...",
    "Уран...",     "Нептун...", "Плутон...", "Солнце...",        "Луна...",         "Звезды...",
    "Фон...",      "Сетка...",  "Границы созвездий", "Линии созвездий", "Наименование созв."};

// Windows colour integers keep red in the low byte.
QColor QColorOf(int colour) { return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF); }
int WindowsColourOf(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

QLabel* BoldLabel(const char* name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromLatin1(name));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

}  // namespace

TObserverSettingsWindow::TObserverSettingsWindow(const TObserverSettings& values, QWidget* parent)
    : QDialog(parent), m_values(values) {
  setObjectName(QStringLiteral("ObserverSettingsWindow"));
  setWindowTitle(QStringLiteral("Настройки программы"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  auto button = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  auto edit = [this](const char* name) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(name));
    return e;
  };
  auto label = [this](const char* name, const QString& text) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };

  // Colours.
  auto* colours = new QGridLayout;
  colours->setHorizontalSpacing(4);
  colours->setVerticalSpacing(3);
  colours->addWidget(BoldLabel("Label0", QStringLiteral("Цвета:"), this), 0, 0, 1, 6);
  for (int i = 0; i < 17; ++i) {
    const int number = i < 12 ? i + 1 : i + 3;  // Button1..12, Button15..19
    const QByteArray name = "Button" + QByteArray::number(number);
    ColourButtons[i] = button(name.constData(), QString::fromUtf8(kColourCaptions[i]));
    ColourButtons[i]->setMinimumWidth(i < 12 ? 82 : 128);
    Swatches[i] = new QLabel(this);
    Swatches[i]->setObjectName(QStringLiteral("Shape%1").arg(number));
    Swatches[i]->setFixedSize(25, 25);
    Swatches[i]->setFrameShape(QFrame::Box);
    Swatches[i]->setAutoFillBackground(true);
    m_colours[i] = *ObserverColour(m_values, i);
    ShowSwatch(i);
    const int col = i < 6 ? 0 : i < 12 ? 2 : 4;
    const int row = 1 + (i < 12 ? i % 6 : i - 12);
    colours->addWidget(ColourButtons[i], row, col);
    colours->addWidget(Swatches[i], row, col + 1);
    connect(ColourButtons[i], &QPushButton::clicked, this, [this, i] { ColourClick(i); });
  }
  colours->setColumnMinimumWidth(1, 25);
  colours->setColumnMinimumWidth(3, 25);

  CheckBox1 = new QCheckBox(QStringLiteral("Рисовать границы созвездий"), this);
  CheckBox2 = new QCheckBox(QStringLiteral("Рисовать линии созвездий"), this);
  CheckBox3 = new QCheckBox(QStringLiteral("Показывать наименования"), this);
  CheckBox4 = new QCheckBox(QStringLiteral("Использовать ОП"), this);
  CheckBox4->setToolTip(QStringLiteral(
      "Использовать оперативную память (ОП) - загрузить координаты звезд и созвездий в ОП для ускорения работы "
      "программы; в противном случае - чтение файлов замедляет работу программы"));
  QCheckBox* boxes[4] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4};
  for (int i = 0; i < 4; ++i) boxes[i]->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
  CheckBox1->setChecked(m_values.bGran);
  CheckBox2->setChecked(m_values.bLine);
  CheckBox3->setChecked(m_values.bName);
  CheckBox4->setChecked(m_values.MethodZw == 1);
  colours->addWidget(CheckBox1, 7, 0, 1, 4);
  colours->addWidget(CheckBox2, 8, 0, 1, 4);
  colours->addWidget(CheckBox3, 9, 0, 1, 4);
  colours->addWidget(CheckBox4, 10, 0, 1, 4);

  // The observer.
  MaskEdit1 = edit("MaskEdit1");
  MaskEdit2 = edit("MaskEdit2");
  Edit1 = edit("Edit1");
  Edit2 = edit("Edit2");
  Button21 = button("Button21", QStringLiteral("..."));
  Button21->setFixedWidth(32);
  Button22 = button("Button22", QStringLiteral("<- Авто"));
  Button22->setToolTip(
      QStringLiteral("Устанавливает часовой пояс по умолчанию (в соответствии с настройками компьютера)"));
  Button13 = button("Button13", QStringLiteral("Список городов..."));
  Button91 = button("Button91", QStringLiteral("Поправка времени..."));
  Button92 = button("Button92", QStringLiteral("Основные настройки..."));
  Button101 = button("Button101", QStringLiteral("OK"));
  Button101->setDefault(true);
  Button101->setAutoDefault(true);
  Button102 = button("Button102", QStringLiteral("Отмена"));

  auto* place = new QGridLayout;
  place->setVerticalSpacing(4);
  place->addWidget(BoldLabel("Label20", QStringLiteral("Ваши координаты:"), this), 0, 0, 1, 3);
  place->addWidget(label("Label21", QStringLiteral("Географическая долгота:")), 1, 0);
  place->addWidget(MaskEdit1, 1, 1);
  place->addWidget(label("Label22", QStringLiteral("Географическая широта:")), 2, 0);
  place->addWidget(MaskEdit2, 2, 1);
  place->addWidget(Button21, 1, 2, 2, 1);
  place->addWidget(label("Label23", QStringLiteral("Часовой пояс:")), 3, 0);
  place->addWidget(Edit1, 3, 1);
  place->addWidget(Button22, 3, 2);
  place->addWidget(Button13, 4, 1, 1, 2);
  place->addWidget(label("Label24", QStringLiteral("Шаг (часов):")), 5, 0);
  place->addWidget(Edit2, 5, 1);
  QLabel* keys = label("Label25", QStringLiteral("Клавиши:\n\"+\" или \">\" - увеличить дату и время\n"
                                                  "\"-\" или \"<\" - уменьшить дату и время"));
  keys->setStyleSheet(QStringLiteral("color: purple;"));
  place->addWidget(keys, 6, 0, 1, 3);
  place->setColumnStretch(1, 1);

  auto* more = new QHBoxLayout;
  more->addWidget(Button91);
  more->addWidget(Button92);
  auto* close = new QHBoxLayout;
  close->addStretch(1);
  close->addWidget(Button101);
  close->addWidget(Button102);

  auto* right = new QVBoxLayout;
  right->addLayout(place);
  right->addStretch(1);
  right->addLayout(more);
  right->addLayout(close);

  auto* top = new QHBoxLayout(this);
  top->addLayout(colours);
  top->addSpacing(12);
  top->addLayout(right, 1);

  m_pair = std::make_unique<TGeoPairFields>(MaskEdit1, MaskEdit2);
  m_pair->Fill(m_values.GeoDolg, m_values.GeoSch);
  Edit1->setText(FloatToText(m_values.UTC));
  Edit2->setText(FloatToText(m_values.StepTim));

  ChooseColour = [this](const QColor& c) { return QColorDialog::getColor(c, this); };
  SystemZone = [] { return 0.0; };

  connect(Button21, &QPushButton::clicked, this, [this] { Button21Click(); });
  connect(Button22, &QPushButton::clicked, this, [this] { Button22Click(); });
  connect(Button13, &QPushButton::clicked, this, [this] { Button13Click(); });
  connect(Button91, &QPushButton::clicked, this, [this] { Button91Click(); });
  connect(Button92, &QPushButton::clicked, this, [this] { Button92Click(); });
  connect(Button101, &QPushButton::clicked, this, [this] { Button101Click(); });
  connect(Button102, &QPushButton::clicked, this, &QDialog::reject);
  resize(sizeHint().expandedTo(QSize(586, 340)));
  // Room for every text, now and whenever one changes.
  KeepFittedToText(this);
}

TObserverSettingsWindow::~TObserverSettingsWindow() = default;

void TObserverSettingsWindow::ShowSwatch(int index) {
  QPalette pal = Swatches[index]->palette();
  pal.setColor(QPalette::Window, QColorOf(m_colours[index]));
  Swatches[index]->setPalette(pal);
}

void TObserverSettingsWindow::ColourClick(int index) {
  const QColor chosen = ChooseColour(QColorOf(m_colours[index]));
  if (!chosen.isValid()) return;
  m_colours[index] = WindowsColourOf(chosen);
  ShowSwatch(index);
}

void TObserverSettingsWindow::Button21Click() { m_pair->EditExactly(); }

void TObserverSettingsWindow::Button22Click() { Edit1->setText(FloatToText(SystemZone())); }

void TObserverSettingsWindow::Button13Click() {
  if (!OpenCityList) return;
  // The list is opened on the place and zone the window holds now.
  double lon = m_values.GeoDolg, lat = m_values.GeoSch;
  QString lonText, latText, zoneText;
  if (OpenCityList(lon, lat, ReadReal(Edit1->text()), lonText, latText, zoneText)) {
    m_pair->SetDisplayTexts(lonText, latText);
    Edit1->setText(zoneText);
  }
}

void TObserverSettingsWindow::Button91Click() {
  if (OpenDeltaT) OpenDeltaT();
}

void TObserverSettingsWindow::Button92Click() {
  if (OpenMainSettings) OpenMainSettings();
}

bool TObserverSettingsWindow::Button101Click() {
  TObserverSettings next = m_values;
  m_placeChanged = !m_pair->unchanged();
  if (m_placeChanged && !m_pair->Read(&next.GeoDolg, &next.GeoSch)) return false;
  for (int i = 0; i < 17; ++i) *ObserverColour(next, i) = m_colours[i];
  next.bGran = CheckBox1->isChecked();
  next.bLine = CheckBox2->isChecked();
  next.bName = CheckBox3->isChecked();
  next.MethodZw = CheckBox4->isChecked() ? 1 : 0;
  next.UTC = ZoneFromText(Edit1->text());
  next.StepTim = StepFromText(Edit2->text());
  m_values = next;
  if (Store) Store(m_values, m_placeChanged);
  accept();
  return true;
}

bool ShowObserverSettings(TObserverSettings& values, const TObserverSettingsLinks& links, QWidget* parent) {
  TObserverSettingsWindow window(values, parent);
  window.SystemZone = [] {
    return QDateTime::currentDateTime().timeZone().standardTimeOffset(QDateTime::currentDateTime()) / 3600.0;
  };
  window.OpenCityList = [&links, &window](double lon, double lat, double zone, QString& lonText, QString& latText,
                                          QString& zoneText) {
    if (links.cityLines == nullptr) return false;
    TCityListWindow cities(*links.cityLines, links.cityFile, lon, lat, zone, &window);
    cities.exec();
    lonText = cities.LongitudeText();
    latText = cities.LatitudeText();
    zoneText = cities.ZoneText();
    return cities.Chosen();
  };
  window.OpenDeltaT = [&links, &window] {
    if (links.deltaTLines == nullptr) return;
    ShowDeltaTWindow(*links.deltaTLines, links.deltaTFile, links.polinom ? *links.polinom : 2, links.degreeChanged, links.deltaTReloaded,
                     &window);
  };
  window.OpenMainSettings = links.mainSettings;
  window.Store = [&links, &window](const TObserverSettings& s, bool placeChanged) {
    if (links.settingsList == nullptr) return;
    if (!WriteObserverSettings(*links.settingsList, links.settingsFile, s, placeChanged))
      ShowError(window.windowTitle(), QStringLiteral("Не удалось записать файл настроек \"%1\"!").arg(links.settingsFile));
  };
  if (window.exec() != QDialog::Accepted) return false;
  values = window.Values();
  return true;
}
