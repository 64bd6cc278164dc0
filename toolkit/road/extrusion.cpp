/*
 * Cuts a path's samples into runs at its gaps and sweeps a profile along them into vertices and
 * triangles. AddSides and AddCap append to one Geometry through AddProfile, and count their
 * indices back from the vertex total it returns.
 */
#include "toolkit/road/extrusion.h"

namespace game::extrusion {
namespace {

constexpr std::uint32_t kCapCorners = 4;

/// Gives the number of vertices that there are then.
std::uint32_t AddProfile(engine::Geometry& geometry, const ShapePoint::PathPoint& sample, const Profile& profile,
                         float uScale) {
    for (const RoadMeshMaker::MeshData& corner : profile) {
        geometry.positions.push_back(sample.point + sample.rotation * corner.point);
        geometry.uvs.emplace_back(corner.uv.x * uScale, corner.uv.y);
    }
    return static_cast<std::uint32_t>(geometry.positions.size());
}

}  // namespace

std::vector<Run> SplitIntoRuns(const LineTool& path) {
    std::vector<Run> runs(1);
    for (std::size_t i = 0; i + 1 < path.shapePoints.size(); ++i) {
        const Run& samples = path.shapePoints[i].pathPoints;
        // Each gap opens a new run, so there is one run more than there are gaps, and some may be
        // empty.
        if (path.shapePoints[i].isGap) {
            runs.emplace_back();
        } else if (!samples.empty()) {
            // A segment's first sample repeats the last of the one before.
            runs.back().insert(runs.back().end(), samples.begin() + !runs.back().empty(), samples.end());
        }
    }
    return runs;
}

void AddSides(engine::Geometry& geometry, const Run& run, const std::vector<RoadMeshMaker::MeshDataList>& polylines) {
    std::uint32_t ring = 0;
    for (const auto& polyline : polylines) ring += static_cast<std::uint32_t>(polyline.list.size());

    for (std::size_t i = 0; i < run.size(); ++i) {
        for (const auto& polyline : polylines) {
            const std::uint32_t end = AddProfile(geometry, run[i], polyline.list, static_cast<float>(i));
            for (std::uint32_t pair = 1; i > 0 && pair < polyline.list.size(); ++pair) {
                // Subtracting `ring` gives the same corner one sample back. For a single polyline
                // of 3 points the second ring ends at 6, so pair 1 has d = 4 and joins 4 and 5 to
                // 1 and 2.
                const std::uint32_t d = end - 1 - pair;
                geometry.indices.insert(geometry.indices.end(), {d + 1, d - ring, d - ring + 1, d + 1, d, d - ring});
            }
        }
    }
}

void AddCap(engine::Geometry& geometry, const ShapePoint::PathPoint& sample, const Profile& profile, float uScale) {
    // With fewer points, `first` would reach into vertices added earlier or wrap below zero.
    if (profile.size() < kCapCorners) return;
    const std::uint32_t first = AddProfile(geometry, sample, profile, uScale) - kCapCorners;
    for (const std::uint32_t corner : {0, 2, 1, 0, 3, 2}) geometry.indices.push_back(first + corner);
}

}  // namespace game::extrusion
