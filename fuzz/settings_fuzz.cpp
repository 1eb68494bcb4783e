// The settings store: key lines "Key|value" read as texts, integers,
// booleans and reals, and written back into the list.
#include "common/list_files.h"
#include "common/settings_store.h"
#include "fuzz_support.h"
#include "text_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TStringList list(fuzz::InputLines(data, size));
  QStringList keys = {QStringLiteral("Polinom"), QStringLiteral("Kol"), QString()};
  for (qsizetype i = 0; i < list.size() && i < 8; ++i) keys << FieldOf(list[i], 1) << FieldOf(list[i], 3, u';');
  for (const QString& key : keys) {
    ReadSettingString(list, key, QStringLiteral("d"));
    ReadSettingInteger(list, key, 7);
    ReadSettingBool(list, key, true);
    ReadSettingFloat(list, key, 1.5);
    SettingLine(list, key, QString());
    FindSettingLine(list, key, -1);
  }
  if (!keys.isEmpty()) {
    WriteSettingInteger(list, keys.last(), QString(), -9223372036854775807LL - 1);
    WriteSettingFloat(list, keys.last(), QString(), 1e308);
    WriteSettingBool(list, keys.first(), QString(), false);
  }
  if (!list.isEmpty()) {
    SplitFileName(list.first());
    FileNameOf(list.first(), true);
    FoldCaseLower(list.first());
    FoldCaseUpper(list.first());
  }
  return 0;
}
