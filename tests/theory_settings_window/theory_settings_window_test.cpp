// The window "Основные настройки": its controls, the theory part loaded from
// the settings files, the download question and its answers, the messages,
// and a download from a loopback server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QProgressBar>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <QTemporaryDir>
#include <QTimer>

#include "common/list_files.h"
#include "common/program_files.h"
#include "tests/dialogs/modal_driver.h"
#include "tests/network/loopback_http_server.h"
#include "tests/network/theory_test_bodies.h"
#include "theory_settings_window/theory_settings_window.h"

namespace {

using namespace Qt::StringLiterals;

// A window whose settings files lie in a fresh folder.
struct TFixture {
  // Declared before the window, so it is destroyed after it and the folder outlives every use by
  // the window.
  QTemporaryDir dir;
  std::unique_ptr<TForm11> w;
  explicit TFixture(const TAstroTr& at = TAstroTr()) {
    w = std::make_unique<TForm11>();
    // The folder and the server must be set before SetOptions, which may choose a theory and read
    // its settings file from that folder.
    w->ProgramFolderPath = dir.path();
    w->OwnServerFolder = u"https://own.example/my_program/nocturnia"_s;
    w->StallTimeoutMs = 2000;
    w->SetOptions(at);
    w->show();
  }
  QString Path(const QString& name) const { return dir.filePath(name); }
};

// Creates the file together with its parent folders. The content "old" is compared later to prove
// that a download left the file alone. A failed ASSERT leaves only this function, not the test
// that called it.
void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("old");
}

// Options for a fixture whose download part is already switched to a theory with nine files.
TAstroTr Vsop2013() {
  TAstroTr at;
  at.TheoryPlanet = tpVSOP2013;
  return at;
}

TAstroTr Vsop2010() {
  TAstroTr at;
  at.TheoryPlanet = tpVSOP2010;
  return at;
}

// Checks the texts and the state for the default theories, which need no files, then sends a full
// set of options through the window and back.
TEST(Form11, ControlsAndTheMontenbruckPflegerTheories) {
  TFixture f;
  TForm11& w = *f.w;
  EXPECT_EQ(w.windowTitle(), u"Основные настройки"_s);
  // The designed size, wider where the font needs it for a text.
  EXPECT_GE(w.width(), 655);
  // The width is given a range because it depends on the font, while the height is fixed.
  EXPECT_LE(w.width(), 700);
  EXPECT_EQ(w.height(), 246);
  EXPECT_EQ(w.RadioGroup1->title(), u"Теория планет:"_s);
  EXPECT_EQ(w.RadioGroup1Items[1]->text(), u"VSOP87 + Pluto95"_s);
  EXPECT_EQ(w.RadioGroup2->title(), u"Теория Луны"_s);
  EXPECT_EQ(w.RadioGroup2Items[0]->text(), u"Монтенбрук, Пфлегер. Астрономия на ПК"_s);
  EXPECT_EQ(w.Label1->text(), u"Интернет-сервер:"_s);
  EXPECT_EQ(w.Button1->text(), u"Скачать"_s);
  EXPECT_EQ(w.Label2->text(), u"Файлы:"_s);
  EXPECT_EQ(w.Button2->text(), u"Обзор..."_s);
  EXPECT_EQ(w.Button3->text(), u"Справка..."_s);
  EXPECT_EQ(w.Label3->palette().color(QPalette::WindowText), QColor(Qt::red));
  EXPECT_EQ(w.RadioGroup3->title(), u"Эпоха (равноденствие):"_s);
  EXPECT_EQ(w.Edit2->text(), u"2000"_s);
  EXPECT_EQ(w.Button5->text(), u"OK"_s);
  EXPECT_TRUE(w.Button5->isDefault());
  EXPECT_EQ(w.Button6->text(), u"Отмена"_s);
  EXPECT_EQ(w.Button7->text(), u"Сохранить"_s);
  EXPECT_EQ(w.CheckBox1->text(), u"Учитывать световую задержку"_s);
  // No files for these theories: the download part is off, the slider at "fast".
  EXPECT_FALSE(w.Theory.has_value());
  for (QWidget* c : {static_cast<QWidget*>(w.ComboBox1), static_cast<QWidget*>(w.Button1),
                     static_cast<QWidget*>(w.Edit1), static_cast<QWidget*>(w.Button2),
                     static_cast<QWidget*>(w.TrackBar1), static_cast<QWidget*>(w.BitBtn1)})
    EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(w.TrackBar1->value(), 1);
  EXPECT_FALSE(w.Button7->isEnabled());
  EXPECT_FALSE(w.Edit2->isEnabled());
  // The options come back as they went in.
  TAstroTr at;
  at.TheoryPlanet = tpVSOP2010;
  at.TheoryMoon = tmELP82B;
  // The equinox is kept as the text that was typed, decimal comma included, and must come back
  // unchanged.
  at.Equinox = "1950,5";
  at.Light = false;
  at.Parallax = false;
  w.SetOptions(at);
  EXPECT_TRUE(w.Edit2->isEnabled());
  EXPECT_EQ(w.Theory, TFileTheory::Vsop2010);  // the planetary theory's part is shown
  const TAstroTr back = w.Options();
  EXPECT_EQ(back.TheoryPlanet, tpVSOP2010);
  EXPECT_EQ(back.TheoryMoon, tmELP82B);
  EXPECT_EQ(back.Equinox, "1950,5");
  EXPECT_FALSE(back.Light);
  EXPECT_TRUE(back.Nut);
  EXPECT_FALSE(back.Parallax);
}

