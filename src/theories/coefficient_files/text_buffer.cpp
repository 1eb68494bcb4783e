/*
 * Loads a coefficient file into one string and hands out its lines as views, so parsing makes no
 * copy per line. The views point into the caller's buffer, which must stay alive and unchanged
 * while they are in use. ReadWholeFile itself returns only true or false; the wording of a failure
 * is found later, when ReportMissingFile examines the path again and puts the text in ErrorText.
 */
#include "theories/coefficient_files/text_buffer.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "theories/theory_errors.h"

bool ReadWholeFile(const std::string& path, std::string& contents) {
  contents.clear();
  // Only a regular file: a folder would "open" with an absurd size, a FIFO
  // would block the opening for ever.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  bool ok = true;
  if (std::fseek(f, 0, SEEK_END) == 0) {
    const long size = std::ftell(f);
    // An empty file skips the read and counts as success with empty contents.
    if (size > 0) {
      std::rewind(f);
      contents.resize(static_cast<std::size_t>(size));
      const std::size_t got = std::fread(contents.data(), 1, contents.size(), f);
      // fread may deliver less than ftell announced; the string is cut to the bytes that arrived.
      contents.resize(got);
      ok = std::ferror(f) == 0;
    } else if (size < 0) {
      ok = false;
    }
  } else {
    ok = false;
  }
  std::fclose(f);
  return ok;
}

bool TLineReader::Next(std::string_view& line) {
  if (pos_ >= text_.size()) return false;
  // For "ab\r\ncd" the LF is at 3: the first call gives "ab" and sets pos_ to 4, the second gives
  // "cd" and sets it to 6.
  const std::size_t end = text_.find('\n', pos_);
  std::size_t stop = end == std::string_view::npos ? text_.size() : end;
  line = text_.substr(pos_, stop - pos_);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  pos_ = end == std::string_view::npos ? text_.size() : end + 1;
  return true;
}

std::string JoinFolder(std::string& folder, std::string_view name) {
  // An empty folder gets no separator, which would turn the name into a path from the root.
  if (!folder.empty() && folder.back() != '/' && folder.back() != '\\') folder += '/';
  std::string path = folder;
  path += name;
  return path;
}

std::string MissingFileText(const std::string& path) { return "Отсутствует файл:\r\n" + path; }

std::string UnreadFileText(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return MissingFileText(path);
  if (!std::filesystem::is_regular_file(status)) return "Не является файлом:\r\n" + path;
  return "Файл не читается:\r\n" + path;
}

void ReportMissingFile(const std::string& path) {
  ErrorText = UnreadFileText(path);
  AskQuitOnError();
}

void ReportShortLine(const std::string& path) {
  ErrorText = "Неполная строка в файле:\r\n" + path;
  AskQuitOnError();
}
