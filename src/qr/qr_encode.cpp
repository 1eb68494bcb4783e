#include "qr/qr_encode.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

using TMatrix = std::vector<std::vector<int>>;

// Error-correction codewords per block and number of blocks, by level
// (L, M, Q, H) and version (ISO/IEC 18004:2015, table 9).
constexpr std::array<std::array<int, 41>, 4> kEccPerBlock = {{
    {-1, 7, 10, 15, 20, 26, 18, 20, 24, 30, 18, 20, 24, 26, 30, 22, 24, 28, 30, 28, 28,
     28, 28, 30, 30, 26, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 10, 16, 26, 18, 24, 16, 18, 22, 22, 26, 30, 22, 22, 24, 24, 28, 28, 26, 26, 26,
     26, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28, 28},
    {-1, 13, 22, 18, 26, 18, 24, 18, 22, 20, 24, 28, 26, 24, 20, 30, 24, 28, 28, 26, 30,
     28, 30, 30, 30, 30, 28, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
    {-1, 17, 28, 22, 16, 22, 28, 26, 26, 24, 28, 24, 28, 22, 24, 24, 30, 28, 28, 26, 28,
     30, 24, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30},
}};
constexpr std::array<std::array<int, 41>, 4> kBlocks = {{
    {-1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 4, 4, 4, 4, 4, 6, 6, 6, 6, 7, 8,
     8, 9, 9, 10, 12, 12, 12, 13, 14, 15, 16, 17, 18, 19, 19, 20, 21, 22, 24, 25},
    {-1, 1, 1, 1, 2, 2, 4, 4, 4, 5, 5, 5, 8, 9, 9, 10, 10, 11, 13, 14, 16,
     17, 17, 18, 20, 21, 23, 25, 26, 28, 29, 31, 33, 35, 37, 38, 40, 43, 45, 47, 49},
    {-1, 1, 1, 2, 2, 4, 4, 6, 6, 8, 8, 8, 10, 12, 16, 12, 17, 16, 18, 21, 20,
     23, 23, 25, 27, 29, 34, 34, 35, 38, 40, 43, 45, 48, 51, 53, 56, 59, 62, 65, 68},
    {-1, 1, 1, 2, 4, 4, 4, 5, 6, 8, 8, 11, 11, 16, 16, 18, 16, 19, 21, 25, 25,
     25, 34, 30, 32, 35, 37, 40, 42, 45, 48, 51, 54, 57, 60, 63, 66, 70, 74, 77, 81},
}};

constexpr const char* kAlphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

int LevelIndex(TQrLevel level) { return static_cast<int>(level); }

// The field's exponent and logarithm tables, built once.
struct TGalois {
  std::array<int, 256> exp{}, log{};
  TGalois() {
    int x = 1;
    for (int i = 0; i < 255; ++i) {
      exp[i] = x;
      log[x] = i;
      x <<= 1;
      if (x & 0x100) x ^= 0x11D;
    }
    exp[255] = exp[0];
  }
  int Mul(int a, int b) const { return (a == 0 || b == 0) ? 0 : exp[(log[a] + log[b]) % 255]; }
};

const TGalois& Galois() {
  static const TGalois g;
  return g;
}

// Modules of the symbol left for data and error correction.
int RawDataModules(int version) {
  int result = (16 * version + 128) * version + 64;
  if (version >= 2) {
    const int numAlign = version / 7 + 2;
    result -= (25 * numAlign - 10) * numAlign - 55;
    if (version >= 7) result -= 36;
  }
  return result;
}

int CountBits(int mode, int version) {
  const int band = version <= 9 ? 0 : (version <= 26 ? 1 : 2);
  switch (mode) {
    case QrModeNumeric: return std::array{10, 12, 14}[band];
    case QrModeAlphanumeric: return std::array{9, 11, 13}[band];
    case QrModeByte: return std::array{8, 16, 16}[band];
    default: return std::array{8, 10, 12}[band];
  }
}

struct TBits {
  std::vector<bool> bits;
  void Add(std::uint32_t value, int count) {
    for (int i = count - 1; i >= 0; --i) bits.push_back(((value >> i) & 1U) != 0);
  }
};

// UTF-8 to UTF-16 units; a malformed sequence becomes U+FFFD.
std::vector<std::uint32_t> Utf16Units(const std::string& text) {
  std::vector<std::uint32_t> out;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const unsigned c = s[i];
    int extra = 0;
    std::uint32_t cp = 0;
    if (c < 0x80) { cp = c; }
    else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
    else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
    else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
    else { out.push_back(0xFFFD); ++i; continue; }
    bool good = i + static_cast<size_t>(extra) < n;
    for (int k = 1; good && k <= extra; ++k) {
      if ((s[i + k] & 0xC0) != 0x80) good = false;
      else cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    if (!good || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) { out.push_back(0xFFFD); ++i; continue; }
    i += static_cast<size_t>(extra) + 1;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(0xD800 + (cp >> 10));
      out.push_back(0xDC00 + (cp & 0x3FF));
    } else {
      out.push_back(cp);
    }
  }
  return out;
}

