/*
 * Gathers what std::cout writes in a fixed buffer and sends it to descriptor 1 when the buffer is
 * full, on a flush and on destruction. All three paths go through Drain, the only place that
 * writes and sets failure_; once that is set, nothing more is written.
 */
#include "cli_output.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <unistd.h>

TCheckedOutput::TCheckedOutput() { setp(buffer_, buffer_ + sizeof buffer_); }

TCheckedOutput::~TCheckedOutput() {
  Drain();
  // std::cout outlives this buffer (it is flushed once more at the very end).
  if (std::cout.rdbuf() == this) std::cout.rdbuf(nullptr);
}

bool TCheckedOutput::Drain() {
  const char* p = pbase();
  std::size_t left = static_cast<std::size_t>(pptr() - pbase());
  while (left > 0 && failure_ == 0) {
    const ssize_t n = ::write(1, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of zero bytes sets no errno, so EIO keeps failure_ from staying 0.
      failure_ = n < 0 ? errno : EIO;
      break;
    }
    // A write may be partial: if 60 of 100 bytes went out, the loop continues with the last 40.
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  // After a failure the rest is dropped: the output is already cut.
  setp(buffer_, buffer_ + sizeof buffer_);
  return failure_ == 0;
}

TCheckedOutput::int_type TCheckedOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  // Called with eof there is no character to store, and returning eof would signal failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize TCheckedOutput::xsputn(const char* s, std::streamsize n) {
  std::streamsize done = 0;
  while (done < n) {
    if (pptr() == epptr() && !Drain()) return done;
    const std::streamsize room = epptr() - pptr();
    const std::streamsize piece = std::min(room, n - done);
    std::memcpy(pptr(), s + done, static_cast<std::size_t>(piece));
    pbump(static_cast<int>(piece));
    done += piece;
  }
  return done;
}

int TCheckedOutput::sync() { return Drain() ? 0 : -1; }

TCheckedOutput& CheckedStandardOutput() {
  static TCheckedOutput output;
  static const bool installed = [] {
    std::cout.rdbuf(&output);
    return true;
  }();
  (void)installed;
  return output;
}