// Follows one theory through its settings file: defaults without a file, a file with the folder
// alone, the file written by the save button, and a newly chosen folder.
TEST(Form11, TheoryPartComesFromTheSettingsFileAndCountsMissingFiles) {
  TFixture f;
  TForm11& w = *f.w;
  // No settings file: the defaults.
  w.RadioGroup1Items[1]->click();
  ASSERT_EQ(w.Theory, TFileTheory::Vsop87);
  EXPECT_TRUE(w.Edit1->text().isEmpty());
  EXPECT_EQ(w.TrackBar1->value(), 1);
  ASSERT_EQ(w.ComboBox1->count(), 2);
  EXPECT_EQ(w.ComboBox1->currentText(), u"https://own.example/my_program/nocturnia/VSOP87"_s);
  EXPECT_EQ(w.ComboBox1->itemText(1), u"https://ftp.imcce.fr/pub/ephem/planets/vsop87"_s);
  EXPECT_EQ(w.Label3->text(), u"Файлы не скачаны!"_s);
  EXPECT_EQ(w.MissingCount, 50);
  EXPECT_TRUE(w.Button1->isEnabled());

  // A one-line file keeps its folder; three of the files are there.
  ASSERT_TRUE(SaveListFile(QStringList{u"data/VSOP87"_s}, f.Path(u"VSOP87.ini"_s)));
  for (const QString& name : {u"VSOP87.emb"_s, u"VSOP87A.ear"_s, u"VSOP87E.ven"_s})
    Touch(f.Path(u"data/VSOP87/"_s + name));
  // The radio button is already checked, so this click changes no state; the window must still
  // read the settings file again.
  w.RadioGroup1Items[1]->click();
  EXPECT_EQ(w.Edit1->text(), u"data/VSOP87"_s);
  // A settings file without a second line means the slow mode, although the default without any
  // file was the fast one.
  EXPECT_EQ(w.TrackBar1->value(), 0);
  EXPECT_EQ(w.ComboBox1->count(), 2);
  // Three of the 50 files were created above, which leaves 47.
  EXPECT_EQ(w.Label3->text(), u"Не хватает файлов: 47 из 50"_s);
  EXPECT_FALSE(w.Button7->isEnabled());

  // "Сохранить" writes the folder, the mode and the servers.
  w.TrackBar1->setValue(1);
  EXPECT_TRUE(w.Button7->isEnabled());
  w.Button7->click();
  TStringList saved;
  ASSERT_TRUE(LoadListFile(saved, f.Path(u"VSOP87.ini"_s)));
  // The order of the lines is fixed: the folder, "1" for the fast mode, then one server on each
  // line.
  EXPECT_EQ(QStringList(saved), (QStringList{u"data/VSOP87"_s, u"1"_s, w.ComboBox1->itemText(0), w.ComboBox1->itemText(1)}));
  EXPECT_FALSE(w.Button7->isEnabled());

  // "Обзор...": the theory's sub-folder, relative inside the program folder.
  w.ChooseFolderHook = [&](QString& folder) {
    folder = f.Path(u"store"_s);
    return true;
  };
  w.Button2->click();
  // The chosen folder lies inside the program folder, so the path is shortened to a relative one
  // after the theory's sub-folder is added.
  EXPECT_EQ(w.Edit1->text(), u"store/VSOP87"_s);
  EXPECT_EQ(w.Label3->text(), u"Не хватает файлов: 50 из 50"_s);
}

