// The main window's keys through the application's own key delivery (the
// focus widget, the menu bar's keyboard mode), the dialogs and editors that
// are kept between openings, and the toolkit's Russian texts.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <thread>

#include "../dialogs/modal_driver.h"
#include "about/about_box.h"
#include "catalog_editors/constellation_editor.h"
#include "catalog_editors/star_list_editor.h"
#include "common/dialog_folders.h"
#include "common/program_files.h"
#include "common/qt_translation.h"
#include "notepad/notepad_window.h"
#include "skymap/animation_dialog.h"
#include "skymap/catalogue_editor_windows.h"
#include "skymap/main_window.h"
#include "skymap/map_export.h"
#include "skymap/path_dialog.h"
#include "skymap/program_entry.h"
#include "skymap/sky_path.h"
#include "skymap/skymap_state.h"
#include "skymap/sources_page.h"
#include "theories/service/service_hooks.h"

namespace {

class MapKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString data = QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/");
    for (const char* name : {"Звезды.txt", "Созвездия.txt", "DeltaT.dat", "Города.txt"})
      QFile::copy(data + QString::fromUtf8(name), m_folder.filePath(QString::fromUtf8(name)));
    QFile ini(m_folder.filePath(QStringLiteral("Программа.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("UTC=3\r\nGeoDolg=0.5235987755982988\r\nGeoSch=0.7853981633974483\r\nCoordinate=1\r\nStepTim=1\r\n");
    ini.close();
    SetUpProgramFolder(m_folder.path());
    InitSharedLibrary();
    StartedUp = false;
    m_form = std::make_unique<TForm1>();
    StartedUp = true;
    m_form->show();
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    QTest::qWait(20);
  }
  void TearDown() override {
    SetServiceHooks(m_hooks);
    TrailOn = false;
    MapPath().Clear();
    m_form.reset();
  }

  // A key pressed and released as the window system hands it to the
  // application: it goes to whatever widget has the keyboard focus.
  void Press(Qt::Key key) { QTest::keyClick(m_form->windowHandle(), key); }

  // Something for Esc to stop: the animation running with a followed body.
  void SetAnimationGoing() {
    FollowedObject = QStringLiteral("Марс");
    HighlightedConstellation = QStringLiteral("Лев");
    m_form->animationTimer()->setInterval(3600 * 1000);
    m_form->animationTimer()->start();
  }
  bool EscapeReachedTheMap() const {
    return !m_form->animationTimer()->isActive() && FollowedObject.isEmpty() && HighlightedConstellation.isEmpty();
  }

  // Opens the menu "Сервис" as a click on its title does.
  QMenu* OpenServiceMenu() {
    QMenuBar* bar = m_form->menuBar();
    QAction* service = bar->actions().value(0);
    if (service == nullptr) return nullptr;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(service).center());
    QMenu* menu = service->menu();
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }, 5000)) return nullptr;
    return menu;
  }

  QTemporaryDir m_folder;
  std::unique_ptr<TForm1> m_form;
  TServiceHooks m_hooks = ServiceHooks();
};

TEST_F(MapKeys, EscAfterAMenuClosedWithEscReachesTheMap) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    QMenu* menu = OpenServiceMenu();
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);  // closes the menu only
    ASSERT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000));
    // Every later Esc, not only the first one, stops the animation.
    for (int k = 0; k < 3; ++k) {
      SetAnimationGoing();
      Press(Qt::Key_Escape);
      EXPECT_TRUE(EscapeReachedTheMap()) << "Esc " << k + 1 << " after the menu";
    }
  }
}

