// The map written into files by --export-map without any display (the SVG
// and PDF as drawing, the stars where the sky has them), and the windows'
// pictures and the body markers at a doubled scale factor.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTransform>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>
#include <numbers>

#include "common/program_files.h"
#include "skymap/body_markers.h"
#include "skymap/main_window.h"
#include "skymap/map_export.h"
#include "skymap/skymap_state.h"

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

struct TExportRun {
  int exitCode = -1;
  QString err;
};

// Runs the program with no display at all, plus the given variables.
TExportRun RunWithoutDisplay(const QStringList& arguments, const QStringList& variables = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
    env.remove(QString::fromLatin1(name));
  for (const QString& v : variables) env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(NOCTURNIA_APP), arguments);
  TExportRun r;
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    ADD_FAILURE() << "nocturnia " << arguments.join(u' ').toStdString() << " did not end";
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.err = QString::fromLocal8Bit(p.readAllStandardError());
  return r;
}

QByteArray ReadAll(const QString& name) {
  QFile f(name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The inflated content streams of a PDF (Qt writes them deflated).
QByteArray PdfContent(const QByteArray& pdf) {
  QByteArray all;
  static const QRegularExpression kStream(QStringLiteral(R"(/FlateDecode\s*>>\s*stream\r?\n)"));
  const QString text = QString::fromLatin1(pdf);
  for (auto it = kStream.globalMatch(text); it.hasNext();) {
    const auto m = it.next();
    const qsizetype start = m.capturedEnd();
    const qsizetype end = pdf.indexOf("endstream", start);
    if (end < 0) break;
    // qUncompress wants the size up front; a generous bound will do.
    QByteArray packed = QByteArray::fromHex("04000000") + pdf.mid(start, end - start);
    all += qUncompress(packed);
  }
  return all;
}

// Fill operators (f, f*) of a PDF page's content: one per filled path.
qsizetype PdfFills(const QByteArray& content) { return content.count("\nf\n") + content.count("\nf*\n"); }

// A disc of the SVG: centre and radius on the canvas.
struct TSvgDisc {
  QPointF centre;
  double radius;
};

// The canvas size, the discs (circles and ellipses, with their groups'
// transforms applied) and the image elements of an SVG.
struct TSvgContent {
  QSizeF canvas;
  std::vector<TSvgDisc> discs;
  int images = 0, polylines = 0;
  QString titleText;
  double titleX = 0, titleY = 0, titleSize = 0;
};

QTransform GroupTransform(const QXmlStreamAttributes& a, const QTransform& outer) {
  static const QRegularExpression kMatrix(QStringLiteral(R"(matrix\(([^)]*)\))"));
  const auto m = kMatrix.match(a.value(QLatin1String("transform")).toString());
  if (!m.hasMatch()) return outer;
  const QStringList v = m.captured(1).split(u',');
  if (v.size() != 6) return outer;
  return QTransform(v[0].toDouble(), v[1].toDouble(), v[2].toDouble(), v[3].toDouble(), v[4].toDouble(),
                    v[5].toDouble()) *
         outer;
}

TSvgContent ReadSvg(const QByteArray& svg) {
  TSvgContent c;
  QXmlStreamReader xml(svg);
  std::vector<QTransform> groups{QTransform()};
  while (!xml.atEnd()) {
    const auto token = xml.readNext();
    if (token == QXmlStreamReader::EndElement && xml.name() == u"g" && groups.size() > 1) groups.pop_back();
    if (token != QXmlStreamReader::StartElement) continue;
    const QXmlStreamAttributes a = xml.attributes();
    const QTransform& t = groups.back();
    if (xml.name() == u"svg") {
      const QStringList box = a.value(QLatin1String("viewBox")).toString().split(u' ', Qt::SkipEmptyParts);
      if (box.size() == 4) c.canvas = QSizeF(box[2].toDouble(), box[3].toDouble());
    } else if (xml.name() == u"g") {
      groups.push_back(GroupTransform(a, t));
    } else if (xml.name() == u"circle" || xml.name() == u"ellipse") {
      const QPointF centre(a.value(QLatin1String("cx")).toDouble(), a.value(QLatin1String("cy")).toDouble());
      const double r = xml.name() == u"circle" ? a.value(QLatin1String("r")).toDouble() : a.value(QLatin1String("rx")).toDouble();
      c.discs.push_back({t.map(centre), r * std::sqrt(std::fabs(t.determinant()))});
    } else if (xml.name() == u"image") {
      ++c.images;
    } else if (xml.name() == u"polyline" || xml.name() == u"path") {
      ++c.polylines;
    } else if (xml.name() == u"text" && c.titleText.isEmpty()) {
      const double x = a.value(QLatin1String("x")).toDouble(), y = a.value(QLatin1String("y")).toDouble();
      const double size = a.value(QLatin1String("font-size")).toDouble();
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (text.startsWith(QStringLiteral("Место"))) {
        c.titleText = text;
        c.titleX = t.map(QPointF(x, y)).x();
        c.titleY = t.map(QPointF(x, y)).y();
        c.titleSize = size;
      }
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return c;
}

}  // namespace

TEST(MapExport, PngSvgAndPdfWithoutADisplay) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto exportMap = [&](const QString& name) {
    const QString file = folder.filePath(name);
    const TExportRun r = RunWithoutDisplay({QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--export-map"),
                                      file, QStringLiteral("--size"), QStringLiteral("640x480")});
    EXPECT_EQ(r.exitCode, 0) << name.toStdString() << ": " << r.err.toStdString();
    return file;
  };

  // PNG: the size asked for, and a map on it (the grid, the stars and the
  // markers give many colours, an empty picture one).
  const QImage png(exportMap(QStringLiteral("map.png")), "PNG");
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), QSize(640, 480));
  QSet<QRgb> colours;
  for (int y = 0; y < png.height(); y += 2)
    for (int x = 0; x < png.width(); x += 2) colours.insert(png.pixel(x, y));
  EXPECT_GE(colours.size(), 4);

  // SVG: well-formed XML with an <svg> root holding the title line and the map.
  const QByteArray svg = ReadAll(exportMap(QStringLiteral("map.svg")));
  QXmlStreamReader xml(svg);
  QString root;
  int images = 0, texts = 0;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (root.isEmpty()) root = xml.name().toString();
    if (xml.name() == u"image") ++images;
    if (xml.name() == u"text") ++texts;
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(root, QStringLiteral("svg"));
  EXPECT_GE(texts, 1);
  // The map as drawing, not as an embedded picture: star discs and lines.
  EXPECT_EQ(images, 0);
  const TSvgContent content = ReadSvg(svg);
  EXPECT_GE(content.discs.size(), 20u);
  EXPECT_GE(content.polylines, 10);
  // The title line keeps a margin inside the canvas: its baseline lies
  // more than a text height below the top, its start off the left edge.
  ASSERT_FALSE(content.titleText.isEmpty());
  EXPECT_GE(content.titleY, 1.3 * content.titleSize);
  EXPECT_GE(content.titleX, 0.02 * content.canvas.width());

  // PDF: a PDF file of exactly one page.
  const QByteArray pdf = ReadAll(exportMap(QStringLiteral("map.pdf")));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  const QString text = QString::fromLatin1(pdf);
  EXPECT_EQ(text.count(QRegularExpression(QStringLiteral(R"(/Type\s*/Page(?![a-zA-Z]))"))), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(/Count\s+1\b)")).match(text).hasMatch());
  // No picture inside: the page is paths (every star disc a filled one).
  EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral(R"(/Subtype\s*/Image)"))));
  const QByteArray page = PdfContent(pdf);
  EXPECT_GE(PdfFills(page), 20);
}

