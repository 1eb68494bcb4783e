/*
 * Reads a theory's settings file and builds the paths around it. The bytes are converted to UTF-8
 * before they are split into lines, because in UTF-16 a line feed takes two bytes and a search for
 * a single LF byte would cut characters apart. A missing line leaves its field at the default. The
 * folder is returned as typed, and placing a relative one under the program folder is the separate
 * step of ResolveTheoryFolder.
 */
#include "theories/coefficient_files/theory_settings.h"

#include <vector>

#include "theories/coefficient_files/text_buffer.h"

namespace {

// Windows-1251 code points of the bytes 0x80..0xBF; 0xC0..0xFF are
// U+0410..U+044F.
const char16_t kCp1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409,
    0x2039, 0x040A, 0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0,
    0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB,
    0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6,
    0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457};

// The lead byte carries the length and the top bits, each following byte six more. U+0410 gives
// 0xC0 | 0x10 = 0xD0, then 0x80 | 0x10 = 0x90.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string DecodeListText(const std::string& raw) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(raw[i]); };
  if (raw.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return raw.substr(3);
  if (raw.size() >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF))) {
    const bool little = byte(0) == 0xFF;
    std::string out;
    // The i + 1 bound drops an odd last byte.
    for (std::size_t i = 2; i + 1 < raw.size(); i += 2) {
      char32_t u = little ? (byte(i) | (byte(i + 1) << 8)) : ((byte(i) << 8) | byte(i + 1));
      if (u >= 0xD800 && u < 0xDC00 && i + 3 < raw.size()) {
        const char32_t lo = little ? (byte(i + 2) | (byte(i + 3) << 8)) : ((byte(i + 2) << 8) | byte(i + 3));
        if (lo >= 0xDC00 && lo < 0xE000) {
          // A surrogate pair makes one code point: 0xD83D, 0xDE00 gives 0x10000 + 0xF400 + 0x200 =
          // 0x1F600. The extra step of i skips the low half.
          u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
          i += 2;
        }
      }
      AppendUtf8(out, u);
    }
    return out;
  }
  std::string out;
  out.reserve(raw.size());
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const unsigned char b = byte(i);
    if (b < 0x80) {
      out += static_cast<char>(b);
    } else if (b < 0xC0) {
      AppendUtf8(out, kCp1251High[b - 0x80]);
    } else {
      AppendUtf8(out, 0x0410 + (b - 0xC0));
    }
  }
  return out;
}

}  // namespace

TTheorySettings ReadTheorySettings(const std::string& path) {
  TTheorySettings settings;
  std::string raw;
  if (!ReadWholeFile(path, raw)) return settings;
  settings.Found = true;
  const std::string text = DecodeListText(raw);
  TLineReader reader(text);
  std::string_view line;
  // The view points into the local text, so the folder has to be copied out before the return.
  if (reader.Next(line)) settings.Folder.assign(line);
  if (reader.Next(line)) settings.InMemory = !line.empty() && line.front() == '1';
  return settings;
}

std::string TheorySettingsPath(const std::string& programFolder, const std::string& theoryName) {
  // JoinFolder may append a separator to its argument, hence the copy.
  std::string folder = programFolder;
  return JoinFolder(folder, theoryName + ".ini");
}

std::string ResolveTheoryFolder(const std::string& programFolder, const std::string& folder) {
  // Empty must stay empty: joined to the program folder it would no longer mean that the theory is
  // not available.
  if (folder.empty()) return folder;
  const bool rooted = folder.front() == '/' || folder.front() == '\\' ||
                      (folder.size() >= 2 && folder[1] == ':');
  if (rooted || programFolder.empty()) return folder;
  std::string base = programFolder;
  return JoinFolder(base, folder);
}
