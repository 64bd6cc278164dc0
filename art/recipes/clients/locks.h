#pragma once

// Hair is a few sheets, each lofted through guide curves and then cut into plump, overlapping locks.

#include "art/toolkit/mesh/mesh.h"
#include "art/toolkit/picture/fields.h"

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

// What several styles have in common.

/// A dark cap that hides any gap between locks.
Mesh Cap(const Vec3& color);
/// Combed from the roots, each (around, up), to a knot, on both sides of the head.
Mesh SweptBack(const Vec3& color, const Path& roots, const Vec3& knot, const Cut& cut = {15, 0.05f, 0.9f, 0, 14, 6});
/// Roots from the middle of the brow to the nape.
Path Hairline();
Mesh Fringe(const Vec3& color, const Cut& cut = {8, 0.055f, 0.8f, 0.03f, 26, 10});
/// Binds long hair so that its ends stay on her shoulders when she tilts her head.
Mesh RestingOnShoulders(Mesh hair);

}  // namespace art::clients