// The SVG and PDF of a view centred on Vega at J2000.0, made in this process
// with the shipped catalogues: Vega's disc at the centre of the map and
// Deneb's where the orthographic view of the sky puts it, computed here from
// the stars' published places (Hipparcos, J2000.0).
TEST(MapExport, VectorFilesDrawTheStarsWhereTheSkyHasThem) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString data = QStringLiteral(NOCTURNIA_SOURCE_DIR "/data/");
  for (const char* name : {"Звезды.txt", "Созвездия.txt", "DeltaT.dat", "Города.txt"})
    QFile::copy(data + QString::fromUtf8(name), folder.filePath(QString::fromUtf8(name)));
  SetUpProgramFolder(folder.path());
  InitSharedLibrary();
  StartedUp = false;
  auto form = std::make_unique<TForm1>();
  StartedUp = true;
  struct TStar {
    double ra, dec;  // degrees
  };
  const TStar vega{279.23473, 38.78369}, deneb{310.35798, 45.28034};
  CoordinateSystem = 1;
  CurrentJD = 2451545.0;
  Zoom = 3;
  ViewA[1] = vega.ra;
  ViewB[1] = vega.dec;
  ViewC[1] = 0;
  const QSize size(1600, 1000);
  const double s = 500 * Zoom;  // the sphere's radius: half the smaller side times the scale

  const QString svgFile = folder.filePath(QStringLiteral("vega.svg"));
  ASSERT_EQ(ExportMap(svgFile, size), QString());
  const TSvgContent svg = ReadSvg(ReadAll(svgFile));
  EXPECT_EQ(svg.images, 0);
  // The Milky Way between Lyra and Cygnus: hundreds of stars.
  EXPECT_GE(svg.discs.size(), 200u);
  // The SVG holds the map at its own size under the title band.
  ASSERT_EQ(svg.canvas.width(), size.width());
  const QPointF centre(size.width() / 2.0, svg.canvas.height() - size.height() / 2.0);
  const auto offset = [&](const TStar& star) {
    const double da = (star.ra - vega.ra) * kRad, d = star.dec * kRad, d0 = vega.dec * kRad;
    // East (larger right ascension) to the left, north up.
    return QPointF(-s * std::cos(d) * std::sin(da),
                   -s * (std::sin(d) * std::cos(d0) - std::cos(d) * std::sin(d0) * std::cos(da)));
  };
  for (const TStar& star : {vega, deneb}) {
    const QPointF expected = centre + offset(star);
    bool found = false;
    for (const TSvgDisc& disc : svg.discs) {
      const QPointF dd = disc.centre - expected;
      // A bright star's disc (several pixels across) within two pixels.
      found |= std::hypot(dd.x(), dd.y()) <= 2.0 && disc.radius >= 3.5;
    }
    EXPECT_TRUE(found) << "no bright disc near " << expected.x() << ", " << expected.y();
  }

  // The PDF: one page of paths, as many filled ones as the SVG has discs.
  const QString pdfFile = folder.filePath(QStringLiteral("vega.pdf"));
  ASSERT_EQ(ExportMap(pdfFile, size), QString());
  const QByteArray pdf = ReadAll(pdfFile);
  EXPECT_FALSE(QString::fromLatin1(pdf).contains(QRegularExpression(QStringLiteral(R"(/Subtype\s*/Image)"))));
  EXPECT_GE(PdfFills(PdfContent(pdf)), static_cast<qsizetype>(svg.discs.size()));
  form.reset();
}