std::uint8_t ToCp1251(std::uint32_t u) {
  if (u < 0x80) return static_cast<std::uint8_t>(u);
  if (u >= 0x410 && u <= 0x44F) return static_cast<std::uint8_t>(u - 0x410 + 0xC0);
  if (u == 0x401) return 0xA8;
  if (u == 0x451) return 0xB8;
  if (u == 0xA0) return 0xA0;
  if (u == 0xAB) return 0xAB;
  if (u == 0xBB) return 0xBB;
  if (u == 0xB0) return 0xB0;
  if (u == 0x2116) return 0xB9;
  if (u == 0x2013) return 0x96;
  if (u == 0x2014) return 0x97;
  return '?';
}

bool TextBytes(const std::string& text, int byteForm, std::vector<std::uint8_t>& out) {
  out.clear();
  if (byteForm == QrByteFormUtf8) {
    out.assign(text.begin(), text.end());
    return true;
  }
  if (byteForm != QrByteFormAnsi && byteForm != QrByteFormWide) return false;
  for (const std::uint32_t u : Utf16Units(text)) {
    if (byteForm == QrByteFormAnsi) {
      out.push_back(ToCp1251(u));
    } else if (u < 256) {
      out.push_back(static_cast<std::uint8_t>(u));
    } else {
      out.push_back(static_cast<std::uint8_t>(u >> 8));
      out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    }
  }
  return true;
}

int DetectMode(const std::string& text) {
  if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return QrModeNumeric;
  const std::string alnum = kAlphanumeric;
  if (std::all_of(text.begin(), text.end(), [&](char c) { return c != '\0' && alnum.find(c) != std::string::npos; }))
    return QrModeAlphanumeric;
  return QrModeByte;
}

// The 13-bit values of Shift JIS pairs; false when the bytes are not pairs
// of the two ranges the Kanji mode holds.
bool KanjiValues(const std::vector<std::uint8_t>& bytes, std::vector<int>& values) {
  if (bytes.size() % 2 != 0) return false;
  for (size_t i = 0; i < bytes.size(); i += 2) {
    int c = (bytes[i] << 8) | bytes[i + 1];
    if (c >= 0x8140 && c <= 0x9FFC) c -= 0x8140;
    else if (c >= 0xE040 && c <= 0xEBBF) c -= 0xC140;
    else return false;
    if ((c & 0xFF) > 0xFC) return false;
    values.push_back((c >> 8) * 0xC0 + (c & 0xFF));
  }
  return true;
}

// Data bits of the segment after mode indicator and count, and its count.
struct TSegment {
  int mode = 0;
  int count = 0;
  TBits data;
};

std::vector<std::uint8_t> GeneratorTimes(int degree) {
  // Coefficients of ∏(x − αⁱ), i = 0..degree−1, highest power first
  // without its leading 1.
  const TGalois& g = Galois();
  std::vector<std::uint8_t> result(static_cast<size_t>(degree), 0);
  result.back() = 1;
  int root = 1;
  for (int i = 0; i < degree; ++i) {
    for (size_t j = 0; j < result.size(); ++j) {
      result[j] = static_cast<std::uint8_t>(g.Mul(result[j], root));
      if (j + 1 < result.size()) result[j] ^= result[j + 1];
    }
    root = g.Mul(root, 2);
  }
  return result;
}

