/*
 * Dresses the kitchen's wall and the back of the counter by placing the pieces from the decor and
 * fittings builders at fixed spots. The functions before Furnish return one Corner apiece, filled
 * through chained calls, and Furnish adds them to the room under separate names. Positions are
 * world coordinates, with the counter's top at y = 0, so neighbouring groups have to be kept apart
 * by their numbers.
 */
#include "art/recipes/kitchen/furnishing.h"

#include "art/recipes/kitchen/corner.h"
#include "art/recipes/kitchen/decor.h"
#include "art/recipes/kitchen/fittings.h"

namespace art::toy {
namespace {

constexpr float kBackRow = 3.6f;  ///< The bowl slides along z = 0, so things keep to the wall.
constexpr float kCupboardY = 9.6f;
constexpr Hex kCupboardColor = 0xA8E6D4;

Corner WindowCorner() {
    return Corner()
        .HangShelf(Window(0xFF9CB8), -14, 2, {{Succulent(kLilac), -0.75f, 0.62f}, {Mug(kLemon), 0.7f}})
        .Stand(FruitBowl(), -15.4f, 3.1f)
        .Stand(Teapot(kSky), -12.6f, 3.3f, 1, -12);
}

Corner OverMicrowave() {
    // A plain rounded box takes the microwave's place here, because the microwave is baked as a
    // model of its own. Raising it by half.y rests it on the counter, and it follows
    // kMicrowaveSpot and kMicrowaveSize if they change.
    const Vec3 half = kMicrowaveSize * 0.5f;
    return Corner()
        .Shade(Slab(half, 0.3f, 0.3f).Move(At(kMicrowaveSpot + Vec3(0, half.y, 0))))
        .HangShelf(Shelf(2.4f), kMicrowaveSpot.x, 5.4f,
                   {{SweetJar(kPink, kLemon), -1.6f, 0.8f},
                    {Mug(kSky), -0.5f},
                    {Mug(kLilac), 0.5f},
                    {Succulent(kPeach), 1.65f, 0.7f}});
}

Corner MixingCorner() {
    return Corner()
        .Stand(SmallBlender(), -1.78f, 3.45f, 0.95f, -14)
        .Stand(Perfume(0xFF7FAE), 0, 3.95f)
        .Stand(CreamPot(kPeach), 1.2f, 3.85f, 1.15f)
        .Stand(OpenLipstick(kViolet, kCherry), 2.2f, 3.05f, 1.15f)
        .HangShelf(Shelf(1.6f), 1.45f, 1.9f,
                   {{Perfume(0x7FD4F0), -1.05f}, {CreamPot(kLilac), -0.2f}, {Succulent(kCream), 0.68f, 0.62f}});
}

Corner OverMixing() {
    return Corner().Hang(Bunting(3.3f), 0, 5.4f);
}

Corner PackingCorner() {
    return Corner()
        .Stand(Tulips(kSky, kPink), 5.1f, 3.5f, 1.05f)
        .Stand(NailPolish(kCherry), 6.5f, 3.8f)
        .Stand(NailPolish(kViolet), 7.2f, 3.65f)
        .Stand(GiftBox(kLilac, kLemon), 8.8f, 3.4f, 1, 20)
        .Stand(BrushCup(kPeach), 10.3f, 3.7f)
        .HangShelf(Shelf(1.5f), 7.9f, 2.1f, {{CreamPot(kMint), -0.9f}, {Perfume(kLemon), 0}, {CreamPot(kPink), 0.9f}});
}

Corner OverPacking() {
    return Corner().Hang(WallClock(), 6, 5.6f).Hang(HeartPicture(kLemon, kPink), 8.8f, 5.3f);
}

Corner CookingCorner() {
    return Corner()
        .Stand(UtensilCrock(kPink), 12.6f, kBackRow)
        .Stand(SweetJar(kLilac, kSky), 14.6f, kBackRow)
        .Stand(FruitBowl(), 16.6f, 3.2f, 1, 70)
        .HangShelf(Window(0x9CC8F8), 16, 2, {{Mug(kPink), -0.8f}, {Succulent(kLemon), 0.7f, 0.62f}});
}

Corner FarCorner() {
    // The largest pan reaches 0.85 + 2 * 0.62 = 2.09 below the rail, down to about y = 3.1, well
    // over the teapot's 1.39.
    return Corner()
        .Stand(Teapot(kLilac), 20.3f, 3.3f, 1, 10)
        .Stand(Succulent(kPink), 22.6f, 3.4f, 1.3f)
        .Hang(PanRail(), 21.3f, 5.2f);
}

}  // namespace

void Furnish(Model& room) {
    WindowCorner().AddTo(room, "WindowCorner");
    OverMicrowave().AddTo(room, "OverMicrowave");
    MixingCorner().AddTo(room, "MixingCorner");
    OverMixing().AddTo(room, "OverMixing");
    PackingCorner().AddTo(room, "PackingCorner");
    OverPacking().AddTo(room, "OverPacking");
    CookingCorner().AddTo(room, "CookingCorner");
    FarCorner().AddTo(room, "FarCorner");

    int count = 0;
    // The steps of 7.6 leave almost 2 between the top boards of neighbouring cupboards, and the
    // wall above both windows, at -14 and 16, stays free.
    for (const float x : {-7.6f, 0.0f, 7.6f, 20.9f}) {
        Corner()
            .Hang(WallCupboard(2, kCupboardColor), x, kCupboardY)
            .AddTo(room, "WallCupboard" + std::to_string(++count));
    }
}

}  // namespace art::toy
