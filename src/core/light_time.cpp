#include "core/light_time.h"

#include "core/astro_constants.h"

TVector3 LightTimeCorrection(const TVector3& rGeo, const TVector3& vBody, const TVector3& vEarth) {
  const double tau = Norm(rGeo) / kLightAuPerDay;
  return VecSub(rGeo, VecScale(VecSub(vBody, vEarth), tau));
}
