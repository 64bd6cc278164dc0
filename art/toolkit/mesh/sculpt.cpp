/*
 * Turns a distance function into a triangle mesh. Net samples the solid on a grid, puts a point in
 * a cell where the sign changes and joins the points of neighbouring cells into quads.
 * SnapToSurface then pulls those points towards the true surface, and meshoptimizer thins the
 * triangles. Normals come last, from the solid at the points that are left.
 */
#include "art/toolkit/mesh/sculpt.h"

#include <meshoptimizer.h>

#include <optional>
#include <stdexcept>

namespace art {
namespace {

constexpr float kMaxError = 0.02f;  ///< Of the shape's size: how far simplifying may move the surface.

/// Surface nets: one point in each cell that the surface crosses, and one quad across each edge that it crosses.
class Net {
public:
    // `size` counts corners, not cells: a box 1 unit wide with cells of 0.25 gets 4 + 2 = 6, which
    // reach to 1.25. The extra layer makes up for the fraction that the cast cuts off. The solid
    // is called from several threads at once.
    Net(const Solid& solid, const Vec3& low, const Vec3& high, float cell)
        : size(glm::ivec3((high - low) / cell) + 2), stride(1, size.x, size.x * size.y) {
        const int count = stride.z * size.z;
        distances.resize(count);
        pointOfCell.resize(count);
#pragma omp parallel for
        for (int i = 0; i < count; ++i) distances[i] = solid(low + Vec3(Coordinates(i)) * cell);

        // Runs in order on one thread, because JoinAcrossEdge looks up the points of
        // lower-numbered cells, which must be there by then.
        for (int i = 0; i < count; ++i) {
            const std::optional<Vec3> within = PointInCell(i);
            if (!within) continue;
            pointOfCell[i] = points.size();
            points.push_back(low + (Vec3(Coordinates(i)) + *within) * cell);
            for (int axis = 0; axis < 3; ++axis) JoinAcrossEdge(i, axis);
        }
    }

    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;

private:
    glm::ivec3 Coordinates(int cell) const {
        return {cell % size.x, cell / size.x % size.y, cell / stride.z};
    }
    // Exactly 0 counts as outside, so the two distances at a crossed edge differ and PointInCell
    // can divide by their difference.
    bool IsCrossed(int corner, int axis) const {
        return (distances[corner] < 0) != (distances[corner + stride[axis]] < 0);
    }

    /// The mean of the places where the surface crosses the cell's edges.
    std::optional<Vec3> PointInCell(int cell) const {
        // The last layer of corners starts no cell, as its edges would read beyond the grid.
        if (glm::any(glm::equal(Coordinates(cell), size - 1))) return {};
        Vec3 sum;
        float crossings = 0;
        for (int axis = 0; axis < 3; ++axis) {
            const int second = (axis + 1) % 3;
            const int third = (axis + 2) % 3;
            for (int edge = 0; edge < 4; ++edge) {
                const int alongSecond = edge % 2, alongThird = edge / 2;
                const int corner = cell + alongSecond * stride[second] + alongThird * stride[third];
                if (!IsCrossed(corner, axis)) continue;
                // Distances of -1 and 3 put the crossing at -1 / (-1 - 3) = 0.25 of the edge.
                sum[axis] += distances[corner] / (distances[corner] - distances[corner + stride[axis]]);
                sum[second] += static_cast<float>(alongSecond);
                sum[third] += static_cast<float>(alongThird);
                ++crossings;
            }
        }
        return crossings > 0 ? std::optional(sum / crossings) : std::nullopt;
    }

    void JoinAcrossEdge(int cell, int axis) {
        int second = (axis + 1) % 3;
        int third = (axis + 2) % 3;
        // On the low border some of the four cells round the edge do not exist, so a surface that
        // leaves the box there stays open.
        if (Coordinates(cell)[second] == 0 || Coordinates(cell)[third] == 0 || !IsCrossed(cell, axis)) return;
        // Reverses the winding, so that triangles face the outside whichever end of the edge is
        // inside.
        if (distances[cell] >= 0) std::swap(second, third);
        const std::uint32_t here = pointOfCell[cell];
        const std::uint32_t opposite = pointOfCell[cell - stride[second] - stride[third]];
        indices.insert(indices.end(), {here, pointOfCell[cell - stride[second]], opposite, here, opposite,
                                       pointOfCell[cell - stride[third]]});
    }

    glm::ivec3 size;
    glm::ivec3 stride;
    std::vector<float> distances;
    std::vector<std::uint32_t> pointOfCell;
};

void SnapToSurface(std::vector<Vec3>& points, const Solid& solid, float maxStep) {
#pragma omp parallel for
    for (Vec3& point : points) {
        const Vec3 gradient = Gradient(solid, point);
        // One Newton step: a value of 0.1 with a slope of 2 moves the point by 0.05. The small
        // term guards against a zero gradient, and the clamp, per axis, stops a poor slope from
        // throwing the point far off.
        point -= glm::clamp(gradient * solid(point) / (LengthSquared(gradient) + 1e-6f), -maxStep, maxStep);
    }
}

}  // namespace

Mesh Sculpt(const Solid& solid, const Vec3& low, const Vec3& high, float cell, int triangles) {
    Net net(solid, low, high, cell);
    if (net.indices.empty()) throw std::runtime_error("the solid has no surface inside its box");
    std::vector<Vec3>& points = net.points;
    SnapToSurface(points, solid, cell / 2);

    Mesh mesh;
    mesh.indices.resize(net.indices.size());
    // The output needs room for as many indices as the input; the returned count then trims it.
    // The error limit can stop the work while more than `triangles` are left.
    mesh.indices.resize(meshopt_simplify(mesh.indices.data(), net.indices.data(), net.indices.size(), &points[0].x,
                                         points.size(), sizeof(Vec3), triangles * 3, kMaxError, 0, nullptr));
    // Drops points that no triangle uses any more and renumbers the indices to match, so it must
    // come before the vertices are made.
    points.resize(meshopt_optimizeVertexFetch(points.data(), mesh.indices.data(), mesh.indices.size(), points.data(),
                                              points.size(), sizeof(Vec3)));
    for (const Vec3& point : points) mesh.vertices.push_back({point, Normalize(Gradient(solid, point, cell / 2))});
    return mesh;
}

}  // namespace art
