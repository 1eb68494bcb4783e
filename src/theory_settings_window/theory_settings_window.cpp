/*
 * Lets the user choose the planet and Moon theories, the corrections and the equinox, and manage
 * the coefficient files of a file-based theory. One theory is loaded at a time: slLoad fills
 * Theory, FileList, SettingsList and the folder, mode and server controls, and the radio group
 * clicked last decides which theory that is. Label3Caption maintains the file counts that the
 * download and OK handlers depend on, so it must run after the folder or the files change.
 * Form11Show fills the window from a TAstroTr, runs it, and on acceptance copies the choices back
 * and stores them if asked.
 */
#include "theory_settings_window/theory_settings_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "common/program_files.h"
#include "common/settings_store.h"
#include "common/text_numbers.h"
#include "dialogs/choose_path.h"
#include "dialogs/date_picker.h"
#include "dialogs/form_n.h"
#include "dialogs/html_page.h"
#include "dialogs/message_dialog.h"
#include "theories/service/theory_slots.h"
#include "layout_check/fit_to_text.h"

namespace {

const char16_t kServerMissing[] = u"Введите в поле ввода \"Интернет-сервер\"!";
const char16_t kFolderMissing[] = u"Введите в поле ввода \"Файлы\"!";
const char16_t kServerBadUrl[] =
    u"Интернет-сервер \"%1\": неверный адрес!\r\n\r\nАдрес должен начинаться с \"http://\" или \"https://\".";
const char16_t kNotAllFiles[] = u"Не все файлы скачаны! Программа будет работать некорректно!";
// Limits the length of the failure message: with 20 failed files, 15 are listed and the rest
// appear as "и ещё 5".
constexpr int kListedFailures = 15;

QRadioButton* AddItem(QGroupBox* group, const QString& name, const QString& text, int left, int top, int width) {
  auto* b = new QRadioButton(text, group);
  b->setObjectName(name);
  // A long item is drawn a little narrower rather than cut off.
  const int room = width - 30;
  const int needed = b->fontMetrics().horizontalAdvance(text);
  if (needed > room) {
    QFont narrow = b->font();
    // The stretch is a percentage, rounded down so the text still fits. A text of 240 pixels in an
    // item 236 wide has room for 206 and gets 85; anything below 75 is raised to 75, so a very
    // long text can still exceed the room.
    narrow.setStretch(std::max(75, room * 100 / needed));
    b->setFont(narrow);
  }
  b->setGeometry(left, top, width, 19);
  return b;
}

QPushButton* AddButton(QWidget* parent, const QString& name, const QString& text, const QRect& r) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  b->setGeometry(r);
  return b;
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& r) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  l->setGeometry(r);
  return l;
}

// Loader slots are looked up by the lower-case theory name, such as "vsop87". The result can be
// null, so callers test it before use.
TTheoryLoaderSlot* LoaderOf(TFileTheory theory) {
  return LoaderSlotByName(FileTheoryName(theory).toLower().toStdString());
}

// Rounds to the nearest unit of 1024 bytes: 1535 gives 1 and 1536 gives 2.
QString KiB(qint64 bytes) { return QString::number((bytes + 512) / 1024); }

}  // namespace

