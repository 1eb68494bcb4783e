#include "dialogs/choose_path.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>

#include "dialogs/form_n.h"

namespace {

bool ChoosePath(const QString& caption, const QString& prompt, bool files, QString& startFolder, QString& path) {
  TFormN form(caption.isEmpty() ? QStringLiteral("Дерево папок или файлов") : caption);
  form.setObjectName(QStringLiteral("ChoosePath"));
  const int width = 350;
  const int height = 500;
  const QString defaultPrompt = files ? QStringLiteral("Выберите файл:") : QStringLiteral("Выберите папку:");
  QLabel* label =
      AddWrappedLabel(&form, QStringLiteral("Label1"), prompt.isEmpty() ? defaultPrompt : prompt, 8, 8, width - 16);

  auto* model = new QFileSystemModel(&form);
  model->setFilter(files ? QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot
                         : QDir::AllDirs | QDir::NoDotAndDotDot);
  model->setReadOnly(true);
  auto* tree = new QTreeView(&form);
  tree->setObjectName(QStringLiteral("ShellTreeView"));
  tree->setModel(model);
  for (int column = 1; column < model->columnCount(); ++column) tree->hideColumn(column);
  tree->header()->hide();
  const QString root = startFolder.isEmpty() ? QString() : QDir::cleanPath(startFolder);
  if (!root.isEmpty() && QFileInfo(root).isDir()) {
    model->setRootPath(root);
    tree->setRootIndex(model->index(root));
  } else {
    model->setRootPath(QString());
  }
  const int treeTop = label->geometry().bottom() + 1 + 8;
  tree->setGeometry(8, treeTop, width - 16, height - 56 - treeTop);

  auto* ok = new QPushButton(QStringLiteral("OK"), &form);
  ok->setObjectName(QStringLiteral("OKButton"));
  auto* cancel = new QPushButton(QStringLiteral("Отмена"), &form);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  const int buttonHeight = std::max(25, ok->sizeHint().height());
  const int buttonWidth = std::max({75, ok->sizeHint().width(), cancel->sizeHint().width()});
  cancel->setGeometry(width - 8 - buttonWidth, height - 33, buttonWidth, buttonHeight);
  ok->setGeometry(cancel->x() - 8 - buttonWidth, height - 33, buttonWidth, buttonHeight);
  ok->setDefault(true);
  ok->setEnabled(false);
  form.SetClientSize(width, height);

  auto chosen = [tree, model]() -> QString {
    const QModelIndex index = tree->currentIndex();
    return index.isValid() ? model->filePath(index) : QString();
  };
  // Returning a folder from a file chooser (or nothing at all) would be a
  // wrong answer reported as a choice, so "OK" waits for a proper selection.
  QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, ok, [ok, chosen, files] {
    const QFileInfo info(chosen());
    ok->setEnabled(!info.filePath().isEmpty() && (files ? info.isFile() : info.isDir()));
  });
  QObject::connect(ok, &QPushButton::clicked, &form, [&form] {
    form.ResultBool = true;
    form.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.reject(); });

  tree->setFocus();
  form.ShowModalCentred();
  if (!form.ResultBool) return false;
  path = QDir::toNativeSeparators(chosen());
  startFolder = QDir::toNativeSeparators(QFileInfo(chosen()).absolutePath());
  return true;
}

}  // namespace

bool ChooseFolder(const QString& caption, const QString& prompt, QString& startFolder, QString& path) {
  return ChoosePath(caption, prompt, false, startFolder, path);
}

bool ChooseFile(const QString& caption, const QString& prompt, QString& startFolder, QString& path) {
  return ChoosePath(caption, prompt, true, startFolder, path);
}
