// QR code encoder after ISO/IEC 18004:2015 (model 2): versions 1 to 40,
// error-correction levels L, M, Q and H, the numeric, alphanumeric, byte and
// double-byte (Kanji, Shift JIS) modes, one data segment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class TQrLevel { L, M, Q, H };

// Mode indicators of the standard; the order 1 < 2 < 4 < 8 is the order in
// which a caller's minimum mode overrides the mode the text would take.
enum TQrMode : int { QrModeNumeric = 1, QrModeAlphanumeric = 2, QrModeByte = 4, QrModeKanji = 8 };

// How a text (given as UTF-8) becomes the bytes of the byte and Kanji modes.
enum TQrByteForm : int {
  QrByteFormAnsi = 0,   // the Russian ANSI code page (Windows-1251); '?' for what it lacks
  QrByteFormUtf8 = 1,   // the UTF-8 bytes as given
  QrByteFormWide = 2,   // one byte per UTF-16 unit below 256, two (high, low) per unit above
};

constexpr int kQrAutoMask = 8;

enum class TQrStatus {
  Ok,
  TooLong,      // the text does not fit version 40 at this level in this mode
  BadArgument,  // a byte form, mode, version or mask out of range
  BadText,      // the Kanji mode asked for bytes that are not Shift JIS pairs
};

// Penalty record of one mask (the standard's rules N1 to N4).
struct TQRMaskEvaluate {
  int group5 = 0;   // runs of five or more equal modules: length − 2 each
  int two2 = 0;     // 2 × 2 blocks of one colour: 3 each
  int like = 0;     // 1:1:3:1:1 finder-like patterns with four light modules beside: 40 each
  int nblacks = 0;  // dark modules
  int Result = 0;   // total penalty
};

struct TQrCode {
  TQrStatus Status = TQrStatus::BadArgument;
  int Version = 0;  // 1..40
  int Mode = 0;     // TQrMode
  int Mask = 0;     // 0..7
  TQrLevel Level = TQrLevel::L;
  int Side = 0;     // 17 + 4·Version modules
  // Modules[row][column], row 0 at the top: 1 dark, 0 light.  No quiet zone.
  std::vector<std::vector<int>> Modules;
  // The data and error-correction codewords of each block before interleaving.
  std::vector<std::vector<std::uint8_t>> DataBlocks, EccBlocks;

  bool Ok() const { return Status == TQrStatus::Ok; }
};

// Encodes text (UTF-8).  byteForm: TQrByteForm; minMode: 0 or a TQrMode the
// mode is at least; minVersion: 1..40, the smallest version tried; mask 0..7
// forces that mask, kQrAutoMask chooses by penalty.  Never throws for a bad
// argument or a long text: the status says so and Modules is empty.
TQrCode QrEncode(const std::string& text, int byteForm, int minMode, int minVersion, TQrLevel level, int mask);

// The 15 format bits (level and mask, BCH-protected and masked with
// 101010000010010), most significant bit first as the standard writes them.
std::uint32_t QrFormatBits(TQrLevel level, int mask);
// The 18 version information bits of versions 7..40.
std::uint32_t QrVersionBits(int version);
// Reed-Solomon error-correction codewords over GF(256) with x⁸+x⁴+x³+x²+1.
std::vector<std::uint8_t> QrReedSolomon(const std::vector<std::uint8_t>& data, int eccLength);
// Data capacity in bits (after error correction, before mode and count bits).
int QrDataCapacityBits(int version, TQrLevel level);
// Capacity of a version and level in characters of a mode.
int QrCapacityCharacters(int version, TQrLevel level, int mode);
// Row/column centres of the alignment patterns of a version.
std::vector<int> QrAlignmentPositions(int version);
// The penalty of a finished matrix (format information drawn in).
TQRMaskEvaluate QrMaskPenalty(const std::vector<std::vector<int>>& modules);
