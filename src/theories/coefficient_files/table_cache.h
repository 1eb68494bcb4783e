// A prepared binary copy of a theory's coefficient table, kept beside the
// coefficient files so that the fast mode need not parse the text again.
//
// The copy names the source files with their sizes and modification times;
// it is used only while every source file still has them, and only if its
// checksum over the whole content is right.  Anything else (a changed,
// missing or damaged copy, another program version) makes the caller parse
// the text and write the copy anew.  The copy is an optimisation only: every
// failure to read or write it is silent.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Whether the loaders keep and use the prepared copies.  The program turns it
// on at start; off (the default) the loaders read only the text files and
// write nothing beside them.
extern bool PreparedTablesEnabled;

// The checksum that ends a copy: a quick 64-bit sum, word by word, that only
// has to notice damage.  Its value depends on the bytes alone, not on the
// pieces they were added in.
class TTableChecksum {
 public:
  void Add(const void* data, std::size_t bytes);
  std::uint64_t Value() const;

 private:
  void MixWord(const unsigned char* w8);
  std::uint64_t m_hash = 0, m_total = 0;
  unsigned char m_word[8] = {};
  std::size_t m_pending = 0;
};
// The checksum of a whole content at once.
std::uint64_t TableChecksum(const void* data, std::size_t bytes);

class TTableCacheWriter {
 public:
  // Starts a copy for the tag (theory and layout version) and the sources;
  // false (and nothing is written) if a source cannot be examined.
  bool Open(const std::string& path, const std::string& tag, const std::vector<std::string>& sources);
  void Put(const void* data, std::size_t bytes);
  template <class T>
  void PutValue(const T& v) {
    Put(&v, sizeof v);
  }
  template <class T>
  void PutVector(const std::vector<T>& v) {
    PutValue<std::uint64_t>(v.size());
    Put(v.data(), v.size() * sizeof(T));
  }
  // Writes the checksum and puts the copy in place (a temporary file renamed
  // over the old copy).  A failed write leaves no temporary file.
  bool Commit();
  ~TTableCacheWriter();

 private:
  std::FILE* m_file = nullptr;
  std::string m_path, m_temp;
  TTableChecksum m_hash;
  bool m_ok = false;
};

class TTableCacheReader {
 public:
  // True if the copy exists for this tag and these sources as they are now.
  bool Open(const std::string& path, const std::string& tag, const std::vector<std::string>& sources);
  bool Get(void* data, std::size_t bytes);
  template <class T>
  bool GetValue(T& v) {
    return Get(&v, sizeof v);
  }
  // A vector of at most maxCount elements, and never more than the copy
  // still holds (a damaged count is refused before any memory is taken).
  template <class T>
  bool GetVector(std::vector<T>& v, std::uint64_t maxCount) {
    std::uint64_t n = 0;
    if (!GetValue(n) || n > maxCount || n > m_left / sizeof(T)) return m_ok = false;
    v.resize(n);
    return Get(v.data(), n * sizeof(T));
  }
  // True if everything read was intact and the copy ends here.
  bool Finish();
  ~TTableCacheReader();

 private:
  std::FILE* m_file = nullptr;
  TTableChecksum m_hash;
  std::uint64_t m_left = 0;  // bytes of the copy not yet read
  bool m_ok = false;
};
