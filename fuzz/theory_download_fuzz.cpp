// The check a downloaded coefficient file passes before it replaces the old
// one: any body a server may send, for a file name the selector chooses
// (manifest files of VSOP87, VSOP2013 and ELP82B, the VSOP2010 files that
// only the structural check judges).  The verdict must be whole: an accepted
// body has no reason, a refused one both reasons, and a file named in the
// manifest is accepted only at its published size.
#include <cstdlib>

#include "fuzz_support.h"
#include "theory_data/theory_file_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::TInput in(data, size);
  const TFileTheory theory = kFileTheories[in.Selector & 3];
  const QStringList names = TheoryFileNames(theory);
  const QString name = names[(in.Selector >> 3) % names.size()];
  const QByteArrayView body(reinterpret_cast<const char*>(in.Data), static_cast<qsizetype>(in.Size));
  TBodyVerdict verdict;
  if ((in.Selector & 4) != 0 && theory == TFileTheory::Vsop2013) {
    // The structural check itself on VSOP2013's layout.
    verdict = CheckVsopSeriesFile(theory, 1 + (in.Selector >> 3) % 9, body);
  } else {
    verdict = CheckTheoryFileBody(theory, name, body);
    const std::optional<TManifestEntry> entry = FindManifestEntry(name);
    if (verdict.Accepted() && entry && entry->Size != body.size()) std::abort();
  }
  if (verdict.Accepted() != (verdict.Text.isEmpty() && verdict.Reason.isEmpty())) std::abort();
  if (!verdict.Accepted() && (verdict.Text.isEmpty() || verdict.Reason.isEmpty())) std::abort();
  return 0;
}
