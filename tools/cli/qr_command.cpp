#include "qr_command.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QString>

#include <algorithm>
#include <iostream>

#include "cli_options.h"
#include "common/file_writing.h"
#include "qr/qr_encode.h"

const char* const kQrUsage =
    "nocturnia-cli qr --text TEXT [--level L|M|Q|H] [--mask 0-7] [--version N]\n"
    "    (--out FILE.png [--scale PIXELS] | --matrix)\n"
    "  Encodes TEXT (UTF-8 bytes, or the numeric or alphanumeric mode when the\n"
    "    text allows) as a QR code.  --level: error correction (default L);\n"
    "    --mask: force that mask (default: the one of least penalty);\n"
    "    --version: the smallest version to use, 1..40 (default 1).\n"
    "  --out writes a PNG with a quiet zone of four modules, PIXELS per module\n"
    "    (default 8), and prints \"version V level X mask M\".  --matrix prints\n"
    "    the modules instead, one row a line, 1 dark and 0 light, without the\n"
    "    quiet zone.\n";

namespace {

int IntegerOption(const TCliOptions& options, const std::string& name, int fallback, int lo, int hi) {
  const auto text = options.Text(name);
  if (!text) return fallback;
  const auto v = ParseNumber(*text);
  if (!v || *v != static_cast<double>(static_cast<long long>(*v)) || *v < lo || *v > hi)
    throw TUsageError("option --" + name + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
  return static_cast<int>(*v);
}

const char* LevelName(TQrLevel level) {
  switch (level) {
    case TQrLevel::L: return "L";
    case TQrLevel::M: return "M";
    case TQrLevel::Q: return "Q";
    default: return "H";
  }
}

}  // namespace

int RunQrCommand(const std::vector<std::string>& given) {
  // "--matrix" is a switch without a value.
  std::vector<std::string> args = given;
  const auto matrixAt = std::find(args.begin(), args.end(), "--matrix");
  const bool matrix = matrixAt != args.end();
  if (matrix) args.erase(matrixAt);
  const TCliOptions options(args, {"text", "level", "mask", "version", "out", "scale"});

  const std::string text = options.Required("text");
  TQrLevel level = TQrLevel::L;
  if (const auto l = options.Text("level")) {
    if (*l == "L" || *l == "l") level = TQrLevel::L;
    else if (*l == "M" || *l == "m") level = TQrLevel::M;
    else if (*l == "Q" || *l == "q") level = TQrLevel::Q;
    else if (*l == "H" || *l == "h") level = TQrLevel::H;
    else throw TUsageError("option --level must be L, M, Q or H");
  }
  const int mask = IntegerOption(options, "mask", kQrAutoMask, 0, 7);
  const int version = IntegerOption(options, "version", 1, 1, 40);
  const int scale = IntegerOption(options, "scale", 8, 1, 100);
  if (matrix && (options.Has("out") || options.Has("scale")))
    throw TUsageError("--matrix prints the modules; it takes no --out or --scale");
  if (!matrix && !options.Has("out")) throw TUsageError("option --out is required (or --matrix)");

  const TQrCode code = QrEncode(text, QrByteFormUtf8, 0, version, level, mask);
  if (code.Status == TQrStatus::TooLong)
    throw TUsageError(std::string("the text does not fit a QR code of version 40 at level ") + LevelName(level) +
                      (version > 1 ? " from version " + std::to_string(version) : std::string()));
  if (!code.Ok()) throw TUsageError("the text cannot be encoded");

  if (matrix) {
    std::string out;
    for (const auto& row : code.Modules) {
      for (const int m : row) out += m != 0 ? '1' : '0';
      out += '\n';
    }
    std::cout << out;
    return 0;
  }

  const QString path = QString::fromStdString(options.Required("out"));
  if (path.isEmpty()) throw TUsageError("option --out must not be empty");
  constexpr int kQuiet = 4;
  const int modules = code.Side + 2 * kQuiet;
  QImage image(modules * scale, modules * scale, QImage::Format_Grayscale8);
  image.fill(255);
  for (int y = 0; y < code.Side; ++y)
    for (int x = 0; x < code.Side; ++x) {
      if (code.Modules[static_cast<size_t>(y)][static_cast<size_t>(x)] == 0) continue;
      for (int py = 0; py < scale; ++py) {
        uchar* line = image.scanLine((y + kQuiet) * scale + py);
        std::fill_n(line + (x + kQuiet) * scale, scale, uchar(0));
      }
    }
  // The PNG is made in memory and written through the program's file writer.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(image)) {
    std::cerr << "nocturnia-cli qr: cannot write " << path.toStdString() << ": " << writer.errorString().toStdString()
              << "\n";
    return 1;
  }
  const QString reason = WriteWholeFile(path, png);
  if (!reason.isEmpty()) {
    std::cerr << "nocturnia-cli qr: cannot write " << path.toStdString() << ": " << reason.toStdString() << "\n";
    return 1;
  }
  std::cout << "version " << code.Version << " level " << LevelName(level) << " mask " << code.Mask << "\n";
  return 0;
}