// "Отмена" downloads nothing, whether the question has two buttons (no file
// or every file there) or three (some missing).
TEST(Form11, CancelOfTheQuestionDownloadsNothing) {
  TLoopbackHttpServer server;
  TFixture f(Vsop2013());
  TForm11& w = *f.w;
  w.ComboBox1->setEditText(server.Root() + u"/v/"_s);
  struct {
    int present;
    QString text;
    QStringList buttons;
  } const kCases[] = {
      {0, u"Скачать файлы?\n\nДа - скачать все файлы"_s, {u"Да"_s, u"Отмена"_s}},
      {9, u"Скачать файлы?\n\nДа - скачать все файлы заново"_s, {u"Да"_s, u"Отмена"_s}},
      {4, u"Скачать файлы?\n\n1 - скачать все файлы заново\n2 - скачать недостающие файлы"_s,
       {u"1"_s, u"2"_s, u"Отмена"_s}},
  };
  const QStringList files = TheoryFileNames(TFileTheory::Vsop2013);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.present);
    // Every round starts from an empty folder, so the number of files present depends on the case
    // alone.
    QDir(f.Path(u"VSOP2013"_s)).removeRecursively();
    w.Edit1->setText(u"VSOP2013"_s);
    for (int i = 0; i < c.present; ++i) Touch(f.Path(u"VSOP2013/"_s + files[i]));
    QString text;
    QStringList buttons;
    // The handler is set up before the click because the click does not return until the question
    // is closed.
    WhenModal([&](QWidget* box) {
      text = MessageText(box);
      for (const QString& name : {u"Button1"_s, u"Button2"_s, u"Button3"_s})
        if (QPushButton* b = Button(box, name); b != nullptr && b->isVisible()) buttons << b->text();
      // Cancel is the last visible button, so the number of visible buttons is also its number:
      // Button2 in a question with two buttons, Button3 in one with three.
      Click(box, u"Button%1"_s.arg(buttons.size()));  // the last one: "Отмена"
    });
    w.Button1->click();
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(buttons, c.buttons);
    EXPECT_TRUE(server.Requests().isEmpty());
    // VSOP2013 has nine files, so the three cases leave 9, 0 and 5 missing.
    EXPECT_EQ(w.MissingCount, 9 - c.present);
  }
}

// The server is checked before the folder: with no server the click ends in a message and the
// folder field stays empty. With a server given, the second click fills in the folder and reaches
// the question.
TEST(Form11, EmptyServerAndEmptyFolder) {
  TLoopbackHttpServer server;
  TFixture f(Vsop2013());
  TForm11& w = *f.w;
  w.ComboBox1->setEditText(QString());
  QString text;
  AcceptNextMessage(&text, nullptr);
  w.Button1->click();
  EXPECT_EQ(text, u"Введите в поле ввода \"Интернет-сервер\"!"_s);
  EXPECT_TRUE(w.Edit1->text().isEmpty());  // stopped before the folder

  // An empty folder field becomes the theory's sub-folder of the program folder.
  w.ComboBox1->setEditText(server.Root() + u"/v/"_s);
  text.clear();
  WhenModal([&](QWidget* box) {
    text = MessageText(box);
    // No file is there, so the question has two buttons and the second one is cancel.
    Click(box, u"Button2"_s);
  });
  w.Button1->click();
  EXPECT_EQ(w.Edit1->text(), u"VSOP2013"_s);
  EXPECT_TRUE(text.startsWith(u"Скачать файлы?"_s));
  // The server typed is kept once, without its trailing "/".
  EXPECT_EQ(w.ComboBox1->findText(server.Root() + u"/v"_s), w.ComboBox1->count() - 1);
  EXPECT_EQ(w.ComboBox1->findText(server.Root() + u"/v/"_s), -1);
}

