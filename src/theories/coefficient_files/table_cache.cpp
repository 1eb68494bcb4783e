/*
 * Writes and reads a binary file made of a magic, a length-prefixed tag, the source stamps, the
 * caller's data and a closing checksum. The writer goes through Open, Put and Commit, the reader
 * through Open, Get in the same order, and Finish. Both feed all content before the checksum to a
 * TTableChecksum, and both keep a sticky m_ok, so after one failure the later calls do nothing and
 * the last one reports it.
 */
#include "theories/coefficient_files/table_cache.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

bool PreparedTablesEnabled = false;

namespace {

constexpr char kMagic[8] = {'N', 'O', 'C', 'T', 'T', 'A', 'B', '2'};

}  // namespace

void TTableChecksum::Add(const void* data, std::size_t bytes) {
  // An empty vector may hand over no data pointer at all.
  if (bytes == 0) return;
  const auto* p = static_cast<const unsigned char*>(data);
  m_total += bytes;
  std::size_t i = 0;
  // Complete a word begun by an earlier piece first, so that the value does
  // not depend on how the content is cut into pieces.
  const std::size_t have = m_pending & 7;
  if (have != 0) {
    const std::size_t take = std::min<std::size_t>(8 - have, bytes);
    std::memcpy(m_word + have, p, take);
    i = take;
    m_pending = have + take;
    if (m_pending < 8) return;
    MixWord(m_word);
    m_pending = 0;
  }
  for (; i + 8 <= bytes; i += 8) MixWord(p + i);
  const std::size_t rest = (bytes - i) & 7;
  if (rest != 0) std::memcpy(m_word, p + i, rest);
  m_pending = rest;
}

void TTableChecksum::MixWord(const unsigned char* w8) {
  std::uint64_t w;
  // Copied because w8 may be unaligned. The word has the machine's byte order, so the checksum
  // differs between byte orders.
  std::memcpy(&w, w8, 8);
  m_hash = (m_hash ^ w) * 0x9E3779B97F4A7C15ull;
  m_hash ^= m_hash >> 29;
}

// Works on a copy of the hash, so more can be added afterwards.
std::uint64_t TTableChecksum::Value() const {
  std::uint64_t h = m_hash;
  for (std::size_t i = 0; i < (m_pending & 7); ++i) h = (h ^ m_word[i]) * 0x100000001B3ull;
  // The length tells runs of zeros apart: 8 and 16 zero bytes both leave m_hash at 0, but give the
  // values 8 and 16.
  return h ^ m_total;
}

std::uint64_t TableChecksum(const void* data, std::size_t bytes) {
  TTableChecksum c;
  c.Add(data, bytes);
  return c.Value();
}

namespace {

// Size and modification time of each source; false if one is missing.
bool Stamps(const std::vector<std::string>& sources, std::vector<std::int64_t>& out) {
  out.clear();
  for (const std::string& s : sources) {
    // The error_code overloads turn a missing source into false instead of an exception.
    std::error_code ec;
    const std::filesystem::path path(s);
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) return false;
    const auto time = std::filesystem::last_write_time(path, ec);
    if (ec) return false;
    out.push_back(static_cast<std::int64_t>(size));
    out.push_back(static_cast<std::int64_t>(time.time_since_epoch().count()));
  }
  return true;
}

}  // namespace

bool TTableCacheWriter::Open(const std::string& path, const std::string& tag,
                             const std::vector<std::string>& sources) {
  std::vector<std::int64_t> stamps;
  if (!PreparedTablesEnabled || !Stamps(sources, stamps)) return false;
  m_path = path;
  // Beside the target, so that the rename in Commit stays within one directory.
  m_temp = path + ".tmp";
  m_file = std::fopen(m_temp.c_str(), "wb");
  if (m_file == nullptr) return false;
  // Must precede the first Put, which does nothing while m_ok is false.
  m_ok = true;
  Put(kMagic, sizeof kMagic);
  PutValue<std::uint64_t>(tag.size());
  Put(tag.data(), tag.size());
  PutVector(stamps);
  return m_ok;
}

void TTableCacheWriter::Put(const void* data, std::size_t bytes) {
  if (!m_ok) return;
  m_hash.Add(data, bytes);
  if (bytes != 0 && std::fwrite(data, 1, bytes, m_file) != bytes) m_ok = false;
}

bool TTableCacheWriter::Commit() {
  if (m_file == nullptr) return false;
  // Written with fwrite rather than Put, as the checksum cannot include itself.
  const std::uint64_t hash = m_hash.Value();
  if (m_ok && std::fwrite(&hash, 1, sizeof hash, m_file) != sizeof hash) m_ok = false;
  // Closing flushes the buffered bytes, so a full disk may show only here; it has to come before
  // the rename.
  if (std::fclose(m_file) != 0) m_ok = false;
  m_file = nullptr;
  std::error_code ec;
  if (m_ok) std::filesystem::rename(m_temp, m_path, ec);
  if (!m_ok || ec) {
    std::filesystem::remove(m_temp, ec);
    m_ok = false;
  }
  return m_ok;
}

// A copy never committed is discarded, and the old one at m_path stays untouched.
TTableCacheWriter::~TTableCacheWriter() {
  if (m_file != nullptr) {
    std::fclose(m_file);
    std::error_code ec;
    std::filesystem::remove(m_temp, ec);
  }
}

bool TTableCacheReader::Open(const std::string& path, const std::string& tag,
                             const std::vector<std::string>& sources) {
  std::vector<std::int64_t> stamps;
  if (!PreparedTablesEnabled || !Stamps(sources, stamps)) return false;
  // Only a regular file: a FIFO would block the opening for ever.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return false;
  m_file = std::fopen(path.c_str(), "rb");
  if (m_file == nullptr) return false;
  // Counts the closing checksum too; Get draws on it so that no read goes past the size found
  // here.
  m_left = size;
  m_ok = true;
  char magic[sizeof kMagic];
  std::string storedTag;
  std::vector<std::int64_t> storedStamps;
  if (!Get(magic, sizeof magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return m_ok = false;
  std::uint64_t tagSize = 0;
  // The length is compared before the resize, so a damaged one cannot ask for a huge string.
  if (!GetValue(tagSize) || tagSize != tag.size()) return m_ok = false;
  storedTag.resize(tagSize);
  if (!Get(storedTag.data(), tagSize) || storedTag != tag) return m_ok = false;
  if (!GetVector(storedStamps, 2 * sources.size()) || storedStamps != stamps) return m_ok = false;
  return true;
}

bool TTableCacheReader::Get(void* data, std::size_t bytes) {
  if (!m_ok) return false;
  if (bytes > m_left) return m_ok = false;
  m_left -= bytes;
  if (bytes != 0 && std::fread(data, 1, bytes, m_file) != bytes) return m_ok = false;
  m_hash.Add(data, bytes);
  return true;
}

// Get checks only lengths, so what it delivered must not be used until this returns true. The
// checksum is read directly to keep it out of m_hash, and one more byte must then fail to read,
// which refuses a copy with anything after it.
bool TTableCacheReader::Finish() {
  if (!m_ok) return false;
  std::uint64_t stored = 0;
  char extra;
  const bool intact = std::fread(&stored, 1, sizeof stored, m_file) == sizeof stored && stored == m_hash.Value() &&
                      std::fread(&extra, 1, 1, m_file) == 0;
  return m_ok = intact;
}

TTableCacheReader::~TTableCacheReader() {
  if (m_file != nullptr) std::fclose(m_file);
}
