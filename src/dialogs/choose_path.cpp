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
  // The tree holds the whole computer, opened at the start folder, so that
  // the user can climb above it as well as go down.
  const QString start = startFolder.isEmpty() ? QString() : QDir::cleanPath(QDir::fromNativeSeparators(startFolder));
  const bool startIsFolder = !start.isEmpty() && QFileInfo(start).isDir();
  // The model reads (and watches) the start folder first; the view's root
  // stays the top of the file system.
  model->setRootPath(startIsFolder ? start : QString());

  auto* ok = new QPushButton(QStringLiteral("OK"), &form);
  ok->setObjectName(QStringLiteral("OKButton"));
  auto* cancel = new QPushButton(QStringLiteral("Отмена"), &form);
  cancel->setObjectName(QStringLiteral("CancelButton"));
  auto* up = new QPushButton(QStringLiteral("Вверх"), &form);
  up->setObjectName(QStringLiteral("UpButton"));
  up->setToolTip(QStringLiteral("Перейти в папку, в которой лежит выбранная"));
  const int buttonHeight = std::max({25, ok->sizeHint().height(), up->sizeHint().height()});
  const int buttonWidth = std::max({75, ok->sizeHint().width(), cancel->sizeHint().width(), up->sizeHint().width()});
  const int treeTop = label->geometry().bottom() + 1 + 8;
  const int height = std::max(500, treeTop + 300 + 16 + buttonHeight);
  tree->setGeometry(8, treeTop, width - 16, height - 16 - buttonHeight - 8 - treeTop);
  cancel->setGeometry(width - 8 - buttonWidth, height - 8 - buttonHeight, buttonWidth, buttonHeight);
  ok->setGeometry(cancel->x() - 8 - buttonWidth, height - 8 - buttonHeight, buttonWidth, buttonHeight);
  up->setGeometry(8, height - 8 - buttonHeight, buttonWidth, buttonHeight);
  ok->setDefault(true);
  ok->setEnabled(false);
  form.SetClientSize(width, height);

  auto chosen = [tree, model]() -> QString {
    const QModelIndex index = tree->currentIndex();
    return index.isValid() ? model->filePath(index) : QString();
  };
  const auto select = [tree](const QModelIndex& index) {
    if (!index.isValid()) return;
    for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) tree->expand(p);
    tree->setCurrentIndex(index);
    tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
  };
  // Returning a folder from a file chooser (or nothing at all) would be a
  // wrong answer reported as a choice, so "OK" waits for a proper selection.
  const auto follow = [ok, up, chosen, files] {
    const QFileInfo info(chosen());
    ok->setEnabled(!info.filePath().isEmpty() && (files ? info.isFile() : info.isDir()));
    up->setEnabled(!info.filePath().isEmpty() && !QDir(info.absoluteFilePath()).isRoot());
  };
  QObject::connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, ok, follow);
  QObject::connect(up, &QPushButton::clicked, tree, [tree, select] {
    const QModelIndex parent = tree->currentIndex().parent();
    if (parent.isValid()) select(parent);
  });
  QObject::connect(ok, &QPushButton::clicked, &form, [&form] {
    form.ResultBool = true;
    form.accept();
  });
  QObject::connect(cancel, &QPushButton::clicked, &form, [&form] { form.reject(); });
  if (startIsFolder) {
    const QModelIndex index = model->index(start);
    select(index);
    tree->expand(index);
  }
  follow();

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