TEST_F(MapKeys, EscAfterAltReachesTheMap) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    Press(Qt::Key_Alt);
    for (int k = 0; k < 3; ++k) {
      SetAnimationGoing();
      Press(Qt::Key_Escape);
      EXPECT_TRUE(EscapeReachedTheMap()) << "Esc " << k + 1 << " after Alt";
    }
  }
  // The path, too, is removed by Esc after Alt.
  TPathRequest request;
  TPathInput in;
  in.firstText = QStringLiteral("01.01.2025");
  in.lastText = QStringLiteral("01.03.2025");
  in.bodyName = QStringLiteral("Марс");
  request = ReadPathInput(in, UTC);
  m_form->StartPath(request);
  ASSERT_TRUE(TrailOn);
  Press(Qt::Key_Alt);
  Press(Qt::Key_Escape);
  EXPECT_FALSE(TrailOn);
  // The arrow keys step the time again once the menu bar let go.
  const double jd = CurrentJD;
  Press(Qt::Key_Right);
  EXPECT_DOUBLE_EQ(CurrentJD, jd + 1.0 / 24);
}

TEST_F(MapKeys, EscInAnOpenMenuClosesTheMenuAndLeavesTheAnimation) {
  QMenu* menu = OpenServiceMenu();
  ASSERT_NE(menu, nullptr);
  SetAnimationGoing();
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 5000));
  EXPECT_TRUE(m_form->animationTimer()->isActive());
  EXPECT_EQ(FollowedObject, QStringLiteral("Марс"));
}

// Ten Right presses that come in while a long redraw (the Moon's path of a
// year, sampled hourly) lets events through: each is one step.
TForm1* g_form = nullptr;
int g_pressesLeft = 0;

TEST_F(MapKeys, TenStepKeyPressesAreTenSteps) {
  TPathInput in;
  in.firstText = QStringLiteral("01.01.2025");
  in.lastText = QStringLiteral("01.01.2026");
  in.bodyName = QStringLiteral("Луна");
  m_form->StartPath(ReadPathInput(in, UTC));
  g_form = m_form.get();
  g_pressesLeft = 9;
  TServiceHooks hooks = m_hooks;
  hooks.ProcessEvents = [] {
    // The user keeps pressing while the map is drawn.
    while (g_pressesLeft > 0) {
      --g_pressesLeft;
      QTest::keyClick(g_form->windowHandle(), Qt::Key_Right);
    }
    QCoreApplication::processEvents();
  };
  SetServiceHooks(hooks);
  const double before = CurrentJD;
  // The computation's heartbeat lets events through at most every 50 ms.
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  Press(Qt::Key_Right);
  EXPECT_EQ(g_pressesLeft, 0) << "the presses did not come during the redraw";
  SetServiceHooks(m_hooks);
  EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(CurrentJD - (before + 10.0 / 24)) < 1e-9; }, 10000))
      << "moved by " << (CurrentJD - before) * 24 << " h";
  QTest::qWait(50);
  EXPECT_NEAR((CurrentJD - before) * 24, 10.0, 1e-6);
  g_form = nullptr;
}

TEST_F(MapKeys, TenPressesOneAfterTheOtherAreTenSteps) {
  const double before = CurrentJD;
  for (int k = 0; k < 10; ++k) Press(Qt::Key_Right);
  EXPECT_NEAR((CurrentJD - before) * 24, 10.0, 1e-6);
  for (int k = 0; k < 10; ++k) Press(Qt::Key_Left);
  EXPECT_NEAR((CurrentJD - before) * 24, 0.0, 1e-6);
}

// The animation dialog keeps step, unit, direction and interval from one
// opening to the next; the start date follows the map's moment.
TEST_F(MapKeys, AnimationDialogKeepsItsFields) {
  WhenModal([](QWidget* w) {
    auto* d = static_cast<TAnimationDialog*>(w);
    d->Edit1->setText(QStringLiteral("5"));
    d->RadioButton2->setChecked(true);
    d->CheckBox1->setChecked(true);
    d->Edit2->setText(QStringLiteral("250"));
    d->CancelButton->click();
  });
  m_form->action(QStringLiteral("N13"))->trigger();
  TAnimationDialog* first = m_form->animationDialog();
  ASSERT_NE(first, nullptr);
  QString step, interval, date;
  bool days = false, reverse = false;
  WhenModal([&](QWidget* w) {
    auto* d = static_cast<TAnimationDialog*>(w);
    step = d->Edit1->text();
    days = d->RadioButton2->isChecked();
    reverse = d->CheckBox1->isChecked();
    interval = d->Edit2->text();
    date = d->MaskEdit1->text();
    d->CancelButton->click();
  });
  CurrentJD = 2460676.5;  // 01.01.2025 00:00 UT, 03:00 local
  m_form->action(QStringLiteral("N13"))->trigger();
  EXPECT_EQ(m_form->animationDialog(), first);
  EXPECT_EQ(step, QStringLiteral("5"));
  EXPECT_TRUE(days);
  EXPECT_TRUE(reverse);
  EXPECT_EQ(interval, QStringLiteral("250"));
  EXPECT_EQ(date, QStringLiteral("01.01.2025"));
}

