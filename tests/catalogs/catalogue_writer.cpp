// Helper of the crash test: writes two versions of a star catalogue over one
// file, one after the other, until it is killed.  The first write puts the
// new version over the old one the test left.
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

#include "catalogs/catalogue_file.h"
#include "catalogue_versions.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString fileName = QString::fromLocal8Bit(argv[1]);
  const TStringList versions[2] = {CatalogueVersion(1), CatalogueVersion(0)};
  // "b<version>" before and "e<version>" after each write tell the test
  // where the kill landed.
  for (unsigned n = 0;; ++n) {
    std::printf("b%u\n", n % 2);
    std::fflush(stdout);
    if (!WriteCatalogue(versions[n % 2], fileName).isEmpty()) return 1;
    std::printf("e%u\n", n % 2);
    std::fflush(stdout);
  }
}
