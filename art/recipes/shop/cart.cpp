// The cart, on y = 0 and side-on, with its handle on the left. Its basket is of bars, so that the shopping shows.

#include "art/toolkit/props/cosmetics.h"
#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

// Builds the cart and saves it as a model with a baked floor shadow, and as a picture filled with
// shopping. The basket lies between two rounded rectangles, the floor's and the rim's, which these
// constants give. Hoops and bars are both placed between the two, so they keep together when a
// size changes. Cart joins the basket to the chassis; the recipe calls it for the model and again
// for the shadow, and LoadedCart adds the goods to a cart of its own.
constexpr float kBasketFloor = 0.75f;
constexpr float kRim = 2.1f;
const Vec2 kFloorHalfSize(1.65f, 0.8f);
const Vec2 kRimHalfSize(1.95f, 1);
constexpr float kCorner = 0.35f;
constexpr int kBars = 26;

/// A level hoop round the basket, `share` of the way up.
Mesh Hoop(float share, float thickness) {
    Profile section;
    // Nine points for eight sides: the last repeats the first and closes the section.
    for (int i = 0; i <= 8; ++i) {
        const float angle = kTau * static_cast<float>(i) / 8;
        section.push_back(Vec2(std::sin(angle), -std::cos(angle)) * thickness);
    }
    // A share of 0.5 gives half-sizes of 1.8 and 0.9 at a height of 1.425.
    return Frame(Lerp(kFloorHalfSize, kRimHalfSize, share), kCorner, section)
        .Move(At({0, Lerp(kBasketFloor, kRim, share), 0}));
}

Mesh Bars() {
    Mesh bars;
    const auto add = [&bars](Vec2 place) {
        // Places are in units of the half-size, so one place gives both ends of a bar, and the bar
        // leans outwards as the basket widens.
        const Vec2 low = place * kFloorHalfSize, high = place * kRimHalfSize;
        bars.Add(Tube({{low.x, kBasketFloor, low.y}, {high.x, kRim, high.y}}, 0.035f, 1, 6));
    };
    // Three bars stand at each of the two ends, and the long sides share the rest: (26 - 6) / 2 =
    // 10. Keep the remainder even, or the division drops a bar.
    constexpr int kAlongASide = (kBars - 6) / 2;
    for (const float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < kAlongASide; ++i)
            add({Lerp(-0.84f, 0.84f, static_cast<float>(i) / (kAlongASide - 1)), side});
        for (const float across : {-0.6f, 0.0f, 0.6f}) add({side, across});
    }
    return bars;
}

Parts Chassis() {
    Parts parts;
    for (const float z : {-0.72f, 0.72f}) {
        // From the handle down the back, along beneath the basket and up to its floor.
        const std::vector<Vec3> frame{{-2.45f, 2.55f, z}, {-2.08f, 2.2f, z},       {-1.8f, 1.1f, z},
                                      {-1.55f, 0.52f, z}, {-0.9f, 0.46f, z},       {0.4f, 0.46f, z},
                                      {1.35f, 0.5f, z},   {1.45f, kBasketFloor, z}};
        parts.Add(Metal(Tube(frame, 0.07f, 28, 7)));
        for (const float x : {-1.2f, 1.15f}) {
            // The height of 0.3 is the wheel's radius, so it stands on y = 0. The factor of 1.16
            // moves the wheels outwards from the frame on both sides.
            const Mat4 axle = At({x, 0.3f, z * 1.16f}) * Upright();
            parts.Add(Glazed(Drum(0.3f, -0.1f, 0.1f, 0.07f, 18).Move(axle), kViolet));
            parts.Add(Glazed(Drum(0.14f, -0.13f, 0.13f, 0.04f, 12).Move(axle), kCream));
        }
    }
    // Passes through the first point of both side frames, and reaches 0.18 beyond them.
    return parts.Add(Glazed(Rod({-2.45f, 2.55f, -0.9f}, {-2.45f, 2.55f, 0.9f}, 0.14f, 0.14f), kViolet));
}

Parts Cart() {
    constexpr Hex kPaint = 0x4DB2F5;
    Parts parts = Chassis();
    parts.Add(Glazed(Bars().Add(Hoop(0.5f, 0.035f)), kSky));
    parts.Add(Glazed(Hoop(1, 0.11f).Add(Hoop(0, 0.09f)), kPaint));
    parts.Add(
        Glazed(Slab({kFloorHalfSize.x, 0.05f, kFloorHalfSize.y}, kCorner, 0.03f).Move(At({0, kBasketFloor, 0})), kSky));
    return parts.Add(Glazed(PuffyHeart(0.26f).Move(At({0, kRim - 0.02f, -kRimHalfSize.y - 0.14f})), kCherry));
}

/// Heaped with shopping, for the cards.
Image LoadedCart() {
    Parts parts = Cart();
    parts.Add(GiftBox(kLemon, kCherry).Move(At({-0.95f, 1.35f, 0.1f}, 1.55f) * TurnZ(12) * TurnY(20)));
    parts.Add(Perfume(kPink).Move(At({0.35f, 1.45f, -0.2f}, 1.5f) * TurnZ(-6)));
    parts.Add(OpenLipstick(kViolet, kCherry).Move(At({1.05f, 1.3f, 0.2f}, 1.7f) * TurnZ(-22)));
    parts.Add(CreamPot(kMint).Move(At({0.8f, 0.8f, -0.2f}, 1.2f)));
    parts.Add(CreamPot(kLilac).Move(At({-0.6f, 0.8f, -0.2f}, 1.2f)));
    Model model;
    model.Add("Cart", parts);
    return RenderIcon(model, {.size = 512, .pitch = 16, .yaw = -18, .margin = 0.02f});
}

const Recipe kCart("cart", [](const Output& out) {
    Model model;
    model.Add("Basket", Cart());
    // Baked from a cart without the shopping, as the model is saved empty.
    model.Add("Shadow", {BakeFloorShadow(Cart())});
    SaveModel(out, "cart", model);
    SavePicture(out, "icons/cart", LoadedCart());
});

}  // namespace
}  // namespace art::toy