class TBuilder {
 public:
  TBuilder(int version) : version_(version), side_(17 + 4 * version),
      m_(static_cast<size_t>(side_), std::vector<int>(static_cast<size_t>(side_), 0)),
      fn_(static_cast<size_t>(side_), std::vector<bool>(static_cast<size_t>(side_), false)) {}

  void DrawFunctionPatterns(TQrLevel level) {
    for (int i = 0; i < side_; ++i) {
      Set(6, i, i % 2 == 0);
      Set(i, 6, i % 2 == 0);
    }
    DrawFinder(3, 3);
    DrawFinder(side_ - 4, 3);
    DrawFinder(3, side_ - 4);
    const std::vector<int> pos = QrAlignmentPositions(version_);
    const size_t n = pos.size();
    for (size_t i = 0; i < n; ++i)
      for (size_t j = 0; j < n; ++j) {
        if ((i == 0 && j == 0) || (i == 0 && j == n - 1) || (i == n - 1 && j == 0)) continue;
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx)
            Set(pos[i] + dx, pos[j] + dy, std::max(std::abs(dx), std::abs(dy)) != 1);
      }
    DrawFormat(level, 0);  // reserves the format areas and sets the dark module
    if (version_ >= 7) {
      const std::uint32_t bits = QrVersionBits(version_);
      for (int i = 0; i < 18; ++i) {
        const bool bit = ((bits >> i) & 1U) != 0;
        const int a = side_ - 11 + i % 3, b = i / 3;
        Set(a, b, bit);
        Set(b, a, bit);
      }
    }
  }

  void DrawFormat(TQrLevel level, int mask) {
    const std::uint32_t bits = QrFormatBits(level, mask);
    auto bit = [&](int i) { return ((bits >> i) & 1U) != 0; };
    for (int i = 0; i <= 5; ++i) Set(8, i, bit(i));
    Set(8, 7, bit(6));
    Set(8, 8, bit(7));
    Set(7, 8, bit(8));
    for (int i = 9; i < 15; ++i) Set(14 - i, 8, bit(i));
    for (int i = 0; i < 8; ++i) Set(side_ - 1 - i, 8, bit(i));
    for (int i = 8; i < 15; ++i) Set(8, side_ - 15 + i, bit(i));
    Set(8, side_ - 8, true);
  }

  void PlaceData(const std::vector<std::uint8_t>& codewords) {
    size_t i = 0;
    const size_t total = codewords.size() * 8;
    for (int right = side_ - 1; right >= 1; right -= 2) {
      if (right == 6) right = 5;
      for (int vert = 0; vert < side_; ++vert)
        for (int j = 0; j < 2; ++j) {
          const int x = right - j;
          const bool upward = ((right + 1) & 2) == 0;
          const int y = upward ? side_ - 1 - vert : vert;
          if (fn_[static_cast<size_t>(y)][static_cast<size_t>(x)]) continue;
          // Remainder bits beyond the codewords stay light.
          if (i < total) m_[static_cast<size_t>(y)][static_cast<size_t>(x)] = (codewords[i >> 3] >> (7 - (i & 7))) & 1;
          ++i;
        }
    }
  }

  void ApplyMask(int mask) {
    for (int y = 0; y < side_; ++y)
      for (int x = 0; x < side_; ++x) {
        if (fn_[static_cast<size_t>(y)][static_cast<size_t>(x)]) continue;
        bool invert = false;
        switch (mask) {
          case 0: invert = (x + y) % 2 == 0; break;
          case 1: invert = y % 2 == 0; break;
          case 2: invert = x % 3 == 0; break;
          case 3: invert = (x + y) % 3 == 0; break;
          case 4: invert = (x / 3 + y / 2) % 2 == 0; break;
          case 5: invert = x * y % 2 + x * y % 3 == 0; break;
          case 6: invert = (x * y % 2 + x * y % 3) % 2 == 0; break;
          default: invert = ((x + y) % 2 + x * y % 3) % 2 == 0; break;
        }
        if (invert) m_[static_cast<size_t>(y)][static_cast<size_t>(x)] ^= 1;
      }
  }

  const TMatrix& Modules() const { return m_; }
  int Side() const { return side_; }

 private:
  void Set(int x, int y, bool dark) {
    m_[static_cast<size_t>(y)][static_cast<size_t>(x)] = dark ? 1 : 0;
    fn_[static_cast<size_t>(y)][static_cast<size_t>(x)] = true;
  }
  void DrawFinder(int cx, int cy) {
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) {
        const int x = cx + dx, y = cy + dy;
        if (x < 0 || y < 0 || x >= side_ || y >= side_) continue;
        const int d = std::max(std::abs(dx), std::abs(dy));
        Set(x, y, d != 2 && d != 4);
      }
  }

  int version_, side_;
  TMatrix m_;
  std::vector<std::vector<bool>> fn_;
};

}  // namespace

