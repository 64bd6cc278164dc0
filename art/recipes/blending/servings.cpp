// Fruit that goes into the blender as it is: a few pieces on a plate, or a cup of berries.

#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

/// Nodes Body, with Piece1, Piece2... below it, and Shadow. Each piece is lit by itself, as it will leave the others.
struct Serving {
    // The dish is lit before any piece joins it, and the floor shadow comes from the dish alone,
    // so taking a piece away leaves no mark on either.
    explicit Serving(Parts dish) {
        BakeLight(dish, kOnTable);
        model.Add("Body", dish);
        model.Add("Shadow", {BakeFloorShadow(dish)});
    }

    // The count rises before the name is made, so the first piece is Piece1. The order of the
    // calls therefore decides which piece gets which number.
    void Add(Parts piece, const Vec3& pivot) {
        BakeLight(piece, {.detail = 48});
        model.Add("Piece" + std::to_string(++count), piece, pivot, "Body");
    }

    void Save(const Output& out, const std::string& name) const {
        SaveModel(out, name, model);
        SavePicture(out, "icons/" + name, RenderIcon(model, {.pitch = 34}));
    }

    Model model;
    int count = 0;
};

/// `piece` is made round its own middle. The pieces share the plate's pivot, so one that is let go, and goes back to
/// where the plate is, finds its own place on it.
Serving OnPlate(Hex color, const std::function<Parts(int)>& piece) {
    // Pairs of radius and height, from the middle of the underside out to the rim at 0.92 and back
    // over the top to the middle, where the plate is 0.1 thick.
    const Profile plate{{0, 0}, {0.45f, 0}, {0.7f, 0.08f}, {0.92f, 0.2f}, {0.88f, 0.25f}, {0.62f, 0.13f}, {0, 0.1f}};
    Mesh dish = Mould(ScallopOutline(12, 0.06f), plate, 48, 0).Paint(Rising(kCream, color, 0.12f, 0.19f));
    Serving serving({{dish, kGlaze}});
    // The pieces stand a third of a turn apart, 0.38 from the middle. The empty pivot is the
    // plate's own origin, whereas InCup gives each berry its own place.
    for (int i = 0; i < 3; ++i) serving.Add(piece(i).Move(At(Around(i / 3.0f) * 0.38f + kUp * 0.42f)), {});
    return serving;
}

Parts Cherry(int i) {
    // The outline climbs to 0.31 and then sinks to 0.2 at the axis. This leaves a dimple, and the
    // stalk starts at its bottom.
    const Profile body{{0, -0.3f}, {0.22f, -0.32f}, {0.38f, 0}, {0.3f, 0.31f}, {0.08f, 0.3f}, {0, 0.2f}};
    Parts cherry{{Lathe(body, 20).Paint(Rising(0xC8103C, 0xF82850, -0.2f, 0.3f)), kGlaze}};
    Mesh green = Tube({{0, 0.2f, 0}, {0.03f, 0.45f, 0}, {0.14f, 0.66f, 0}}, 0.026f, 8, 6);
    green.Add(LeafBlade(0.32f, 0.09f, 0.08f, 5).Move(At({0.13f, 0.64f, 0}) * TurnY(80) * TurnX(10)));
    return cherry.Add(Glazed(green, kLeaf)).Move(TurnY(i * 130.0f));
}

Parts Apricot(int i) {
    Mesh fruit = Ball({}, {0.33f, 0.32f, 0.32f}, 22).Warp([](Vec3 p) {
        // Presses a groove up to 9% deep along x = 0. It is full above y = 0.1 and gone below
        // -0.3, so the underside stays round.
        return p * (1 - 0.09f * Bell(p.x, 0.06f) * SmoothStep(-0.3f, 0.1f, p.y));
    });
    fruit.Paint([](const Vertex& v) {
        return Lerp(Linear(0xFFB43C), Linear(0xFF7448), SmoothStep(0, 0.35f, v.position.x)) * 1.1f;
    });
    const Mesh leaf = LeafBlade(0.34f, 0.1f, 0.1f, 5).Move(At({0, 0.28f, 0}) * TurnY(100) * TurnX(30));
    return Parts{{fruit, kMatte}}.Add(Matte(leaf, kLeaf)).Move(TurnY(20 + i * 25.0f));
}

