/*
 * Loads the Russian texts into one translator and remembers the outcome, so that installing is
 * tried once until the translation is removed. A failure is remembered too, including a call made
 * before the application object exists, so the application has to be created first.
 */
#include "common/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QString QtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

namespace {

int g_installed = -1;  // -1 not tried, 0 missing, 1 installed
QTranslator* g_translator = nullptr;

}  // namespace

bool InstallQtRussianTranslation() {
  int& installed = g_installed;
  if (installed >= 0) return installed == 1;
  installed = 0;
  if (!QCoreApplication::instance()) return false;
  // Owned by the application, so it lives as long as the texts it gives.
  auto* translator = new QTranslator(QCoreApplication::instance());
  const QStringList folders = {QtTranslationsFolder(), QStringLiteral("/usr/share/qt6/translations")};
  for (const QString& folder : folders) {
    if (translator->load(QStringLiteral("qtbase_ru"), folder)) {
      installed = QCoreApplication::installTranslator(translator) ? 1 : 0;
      break;
    }
  }
  // The pointer is kept only after a successful installation, so a non-null g_translator means
  // there is something to remove.
  if (installed != 1) delete translator;
  else g_translator = translator;
  return installed == 1;
}

void RemoveQtRussianTranslation() {
  if (g_translator) {
    QCoreApplication::removeTranslator(g_translator);
    delete g_translator;
    g_translator = nullptr;
  }
  g_installed = -1;
}