std::uint32_t QrFormatBits(TQrLevel level, int mask) {
  static constexpr std::array<std::uint32_t, 4> kLevelBits = {1, 0, 3, 2};
  const std::uint32_t data = (kLevelBits[static_cast<size_t>(LevelIndex(level))] << 3) | static_cast<std::uint32_t>(mask & 7);
  std::uint32_t rem = data;
  for (int i = 0; i < 10; ++i) rem = (rem << 1) ^ ((rem >> 9) * 0x537U);
  return ((data << 10) | rem) ^ 0x5412U;
}

std::uint32_t QrVersionBits(int version) {
  const std::uint32_t data = static_cast<std::uint32_t>(version);
  std::uint32_t rem = data;
  for (int i = 0; i < 12; ++i) rem = (rem << 1) ^ ((rem >> 11) * 0x1F25U);
  return (data << 12) | rem;
}

std::vector<std::uint8_t> QrReedSolomon(const std::vector<std::uint8_t>& data, int eccLength) {
  if (eccLength <= 0) return {};
  const std::vector<std::uint8_t> gen = GeneratorTimes(eccLength);
  const TGalois& g = Galois();
  std::vector<std::uint8_t> rem(static_cast<size_t>(eccLength), 0);
  for (const std::uint8_t b : data) {
    const int factor = b ^ rem.front();
    rem.erase(rem.begin());
    rem.push_back(0);
    for (size_t i = 0; i < rem.size(); ++i) rem[i] = static_cast<std::uint8_t>(rem[i] ^ g.Mul(gen[i], factor));
  }
  return rem;
}

int QrDataCapacityBits(int version, TQrLevel level) {
  if (version < 1 || version > 40) return 0;
  const size_t l = static_cast<size_t>(LevelIndex(level)), v = static_cast<size_t>(version);
  return (RawDataModules(version) / 8 - kEccPerBlock[l][v] * kBlocks[l][v]) * 8;
}

int QrCapacityCharacters(int version, TQrLevel level, int mode) {
  const int spare = QrDataCapacityBits(version, level) - 4 - CountBits(mode, version);
  if (spare <= 0) return 0;
  int chars = 0;
  switch (mode) {
    case QrModeNumeric: chars = spare / 10 * 3 + (spare % 10 >= 7 ? 2 : spare % 10 >= 4 ? 1 : 0); break;
    case QrModeAlphanumeric: chars = spare / 11 * 2 + (spare % 11 >= 6 ? 1 : 0); break;
    case QrModeByte: chars = spare / 8; break;
    default: chars = spare / 13; break;
  }
  return std::min(chars, (1 << CountBits(mode, version)) - 1);
}

std::vector<int> QrAlignmentPositions(int version) {
  if (version < 2 || version > 40) return {};
  const int count = version / 7 + 2;
  const int side = 17 + 4 * version;
  const int step = version == 32 ? 26 : (version * 4 + count * 2 + 1) / (count * 2 - 2) * 2;
  std::vector<int> result(static_cast<size_t>(count));
  result[0] = 6;
  for (int i = count - 1, pos = side - 7; i >= 1; --i, pos -= step) result[static_cast<size_t>(i)] = pos;
  return result;
}