/// A thick slice, still in its peel.
Parts BananaSlice(int i) {
    // This outline never reaches the axis, so the peel is an open band. The flesh closes it: at
    // 0.275 it is wider than the opening of 0.26, and at 0.19 it stands a little above the peel's
    // 0.18.
    const Profile peel{{0.26f, -0.17f}, {0.34f, -0.18f}, {0.35f, 0}, {0.34f, 0.18f}, {0.26f, 0.17f}};
    Parts slice{Matte(Mould(ScallopOutline(5, 0.06f), peel, 30), 0xFFD428)};
    // The six seeds are 0.204 high either way, so they stick out 0.014 from both faces of the
    // flesh.
    slice.Add(Matte(Drum(0.275f, -0.19f, 0.19f, 0.03f, 20), 0xFFF4C4))
        .Add(Matte(Circled(Ball({0, 0, 0.085f}, {0.022f, 0.204f, 0.04f}, 6), 6), 0xB88C54));
    return slice.Move(TurnY(i == 0 ? 0 : (i == 1 ? 25 : -25)) * TurnX(i == 0 ? -55 : -32));
}

Mesh Berry(Hex dark, Hex light) {
    constexpr int kDrupelets = 16;
    Mesh berry = Ball({}, Vec3(0.15f), 6).Paint(Linear(dark));
    for (int i = 0; i < kDrupelets; ++i) {
        const Vec3 out = Fibonacci(i, kDrupelets);
        // The berry narrows upwards: the sideways reach is 0.16 at the very bottom (out.y = -1),
        // 0.135 half way and 0.11 at the top.
        const Vec3 place = out * Vec3(0.135f - 0.025f * out.y, 0.16f, 0.135f - 0.025f * out.y);
        berry.Add(Ball(place, Vec3(0.088f), 5).Paint(Lerp(Linear(dark), Linear(light), Hash(i)) * 1.2f));
    }
    return berry;
}

Serving InCup(Hex color, const Mesh& berry) {
    const Profile cup{{0, 0},        {0.4f, 0},      {0.38f, 0.07f}, {0.7f, 0.2f}, {0.78f, 0.62f},
                      {0.7f, 0.64f}, {0.64f, 0.28f}, {0.4f, 0.2f},   {0, 0.2f}};
    Parts dish{Glazed(Lathe(cup, 28, 1), color)};
    dish.Add(Glazed(Ring(0.74f, 0.055f, 28, 6).Move(At({0, 0.62f, 0})), kCream))
        .Add(Glazed(Circled(Pillow(HeartOutline, 0.09f, 0.03f, 12).Move(OnLathe(cup, 0.38f)), 5), kCream));

    Serving serving(dish);
    const auto add = [&](const Vec3& place) {
        // The count is read before Add raises it, so the ten berries use 0 to 9 for the turn and
        // 20 to 29 for the tilt. The ranges don't overlap, and each bake repeats the same tumble.
        const Mat4 tumble = TurnY(360 * Hash(serving.count)) * TurnX(50 * Hash(serving.count + 20));
        serving.Add({{berry.Moved(At(place) * tumble), kGlaze}}, place);
    };
    add(kUp * 0.44f);
    for (int i = 0; i < 6; ++i) add(Around(i / 6.0f) * 0.42f + kUp * 0.5f);
    // The shift of 0.08 turns is about 29 degrees, which puts each upper berry roughly midway
    // between two of the lower six, which are 60 degrees apart.
    for (int i = 0; i < 3; ++i) add(Around(i / 3.0f + 0.08f) * 0.24f + kUp * 0.8f);
    return serving;
}

Recipe ServingRecipe(const std::string& name, std::function<Serving()> build) {
    // Name and builder are captured by value, because both parameters are gone by the time the
    // recipe runs.
    return {name, [=](const Output& out) { build().Save(out, name); }};
}

const Recipe kCherries = ServingRecipe("cherries", [] { return OnPlate(kSky, Cherry); });
const Recipe kApricots = ServingRecipe("apricots", [] { return OnPlate(kLilac, Apricot); });
const Recipe kBanana = ServingRecipe("banana", [] { return OnPlate(kPink, BananaSlice); });
const Recipe kRaspberries = ServingRecipe("raspberries", [] { return InCup(kSky, Berry(0xE01C58, 0xFF4C7C)); });
const Recipe kBlackberries = ServingRecipe("blackberries", [] { return InCup(kLemon, Berry(0x44247C, 0x7040B0)); });

}  // namespace
}  // namespace art::toy
