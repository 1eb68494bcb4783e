// Bodies for the download tests of the theories' files: the published files
// kept in tests/data, well-formed VSOP2010 files (there is no public copy of
// the real ones), and the hostile answers a server may give instead of a
// file, each with the reason the user must be told.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/network/loopback_http_server.h"

namespace theory_test {

inline QByteArray ReadFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A VSOP2010 file of the published record layout: one series of one term for
// each of the six variables.
inline QByteArray Vsop2010File(int planet) {
  QByteArray text;
  for (int iv = 1; iv <= 6; ++iv) {
    char line[160];
    std::snprintf(line, sizeof line, " VSOP2010%3d%3d%3d%7d    %-10s VARIABLE %c   *T*00\n", planet, iv, 0, 1, "PLANET",
                  "ALKHQP"[iv - 1]);
    text += line;
    std::snprintf(line, sizeof line,
                  "%5d %3d%3d%3d%3d %3d%3d%3d%3d%3d %4d%4d%4d%4d %6d %3d%3d%3d%20.16f %+03d%20.16f %+03d\n", 1, 0, 0, 1,
                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.5, -iv, -0.25, -2);
    // The published files have a decimal point whatever the locale of the
    // process that writes them.
    for (char* c = line; *c != '\0'; ++c)
      if (*c == ',') *c = '.';
    text += line;
  }
  return text;
}

// The published file of a VSOP87 or ELP82B name, or a VSOP2010 file.
inline QByteArray PublishedBody(const QString& name) {
  const QString data = QStringLiteral(NOCTURNIA_TEST_DATA "/theories/");
  if (name.startsWith(u"VSOP87")) return ReadFile(data + QStringLiteral("vsop87/") + name);
  if (name.startsWith(u"ELP")) return ReadFile(data + QStringLiteral("elp82b/") + name);
  if (name.startsWith(u"VSOP2010")) return Vsop2010File(name.at(9).digitValue());
  return QByteArray();
}

inline quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (const char ch : bytes) {
    crc ^= static_cast<quint8>(ch);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A gzip file of the bytes (RFC 1952 around the deflate data of qCompress).
inline QByteArray Gzip(const QByteArray& bytes) {
  const QByteArray zlib = qCompress(bytes, 9).mid(4);  // without Qt's length prefix
  QByteArray out("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10);
  out += zlib.mid(2, zlib.size() - 6);  // the deflate stream without zlib's header and Adler-32
  const quint32 crc = Crc32(bytes), size = static_cast<quint32>(bytes.size());
  for (int i = 0; i < 4; ++i) out += static_cast<char>((crc >> (8 * i)) & 0xFF);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((size >> (8 * i)) & 0xFF);
  return out;
}

// One hostile answer: how the server answers for a file whose published body
// is given, and the start of the reason told on the command line (English)
// and in the window (Russian).
struct THostileAnswer {
  const char* Name;
  TLoopbackRoute (*Route)(const QByteArray& published);
  const char* Reason;
  const char* Text;
  // The deadline of each file: short only where the deadline is what the
  // answer tests, so that a slow machine never turns another answer into a
  // deadline.
  int DeadlineMs = 60000;
};

// Its name in test names and messages.
inline void PrintTo(const THostileAnswer& a, std::ostream* os) { *os << a.Name; }

// The drip sends one byte every 20 ms, so a deadline of a few hundred
// milliseconds always ends it before the file is complete.
constexpr int kDripMs = 20;

inline const std::vector<THostileAnswer>& HostileAnswers() {
  static const std::vector<THostileAnswer> answers = {
      {"HtmlPage",
       [](const QByteArray&) {
         TLoopbackRoute r;
         r.Body = "<!DOCTYPE html>\n<html><head><title>Error</title></head><body>Not found</body></html>\n";
         return r;
       },
       "not %1 file (HTML page?)", "не файл %1 (страница HTML?)"},
      {"EmptyBody", [](const QByteArray&) { return TLoopbackRoute{}; }, "empty file", "пустой файл"},
      {"ShortBodyWithoutLength",
       [](const QByteArray& published) {
         TLoopbackRoute r;
         r.Body = published.left(published.size() / 2);
         r.NoLength = true;
         return r;
       },
       "cut short (", "файл неполный ("},
      {"TooSmallLength",
       [](const QByteArray& published) {
         TLoopbackRoute r;
         r.Body = published;
         r.AnnouncedLength = published.size() / 2;
         return r;
       },
       "cut short (", "файл неполный ("},
      {"GzipBody",
       [](const QByteArray& published) {
         TLoopbackRoute r;
         r.Body = Gzip(published);
         r.ExtraHeaders = "Content-Encoding: gzip\r\n";
         return r;
       },
       "not %1 file (gzip-compressed?)", "не файл %1 (сжат gzip?)"},
      {"Announced20GB",
       [](const QByteArray& published) {
         TLoopbackRoute r;
         r.Body = published.left(4096);
         r.AnnouncedLength = 20'000'000'000LL;
         r.Stall = true;
         return r;
       },
       "too large (20000000000 bytes announced", "файл слишком велик (объявлено 20000000000 байт"},
      {"OneByteDripPastTheDeadline",
       [](const QByteArray& published) {
         TLoopbackRoute r;
         r.Body = published;
         r.DripMs = kDripMs;
         return r;
       },
       "deadline exceeded", "файл передаётся слишком долго", 100},
  };
  return answers;
}

// "%1" of a reason filled with the theory's name and its article.
inline QString Expected(const char* pattern, const QString& theory, bool english) {
  QString text = QString::fromUtf8(pattern);
  if (english) return text.replace(QStringLiteral("%1"), (theory.startsWith(u'E') ? QStringLiteral("an ") : QStringLiteral("a ")) + theory);
  return text.replace(QStringLiteral("%1"), theory);
}

}  // namespace theory_test
