// Pictures and files for the reference tests.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <cstdint>

// A JPEG of the given size filled with a seeded pattern that compresses
// poorly, so that a picture of some hundred kilobytes needs several blocks.
inline QByteArray TestJpeg(int width, int height, std::uint32_t seed) {
  QImage picture(width, height, QImage::Format_RGB32);
  std::uint32_t x = seed * 2654435761u + 1u;
  for (int row = 0; row < height; ++row)
    for (int column = 0; column < width; ++column) {
      x ^= x << 13;
      x ^= x >> 17;
      x ^= x << 5;
      picture.setPixel(column, row, 0xFF000000u | (x & 0xFFFFFFu));
    }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPEG", 90);
  return bytes;
}

inline QByteArray ReadBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  if (f.open(QIODevice::WriteOnly)) f.write(bytes);
}

// Every entry of a folder, hidden ones included.
inline QStringList FolderEntries(const QString& folder) {
  return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}
