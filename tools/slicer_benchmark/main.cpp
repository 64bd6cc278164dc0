// Times the first cut through every fruit of the catalogue, which is its dearest, over many random planes.

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "app/game_world.h"
#include "core/game/catalogue/mesh_assets.h"
#include "engine/assets/describe.h"
#include "engine/base/random.h"
#include "engine/host/allocator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "level/ingredient/ingredient.h"
#include "level/stations/slicer/sliceable.h"
#include "level/stations/slicer/slicer.h"
#include "tests/support/temporary_folder.h"

namespace {

constexpr int kCuts = 500;
constexpr float kFarthestFromMiddle = 0.4f;

// The normal has unit length and the offset is at most 0.4 either way. Braced lists evaluate from
// left to right, so the same random sequence gives the same planes whatever the compiler.
engine::Plane RandomPlane() {
    const auto any = [] { return engine::random::Range(-1, 1); };
    return {engine::Normalize(engine::Vec3{any(), any(), any()}), any() * kFarthestFromMiddle};
}

/// With the two pieces' objects and collision shapes.
double MillisecondsToCut(const engine::Object& fruit) {
    const auto start = std::chrono::steady_clock::now();
    game::Slicer::AsyncSlice(RandomPlane(), fruit, [](const game::Slicer::Slices& slices) {
        for (const engine::Ref<engine::Object>& slice : slices) {
            // The result is dropped; the shape is asked for only to have it made.
            slice->GetComponent<engine::Collider>()->CurrentShape();
            engine::Destroy(slice);
        }
    });
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
    engine::KeepFreedMemory();
    // Declared before the world, so the folder is removed only after the world has been destroyed.
    const TemporaryFolder saves;
    game::GameWorld world({.dataFolder = saves.Path()});

    for (const game::MeshAssets::IngredientData& entry : game::MeshAssets::Instance().ingredients) {
        if (entry.template_->bowlAction != game::BowlAction::Cutting) continue;
        const std::shared_ptr<engine::Mesh> mesh =
            entry.template_->object().GetComponent<engine::Renderer>()->GetMesh();
        // A bare object with the ingredient's mesh stands in for the template, and the same one is
        // passed to all 500 cuts.
        engine::Object& fruit = engine::Object::Create("Fruit");
        fruit.AddComponent<engine::MeshRenderer>()->SetMesh(mesh);
        fruit.AddComponent<game::Sliceable>();

        std::vector<double> times;
        for (int cut = 0; cut < kCuts; ++cut) {
            times.push_back(MillisecondsToCut(fruit));
            // Lies outside the timed stretch, so the world's own frame does not count towards the
            // cut.
            world.Step();
        }
        // The figures are read by position: of 500 sorted times, index 250 is the median and index
        // 495 the 99th percentile, with four slower ones above it.
        std::ranges::sort(times);
        fmt::print("{:14} {:5} triangles: median {:.2f} ms, 99th percentile {:.2f} ms\n",
                   entry.template_->DisplayName(), mesh->GetGeometry().indices.size() / 3, times[kCuts / 2],
                   times[kCuts * 99 / 100]);
    }
}