TForm11::TForm11(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form11"));
  setWindowTitle(QStringLiteral("Основные настройки"));
  setFixedSize(655, 246);
  // The layout is in fixed pixels, drawn for an 8-point font.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);
  // Both paths are needed before the first slLoad, which builds the settings file name and the
  // default servers from them.
  ProgramFolderPath = ProgramFolder();
  OwnServerFolder = OwnDataServerFolder();

  RadioGroup1 = new QGroupBox(QStringLiteral("Теория планет:"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(6, 4, 240, 104);
  const QString planetItems[] = {QStringLiteral("Монтенбрук, Пфлегер. Астрономия на ПК"),
                                 QStringLiteral("VSOP87 + Pluto95"), QStringLiteral("VSOP2010"),
                                 QStringLiteral("VSOP2013")};
  for (int i = 0; i < 4; ++i) {
    RadioGroup1Items[i] = AddItem(RadioGroup1, QStringLiteral("RadioGroup1Item%1").arg(i), planetItems[i], 4,
                                  20 + i * 20, 236);
    // The clicked signal comes from user action and not from setChecked, so code that checks an
    // item must call the matching handler itself, as SetOptions does.
    connect(RadioGroup1Items[i], &QRadioButton::clicked, this, [this] { RadioGroup1Click(); });
  }
  RadioGroup2 = new QGroupBox(QStringLiteral("Теория Луны"), this);
  RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
  RadioGroup2->setGeometry(6, 112, 240, 62);
  RadioGroup2Items[0] = AddItem(RadioGroup2, QStringLiteral("RadioGroup2Item0"), planetItems[0], 4, 18, 236);
  RadioGroup2Items[1] = AddItem(RadioGroup2, QStringLiteral("RadioGroup2Item1"), QStringLiteral("ELP82B"), 4, 38, 236);
  for (QRadioButton* b : RadioGroup2Items) connect(b, &QRadioButton::clicked, this, [this] { RadioGroup2Click(); });

  Label1 = AddLabel(this, QStringLiteral("Label1"), QStringLiteral("Интернет-сервер:"), QRect(250, 4, 200, 16));
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  ComboBox1->setMaxVisibleItems(20);
  // Pressing Enter does not add the typed text to the list. Button1Click adds a server itself, and
  // Button7Click saves the list items rather than the text in the edit field.
  ComboBox1->setInsertPolicy(QComboBox::NoInsert);
  ComboBox1->setGeometry(250, 20, 318, 23);
  Button1 = AddButton(this, QStringLiteral("Button1"), QStringLiteral("Скачать"), QRect(574, 19, 75, 25));

  Label2 = AddLabel(this, QStringLiteral("Label2"), QStringLiteral("Файлы:"), QRect(250, 46, 200, 16));
  Edit1 = new QLineEdit(this);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(250, 62, 238, 23);
  Button2 = AddButton(this, QStringLiteral("Button2"), QStringLiteral("Обзор..."), QRect(493, 61, 75, 25));
  Button3 = AddButton(this, QStringLiteral("Button3"), QStringLiteral("Справка..."), QRect(574, 61, 75, 25));

  Label3 = AddLabel(this, QStringLiteral("Label3"), QString(), QRect(250, 88, 318, 16));
  QPalette red = Label3->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label3->setPalette(red);

  Label4 = AddLabel(this, QStringLiteral("Label4"), QStringLiteral("Медленно:\n- экономить память,\n- чтение файлов"),
                    QRect(250, 106, 120, 46));
  TrackBar1 = new QSlider(Qt::Horizontal, this);
  TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
  TrackBar1->setRange(0, 1);
  TrackBar1->setPageStep(1);
  TrackBar1->setTickPosition(QSlider::TicksBelow);
  TrackBar1->setGeometry(370, 112, 48, 28);
  Label5 = AddLabel(this, QStringLiteral("Label5"), QStringLiteral("Быстро:\n- использовать память"),
                    QRect(422, 106, 156, 32));

  BitBtn1 = new QToolButton(this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setText(QStringLiteral("Очистить\nпамять"));
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
  BitBtn1->setIconSize(QSize(24, 24));
  BitBtn1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  BitBtn1->setToolTip(QStringLiteral("Очистить память"));
  BitBtn1->setGeometry(579, 90, 65, 73);

  // The three progress controls occupy the area of the mode slider and its labels; SetDownloading
  // shows one set and hides the other.
  ProgressLabel = AddLabel(this, QStringLiteral("ProgressLabel"), QString(), QRect(250, 106, 318, 16));
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setGeometry(250, 126, 238, 20);
  CancelButton = AddButton(this, QStringLiteral("CancelButton"), QStringLiteral("Прервать"), QRect(493, 123, 75, 25));
  ProgressLabel->hide();
  ProgressBar1->hide();
  CancelButton->hide();

  CheckBox1 = new QCheckBox(QStringLiteral("Учитывать световую задержку"), this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setGeometry(12, 178, 229, 19);
  CheckBox1->setChecked(true);
  CheckBox2 = new QCheckBox(QStringLiteral("Учитывать нутацию"), this);
  CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
  CheckBox2->setGeometry(12, 200, 229, 19);
  CheckBox2->setChecked(true);
  CheckBox3 = new QCheckBox(QStringLiteral("Учитывать параллакс"), this);
  CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
  CheckBox3->setGeometry(12, 222, 229, 19);

  RadioGroup3 = new QGroupBox(QStringLiteral("Эпоха (равноденствие):"), this);
  RadioGroup3->setObjectName(QStringLiteral("RadioGroup3"));
  RadioGroup3->setGeometry(250, 156, 318, 48);
  RadioGroup3Items[0] = AddItem(RadioGroup3, QStringLiteral("RadioGroup3Item0"), QStringLiteral("Текущая"), 8, 20, 140);
  RadioGroup3Items[1] = AddItem(RadioGroup3, QStringLiteral("RadioGroup3Item1"), QStringLiteral("Ввод:"), 160, 20, 60);
  for (QRadioButton* b : RadioGroup3Items) connect(b, &QRadioButton::clicked, this, [this] { RadioGroup3Click(); });
  Edit2 = new QLineEdit(QStringLiteral("2000"), RadioGroup3);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Edit2->setGeometry(222, 18, 60, 23);
  Button4 = AddButton(RadioGroup3, QStringLiteral("Button4"), QStringLiteral("..."), QRect(285, 18, 25, 23));

  Button5 = AddButton(this, QStringLiteral("Button5"), QStringLiteral("OK"), QRect(412, 214, 75, 25));
  Button5->setDefault(true);
  Button6 = AddButton(this, QStringLiteral("Button6"), QStringLiteral("Отмена"), QRect(493, 214, 75, 25));
  Button7 = AddButton(this, QStringLiteral("Button7"), QStringLiteral("Сохранить"), QRect(574, 214, 75, 25));
  // Stays off until something differs from the loaded settings; the changed handler below turns it
  // on.
  Button7->setEnabled(false);

  connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
  connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
  connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
  connect(Button6, &QPushButton::clicked, this, [this] { reject(); });
  connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
  connect(BitBtn1, &QToolButton::clicked, this, [this] { BitBtn1Click(); });
  // Sets a flag and nothing more. The running download reads it through Options.Cancelled and then
  // ends by itself, so the cleanup stays in Button1Click.
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelRequested = true; });
  // Filling the controls from a file also fires their change signals. The m_loading test keeps
  // that from counting as an edit, and the Downloading test keeps the save button off during a
  // transfer.
  const auto changed = [this] {
    if (!m_loading && !Downloading) Button7->setEnabled(true);
  };
  connect(ComboBox1, &QComboBox::editTextChanged, this, changed);
  connect(TrackBar1, &QSlider::valueChanged, this, changed);
  connect(Edit1, &QLineEdit::textChanged, this, [this, changed] {
    changed();
    // The missing files are counted again at each change of the folder text. While slLoad fills
    // the field this is skipped, because slLoad does the count itself once at the end.
    if (!m_loading) Label3Caption();
  });

  RadioGroup1Items[0]->setChecked(true);
  RadioGroup2Items[0]->setChecked(true);
  RadioGroup3Items[0]->setChecked(true);
  RadioGroup3Click();
  // Starts without a file-based theory. This has to come after the controls are created, since
  // slLoad writes to them at once.
  slLoad(std::nullopt);
  // Room for every text, now and whenever one changes.
  KeepFittedToText(this);
}

// The item number doubles as the TTheoryPlanet value in Options and as the index of the table in
// RadioGroup1Click, so the order of the items must not change alone.
int TForm11::PlanetItem() const {
  for (int i = 0; i < 4; ++i)
    if (RadioGroup1Items[i]->isChecked()) return i;
  return 0;
}

void TForm11::SetOptions(const TAstroTr& at) {
  // A planet theory beyond the last radio item is shown as VSOP87, which also keeps the array
  // index in range.
  const int planet = at.TheoryPlanet <= tpVSOP2013 ? at.TheoryPlanet : tpVSOP87;
  RadioGroup1Items[planet]->setChecked(true);
  RadioGroup2Items[at.TheoryMoon == tmELP82B ? 1 : 0]->setChecked(true);
  if (at.Equinox == "Now") {
    RadioGroup3Items[0]->setChecked(true);
  } else {
    RadioGroup3Items[1]->setChecked(true);
    Edit2->setText(QString::fromStdString(at.Equinox));
  }
  RadioGroup3Click();
  // The order matters: both handlers call slLoad, and the later call wins. The planet theory is
  // therefore the one shown at opening, and with the built-in planet series the file controls are
  // off even if ELP82B is the Moon theory.
  RadioGroup2Click();
  RadioGroup1Click();
  CheckBox1->setChecked(at.Light);
  CheckBox2->setChecked(at.Nut);
  CheckBox3->setChecked(at.Parallax);
}

TAstroTr TForm11::Options() const {
  TAstroTr at;
  at.TheoryPlanet = static_cast<TTheoryPlanet>(PlanetItem());
  at.TheoryMoon = RadioGroup2Items[1]->isChecked() ? tmELP82B : tmMP;
  // The equinox is either the word "Now" or the typed year, passed on as text without a check;
  // SetOptions reads the same two forms.
  at.Equinox = RadioGroup3Items[1]->isChecked() ? Edit2->text().toStdString() : std::string("Now");
  at.Light = CheckBox1->isChecked();
  at.Nut = CheckBox2->isChecked();
  at.Parallax = CheckBox3->isChecked();
  return at;
}

// The first item has no theory value because its series are built into the program and need no
// files.
void TForm11::RadioGroup1Click() {
  static const std::optional<TFileTheory> kTheories[] = {std::nullopt, TFileTheory::Vsop87, TFileTheory::Vsop2010,
                                                         TFileTheory::Vsop2013};
  slLoad(kTheories[PlanetItem()]);
}

void TForm11::RadioGroup2Click() {
  slLoad(RadioGroup2Items[1]->isChecked() ? std::optional<TFileTheory>(TFileTheory::Elp82b) : std::nullopt);
}

void TForm11::RadioGroup3Click() {
  const bool typed = RadioGroup3Items[1]->isChecked();
  Edit2->setEnabled(typed);
  Button4->setEnabled(typed);
}

// Switches the right-hand side of the window to a theory, or clears it for nullopt. The settings
// are read from disk each time, so unsaved edits to the previous theory's folder, mode or servers
// are dropped.
void TForm11::slLoad(std::optional<TFileTheory> theory) {
  Theory = theory;
  FileList.clear();
  if (theory) {
    SettingsFileName = TheorySettingsFile(*theory, ProgramFolderPath);
    SettingsList = LoadTheorySettings(*theory, SettingsFileName, TheoryDefaultSettings(*theory, OwnServerFolder));
    // Has to be set before Label3Caption runs below, as the counts are taken from this list.
    FileList = TheoryFileNames(*theory);
  } else {
    SettingsFileName.clear();
    SettingsList.clear();
  }
  m_loading = true;
  Edit1->setText(ListLine(SettingsList, 0));
  // Without a theory the slider stands at fast, since the built-in series read no files.
  TrackBar1->setValue(!theory || TheorySettingsFast(SettingsList) ? 1 : 0);
  ComboBox1->clear();
  ComboBox1->addItems(TheorySettingsServers(SettingsList));
  if (ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
  m_loading = false;
  Label3Caption();
  EnableTheoryControls();
  // Comes last because the controls now show what was loaded, so there is nothing to save yet.
  Button7->setEnabled(false);
}

void TForm11::EnableTheoryControls() {
  // The file controls need a theory and no running transfer. Both slLoad and SetDownloading call
  // this after changing one of the two conditions.
  const bool on = Theory.has_value() && !Downloading;
  for (QWidget* w : std::initializer_list<QWidget*>{Label1, ComboBox1, Button1, Label2, Label3, Edit1, Button2,
                                                    TrackBar1, Label4, Label5})
    w->setEnabled(on);
  const TTheoryLoaderSlot* slot = Theory ? LoaderOf(*Theory) : nullptr;
  // Clearing is offered just when the theory's loader reports coefficients in memory. A missing
  // slot or a null InMemory pointer counts as nothing loaded.
  BitBtn1->setEnabled(!Downloading && slot != nullptr && slot->InMemory != nullptr && *slot->InMemory);
}

QString TForm11::ResolvedFolder() const { return ResolveTheoryFolder(ProgramFolderPath, Edit1->text()); }

// Sets FilesCount and MissingCount along with the red text. Without a theory both are 0, so
// Button5Click gives no warning; with an empty folder the whole list counts as missing.
void TForm11::Label3Caption() {
  FilesCount = static_cast<int>(FileList.size());
  MissingCount = 0;
  Label3->clear();
  if (!Theory) return;
  if (Edit1->text().isEmpty()) {
    MissingCount = FilesCount;
    Label3->setText(QStringLiteral("Файлы не скачаны!"));
    return;
  }
  MissingCount = static_cast<int>(MissingTheoryFiles(FileList, ResolvedFolder()).size());
  if (MissingCount > 0) Label3->setText(QStringLiteral("Не хватает файлов: %1 из %2").arg(MissingCount).arg(FilesCount));
}

// The radio groups are locked during a transfer because a click would make slLoad replace Theory,
// FileList and the folder while Button1Click is still working with them. Downloading must be set
// first, as EnableTheoryControls reads it.
void TForm11::SetDownloading(bool on) {
  Downloading = on;
  for (QWidget* w : std::initializer_list<QWidget*>{RadioGroup1, RadioGroup2, Button5, Button6, Button7})
    w->setEnabled(!on);
  EnableTheoryControls();
  for (QWidget* w : std::initializer_list<QWidget*>{Label4, Label5, TrackBar1}) w->setVisible(!on);
  for (QWidget* w : std::initializer_list<QWidget*>{ProgressLabel, ProgressBar1, CancelButton}) w->setVisible(on);
  CancelButton->setEnabled(on);
}

// Runs a download from start to end: checks the input, asks what to fetch, locks the window,
// transfers the files, unlocks it and reports failures. Nothing is fetched and the window is not
// locked until the question is answered.
void TForm11::Button1Click() {
  if (Downloading || !Theory) return;
  QString server = ComboBox1->currentText();
  if (server.isEmpty()) {
    ShowError(QString(), QString::fromUtf16(kServerMissing));
    return;
  }
  if (server.endsWith(u'/')) server.chop(1);
  // A newly typed server joins the list, so that the next save writes it to the settings file.
  if (ComboBox1->findText(server, Qt::MatchExactly) < 0) ComboBox1->addItem(server);
  ComboBox1->setEditText(server);
  // An empty folder field defaults to the theory's name, for example VSOP87, which resolves to a
  // sub-folder of the program folder.
  if (Edit1->text().isEmpty()) Edit1->setText(FileTheoryName(*Theory));
  if (Edit1->text().isEmpty()) {
    ShowError(QString(), QString::fromUtf16(kFolderMissing));
    return;
  }
  const QString folder = ResolvedFolder();
  // The counts are refreshed from disk here because the wording and the buttons of the question
  // depend on them.
  Label3Caption();
  // One message for an address no file can come from, not one per file.
  const QStringList names = TheoryFileNames(*Theory);
  // The first file's URL stands for the others, as they share the server and differ in the file
  // name alone.
  if (!names.isEmpty() &&
      !IsDownloadableUrl(TheoryFileUrl(*Theory, server, names.first(), IsOwnDataServer(server, OwnServerFolder)))) {
    ShowError(QString(), QString::fromUtf16(kServerBadUrl).arg(server));
    return;
  }

  // True when some but not all files are there. With 5 of 50 missing the user can choose 1 for all
  // or 2 for the missing ones; with 0 or 50 missing there is one choice besides cancelling.
  const bool partial = MissingCount > 0 && MissingCount < FilesCount;
  const QString first = partial ? QStringLiteral("1") : QStringLiteral("Да");
  QString question = QStringLiteral("Скачать файлы?\r\n\r\n") + first + QStringLiteral(" - скачать все файлы");
  if (MissingCount < FilesCount) question += QStringLiteral(" заново");
  if (partial) question += QStringLiteral("\r\n2 - скачать недостающие файлы");
  // Answers are numbered from 1 in button order. The second button means "missing files" in the
  // first form but "Отмена" in the other, which is why the test below also checks partial.
  const int answer = partial ? ShowMessageDialog(QString(), question, mkQuestion, first, QStringLiteral("2"),
                                                 QStringLiteral("Отмена"))
                             : ShowMessageDialog(QString(), question, mkQuestion, first, QStringLiteral("Отмена"));
  bool missingOnly = false;
  if (answer == 1) {
    missingOnly = false;
  } else if (partial && answer == 2) {
    missingOnly = true;
  } else {
    Label3Caption();
    return;
  }

  LastFailures.clear();
  // Must be cleared before the start, or a flag left from an earlier cancelled run would stop this
  // one at once.
  CancelRequested = false;
  SetDownloading(true);
  TTheoryDownload d;
  d.Theory = *Theory;
  d.Server = server;
  d.Folder = folder;
  d.MissingOnly = missingOnly;
  d.OwnServerFolder = OwnServerFolder;
  d.Options.StallTimeoutMs = StallTimeoutMs;
  d.Options.DeadlineMs = DeadlineMs;
  // Reads the member at each call, so a click on CancelButton or a call of reject during the
  // transfer takes effect.
  d.Options.Cancelled = [this] { return CancelRequested; };
  int current = 0, count = 0;
  QString name;
  // These callbacks capture local variables by reference, which works because DownloadTheoryFiles
  // returns before this function ends. They must not be kept for later use. A negative total means
  // the size is unknown, and the "из" part is then left out.
  d.Options.Progress = [&](qint64 received, qint64 total) {
    ProgressLabel->setText(QStringLiteral("Файл %1 из %2: %3, %4 КБ").arg(current + 1).arg(count).arg(name, KiB(received)) +
                           (total >= 0 ? QStringLiteral(" из %1").arg(KiB(total)) : QString()));
  };
  d.FileStarted = [&](int index, int n, const QString& file) {
    current = index;
    count = n;
    name = file;
    // The bar counts files, not bytes: its range is the number of files to fetch, which is smaller
    // than the full list when the missing ones alone are wanted.
    ProgressBar1->setRange(0, n);
    ProgressBar1->setValue(index);
    ProgressLabel->setText(QStringLiteral("Файл %1 из %2: %3").arg(index + 1).arg(n).arg(file));
  };
  d.FileDone = [&](int index, int, const TTheoryFileOutcome& o) {
    ProgressBar1->setValue(index + 1);
    if (!o.Result.Ok()) LastFailures << o.Name + QStringLiteral(": ") + DownloadFailureText(o.Result);
    // Counting again after each file makes the red label follow the progress on disk.
    Label3Caption();
  };
  const QList<TTheoryFileOutcome> outcomes = DownloadTheoryFiles(d);
  const bool cancelled = !outcomes.isEmpty() && outcomes.last().Result.Status == TDownloadStatus::Cancelled;
  // The count comes from FileStarted and stays 0 if no file was begun. For 36 files cancelled
  // during the fourth, there are 4 outcomes and 32 not tried.
  const int notTried = count - static_cast<int>(outcomes.size());
  SetDownloading(false);
  Button7->setEnabled(true);
  Label3Caption();

  // A run without failures ends silently; the updated label is the sign of success.
  if (LastFailures.isEmpty()) return;
  QString text = cancelled ? QStringLiteral("Скачивание прервано.\r\n\r\n") : QString();
  text += QStringLiteral("Не скачаны файлы:\r\n");
  for (qsizetype i = 0; i < LastFailures.size() && i < kListedFailures; ++i) text += LastFailures[i] + QStringLiteral("\r\n");
  if (LastFailures.size() > kListedFailures)
    text += QStringLiteral("... и ещё %1\r\n").arg(LastFailures.size() - kListedFailures);
  if (notTried > 0) text += QStringLiteral("Не начаты: %1\r\n").arg(notTried);
  ShowMessageDialog(QString(), text, mkWarning);
}

void TForm11::Button2Click() {
  if (!Theory) return;
  QString start = Edit1->text().isEmpty() ? ProgramFolderPath : ResolvedFolder();
  QString chosen;
  bool ok;
  if (ChooseFolderHook) {
    // When set, the hook replaces the folder dialog. It receives the start folder in the variable
    // that it then fills with the choice.
    chosen = start;
    ok = ChooseFolderHook(chosen);
  } else {
    ok = ChooseFolder(QString(), QStringLiteral("Выберите папку:"), start, chosen);
  }
  if (!ok) return;
  Edit1->setText(BrowsedTheoryFolder(chosen, FileTheoryName(*Theory), ProgramFolderPath));
  // Set explicitly because choosing the folder already shown leaves the text unchanged, and no
  // textChanged signal comes then.
  Button7->setEnabled(true);
}

void TForm11::Button3Click() { ShowHtmlPage(QStringLiteral("Справка"), TheorySettingsHelpHtml(ProgramFolderPath)); }

// Converts a decimal year to a date for the picker and back. For 2000.5, half of 366 days is 183,
// which gives 2 July 2000; on return 183 / 366 gives 2000.5 again. Using the length of the year in
// question keeps the two directions consistent in leap years.
void TForm11::Button4Click() {
  const double v = ReadReal(Edit2->text());
  const int y = static_cast<int>(std::trunc(v));
  QDateTime start(QDate(2000, 1, 1), QTime(0, 0));
  const QDate jan1(y, 1, 1);
  // Years that QDate does not accept, such as 0, leave the start date at 1 January 2000. The
  // following year must be valid too.
  if (jan1.isValid() && QDate(y + 1, 1, 1).isValid() && std::isfinite(v)) {
    const double days = (v - y) * jan1.daysInYear();
    start = QDateTime(jan1, QTime(0, 0)).addMSecs(static_cast<qint64>(std::llround(days * 86400000.0)));
  }
  const QDateTime picked = PickDate(start);
  const QDate first(picked.date().year(), 1, 1);
  // The time of day enters as a fraction of a day of 86400000 milliseconds, so noon adds 0.5.
  const double days = first.daysTo(picked.date()) + picked.time().msecsSinceStartOfDay() / 86400000.0;
  Edit2->setText(FloatToText(picked.date().year() + days / first.daysInYear()));
}

// Saves the settings of the theory now loaded. Without one there is no settings file, and the call
// does nothing, which lets Button5Click use it unconditionally.
void TForm11::Button7Click() {
  if (!Theory) return;
  QStringList servers;
  for (int i = 0; i < ComboBox1->count(); ++i) servers << ComboBox1->itemText(i);
  // The new list takes over the encoding of the loaded one, so saving does not switch the file to
  // the default encoding.
  SettingsList = MakeTheorySettings(Edit1->text(), TrackBar1->value() == 1, servers, SettingsList.encoding);
  if (!SaveTheorySettings(SettingsList, SettingsFileName))
    ShowError(QString(), QStringLiteral("Не удалось записать файл\r\n") + SettingsFileName);
  Button7->setEnabled(false);
}

// Saves first, then counts the files afresh for the warning. Neither a failed save nor missing
// files keep the window open; the user is told and the choice is accepted.
void TForm11::Button5Click() {
  Button7Click();
  Label3Caption();
  if (MissingCount > 0) ShowInfo(QString(), QString::fromUtf16(kNotAllFiles));
  accept();
}

void TForm11::BitBtn1Click() {
  if (!Theory) return;
  TrackBar1->setValue(0);
  // Changes the mode line alone in the list as last loaded or saved. Folder or server edits not
  // yet saved are not written, and the reload at the end of this function replaces them.
  SetListLine(SettingsList, 1, QString());
  if (!SaveTheorySettings(SettingsList, SettingsFileName))
    ShowError(QString(), QStringLiteral("Не удалось записать файл\r\n") + SettingsFileName);
  if (TTheoryLoaderSlot* slot = LoaderOf(*Theory); slot != nullptr && slot->Clear != nullptr) slot->Clear();
  // Reloads through the handler of the group that owns the theory, so that BitBtn1 and the slider
  // show the new state. ELP82B is the one theory loaded from the Moon group.
  if (*Theory == TFileTheory::Elp82b)
    RadioGroup2Click();
  else
    RadioGroup1Click();
}

void TForm11::reject() {
  // Escape or the close box while files download stop the download instead.
  if (Downloading) {
    // The window has to stay open here, because Button1Click is still running and its callbacks
    // write to the controls. Once the download has ended, a further call closes the window as
    // usual.
    CancelRequested = true;
    return;
  }
  QDialog::reject();
}

// The file counts in the table, 50, 9, 9 and 36, repeat what TheoryFileNames returns and have to
// be changed together with it.
QString TheorySettingsHelpHtml(const QString& programFolder) {
  QString html = QStringLiteral(
      "<html><body>"
      "<h2>Основные настройки</h2>"
      "<h3>Теории</h3>"
      "<p>Положения планет вычисляются по одной из теорий:</p><ul>"
      "<li><b>Монтенбрук, Пфлегер. Астрономия на ПК</b> &mdash; ряды, встроенные в программу; файлы не нужны. "
      "Точность около 1&Prime; для планет и нескольких секунд дуги для Луны в пределах нескольких столетий от "
      "нашего времени.</li>"
      "<li><b>VSOP87 + Pluto95</b> &mdash; аналитическая теория VSOP87 (Бретаньон, Франку), Плутон по теории "
      "Pluto95. Точность лучше 1&Prime; для Меркурия, Венеры, Земли и Марса на интервале 2000 лет (4000 лет для "
      "версий A и C), для Юпитера и Сатурна &mdash; на 2000 лет, для Урана и Нептуна &mdash; на 6000 лет.</li>"
      "<li><b>VSOP2010</b> и <b>VSOP2013</b> &mdash; теории нового поколения, согласованные с численными "
      "эфемеридами; точность в десятые доли миллисекунды дуги для внутренних планет на интервале нескольких "
      "тысяч лет, включая Плутон.</li>"
      "<li><b>ELP82B</b> (Шапрон-Тузе, Шапрон) &mdash; теория Луны; точность порядка 0,5&Prime; в пределах "
      "столетия от 1900 года, медленнее ухудшается за его пределами.</li></ul>"
      "<h3>Как скачать файлы теории</h3><ol>"
      "<li>Выберите теорию.</li>"
      "<li>Выберите или введите сервер в поле &laquo;Интернет-сервер&raquo;.</li>"
      "<li>Укажите папку в поле &laquo;Файлы&raquo; (кнопка &laquo;Обзор...&raquo;). Папка без полного пути "
      "лежит в папке программы: <code>%1</code>.</li>"
      "<li>Нажмите &laquo;Скачать&raquo;. Ход скачивания показан в окне; кнопка &laquo;Прервать&raquo; "
      "останавливает его. Файл заменяется только если он пришёл целиком; о файлах, которые не удалось "
      "скачать, сообщается с причиной.</li>"
      "<li>Нажмите &laquo;Сохранить&raquo;.</li></ol>"
      "<h3>Размеры файлов</h3><table border=\"1\" cellpadding=\"3\">"
      "<tr><th>Теория</th><th>Файлов</th><th>Объём</th></tr>"
      "<tr><td>VSOP87</td><td>50</td><td>около 34,3 МБ</td></tr>"
      "<tr><td>VSOP2010</td><td>9</td><td>281 МБ</td></tr>"
      "<tr><td>VSOP2013</td><td>9</td><td>291 МБ</td></tr>"
      "<tr><td>ELP82B</td><td>36</td><td>2,38 МБ</td></tr></table>"
      "<h3>Режимы памяти</h3><ul>"
      "<li><b>Медленно</b>: коэффициенты читаются из файлов при каждом вычислении; память не расходуется.</li>"
      "<li><b>Быстро</b>: файлы читаются один раз при запуске программы и хранятся в памяти; для VSOP2010 "
      "нужно около 250 МБ памяти.</li></ul>"
      "<p>Кнопка &laquo;Очистить память&raquo; освобождает память, занятую коэффициентами выбранной теории, "
      "и переводит её в медленный режим.</p>"
      "<hr><p><i>Nocturnia &mdash; планетарий и астрономический калькулятор.</i></p>"
      "</body></html>");
  // The folder is escaped because a path may contain characters such as & that HTML treats
  // specially. The text has one placeholder, so a percent sign followed by a digit must not be
  // added to it carelessly.
  return html.arg(programFolder.toHtmlEscaped());
}

std::unique_ptr<TForm11> CreateTheorySettingsWindow(const TAstroTr& at) {
  auto window = std::make_unique<TForm11>();
  window->SetOptions(at);
  return window;
}

// Returns false and leaves the caller's options untouched when the window is cancelled. Theory
// settings already written with Button7 or BitBtn1 stay on disk in that case.
bool Form11Show(TAstroTr& at, bool save) {
  std::unique_ptr<TForm11> window = CreateTheorySettingsWindow(at);
  CentreOnScreen(window.get());
  if (window->exec() != QDialog::Accepted) return false;
  at = window->Options();
  if (save) {
    // SettingsList and SettingsFileName are the program's own here, not the window's members of
    // the same names, since this is a free function. The theories are stored as enum numbers, so
    // renumbering the enums would change the meaning of existing files.
    WriteSettingInteger(SettingsList, QStringLiteral("TheoryPlanet"), QString(), at.TheoryPlanet);
    WriteSettingInteger(SettingsList, QStringLiteral("TheoryMoon"), QString(), at.TheoryMoon);
    WriteSettingString(SettingsList, QStringLiteral("Equinox"), QString(), QString::fromStdString(at.Equinox));
    WriteSettingBool(SettingsList, QStringLiteral("Light"), QString(), at.Light);
    WriteSettingBool(SettingsList, QStringLiteral("Nut"), QString(), at.Nut);
    // The last value is the one passed with the file name, and its result decides whether the
    // error is shown. A further setting belongs before this call.
    if (!WriteSettingBool(SettingsList, QStringLiteral("Parallax"), SettingsFileName, at.Parallax))
      ShowError(QString(), QStringLiteral("Не удалось записать файл\r\n") + SettingsFileName);
  }
  return true;
}