// A marker drawn for a screen of two pixels per point: twice the pixels
// each way at the same place, and still only the disc's colour on white.
TEST(MapExport, MarkerPicturesAtTheScreensDensity) {
  for (const qreal dpr : {1.0, 2.0, 1.5}) {
    const QImage picture = MarkerPicture(22, 255, dpr);  // red
    EXPECT_EQ(picture.width(), qRound(22 * dpr));
    EXPECT_EQ(picture.devicePixelRatio(), dpr);
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(22, 22));
    const QImage shown = TransparentMarkerPicture(picture);
    EXPECT_EQ(shown.devicePixelRatio(), dpr);
    const int n = picture.width();
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(n / 2, n / 2)), 255);
    int other = 0;
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const QRgb c = picture.pixel(x, y);
        other += c != qRgb(255, 255, 255) && c != qRgb(255, 0, 0);
      }
    EXPECT_EQ(other, 0) << dpr;
  }
  // A one-point marker stays a full dot: all four pixels at two per point.
  const QImage dot = MarkerPicture(1, 255, 2);
  ASSERT_EQ(dot.size(), QSize(2, 2));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(dot.pixel(x, y), qRgb(255, 0, 0));
}

TEST(MapExport, BadRequestsExitWithTwo) {
  QTemporaryDir folder;
  const QString png = folder.filePath(QStringLiteral("map.png"));
  const struct {
    QStringList args;
    const char* message;
  } kCases[] = {
      {{QStringLiteral("--export-map"), folder.filePath(QStringLiteral("map.bmp"))}, "--export-map"},
      {{QStringLiteral("--export-map"), png, QStringLiteral("--size"), QStringLiteral("640")}, "--size"},
      {{QStringLiteral("--export-map"), png, QStringLiteral("--size"), QStringLiteral("8x8")}, "--size"},
      {{QStringLiteral("--size"), QStringLiteral("640x480")}, "--export-map"},
  };
  for (const auto& c : kCases) {
    const TExportRun r = RunWithoutDisplay(c.args);
    EXPECT_EQ(r.exitCode, 2) << c.args.join(u' ').toStdString();
    EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << r.err.toStdString();
  }
  EXPECT_FALSE(QFile::exists(png));
}

