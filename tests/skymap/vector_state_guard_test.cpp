// A batch of projections starts with clean vector registers even when the
// painting before it (Qt's span fills) left the upper halves in use, and the
// projected pixels do not depend on that state.
#include <gtest/gtest.h>

#include <vector>

#include "core/vector_state.h"
#include "skymap/sky_projection.h"

namespace {

std::vector<int> ProjectGrid(const TSphereView& view) {
  std::vector<int> out;
  for (double lambda = 0; lambda < 360; lambda += 7.3)
    for (double phi = -85; phi <= 85; phi += 11.9) {
      const TProjected q = view.Project(lambda, phi, true);
      out.insert(out.end(), {q.x, q.y, q.visible ? 1 : 0});
    }
  return out;
}

TEST(VectorStateGuard, ProjectionBatchStartsClean) {
  ClearUpperVectorState();
  const std::vector<int> clean = ProjectGrid(TSphereView(123.4, 11.25, 17, 1620, 1920, 1080));
  const bool dirtied = DirtyUpperVectorState();
  const TSphereView view(123.4, 11.25, 17, 1620, 1920, 1080);
  const int state = UpperVectorStateInUse();
  EXPECT_EQ(ProjectGrid(view), clean);
  if (dirtied && state >= 0) {
    EXPECT_EQ(state, 0) << "the view left the upper halves in use";
  }
}

}  // namespace
