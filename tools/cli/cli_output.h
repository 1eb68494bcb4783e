// The command line's standard output: std::cout writes through a buffer of
// its own straight to file descriptor 1, which remembers the first failed
// write and its cause, so that a full disk, a size limit or /dev/full turn
// into exit status 1 with the reason (main.cpp), never into a cut result
// with status 0.
#pragma once

#include <streambuf>

class TCheckedOutput : public std::streambuf {
 public:
  TCheckedOutput();
  ~TCheckedOutput() override;
  // The errno value of the first failed write; 0 while all went out.
  int Failure() const { return failure_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* s, std::streamsize n) override;
  int sync() override;

 private:
  bool Drain();
  char buffer_[1 << 16];
  int failure_ = 0;
};

// Installs the checked buffer under std::cout (once); later calls give it.
TCheckedOutput& CheckedStandardOutput();