TQRMaskEvaluate QrMaskPenalty(const TMatrix& m) {
  TQRMaskEvaluate e;
  const int side = static_cast<int>(m.size());
  // at(line, k, rowwise): module k of row (or column) `line`; outside is light.
  auto at = [&](int line, int k, bool rows) {
    if (k < 0 || k >= side) return 0;
    return rows ? m[static_cast<size_t>(line)][static_cast<size_t>(k)] : m[static_cast<size_t>(k)][static_cast<size_t>(line)];
  };
  static constexpr std::array<int, 7> kFinder = {1, 0, 1, 1, 1, 0, 1};
  for (const bool rows : {true, false})
    for (int line = 0; line < side; ++line) {
      int run = 1;
      for (int k = 1; k <= side; ++k) {
        if (k < side && at(line, k, rows) == at(line, k - 1, rows)) {
          ++run;
        } else {
          if (run >= 5) e.group5 += run - 2;
          run = 1;
        }
      }
      for (int k = 0; k + 7 <= side; ++k) {
        bool match = true;
        for (int t = 0; t < 7 && match; ++t) match = at(line, k + t, rows) == kFinder[static_cast<size_t>(t)];
        if (!match) continue;
        bool before = true, after = true;
        for (int t = 1; t <= 4; ++t) {
          before = before && at(line, k - t, rows) == 0;
          after = after && at(line, k + 6 + t, rows) == 0;
        }
        if (before || after) e.like += 40;
      }
    }
  for (int y = 0; y + 1 < side; ++y)
    for (int x = 0; x + 1 < side; ++x) {
      const int c = m[static_cast<size_t>(y)][static_cast<size_t>(x)];
      if (c == m[static_cast<size_t>(y)][static_cast<size_t>(x + 1)] && c == m[static_cast<size_t>(y + 1)][static_cast<size_t>(x)] &&
          c == m[static_cast<size_t>(y + 1)][static_cast<size_t>(x + 1)])
        e.two2 += 3;
    }
  for (const auto& row : m)
    for (const int v : row) e.nblacks += v;
  const int total = side * side;
  // Whole 5 % steps between the dark share and one half.
  const int steps = total == 0 ? 0 : std::abs(e.nblacks * 20 - total * 10) / total;
  e.Result = e.group5 + e.two2 + e.like + 10 * steps;
  return e;
}

