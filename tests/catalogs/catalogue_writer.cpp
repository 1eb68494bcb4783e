// Helper of the crash test: writes two versions of a star catalogue over one
// file, one after the other, until it is killed.
#include <QCoreApplication>
#include <QStringList>

#include "catalogs/catalogue_file.h"
#include "catalogue_versions.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString fileName = QString::fromLocal8Bit(argv[1]);
  const TStringList versions[2] = {CatalogueVersion(0), CatalogueVersion(1)};
  for (unsigned n = 0;; ++n)
    if (!WriteCatalogue(versions[n % 2], fileName).isEmpty()) return 1;
}
