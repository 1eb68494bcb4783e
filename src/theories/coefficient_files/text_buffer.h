// Whole-file reading for the coefficient files: one read into memory, then
// lines handed out as string_views (LF or CR LF line ends), so that fixed
// columns are parsed straight from the buffer.
#pragma once

#include <string>
#include <string_view>

// Reads the whole file into `contents`; false if it is not a regular file
// (a folder, a FIFO: never opened) or cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& contents);

// Walks the lines of a buffer.  The line end (LF, CR LF) is not part of a
// line; a last line without LF is still a line.
class TLineReader {
 public:
  explicit TLineReader(std::string_view text) : text_(text) {}
  // Next line into `line`; false at the end of the buffer.
  bool Next(std::string_view& line);
  // Bytes consumed so far (for progress reports).
  std::size_t Position() const { return pos_; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Path of a file in a theory folder: a separator is added to the folder text
// itself when it does not end in one ("/" or "\\").
std::string JoinFolder(std::string& folder, std::string_view name);

// The message text for a file that cannot be opened.
std::string MissingFileText(const std::string& path);

// A term line that ends before its last field: "Неполная строка в файле:".
void ReportShortLine(const std::string& path);

// The message for a file ReadWholeFile refused: "Отсутствует файл:" when
// nothing is there, "Не является файлом:" for a folder, a FIFO or a device,
// "Файл не читается:" for a file that exists but cannot be read.
std::string UnreadFileText(const std::string& path);

// Sets ErrorText to UnreadFileText and asks whether to quit.
void ReportMissingFile(const std::string& path);