TQrCode QrEncode(const std::string& text, int byteForm, int minMode, int minVersion, TQrLevel level, int mask) {
  TQrCode code;
  code.Level = level;
  const bool goodMinMode = minMode == 0 || minMode == QrModeNumeric || minMode == QrModeAlphanumeric ||
                           minMode == QrModeByte || minMode == QrModeKanji;
  const int li = LevelIndex(level);
  if (!goodMinMode || minVersion < 1 || minVersion > 40 || mask < 0 || mask > kQrAutoMask || li < 0 || li > 3 ||
      (byteForm != QrByteFormAnsi && byteForm != QrByteFormUtf8 && byteForm != QrByteFormWide)) {
    code.Status = TQrStatus::BadArgument;
    return code;
  }
  const int mode = std::max(DetectMode(text), minMode);

  // The segment's data bits; the count is in characters (Kanji: pairs).
  TSegment seg;
  seg.mode = mode;
  if (mode == QrModeNumeric) {
    seg.count = static_cast<int>(text.size());
    for (size_t i = 0; i < text.size(); i += 3) {
      const size_t n = std::min<size_t>(3, text.size() - i);
      seg.data.Add(static_cast<std::uint32_t>(std::stoi(text.substr(i, n))), static_cast<int>(n * 3 + 1));
    }
  } else if (mode == QrModeAlphanumeric) {
    const std::string alnum = kAlphanumeric;
    seg.count = static_cast<int>(text.size());
    for (size_t i = 0; i < text.size(); i += 2) {
      const auto a = static_cast<std::uint32_t>(alnum.find(text[i]));
      if (i + 1 < text.size()) seg.data.Add(a * 45 + static_cast<std::uint32_t>(alnum.find(text[i + 1])), 11);
      else seg.data.Add(a, 6);
    }
  } else {
    std::vector<std::uint8_t> bytes;
    TextBytes(text, byteForm, bytes);
    if (mode == QrModeByte) {
      seg.count = static_cast<int>(bytes.size());
      for (const std::uint8_t b : bytes) seg.data.Add(b, 8);
    } else {
      std::vector<int> values;
      if (!KanjiValues(bytes, values)) {
        code.Status = TQrStatus::BadText;
        return code;
      }
      seg.count = static_cast<int>(values.size());
      for (const int v : values) seg.data.Add(static_cast<std::uint32_t>(v), 13);
    }
  }

  int version = 0;
  for (int v = minVersion; v <= 40 && version == 0; ++v) {
    const int cb = CountBits(mode, v);
    if (seg.count < (1 << cb) && 4 + cb + static_cast<int>(seg.data.bits.size()) <= QrDataCapacityBits(v, level))
      version = v;
  }
  if (version == 0) {
    code.Status = TQrStatus::TooLong;
    return code;
  }

  TBits bits;
  bits.Add(static_cast<std::uint32_t>(mode), 4);
  bits.Add(static_cast<std::uint32_t>(seg.count), CountBits(mode, version));
  bits.bits.insert(bits.bits.end(), seg.data.bits.begin(), seg.data.bits.end());
  const size_t capacity = static_cast<size_t>(QrDataCapacityBits(version, level));
  bits.Add(0, static_cast<int>(std::min<size_t>(4, capacity - bits.bits.size())));
  bits.Add(0, static_cast<int>((8 - bits.bits.size() % 8) % 8));
  for (std::uint32_t pad = 0xEC; bits.bits.size() < capacity; pad ^= 0xEC ^ 0x11) bits.Add(pad, 8);
  std::vector<std::uint8_t> data(capacity / 8, 0);
  for (size_t i = 0; i < bits.bits.size(); ++i)
    if (bits.bits[i]) data[i >> 3] = static_cast<std::uint8_t>(data[i >> 3] | (0x80 >> (i & 7)));

  // Blocks: the short ones first, each long one a data codeword longer.
  const size_t v = static_cast<size_t>(version);
  const int numBlocks = kBlocks[static_cast<size_t>(li)][v];
  const int eccLen = kEccPerBlock[static_cast<size_t>(li)][v];
  const int raw = RawDataModules(version) / 8;
  const int numShort = numBlocks - raw % numBlocks;
  const int shortData = raw / numBlocks - eccLen;
  size_t at = 0;
  for (int b = 0; b < numBlocks; ++b) {
    const size_t len = static_cast<size_t>(shortData + (b < numShort ? 0 : 1));
    code.DataBlocks.emplace_back(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + len));
    code.EccBlocks.push_back(QrReedSolomon(code.DataBlocks.back(), eccLen));
    at += len;
  }
  std::vector<std::uint8_t> interleaved;
  for (int i = 0; i <= shortData; ++i)
    for (const auto& block : code.DataBlocks)
      if (static_cast<size_t>(i) < block.size()) interleaved.push_back(block[static_cast<size_t>(i)]);
  for (int i = 0; i < eccLen; ++i)
    for (const auto& block : code.EccBlocks) interleaved.push_back(block[static_cast<size_t>(i)]);

  TBuilder builder(version);
  builder.DrawFunctionPatterns(level);
  builder.PlaceData(interleaved);

  int chosen = mask;
  if (mask == kQrAutoMask) {
    // The first mask strictly below the best so far wins; mask 0 with the
    // penalty side² is where the search starts.
    chosen = 0;
    int best = builder.Side() * builder.Side();
    for (int k = 0; k < 8; ++k) {
      builder.ApplyMask(k);
      builder.DrawFormat(level, k);
      const int penalty = QrMaskPenalty(builder.Modules()).Result;
      if (penalty < best) {
        best = penalty;
        chosen = k;
      }
      builder.ApplyMask(k);  // the mask is its own inverse
    }
  }
  builder.ApplyMask(chosen);
  builder.DrawFormat(level, chosen);

  code.Status = TQrStatus::Ok;
  code.Version = version;
  code.Mode = mode;
  code.Mask = chosen;
  code.Side = builder.Side();
  code.Modules = builder.Modules();
  return code;
}
