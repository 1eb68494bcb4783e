// The QR encoder against the worked examples and tables of ISO/IEC 18004
// and against the rules the program fixes (mode, version, mask choice).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "qr/qr_encode.h"

namespace {

using TBytes = std::vector<std::uint8_t>;

// Packs a string of '0' and '1' (spaces ignored) into codewords, the last
// one filled with zeros, then pads with 236/17 up to `total`.
TBytes Codewords(const std::string& bitText, size_t total) {
  std::string bits;
  for (const char c : bitText)
    if (c == '0' || c == '1') bits += c;
  while (bits.size() % 8 != 0) bits += '0';
  TBytes out;
  for (size_t i = 0; i < bits.size(); i += 8) out.push_back(static_cast<std::uint8_t>(std::stoi(bits.substr(i, 8), nullptr, 2)));
  for (std::uint8_t pad = 236; out.size() < total; pad = pad == 236 ? 17 : 236) out.push_back(pad);
  return out;
}

// The 15 format bits as drawn beside the top-left finder, bit 14 first.
std::uint32_t FormatBitsInMatrix(const TQrCode& c) {
  auto m = [&](int row, int col) { return static_cast<std::uint32_t>(c.Modules[static_cast<size_t>(row)][static_cast<size_t>(col)]); };
  std::uint32_t bits = 0;
  // Bits 14..9 along row 8, columns 0..5; bit 8 at column 7; bit 7 at (8, 8);
  // bit 6 at (7, 8); bits 5..0 up column 8 from row 5 to row 0.
  for (int col = 0; col <= 5; ++col) bits = (bits << 1) | m(8, col);
  bits = (bits << 1) | m(8, 7);
  bits = (bits << 1) | m(8, 8);
  bits = (bits << 1) | m(7, 8);
  for (int row = 5; row >= 0; --row) bits = (bits << 1) | m(row, 8);
  return bits;
}

TEST(QrEncode, NumericExampleOfTheStandardAt1M) {
  const TQrCode c = QrEncode("01234567", QrByteFormUtf8, 0, 1, TQrLevel::M, kQrAutoMask);
  ASSERT_TRUE(c.Ok());
  EXPECT_EQ(c.Version, 1);
  EXPECT_EQ(c.Mode, QrModeNumeric);
  ASSERT_EQ(c.DataBlocks.size(), 1u);
  EXPECT_EQ(c.DataBlocks[0], Codewords("0001 0000001000 0000001100 0101011001 1000011 0000", 16));
  EXPECT_EQ(c.EccBlocks[0], (TBytes{165, 36, 212, 193, 237, 54, 199, 135, 44, 85}));
}

TEST(QrEncode, AlphanumericExampleAt1Q) {
  const TQrCode c = QrEncode("HELLO WORLD", QrByteFormUtf8, 0, 1, TQrLevel::Q, kQrAutoMask);
  ASSERT_TRUE(c.Ok());
  EXPECT_EQ(c.Version, 1);
  EXPECT_EQ(c.Mode, QrModeAlphanumeric);
  ASSERT_EQ(c.DataBlocks.size(), 1u);
  EXPECT_EQ(c.DataBlocks[0], (TBytes{32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236}));
  EXPECT_EQ(c.EccBlocks[0], (TBytes{168, 72, 22, 82, 217, 54, 156, 0, 46, 15, 180, 122, 16}));
}

TEST(QrEncode, TwelveThreeFourFiveIsNumericVersion1) {
  const TQrCode c = QrEncode("12345", QrByteFormUtf8, 0, 1, TQrLevel::L, kQrAutoMask);
  ASSERT_TRUE(c.Ok());
  EXPECT_EQ(c.Mode, QrModeNumeric);
  EXPECT_EQ(c.Version, 1);
  EXPECT_EQ(c.Side, 21);
  ASSERT_EQ(c.DataBlocks.size(), 1u);
  // 123 in 10 bits, 45 in 7 bits after the indicator and a count of 5.
  EXPECT_EQ(c.DataBlocks[0], Codewords("0001 0000000101 0001111011 0101101 0000", 19));
}

TEST(QrEncode, ModeFollowsTheCharacters) {
  struct {
    const char* text;
    int minMode;
    int mode;
  } const kCases[] = {
      {"12345", 0, QrModeNumeric},        {"HELLO WORLD", 0, QrModeAlphanumeric},
      {"Hello", 0, QrModeByte},           {"HELLo", 0, QrModeByte},
      {"12345", QrModeAlphanumeric, QrModeAlphanumeric},
      {"12345", QrModeByte, QrModeByte},  {"HELLO", QrModeNumeric, QrModeAlphanumeric},
      {"Привет", 0, QrModeByte},
  };
  for (const auto& k : kCases) {
    const TQrCode c = QrEncode(k.text, QrByteFormUtf8, k.minMode, 1, TQrLevel::L, kQrAutoMask);
    ASSERT_TRUE(c.Ok()) << k.text;
    EXPECT_EQ(c.Mode, k.mode) << k.text << " min " << k.minMode;
  }
}

TEST(QrEncode, ByteFormsGiveTheirBytes) {
  // "Ё" is U+0401: A8 in Windows-1251, D0 81 in UTF-8, 04 01 as a wide character.
  struct {
    int form;
    const char* bits;
  } const kCases[] = {
      {QrByteFormAnsi, "0100 00000001 10101000 0000"},
      {QrByteFormUtf8, "0100 00000010 11010000 10000001 0000"},
      {QrByteFormWide, "0100 00000010 00000100 00000001 0000"},
  };
  for (const auto& k : kCases) {
    const TQrCode c = QrEncode("Ё", k.form, 0, 1, TQrLevel::H, kQrAutoMask);
    ASSERT_TRUE(c.Ok());
    EXPECT_EQ(c.DataBlocks[0], Codewords(k.bits, 9)) << k.form;
  }
}

TEST(QrEncode, KanjiModeOfTheStandardsExample) {
  // Shift JIS 935F and E4AA become 0D9F and 1AAA in 13 bits.
  const TQrCode c = QrEncode("\x93\x5F\xE4\xAA", QrByteFormUtf8, QrModeKanji, 1, TQrLevel::H, kQrAutoMask);
  ASSERT_TRUE(c.Ok());
  EXPECT_EQ(c.Mode, QrModeKanji);
  EXPECT_EQ(c.DataBlocks[0], Codewords("1000 00000010 0110110011111 1101010101010 0000", 9));
  EXPECT_EQ(QrEncode("AB", QrByteFormUtf8, QrModeKanji, 1, TQrLevel::L, kQrAutoMask).Status, TQrStatus::BadText);
}

TEST(QrFormat, BitsOfLevelAndMask) {
  // Level L with mask 0 is the standard's example; the other levels with mask 0 from its table.
  EXPECT_EQ(QrFormatBits(TQrLevel::L, 0), 0b111011111000100u);
  EXPECT_EQ(QrFormatBits(TQrLevel::M, 0), 0b101010000010010u);
  EXPECT_EQ(QrFormatBits(TQrLevel::Q, 0), 0b011010101011111u);
  EXPECT_EQ(QrFormatBits(TQrLevel::H, 0), 0b001011010001001u);
}

TEST(QrFormat, VersionInformation) {
  EXPECT_EQ(QrVersionBits(7), 0b000111110010010100u);
  EXPECT_EQ(QrVersionBits(40), 0b101000110001101001u);
  // Drawn from version 7 only: the block above the bottom-left finder.
  const TQrCode c = QrEncode(std::string(120, 'A'), QrByteFormUtf8, 0, 7, TQrLevel::L, kQrAutoMask);
  ASSERT_TRUE(c.Ok());
  ASSERT_EQ(c.Version, 7);
  std::uint32_t drawn = 0;
  for (int i = 17; i >= 0; --i) drawn = (drawn << 1) | static_cast<std::uint32_t>(c.Modules[static_cast<size_t>(c.Side - 11 + i % 3)][static_cast<size_t>(i / 3)]);
  EXPECT_EQ(drawn, QrVersionBits(7));
}

TEST(QrMask, ForcedMaskIsUsedAsGiven) {
  for (int mask = 0; mask < 8; ++mask) {
    const TQrCode c = QrEncode("HELLO WORLD", QrByteFormUtf8, 0, 1, TQrLevel::Q, mask);
    ASSERT_TRUE(c.Ok());
    EXPECT_EQ(c.Mask, mask);
    EXPECT_EQ(FormatBitsInMatrix(c), QrFormatBits(TQrLevel::Q, mask)) << mask;
  }
}

TEST(QrMask, AutomaticChoiceIsTheFirstStrictlyBelowTheRunningBest) {
  for (const char* text : {"12345", "HELLO WORLD", "https://example.org/nocturnia", "Ночная сторона неба"}) {
    const TQrCode autoCode = QrEncode(text, QrByteFormUtf8, 0, 1, TQrLevel::M, kQrAutoMask);
    ASSERT_TRUE(autoCode.Ok());
    int expected = 0, best = autoCode.Side * autoCode.Side;
    for (int mask = 0; mask < 8; ++mask) {
      const int penalty = QrMaskPenalty(QrEncode(text, QrByteFormUtf8, 0, 1, TQrLevel::M, mask).Modules).Result;
      if (penalty < best) {
        best = penalty;
        expected = mask;
      }
    }
    EXPECT_EQ(autoCode.Mask, expected) << text;
    EXPECT_EQ(autoCode.Modules, QrEncode(text, QrByteFormUtf8, 0, 1, TQrLevel::M, expected).Modules);
  }
}

TEST(QrMask, PenaltyRulesOnHandMadeMatrices) {
  // All light, 21 × 21: 42 runs of 21 (19 each), 400 blocks of 2 × 2, no
  // finder-like pattern, and a dark share 50 % off one half (10 steps).
  std::vector<std::vector<int>> m(21, std::vector<int>(21, 0));
  TQRMaskEvaluate e = QrMaskPenalty(m);
  EXPECT_EQ(e.group5, 42 * 19);
  EXPECT_EQ(e.two2, 400 * 3);
  EXPECT_EQ(e.like, 0);
  EXPECT_EQ(e.nblacks, 0);
  EXPECT_EQ(e.Result, 798 + 1200 + 100);
  // One 1:1:3:1:1 pattern in row 10 with light on both sides; it counts once
  // in its row, and each of its dark columns breaks its column into runs.
  for (const int col : {7, 9, 10, 11, 13}) m[10][static_cast<size_t>(col)] = 1;
  e = QrMaskPenalty(m);
  EXPECT_EQ(e.like, 40);
  EXPECT_EQ(e.nblacks, 5);
}

TEST(QrCapacity, PublishedCharacterCapacities) {
  struct {
    int version;
    TQrLevel level;
    int numeric, alphanumeric, byte, kanji;
  } const kCases[] = {
      {1, TQrLevel::L, 41, 25, 17, 10},       {1, TQrLevel::H, 17, 10, 7, 4},
      {10, TQrLevel::M, 513, 311, 213, 131},   {40, TQrLevel::L, 7089, 4296, 2953, 1817},
      {40, TQrLevel::H, 3057, 1852, 1273, 784},
  };
  for (const auto& k : kCases) {
    EXPECT_EQ(QrCapacityCharacters(k.version, k.level, QrModeNumeric), k.numeric) << k.version;
    EXPECT_EQ(QrCapacityCharacters(k.version, k.level, QrModeAlphanumeric), k.alphanumeric) << k.version;
    EXPECT_EQ(QrCapacityCharacters(k.version, k.level, QrModeByte), k.byte) << k.version;
    EXPECT_EQ(QrCapacityCharacters(k.version, k.level, QrModeKanji), k.kanji) << k.version;
  }
}

TEST(QrCapacity, VersionIsTheSmallestThatHoldsTheText) {
  // 41 digits fill 1-L; one more needs version 2.  A larger minimum version wins.
  EXPECT_EQ(QrEncode(std::string(41, '7'), QrByteFormUtf8, 0, 1, TQrLevel::L, kQrAutoMask).Version, 1);
  EXPECT_EQ(QrEncode(std::string(42, '7'), QrByteFormUtf8, 0, 1, TQrLevel::L, kQrAutoMask).Version, 2);
  EXPECT_EQ(QrEncode("12345", QrByteFormUtf8, 0, 12, TQrLevel::L, kQrAutoMask).Version, 12);
  EXPECT_EQ(QrEncode("12345", QrByteFormUtf8, 0, 12, TQrLevel::L, kQrAutoMask).Side, 65);
}

TEST(QrCapacity, TextBeyondVersion40FailsClearly) {
  const TQrCode full = QrEncode(std::string(2953, 'a'), QrByteFormUtf8, 0, 1, TQrLevel::L, kQrAutoMask);
  ASSERT_TRUE(full.Ok());
  EXPECT_EQ(full.Version, 40);
  EXPECT_EQ(full.Side, 177);
  for (const auto& [text, level] : {std::pair{std::string(2954, 'a'), TQrLevel::L},
                                     std::pair{std::string(7090, '1'), TQrLevel::L},
                                     std::pair{std::string(1274, 'a'), TQrLevel::H},
                                     std::pair{std::string(100000, 'x'), TQrLevel::M}}) {
    const TQrCode c = QrEncode(text, QrByteFormUtf8, 0, 1, level, kQrAutoMask);
    EXPECT_EQ(c.Status, TQrStatus::TooLong) << text.size();
    EXPECT_TRUE(c.Modules.empty());
  }
}

TEST(QrEncode, BadArgumentsGiveAStatus) {
  EXPECT_EQ(QrEncode("1", 3, 0, 1, TQrLevel::L, kQrAutoMask).Status, TQrStatus::BadArgument);
  EXPECT_EQ(QrEncode("1", QrByteFormUtf8, 3, 1, TQrLevel::L, kQrAutoMask).Status, TQrStatus::BadArgument);
  EXPECT_EQ(QrEncode("1", QrByteFormUtf8, 0, 0, TQrLevel::L, kQrAutoMask).Status, TQrStatus::BadArgument);
  EXPECT_EQ(QrEncode("1", QrByteFormUtf8, 0, 41, TQrLevel::L, kQrAutoMask).Status, TQrStatus::BadArgument);
  EXPECT_EQ(QrEncode("1", QrByteFormUtf8, 0, 1, TQrLevel::L, 9).Status, TQrStatus::BadArgument);
  EXPECT_EQ(QrEncode("1", QrByteFormUtf8, 0, 1, TQrLevel::L, -1).Status, TQrStatus::BadArgument);
}

TEST(QrMatrix, FunctionPatternsInPlace) {
  EXPECT_EQ(QrAlignmentPositions(1), std::vector<int>{});
  EXPECT_EQ(QrAlignmentPositions(2), (std::vector<int>{6, 18}));
  EXPECT_EQ(QrAlignmentPositions(7), (std::vector<int>{6, 22, 38}));
  EXPECT_EQ(QrAlignmentPositions(32), (std::vector<int>{6, 34, 60, 86, 112, 138}));
  EXPECT_EQ(QrAlignmentPositions(40), (std::vector<int>{6, 30, 58, 86, 114, 142, 170}));
  for (const int version : {1, 2, 7, 40}) {
    const TQrCode c = QrEncode("1", QrByteFormUtf8, 0, version, TQrLevel::L, kQrAutoMask);
    ASSERT_TRUE(c.Ok());
    const int s = c.Side;
    auto at = [&](int row, int col) { return c.Modules[static_cast<size_t>(row)][static_cast<size_t>(col)]; };
    // Finder rows 0 and 2 at the top left and top right, timing in row 6, dark module.
    for (int k = 0; k < 7; ++k) {
      EXPECT_EQ(at(0, k), 1);
      EXPECT_EQ(at(0, s - 1 - k), 1);
      EXPECT_EQ(at(s - 1, k), 1);
      EXPECT_EQ(at(2, k), k == 1 || k == 5 ? 0 : 1);
    }
    for (int k = 8; k < s - 8; ++k) {
      EXPECT_EQ(at(6, k), k % 2 == 0 ? 1 : 0);
      EXPECT_EQ(at(k, 6), k % 2 == 0 ? 1 : 0);
    }
    EXPECT_EQ(at(4 * version + 9, 8), 1);
  }
}

}  // namespace