TEST_F(MapKeys, PathDialogKeepsShowDates) {
  for (const bool dates : {true, false}) {
    SCOPED_TRACE(dates);
    WhenModal([dates](QWidget* w) {
      auto* d = static_cast<TPathDialog*>(w);
      d->CheckBox1->setChecked(dates);
      d->CancelButton->click();
    });
    m_form->action(QStringLiteral("N14"))->trigger();
    bool shown = !dates;
    WhenModal([&shown](QWidget* w) {
      shown = static_cast<TPathDialog*>(w)->CheckBox1->isChecked();
      static_cast<TPathDialog*>(w)->CancelButton->click();
    });
    m_form->action(QStringLiteral("N14"))->trigger();
    EXPECT_EQ(shown, dates);
  }
}

// The editors are made once: the second opening shows the same window with
// the line (or constellation) chosen at the first.
TEST_F(MapKeys, EditorsAreReusedAndKeepTheirSelection) {
  WhenModal([](QWidget* w) {
    static_cast<TStarListEditor*>(w)->SelectRow(5);
    w->close();
  });
  m_form->action(QStringLiteral("N3"))->trigger();
  TStarListEditor* stars = KeptStarListEditor();
  ASSERT_NE(stars, nullptr);
  qsizetype selected = -1;
  QWidget* shown = nullptr;
  WhenModal([&](QWidget* w) {
    shown = w;
    selected = static_cast<TStarListEditor*>(w)->SelectedLine();
    w->close();
  });
  m_form->action(QStringLiteral("N3"))->trigger();
  EXPECT_EQ(shown, stars);
  EXPECT_EQ(KeptStarListEditor(), stars);
  EXPECT_EQ(selected, 4);

  WhenModal([](QWidget* w) {
    auto* list = w->findChild<QListWidget*>(QStringLiteral("ListBox1"));
    list->setCurrentRow(7);
    w->close();
  });
  m_form->action(QStringLiteral("N4"))->trigger();
  TConstellationEditor* figures = KeptConstellationEditor();
  ASSERT_NE(figures, nullptr);
  int constellation = -1;
  WhenModal([&](QWidget* w) {
    shown = w;
    constellation = static_cast<TConstellationEditor*>(w)->SelectedConstellation();
    w->close();
  });
  m_form->action(QStringLiteral("N4"))->trigger();
  EXPECT_EQ(shown, figures);
  EXPECT_EQ(constellation, 7);
}

