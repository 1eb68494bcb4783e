// The map written into files by --export-map without any display, and the
// windows' pictures at a doubled scale factor.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct TRun {
  int exitCode = -1;
  QString err;
};

// Runs the program with no display at all, plus the given variables.
TRun RunWithoutDisplay(const QStringList& arguments, const QStringList& variables = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_SCALE_FACTOR"})
    env.remove(QString::fromLatin1(name));
  for (const QString& v : variables) env.insert(v.section(u'=', 0, 0), v.section(u'=', 1));
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(NOCTURNIA_APP), arguments);
  TRun r;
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

}  // namespace

TEST(MapExport, PngSvgAndPdfWithoutADisplay) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const auto exportMap = [&](const QString& name) {
    const QString file = folder.filePath(name);
    const TRun r = RunWithoutDisplay({QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--export-map"),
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
  EXPECT_GE(images, 1);
  EXPECT_GE(texts, 1);

  // PDF: a PDF file of exactly one page.
  const QByteArray pdf = ReadAll(exportMap(QStringLiteral("map.pdf")));
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  const QString text = QString::fromLatin1(pdf);
  EXPECT_EQ(text.count(QRegularExpression(QStringLiteral(R"(/Type\s*/Page(?![a-zA-Z]))"))), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral(R"(/Count\s+1\b)")).match(text).hasMatch());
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
    const TRun r = RunWithoutDisplay(c.args);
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
    const TRun r = RunWithoutDisplay({QStringLiteral("--program-folder"), folder.path(), QStringLiteral("--show"),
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
