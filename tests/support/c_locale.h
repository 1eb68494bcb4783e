// The C library's locale switched for a scope.  Qt's application start sets
// it from the environment, so on a Russian system printf writes "1,5"; the
// tests that build text under kCLocales prove that nothing we print follows it.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace nocturnia_test {

// The plain locale and the one our users run.  ./build.sh test generates
// ru_RU.UTF-8 (Debian's "locales").
inline const char* const kCLocales[] = {"C", "ru_RU.UTF-8"};

class TCLocale {
 public:
  explicit TCLocale(const char* name) : saved_(std::setlocale(LC_ALL, nullptr)) {
    ok_ = std::setlocale(LC_ALL, name) != nullptr;
    if (!ok_) ADD_FAILURE() << "the locale " << name << " is not installed (./build.sh test generates it)";
  }
  ~TCLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  TCLocale(const TCLocale&) = delete;
  TCLocale& operator=(const TCLocale&) = delete;
  bool ok() const { return ok_; }

 private:
  std::string saved_;
  bool ok_ = false;
};

}  // namespace nocturnia_test
