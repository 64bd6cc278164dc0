#pragma once

// Hair is a few sheets, each lofted through guide curves and then cut into plump, overlapping locks.

#include "art/toolkit/mesh/mesh.h"

namespace art::clients {

/// From the root to the tip.
using Guide = std::vector<Vec3>;
using Sheet = std::vector<Guide>;

/// A point over the skull: degrees round from the nose towards +x, degrees up from the brow, height off the skin.
Vec3 Scalp(float around, float up, float lift);
/// The same for a direction from the middle of the skull.
Vec3 ScalpTowards(const Vec3& direction, float lift);
inline const Vec3 kSkullCenter{0, 0.15f, 0.06f};

struct Cut {
    int locks = 1;
    float thickness = 0.1f;  ///< Half of it.
    float taperFrom = 0.9f;  ///< Of a lock's length.
    float ragged = 0;        ///< How much shorter a lock may be, of its length.
    int steps = 30;
    int sides = 8;
};

/// `color` is linear; the locks are darker at their roots.
Mesh CutLocks(const Sheet& sheet, const Cut& cut, const Vec3& color);

}  // namespace art::clients
