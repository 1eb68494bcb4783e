// The main window started in a program folder of its own with the shipped
// catalogues, shown and exposed: the set-up of the desktop tests.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "common/program_files.h"
#include "skymap/main_window.h"
#include "skymap/skymap_state.h"

class TMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const QString data = QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/");
    for (const char* name : {"Звезды.txt", "Созвездия.txt", "DeltaT.dat", "Города.txt"})
      QFile::copy(data + QString::fromUtf8(name), m_folder.filePath(QString::fromUtf8(name)));
    SetUpProgramFolder(m_folder.path());
    InitSharedLibrary();
    StartedUp = false;
    m_form = std::make_unique<TForm1>();
    StartedUp = true;
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    QTest::qWait(50);
  }
  void TearDown() override { m_form.reset(); }

  QTemporaryDir m_folder;
  std::unique_ptr<TForm1> m_form;
};
