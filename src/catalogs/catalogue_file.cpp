#include "catalogs/catalogue_file.h"

#include <QFile>

QString WriteCatalogue(const TStringList& list, const QString& fileName) {
  QFile existing(fileName);
  if (existing.exists() && !existing.open(QIODevice::ReadOnly))
    return QStringLiteral("Файл \"%1\" не удалось прочитать, и он не перезаписан.\r\n\r\nИзменение не сохранено.")
        .arg(fileName);
  existing.close();
  if (!SaveListFile(list, fileName))
    return QStringLiteral("Не удалось записать файл \"%1\"!\r\n\r\nИзменение не сохранено.").arg(fileName);
  return QString();
}