// A server without "http://" gives one message that says why, before any
// question, instead of one failure per file.
TEST(Form11, AServerWithoutSchemeGivesOneMessage) {
  TFixture f;
  TForm11& w = *f.w;
  w.RadioGroup1Items[1]->click();  // VSOP87
  ASSERT_TRUE(w.Theory.has_value());
  ASSERT_EQ(*w.Theory, TFileTheory::Vsop87);
  w.ComboBox1->setEditText(u"example.org/vsop87"_s);
  w.Edit1->setText(u"VSOP87"_s);
  QStringList texts;
  // The timer collects the text of each modal window that appears during the click and closes it.
  // A second message would show up as a second entry, and an unexpected question could not block
  // the test.
  QTimer watcher;
  watcher.setInterval(5);
  QObject::connect(&watcher, &QTimer::timeout, [&] {
    QWidget* m = QApplication::activeModalWidget();
    if (m == nullptr || !m->isVisible()) return;
    texts << MessageText(m);
    m->close();
  });
  watcher.start();
  w.Button1->click();
  watcher.stop();
  // ASSERT and not EXPECT, because the next check reads the first entry.
  ASSERT_EQ(texts.size(), 1) << texts.join(u"\n---\n"_s).toStdString();
  EXPECT_EQ(texts[0], u"Интернет-сервер \"example.org/vsop87\": неверный адрес!\n\n"
                      u"Адрес должен начинаться с \"http://\" или \"https://\"."_s);
  EXPECT_TRUE(w.LastFailures.isEmpty());
  EXPECT_FALSE(w.Downloading);
}

// "2" fetches the missing files; a file the server does not have stays
// missing, is named with its reason in a message, and the count shows it.
TEST(Form11, DownloadsTheMissingFilesAndListsTheFailures) {
  TLoopbackHttpServer server;
  const QStringList files = TheoryFileNames(TFileTheory::Vsop2010);
  for (const QString& name : files) server.SetFile(u"/v/"_s + name, theory_test::PublishedBody(name));
  TLoopbackRoute broken;
  broken.Status = 500;
  // Replaces the good answer set above for this one name, so exactly one of the requested files
  // fails.
  server.SetRoute(u"/v/"_s + files[5], broken);
  TFixture f(Vsop2010());
  TForm11& w = *f.w;
  w.Edit1->setText(u"VSOP2010"_s);
  Touch(f.Path(u"VSOP2010/"_s + files[0]));
  w.ComboBox1->setEditText(server.Root() + u"/v/"_s);
  QString warning;
  bool controlsOffWhileRunning = false;
  // The handlers are nested because the click opens two windows in turn. The second handler is set
  // up only after the question is answered, so it meets the failure message and not the question.
  WhenModal([&](QWidget* question) {
    Click(question, u"Button2"_s);  // "2": the missing ones
    WhenModal([&](QWidget* message) {
      warning = MessageText(message);
      Click(message, u"Button1"_s);
    });
  });
  w.Options();  // nothing pending
  // The controls can be looked at only while the download runs inside the click, so the progress
  // signal is used for it. Changes of the bar outside a download are skipped and do not overwrite
  // the result.
  QObject::connect(w.ProgressBar1, &QProgressBar::valueChanged, &w, [&] {
    if (w.Downloading) controlsOffWhileRunning = !w.Button1->isEnabled() && !w.RadioGroup1->isEnabled() &&
                                                 !w.Button5->isEnabled() && w.CancelButton->isVisible();
  });
  w.Button1->click();
  QStringList expected;
  // Starts at 1 because file 0 is already there. The exact list also shows that the files are
  // fetched in order and that the failed one is asked for once and does not stop those after it.
  for (int i = 1; i < 9; ++i) expected << u"/v/"_s + files[i];
  EXPECT_EQ(server.Requests(), expected);
  EXPECT_TRUE(controlsOffWhileRunning);
  EXPECT_TRUE(w.Button1->isEnabled());
  EXPECT_FALSE(w.CancelButton->isVisible());
  EXPECT_TRUE(w.Button7->isEnabled());
  // File 0 was kept and seven files arrived, so only the one with status 500 is missing.
  EXPECT_EQ(w.Label3->text(), u"Не хватает файлов: 1 из 9"_s);
  EXPECT_TRUE(warning.contains(files[5] + u": ответ сервера 500"_s)) << warning.toStdString();
  QFile kept(f.Path(u"VSOP2010/"_s + files[0]));
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("old"));
}

// The folder "somewhere" does not exist, so every file is missing. The warning does not hold the
// window back: it closes as accepted and the settings are still written.
TEST(Form11, OkWarnsAboutMissingFilesAndSavesTheTheorySettings) {
  TFixture f(Vsop2013());
  TForm11& w = *f.w;
  w.Edit1->setText(u"somewhere"_s);
  QString text;
  AcceptNextMessage(&text, nullptr);
  w.Button5->click();
  EXPECT_EQ(text, u"Не все файлы скачаны! Программа будет работать некорректно!"_s);
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(ReadFileLine(f.Path(u"VSOP2013.ini"_s), 0), u"somewhere"_s);
  EXPECT_EQ(ReadFileLine(f.Path(u"VSOP2013.ini"_s), 1), QString());  // slow, as the default of VSOP2013
}

