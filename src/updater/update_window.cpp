#include "updater/update_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/list_files.h"
#include "common/program_files.h"
#include "dialogs/message_dialog.h"
#include "layout_check/fit_to_text.h"

namespace {

const QString kCaption = QStringLiteral("Обновление программ");

}  // namespace

TFormUpdate::TFormUpdate(QWidget* parent, const TUpdaterOptions& options) : QDialog(parent), m_options(options) {
  setObjectName(QStringLiteral("FormUpdate"));
  setWindowTitle(kCaption);

  auto* text = new QLabel(
      QStringLiteral("Программа обновления выпускается отдельно. Она может обновить составные части программы "
                     "\"%1\", пока сама программа не запущена.\n\n"
                     "Загруженная программа обновления проверяется по цифровой подписи разработчиков; "
                     "файл с неверной подписью не сохраняется и не запускается.")
          .arg(QApplication::applicationDisplayName()),
      this);
  text->setObjectName(QStringLiteral("Label1"));
  text->setWordWrap(true);

  m_updaterFolder = new QLineEdit(ListLine(InternetList, 0), this);
  m_updaterFolder->setObjectName(QStringLiteral("Edit1"));
  m_programFolder = new QLineEdit(ListLine(InternetList, 2), this);
  m_programFolder->setObjectName(QStringLiteral("Edit2"));
  if (m_updaterFolder->text().isEmpty()) m_updaterFolder->setText(UpdaterWebFolder());
  if (m_programFolder->text().isEmpty()) m_programFolder->setText(ProgramWebFolder());
  auto* autoUpdater = new QPushButton(QStringLiteral("<- Авто"), this);
  autoUpdater->setObjectName(QStringLiteral("Button1"));
  auto* autoProgram = new QPushButton(QStringLiteral("<- Авто"), this);
  autoProgram->setObjectName(QStringLiteral("Button2"));
  connect(autoUpdater, &QPushButton::clicked, this, [this] { m_updaterFolder->setText(UpdaterWebFolder()); });
  connect(autoProgram, &QPushButton::clicked, this, [this] { m_programFolder->setText(ProgramWebFolder()); });

  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Адрес программы обновления:"), this), 0, 0);
  grid->addWidget(m_updaterFolder, 0, 1);
  grid->addWidget(autoUpdater, 0, 2);
  grid->addWidget(new QLabel(QStringLiteral("Адрес программы:"), this), 1, 0);
  grid->addWidget(m_programFolder, 1, 1);
  grid->addWidget(autoProgram, 1, 2);
  grid->setColumnStretch(1, 1);

  m_status = new QLabel(this);
  m_status->setObjectName(QStringLiteral("Label2"));
  m_status->setWordWrap(true);

  m_download = new QPushButton(QStringLiteral("Загрузить"), this);
  m_download->setObjectName(QStringLiteral("Button3"));
  m_start = new QPushButton(QStringLiteral("Запустить"), this);
  m_start->setObjectName(QStringLiteral("Button4"));
  auto* save = new QPushButton(QStringLiteral("Сохранить и закрыть это окно"), this);
  save->setObjectName(QStringLiteral("Button5"));
  for (QPushButton* b : {m_download, m_start, save}) b->setAutoDefault(false);
  connect(m_download, &QPushButton::clicked, this, [this] { Download(); });
  connect(m_start, &QPushButton::clicked, this, [this] { Start(); });
  connect(save, &QPushButton::clicked, this, [this] { SaveAndClose(); });

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_download);
  buttons->addWidget(m_start);
  buttons->addStretch(1);
  buttons->addWidget(save);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text);
  layout->addLayout(grid);
  layout->addWidget(m_status);
  layout->addLayout(buttons);
  m_updaterFolder->setCursorPosition(0);
  m_programFolder->setCursorPosition(0);
  resize(720, sizeHint().height());
  // Room for every text, now and whenever one changes.
  KeepFittedToText(this);
}

TUpdaterResult TFormUpdate::Download() {
  m_download->setEnabled(false);
  m_status->setText(QStringLiteral("Загрузка..."));
  TUpdaterOptions options = m_options;
  options.Download.Progress = [this](qint64 received, qint64 total) {
    m_status->setText(total > 0 ? QStringLiteral("Загрузка... %1%").arg(received * 100 / total)
                                : QStringLiteral("Загрузка... %1 байт").arg(received));
  };
  const TUpdaterResult r = DownloadUpdater(m_updaterFolder->text(), UpdaterFileName, options);
  m_download->setEnabled(true);
  if (r.Ok()) {
    m_status->setText(QStringLiteral("Программа обновления загружена, подпись верна."));
  } else {
    m_status->setText(UpdaterFailureText(r));
    ShowError(kCaption, UpdaterFailureText(r));
  }
  return r;
}

TUpdaterResult TFormUpdate::Start() {
  TUpdaterResult r = CheckInstalledUpdater(UpdaterFileName, m_options.PublicKey);
  if (!r.Ok()) {
    m_status->setText(UpdaterFailureText(r));
    ShowError(kCaption, UpdaterFailureText(r));
    return r;
  }
  if (!AskYesNo(kCaption, QStringLiteral("Подпись программы обновления верна. Запустить ее?"))) return r;
  r = StartUpdater(UpdaterFileName, {}, m_options.PublicKey);
  if (!r.Ok()) ShowError(kCaption, UpdaterFailureText(r));
  m_status->setText(r.Ok() ? QStringLiteral("Программа обновления запущена.") : UpdaterFailureText(r));
  return r;
}

bool TFormUpdate::SaveAndClose() {
  SetListLine(InternetList, 0, m_updaterFolder->text().trimmed());
  SetListLine(InternetList, 2, m_programFolder->text().trimmed());
  if (!SaveListFile(InternetList, InternetFileName)) {
    ShowError(kCaption, QStringLiteral("Не удалось сохранить файл \"%1\"!").arg(InternetFileName));
    return false;
  }
  accept();
  return true;
}

void ShowUpdateWindow(QWidget* parent) {
  TFormUpdate form(parent);
  form.exec();
}
