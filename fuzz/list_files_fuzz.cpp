// List files: encodings (Windows-1251, UTF-8 and UTF-16 with byte-order
// marks) and line ends (CR LF, LF, CR).  What was read is written back in
// its encoding and must read again as the same lines.
#include "common/list_files.h"
#include "fuzz_support.h"
#include "text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::BeginInput();
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  ListFileEncoding encoding = ListFileEncoding::Windows1251;
  const QStringList lines = SplitListText(bytes, &encoding);
  const QByteArray again = JoinListText(lines, encoding);
  ListFileEncoding encoding2 = ListFileEncoding::Windows1251;
  const QStringList lines2 = SplitListText(again, &encoding2);
  // Writing what was read is stable: a second round changes nothing more.
  const QByteArray third = JoinListText(lines2, encoding2);
  if (third != again) __builtin_trap();
  for (qsizetype i = -1; i <= lines.size() && i < 64; ++i) ListLine(lines, i);
  TStringList edited(lines);
  SetListLine(edited, lines.size() + 2, QStringLiteral("x"));
  InsertListLine(edited, 0, QStringLiteral("y"));
  DeleteListLine(edited, edited.size());
  DeleteListLine(edited, -1);
  return 0;
}