// The window with VSOP87 chosen and files missing, as a picture.
TEST(Form11, Picture) {
  TFixture f;
  TAstroTr at;
  at.TheoryPlanet = tpVSOP87;
  // Written before SetOptions chooses VSOP87, since the choice is what reads this file. The
  // fixture itself began with theories that need no files.
  ASSERT_TRUE(SaveListFile(QStringList{u"VSOP87"_s, u"1"_s, u"https://own.example/my_program/nocturnia/VSOP87"_s,
                                       u"https://ftp.imcce.fr/pub/ephem/planets/vsop87"_s},
                           f.Path(u"VSOP87.ini"_s)));
  Touch(f.Path(u"VSOP87/VSOP87.emb"_s));
  f.w->SetOptions(at);
  EXPECT_EQ(f.w->Label3->text(), u"Не хватает файлов: 49 из 50"_s);
  const QPixmap shot = f.w->grab();
  // A pixmap counts device pixels and the window logical ones, so the equality needs a screen
  // scale of 1.
  EXPECT_EQ(shot.size(), f.w->size());
  EXPECT_TRUE(shot.save(QStringLiteral(NOCTURNIA_SHOT_DIR "/theory-settings.png"), "PNG"));
}

}  // namespace

namespace {

// "Прервать" during a stalled transfer stops the download and says so.
TEST(Form11, CancelDuringTheDownloadStopsAndSaysSo) {
  TLoopbackHttpServer server;
  TLoopbackRoute stalled;
  stalled.Body = "part";
  // The server announces 1000 bytes, sends the four of "part" and then stalls, so the transfer can
  // neither finish nor fail by itself at once.
  stalled.AnnouncedLength = 1000;
  stalled.Stall = true;
  const QStringList files = TheoryFileNames(TFileTheory::Vsop2013);
  server.SetRoute(u"/v/"_s + files[0], stalled);
  TFixture f(Vsop2013());
  TForm11& w = *f.w;
  // Far longer than the 300 ms before the cancel click, so the stall timeout cannot end the
  // transfer first and produce a different message.
  w.StallTimeoutMs = 60000;
  w.ComboBox1->setEditText(server.Root() + u"/v"_s);
  QString warning;
  WhenModal([&](QWidget* question) {
    Click(question, u"Button1"_s);
    // The download runs inside the click on the start button and keeps the event loop going, so
    // this timer fires in the middle of the transfer.
    QTimer::singleShot(300, &w, [&] { w.CancelButton->click(); });
    WhenModal([&](QWidget* message) {
      warning = MessageText(message);
      Click(message, u"Button1"_s);
    });
  });
  w.Button1->click();
  // One file was begun and the other eight of the nine were not, which is the number the message
  // gives.
  EXPECT_EQ(server.Requests(), QStringList{u"/v/"_s + files[0]});
  EXPECT_TRUE(warning.startsWith(u"Скачивание прервано."_s)) << warning.toStdString();
  EXPECT_TRUE(warning.contains(u"Не начаты: 8"_s)) << warning.toStdString();
  // The part already received must not remain under the real name, where it would count as a
  // downloaded file.
  EXPECT_FALSE(QFile::exists(f.Path(u"VSOP2013/"_s + files[0])));
  EXPECT_EQ(w.MissingCount, 9);
}

// Every hostile answer for every ELP82B file, through "Скачать" and "Да": the
// message names the files with the reason, the old files stay byte for byte.
class Form11Hostile : public ::testing::TestWithParam<theory_test::THostileAnswer> {};

// Fills the folder with a full set of old files, asks for all of them again from a server that
// gives the same kind of bad answer for each, and checks the message, the old contents and the
// folder.
TEST_P(Form11Hostile, KeepsTheOldFilesAndTellsWhy) {
  const theory_test::THostileAnswer& answer = GetParam();
  TLoopbackHttpServer server;
  const QStringList files = TheoryFileNames(TFileTheory::Elp82b);
  for (const QString& name : files) server.SetRoute(u"/e/"_s + name, answer.Route(theory_test::PublishedBody(name)));
  TAstroTr at;
  at.TheoryMoon = tmELP82B;
  TFixture f(at);
  TForm11& w = *f.w;
  w.StallTimeoutMs = 10000;
  // The time limit belongs to the answer, since some answers may end only when it runs out.
  w.DeadlineMs = answer.DeadlineMs;
  w.RadioGroup2Items[1]->click();
  w.Edit1->setText(u"ELP82B"_s);
  QDir().mkpath(f.Path(u"ELP82B"_s));
  // Each file contains its own name, so files exchanged with one another would be noticed too.
  // They are written after the folder field is set, so the question must count them at the click
  // to offer downloading again.
  for (const QString& name : files) {
    QFile old(f.Path(u"ELP82B/"_s + name));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the old " + name.toLatin1());
  }
  w.ComboBox1->setEditText(server.Root() + u"/e"_s);
  QString question, warning;
  WhenModal([&](QWidget* box) {
    question = MessageText(box);
    Click(box, u"Button1"_s);  // "Да": every file again
    WhenModal([&](QWidget* message) {
      warning = MessageText(message);
      Click(message, u"Button1"_s);
    });
  });
  w.Button1->click();
  EXPECT_TRUE(question.contains(u"заново"_s)) << question.toStdString();
  // Every file asked for (the network layer may ask again for an answer cut
  // before its first byte).
  QStringList asked = server.Requests();
  // Repeated requests are dropped before counting, so the check asks only that each file was
  // requested at least once.
  asked.removeDuplicates();
  EXPECT_EQ(asked.size(), files.size());
  const QString text = theory_test::Expected(answer.Text, u"ELP82B"_s, false);
  EXPECT_TRUE(warning.startsWith(u"Не скачаны файлы:"_s)) << warning.toStdString();
  // The message names the first 15 files with the reason and sums up the rest: 36 - 15 = 21.
  for (int i = 0; i < 15; ++i)
    EXPECT_TRUE(warning.contains(files[i] + u": "_s + text)) << files[i].toStdString() << " " << warning.toStdString();
  EXPECT_TRUE(warning.contains(u"... и ещё 21"_s)) << warning.toStdString();
  for (const QString& name : files) {
    QFile kept(f.Path(u"ELP82B/"_s + name));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "the old " + name.toLatin1()) << name.toStdString();
  }
  // Hidden files are listed as well, so a temporary file left behind by a failed download would
  // raise the count.
  EXPECT_EQ(QDir(f.Path(u"ELP82B"_s)).entryList(QDir::Files | QDir::Hidden).size(), files.size());
  // The old files still count as present, so a failed renewal leaves nothing missing.
  EXPECT_EQ(w.MissingCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Answers, Form11Hostile, ::testing::ValuesIn(theory_test::HostileAnswers()),
                         [](const ::testing::TestParamInfo<theory_test::THostileAnswer>& info) {
                           // The name becomes part of the test's name, so each answer needs a
                           // different one made of letters, digits or underscores.
                           return std::string(info.param.Name);
                         });

// OK with "save": the options go to the program's settings list.
TEST(Form11, ShowReturnsTheOptionsAndSavesThem) {
  TAstroTr at;
  at.Parallax = true;
  // Form11Show does not return until its window is closed, so the handler that edits and accepts
  // it has to be waiting beforehand. It finds the controls by their object names, which therefore
  // must not change.
  WhenModal([](QWidget* window) {
    auto* form = qobject_cast<QDialog*>(window);
    ASSERT_NE(form, nullptr);
    form->findChild<QCheckBox*>(u"CheckBox3"_s)->setChecked(false);
    form->findChild<QRadioButton*>(u"RadioGroup3Item1"_s)->click();
    form->findChild<QLineEdit*>(u"Edit2"_s)->setText(u"1950"_s);
    Click(window, u"Button5"_s);
  });
  // On acceptance the options passed in are changed in place; the second argument asks for them to
  // be stored in SettingsList as well.
  ASSERT_TRUE(Form11Show(at, true));
  EXPECT_FALSE(at.Parallax);
  EXPECT_EQ(at.Equinox, "1950");
  EXPECT_TRUE(SettingsList.contains(u"Equinox=1950"_s)) << SettingsList.join(u'|').toStdString();
  EXPECT_TRUE(SettingsList.contains(u"TheoryPlanet=0"_s));

  // Cancel must return false and leave the caller's options as they were.
  WhenModal([](QWidget* window) { Click(window, u"Button6"_s); });
  TAstroTr unchanged = at;
  EXPECT_FALSE(Form11Show(unchanged, false));
  EXPECT_EQ(unchanged.Equinox, "1950");
}

}  // namespace
