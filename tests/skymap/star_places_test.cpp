// The map's stars at the moment shown: the catalogue's J2000.0 places carried
// as the bodies are, recomputed only when the moment or the options change.
#include <gtest/gtest.h>

#include <QStringList>

#include <numbers>

#include "skymap/star_layer.h"
#include "theories/service/star_place.h"
#include "core/astro_constants.h"

namespace {


TEST(StarCatalogue, PlacesOfTheMoment) {
  // Polaris and Sirius as the shipped catalogue gives them.
  const QStringList lines = {QStringLiteral("0,662403356568364|1,55795361238231|2,02|1|a|UMi|Полярная|HR 424"),
                             QStringLiteral("1,76779309390854|-0,291751177018097|-1,46|9|a|CMa|Сириус|HR 2491")};
  TStarCatalogue catalogue;
  catalogue.Update(lines, {}, 0);
  ASSERT_EQ(catalogue.Stars().size(), 2u);
  EXPECT_DOUBLE_EQ(catalogue.Stars()[0].dec, 1.55795361238231);  // J2000.0 before any moment

  TAstroTr options;  // "Now", nutation and light time on
  const double jdE = 2460676.5 + 69.0 / 86400;
  catalogue.Place(StarPlaceTransform(options, jdE));
  const double ra[2] = {0.662403356568364, 1.76779309390854};
  const double dec[2] = {1.55795361238231, -0.291751177018097};
  for (int k = 0; k < 2; ++k) {
    const TVector3 p = StarPlace(options, ra[k], dec[k], jdE);
    EXPECT_DOUBLE_EQ(catalogue.Stars()[k].ra, p.phi);
    EXPECT_DOUBLE_EQ(catalogue.Stars()[k].decDeg, p.theta / kRadPerDeg);
  }
  // 25 years of precession: Polaris 6.5' nearer the pole, its right
  // ascension 8.3 degrees (33 minutes) more.
  EXPECT_NEAR((catalogue.Stars()[0].dec - dec[0]) / kRadPerDeg * 60, 6.5, 0.3);
  EXPECT_NEAR((catalogue.Stars()[0].ra - ra[0]) / kRadPerDeg, 8.3, 0.1);

  // The equinox 2000 without nutation and light time: the catalogue's place.
  options.Equinox = "2000";
  options.Nut = options.Light = false;
  catalogue.Place(StarPlaceTransform(options, jdE));
  EXPECT_NEAR(catalogue.Stars()[1].ra, ra[1], 1e-6);
  EXPECT_NEAR(catalogue.Stars()[1].dec, dec[1], 1e-6);
}

}  // namespace
