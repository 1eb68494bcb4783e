// Bytes of a fuzz input as the texts the program reads: a list file decoded
// the way it would be loaded from disk (code page, byte-order marks, line
// ends), or one line of it.
#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "common/list_files.h"
#include "common/text_messages.h"

namespace fuzz {

// Messages the readers would show in a box: counted rather than printed, and
// a flood of them for one input (a message box loop) is a finding.
inline int& MessageCount() {
  static int count = 0;
  return count;
}

inline void BeginInput() {
  static const bool installed = [] {
    SetTextMessageHandler([](TTextMessageKind, const QString&, const QString&) {
      if (++MessageCount() > 1000) __builtin_trap();
    });
    return true;
  }();
  (void)installed;
  MessageCount() = 0;
}

inline QStringList InputLines(const std::uint8_t* data, std::size_t size) {
  BeginInput();
  return SplitListText(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
}

// The input as UTF-8 text (invalid sequences replaced).
inline QString InputText(const std::uint8_t* data, std::size_t size) {
  BeginInput();
  return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace fuzz