// The program's start installs the toolkit's Russian translation: a file
// dialog of the toolkit's own (not the desktop's) speaks Russian.
TEST(QtTranslation, FileDialogButtonsAreRussianAfterTheStart) {
  SetUpApplicationNames();
  ASSERT_TRUE(InstallQtRussianTranslation()) << "qtbase_ru.qm not found in " << QtTranslationsFolder().toStdString();
  QFileDialog dialog(nullptr, QStringLiteral("Сохранить карту как"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  auto* box = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(box, nullptr);
  QStringList texts;
  for (QAbstractButton* b : box->buttons()) texts << b->text().remove(u'&');
  EXPECT_TRUE(texts.contains(QStringLiteral("Сохранить"))) << texts.join(u", ").toStdString();
  EXPECT_TRUE(texts.contains(QStringLiteral("Отмена"))) << texts.join(u", ").toStdString();
  // The edit menu of a text field.
  QLineEdit edit;
  std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList items;
  for (QAction* a : menu->actions())
    if (!a->isSeparator()) items << a->text().remove(u'&').section(u'\t', 0, 0);
  EXPECT_TRUE(items.contains(QStringLiteral("Вставить"))) << items.join(u", ").toStdString();
  EXPECT_FALSE(items.contains(QStringLiteral("Paste")));
  RemoveQtRussianTranslation();
}

// "Сохранить карту как..." opens in the documents folder, then in the folder
// of the file chosen last; never in the program folder.
TEST_F(MapKeys, SaveDialogStartsInTheDocumentsThenTheLastFolder) {
  ForgetDialogFolder();
  const QString documents = QDir(DialogStartFolder()).absolutePath();
  QTemporaryDir chosen;
  QString firstFolder, secondFolder;
  WhenModal([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    firstFolder = d->directory().absolutePath();
    d->selectFile(chosen.filePath(QStringLiteral("Карта.png")));
    static_cast<QDialog*>(d)->accept();  // as "Сохранить" does
  });
  SaveMapAs(m_form.get(), QSize(64, 48));
  EXPECT_EQ(firstFolder, documents);
  EXPECT_NE(firstFolder, QDir(ProgramFolder()).absolutePath());
  EXPECT_TRUE(QFile::exists(chosen.filePath(QStringLiteral("Карта.png"))));
  WhenModal([&](QWidget* w) {
    secondFolder = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
    w->close();
  });
  SaveMapAs(m_form.get(), QSize(64, 48));
  EXPECT_EQ(secondFolder, QDir(chosen.path()).absolutePath());
  ForgetDialogFolder();
}

// The notepad's "О программе..." opens the notepad's own box.
TEST(NotepadAbout, IsTheNotepadsOwnBox) {
  InstallNotepadAboutBox();
  TNotepad notepad(QString(), {}, QString());
  ASSERT_TRUE(notepad.AboutItem->isEnabled());
  QString title;
  QStringList labels;
  bool qr = true;
  WhenModal([&](QWidget* w) {
    title = w->windowTitle();
    for (QLabel* l : w->findChildren<QLabel*>()) labels << l->text();
    qr = static_cast<TAboutBox*>(w)->qrButton() != nullptr;
    w->close();
  });
  notepad.AboutItem->trigger();
  SetNotepadAboutHandler(nullptr);
  EXPECT_EQ(title, QStringLiteral("О программе \"Блокнот\""));
  for (const char* text : {"Блокнот", "Это подпрограмма, входящая в компект основных программ", "1.2.2", "14.07.2015",
                           "10.05.2021"})
    EXPECT_TRUE(labels.contains(QString::fromUtf8(text))) << text;
  EXPECT_FALSE(labels.contains(QStringLiteral("01.10.2016")));
  EXPECT_FALSE(qr);
}

// "Источники информации" speaks Russian: every entry has Russian words of
// its own, and none of the English sentences of the publishers' notices is
// left (titles of publications stay as they were published).
TEST(SourcesPage, EntriesAreInRussian) {
  const QString html = SourcesPageHtml();
  static const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"),
                                       QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression title(QStringLiteral("<i>.*?</i>"), QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  static const QRegularExpression cyrillic(QStringLiteral("[а-яА-ЯёЁ]{3,}"));
  int entries = 0;
  for (auto it = item.globalMatch(html); it.hasNext();) {
    const QString text = it.next().captured(1).remove(title).remove(tag);
    ++entries;
    EXPECT_TRUE(cyrillic.match(text).hasMatch()) << text.toStdString();
  }
  EXPECT_GE(entries, 20);
  for (const char* english : {"This catalogue", "obtained from", "contains data", "licensed under", "All rights reserved",
                              "public domain", "Licence", "Table S15", "et al.", "ed.,"})
    EXPECT_FALSE(html.contains(QString::fromUtf8(english))) << english;
}

}  // namespace
