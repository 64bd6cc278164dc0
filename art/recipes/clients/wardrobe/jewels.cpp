/*
 * Makes a tiara, earrings and a necklace from gold piping, pearls and ruby hearts. Curves are
 * written as functions of a share of their length, and smaller pieces are set at points along
 * them. The necklace is laid on the trunk's surface and bound to the spine so that it moves with
 * the body.
 */
#include "art/recipes/clients/wardrobe/jewels.h"

#include "art/recipes/clients/skeleton.h"
#include "art/recipes/clients/wardrobe/figure.h"
#include "art/recipes/clients/wardrobe/tailoring.h"
#include "art/toolkit/mesh/ornaments.h"

namespace art::clients {
namespace {

using namespace toy;

constexpr Hex kPearl = 0xFFF4F4;
constexpr Hex kRuby = 0xFF3C8C;

Part Pearl(const Vec3& center, float radius) {
    return Glazed(Ball(center, Vec3(radius), 8), kPearl);
}

/// A ruby heart in a gold setting.
Parts Gem(const Vec3& center, float radius) {
    // The setting is 1.28 times as large as the stone, which leaves a gold rim, and the stone is
    // moved forward to stand out of it.
    return Parts{Metal(Pillow(HeartOutline, radius * 1.28f, radius * 0.3f, 16)),
                 Glazed(Pillow(HeartOutline, radius, radius * 0.45f, 16).Move(At({0, 0, -radius * 0.25f})), kRuby)}
        .Move(At(center));
}

}  // namespace

Parts Tiara() {
    constexpr int kArches = 5;
    const auto band = [](float t) {
        const Vec2 round = Direction(Lerp(-78, 78, t));
        return Vec3(0.62f * round.y, 1.22f - 0.03f * round.x, -0.26f - 0.54f * round.x);
    };
    Parts tiara{Metal(Piping(band, 0.04f, 20))};
    for (int i = 0; i < kArches; ++i) {
        // Heights are 0.20, 0.33, 0.46, 0.33 and 0.20. An odd number of arches puts the highest in
        // the middle.
        const float height = 0.46f - 0.13f * std::abs(i - kArches / 2);
        const auto arch = [&](float t) {
            // The extra 0.001 keeps the base above zero at the feet of the arch, since a negative
            // one would make std::pow return NaN.
            return band((i + t) / kArches) + kUp * (height * std::pow(1.001f - std::abs(2 * t - 1), 0.7f));
        };
        tiara.Add(Metal(Piping(arch, 0.025f, 8))).Add(Pearl(arch(0.5f) + kUp * 0.04f, 0.06f));
    }
    return tiara.Add(Gem(band(0.5f) + Vec3(0, 0.16f, -0.04f), 0.11f));
}

Parts HeartEarrings() {
    Parts jewels;
    for (const Side& side : kSides) {
        const Vec3 lobe = side.Of({0.98f, -0.39f, -0.17f});
        jewels.Add(Pearl(lobe, 0.055f)).Add(Metal(Tube({lobe, lobe - kUp * 0.22f}, 0.014f, 1, 5)));
        jewels.Add(Gem(lobe - kUp * 0.29f, 0.095f));
    }
    return jewels;
}

Parts Pearls() {
    constexpr float kRadius = 0.058f;
    Parts necklace = Gem(OnTrunk({0, -2.1f}, 0.2f), 0.13f);
    Vec3 last(0);
    // Small steps are walked, and a pearl is set once the last is 1.9 radii away, so neighbours
    // overlap slightly. The string dips from about -1.42 at its ends to -1.9 in front.
    for (float turns = 0.2f; turns < 0.8f; turns += 0.002f) {
        const Vec3 point = RoundTrunk(turns, -1.4f - 0.5f * std::pow(std::sin(turns * kPi), 6.0f), 0.1f);
        if (Distance(point, last) >= 1.9f * kRadius) necklace.Add(Pearl(last = point, kRadius));
    }
    for (Part& part : necklace) part.mesh = BoundToSpine(part.mesh);
    return necklace;
}

}  // namespace art::clients