// A window's picture at QT_SCALE_FACTOR=2 has twice the pixels each way of
// the one at 1: drawn at the device pixel ratio, not grabbed small.
TEST(MapExport, ScaleFactorTwoDoublesTheScreenshot) {
  QTemporaryDir folder;
  QImage shots[2];
  for (int factor = 1; factor <= 2; ++factor) {
    const QString file = folder.filePath(QStringLiteral("scale%1.png").arg(factor));
    const TExportRun r = RunWithoutDisplay({QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--show"),
                                      QStringLiteral("scale"), QStringLiteral("--screenshot"), file},
                                     {QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                      QStringLiteral("QT_SCALE_FACTOR=%1").arg(factor)});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    shots[factor - 1] = QImage(file);
    ASSERT_FALSE(shots[factor - 1].isNull());
  }
  EXPECT_EQ(shots[1].width(), 2 * shots[0].width());
  EXPECT_EQ(shots[1].height(), 2 * shots[0].height());
}

// The main window at QT_SCALE_FACTOR=2: the Sun's marker at the centre of
// the heliocentric map is a disc of 2 x 22 pixels drawn at that density, not
// a 22-pixel picture blown up (whose rows would come in equal pairs), with
// no blend at its edge.
TEST(MapExport, MarkersAreSharpAtScaleFactorTwo) {
  QTemporaryDir folder;
  {
    QFile ini(folder.filePath(QStringLiteral("Программа.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("Coordinate=0\r\nclSoln=16711935\r\n");  // magenta
  }
  const QString file = folder.filePath(QStringLiteral("main.png"));
  const TExportRun r = RunWithoutDisplay({QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--screenshot"), file},
                                   {QStringLiteral("QT_QPA_PLATFORM=offscreen"), QStringLiteral("QT_SCALE_FACTOR=2")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  const QImage shot = QImage(file).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(shot.isNull());
  const QRgb sun = qRgb(255, 0, 255);
  QRect box;
  int blends = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) {
      const QRgb c = shot.pixel(x, y);
      if (c == sun) box |= QRect(x, y, 1, 1);
      // A mix of the magenta with the black map (nothing else is purple).
      blends += qGreen(c) == 0 && qRed(c) == qBlue(c) && qBlue(c) > 0 && qBlue(c) < 255;
    }
  ASSERT_FALSE(box.isEmpty());
  EXPECT_TRUE(box.width() == 44 || box.height() == 44) << box.width() << " x " << box.height();
  EXPECT_EQ(blends, 0);
  bool finer = false;
  for (int y = box.top(); y + 1 <= box.bottom(); y += 2)
    for (int x = box.left(); x <= box.right(); ++x) finer |= (shot.pixel(x, y) == sun) != (shot.pixel(x, y + 1) == sun);
  EXPECT_TRUE(finer);
}
