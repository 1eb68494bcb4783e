#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QImage>
#include <QSet>

#include <cmath>

#include "dialogs/splash_pictures.h"

namespace {

QByteArray Digest(const QImage& image) {
  return QCryptographicHash::hash(
      QByteArrayView(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
      QCryptographicHash::Sha1);
}

// Spread of the brightness: a blank or nearly blank picture has almost none.
double BrightnessSpread(const QImage& image) {
  double sum = 0, sum2 = 0;
  int n = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2) {
      const double v = qGray(image.pixel(x, y));
      sum += v;
      sum2 += v * v;
      ++n;
    }
  const double mean = sum / n;
  return std::sqrt(std::max(0.0, sum2 / n - mean * mean));
}

TEST(SplashPictures, EighteenDistinctDrawnPicturesTheSameOnEveryRun) {
  QSet<QByteArray> digests;
  for (int k = 1; k <= SplashPictureCount; ++k) {
    const QImage image = DrawSplashPicture(k);
    ASSERT_FALSE(image.isNull()) << k;
    EXPECT_EQ(image.size(), SplashPictureSize) << k;
    EXPECT_EQ(Digest(image), Digest(DrawSplashPicture(k))) << k;  // fixed seed
    EXPECT_GT(BrightnessSpread(image), 6.0) << k;
    digests.insert(Digest(image));
  }
  EXPECT_EQ(digests.size(), SplashPictureCount);
  EXPECT_EQ(Digest(DrawSplashPicture(SplashPictureCount + 3)), Digest(DrawSplashPicture(3)));
}

}  // namespace
