// Sprinkles for the jelly mask, and the shaker that they fall from.

#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

constexpr float kRadius = 0.125f;

/// `piece` faces the front and reaches 1 from the origin. It is saved lying on its back; the icon shows a few.
Recipe SprinkleRecipe(const std::string& name, Parts (*piece)()) {
    return Recipe(name, [=](const Output& out) {
        Model sprinkle;
        sprinkle.Add("Piece", Parts().Add(piece()).Move(TurnX(90) * Scaled(kRadius)));
        SaveModel(out, name, sprinkle);

        Model few;
        few.Add("Few", piece()
                           .Move(At({-0.55f, 0.6f, 0}) * TurnZ(14))
                           .Add(piece().Move(At({0.95f, -0.1f, 0}, 0.72f) * TurnZ(-20)))
                           .Add(piece().Move(At({-0.25f, -1.05f, 0}, 0.6f) * TurnZ(8))));
        SavePicture(out, "icons/" + name, RenderIcon(few, {.pitch = 10, .sun = kClientSun}));
    });
}

Parts Heart() {
    return {Glazed(Pillow(HeartOutline, 1, 0.45f, 20), 0xFF3C80)};
}

Parts Star() {
    return {Glazed(Pillow(StarOutline, 1.15f, 0.42f, 20), 0xFFD23C)};
}

Parts Blossom() {
    return {Glazed(Pillow(ScallopOutline(5, 0.5f), 1.1f, 0.35f, 20), 0x8CD4FF),
            Glazed(Ball({0, 0, -0.3f}, {0.36f, 0.36f, 0.25f}, 6), kLemon)};
}

Parts Pearls() {
    constexpr Hex kColors[] = {kSky, kPink, kLemon};
    Parts pearls;
    for (int i = 0; i < 3; ++i) pearls.Add(Glazed(Ball({Direction(120 * i) * 0.58f, 0}, Vec3(0.46f), 8), kColors[i]));
    return pearls;
}

/// Upside down, with its holes at the origin.
Model Shaker() {
    Parts jar{Metal(Lathe({{0, 0}, {0.24f, 0}, {0.34f, 0.12f}, {0.34f, 0.28f}, {0, 0.28f}}, 20)),
              Glazed(Lathe({{0.3f, 0.26f}, {0.42f, 0.42f}, {0.42f, 1}, {0, 1.02f}}, 24), kMint)};
    jar.Add(Glazed(Drum(0.425f, 0.48f, 0.86f, 0.02f, 24), kCream));
    for (int i = 0; i < 6; ++i) {
        jar.Add(Glazed(PuffyHeart(0.13f).Move(TurnY(60 * i) * At({0, 0.67f, -0.43f})), i % 2 == 0 ? kCherry : kViolet));
    }
    BakeLight(jar, kInHand);
    Model model;
    model.Add("Jar", jar);
    return model;
}

const Recipe kSprinkles[] = {SprinkleRecipe("hearts", Heart), SprinkleRecipe("stars", Star),
                             SprinkleRecipe("blossoms", Blossom), SprinkleRecipe("pearls", Pearls)};
const Recipe kShaker("shaker", [](const Output& out) { SaveModel(out, "shaker", Shaker()); });

}  // namespace
}  // namespace art::toy
