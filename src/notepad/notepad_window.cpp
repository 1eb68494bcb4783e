#include "notepad/notepad_window.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>

#include "common/dialog_folders.h"
#include "common/settings_store.h"
#include "dialogs/input_number.h"
#include "dialogs/message_dialog.h"

namespace {

std::function<void(QWidget*)>& AboutHandler() {
  static std::function<void(QWidget*)> handler;
  return handler;
}

const QString kCaption = QStringLiteral("Блокнот");

}  // namespace

QString NotepadSaveName(const QString& chosen) {
  if (FoldCaseLower(chosen).endsWith(QStringLiteral("txt"))) return chosen;
  return chosen + QStringLiteral(".txt");
}

void SetNotepadAboutHandler(std::function<void(QWidget*)> handler) { AboutHandler() = std::move(handler); }

TNotepad::TNotepad(const QString& caption, const QStringList& lines, const QString& filePath, QWidget* parent)
    : QMainWindow(parent) {
  setObjectName(QStringLiteral("Notepad"));
  setWindowTitle(caption.isEmpty() ? kCaption : caption);
  resize(600, 400);

  Memo = new QPlainTextEdit(this);
  Memo->setObjectName(QStringLiteral("Memo"));
  Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Memo->setPlainText(lines.join(u'\n'));
  setCentralWidget(Memo);

  StatusPanel = new QLabel(this);
  StatusPanel->setObjectName(QStringLiteral("StatusPanel"));
  statusBar()->addWidget(StatusPanel, 1);
  // A file that is there but cannot be read is not taken as the file being
  // edited: "Сохранить" must not write this text over it.
  TStringList probe;
  const bool unreadable = !filePath.isEmpty() && QFileInfo::exists(filePath) && !LoadListFile(probe, filePath);
  SetFilePath(unreadable ? QString() : filePath);
  m_encoding = probe.encoding;

  auto add = [this](QMenu* menu, const char* name, const QString& text, auto handler) {
    QAction* a = menu->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, handler);
    return a;
  };
  QMenu* file = menuBar()->addMenu(QStringLiteral("Файл"));
  add(file, "NewItem", QStringLiteral("Создать"), [this] { CreateClick(); });
  add(file, "OpenItem", QStringLiteral("Открыть..."), [this] { OpenClick(); });
  add(file, "SaveItem", QStringLiteral("Сохранить"), [this] { SaveClick(); });
  add(file, "SaveAsItem", QStringLiteral("Сохранить как..."), [this] { SaveAsClick(); });
  file->addSeparator();
  add(file, "ExitItem", QStringLiteral("Выход"), [this] { close(); });

  QMenu* size = menuBar()->addMenu(QStringLiteral("Размер"));
  for (int points : {8, 10, 12, 14, 18, 20}) {
    const QByteArray name = "Size" + QByteArray::number(points);
    add(size, name.constData(), QStringLiteral("%1 пт").arg(points), [this, points] { SetFontSize(points); });
  }
  add(size, "OtherSizeItem", QStringLiteral("Другой..."), [this] { OtherSizeClick(); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("Справка"));
  AboutItem = add(help, "AboutItem", QStringLiteral("О программе..."), [this] {
    if (AboutHandler()) AboutHandler()(this);
  });
  AboutItem->setEnabled(static_cast<bool>(AboutHandler()));

  // The dialogs start in the folder of the last file chosen, else in the
  // user's documents.
  ChooseOpenFile = [](QWidget* owner) {
    const QString name = QFileDialog::getOpenFileName(owner, QStringLiteral("Открыть"), DialogStartFolder());
    RememberDialogFolder(name);
    return name;
  };
  ChooseSaveFile = [](QWidget* owner) {
    const QString name = QFileDialog::getSaveFileName(owner, QStringLiteral("Сохранить как"), DialogStartFolder());
    RememberDialogFolder(name);
    return name;
  };
  ReportError = [this](const QString& text) { ShowError(windowTitle(), text); };
  AskFontSize = [](qint64 current) {
    return static_cast<qint64>(
        InputNumber(kCaption, QStringLiteral("Пожалуйста, введите размер шрифта:"), current));
  };

  if (parent == nullptr) {
    if (const QScreen* screen = this->screen())
      move(screen->availableGeometry().center() - rect().center());
  }
}

QStringList TNotepad::Lines() const {
  const QString text = Memo->toPlainText();
  if (text.isEmpty()) return {};
  return text.split(u'\n');
}

int TNotepad::FontSize() const { return Memo->font().pointSize(); }

void TNotepad::SetFontSize(int points) {
  if (points <= 0) return;
  QFont f = Memo->font();
  f.setPointSize(points);
  Memo->setFont(f);
}

void TNotepad::SetFilePath(const QString& path) {
  m_filePath = path;
  StatusPanel->setText(path);
}

void TNotepad::CreateClick() {
  Memo->clear();
  SetFilePath(QString());
  m_encoding = ListFileEncoding::Windows1251;
}

bool TNotepad::OpenFile(const QString& path) {
  TStringList list;
  if (!LoadListFile(list, path)) {
    ReportError(QStringLiteral("Не удалось прочитать файл \"%1\"!").arg(path));
    return false;
  }
  Memo->setPlainText(list.join(u'\n'));
  m_encoding = list.encoding;
  SetFilePath(path);
  return true;
}

bool TNotepad::SaveToFile(const QString& path) {
  if (!SaveListFile(Lines(), path, m_encoding)) {
    ReportError(QStringLiteral("Не удалось сохранить файл \"%1\"!").arg(path));
    return false;
  }
  SetFilePath(path);
  return true;
}

void TNotepad::OpenClick() {
  const QString path = ChooseOpenFile(this);
  if (!path.isEmpty()) OpenFile(path);
}

void TNotepad::SaveClick() {
  if (m_filePath.isEmpty())
    SaveAsClick();
  else
    SaveToFile(m_filePath);
}

void TNotepad::SaveAsClick() {
  const QString chosen = ChooseSaveFile(this);
  if (!chosen.isEmpty()) SaveToFile(NotepadSaveName(chosen));
}

void TNotepad::OtherSizeClick() {
  const qint64 size = AskFontSize(FontSize());
  if (size > 0 && size <= 1000) SetFontSize(static_cast<int>(size));
}

void ShowNotepad(const QString& caption, QStringList& lines, bool modal, const QString& filePath, QWidget* parent) {
  auto* notepad = new TNotepad(caption, lines, filePath, parent);
  if (parent != nullptr) notepad->setWindowFlag(Qt::Window);
  if (!modal) {
    notepad->setAttribute(Qt::WA_DeleteOnClose);
    notepad->show();
    lines = notepad->Lines();
    return;
  }
  QPointer<TNotepad> guard(notepad);
  notepad->setWindowModality(Qt::ApplicationModal);
  notepad->show();
  // Closing only hides the window: wait until it is hidden, then read it.
  while (guard && guard->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  if (guard) {
    lines = guard->Lines();
    delete guard.data();
  }
}
