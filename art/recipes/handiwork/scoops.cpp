// Pots to scoop from. All have the same mouth, so that one filling, one spoon and one animation serve them.

#include "art/toolkit/picture/lettering.h"
#include "art/toolkit/props/prop.h"

namespace art::toy {
namespace {

// Builds six pots and what is scooped from them: the filling in its stages, a spoon and a dollop.
// Rind and Jar make the two kinds of pot, and both close the top with Lip, which shares the
// mouth's radius and height with Filling. Their outer walls, however, are written in plain numbers
// and must be altered by hand if the mouth changes. PotRecipe turns a function that builds a pot
// into a saved ingredient, while the last recipe saves the shared pieces by themselves.
constexpr float kMouthRadius = 0.48f;
constexpr float kRimHeight = 0.8f;
constexpr int kScoops = 3;
const Vec3 kMiddle(0, 0.45f, 0);

/// A creamy mound, with a furrow from back to front for each scoop that has been taken.
Mesh Filling(int scoops) {
    Mesh filling = Surface(36, 11, [=](float u, float v) {
        // v runs from the edge, 0, to the centre, 1. The edge reaches 0.02 into the wall of the
        // mouth, so that no gap shows round it.
        const Vec3 point = Around(u) * ((1 - v) * (kMouthRadius + 0.02f));
        // Fades out at both ends. At the centre all values of u meet in one point, and a swirl
        // left there would give that point many heights and tear it into spikes.
        const float swirl = 0.022f * std::sin(kTau * (u + 2.2f * v)) * SmoothStep(1, 0.75f, v) * SmoothStep(0, 0.2f, v);
        // Each scoop also lowers the whole mound: without furrows and swirl, the centre stands at
        // about 0.92 when full and 0.78 after three.
        float height = kRimHeight - 0.05f + (0.17f - 0.045f * scoops) * SmoothStep(0, 1.1f, v) + swirl;
        // Where the furrows lie from left to right, in the order they are taken: middle, left,
        // right. With a larger kScoops the missing entries would be 0 and cut the middle again, so
        // add a value for each. `scoops` must not exceed kScoops, as it bounds the reads from
        // here.
        constexpr float kFurrows[kScoops] = {0, -0.17f, 0.18f};
        for (int i = 0; i < scoops; ++i)
            height -= 0.15f * Bell({point.x, point.z}, {kFurrows[i], -0.03f}, {0.15f, 0.33f});
        return point + kUp * height;
    });
    // Darkens by depth: from y = 0.8 up the light is full, at 0.6 it is about 0.7, and at 0.25 it
    // is gone. This shades the furrows.
    for (Vertex& vertex : filling.vertices) vertex.light = Vec2(SmoothStep(0.25f, 0.8f, vertex.position.y));
    return filling;
}

/// Its head is at the origin, open upwards, and its handle points to the right.
Parts Spoon() {
    Mesh head = Lathe({{0, -0.1f}, {0.14f, -0.1f}, {0.23f, 0.02f}, {0.2f, 0.04f}, {0.12f, -0.06f}, {0, -0.06f}}, 20);
    // The head is widened before the shaft joins it, or the shaft would be stretched too.
    head.Move(Scaled({1.25f, 1, 1})).Add(Rod({0.25f, 0.01f, 0}, {0.7f, 0.05f, 0}, 0.035f, 0.04f, 8));
    return {Metal(head), Glazed(Rod({0.66f, 0.05f, 0}, {1.25f, 0.08f, 0}, 0.065f, 0.085f), kViolet),
            Glazed(PuffyHeart(0.15f).Move(At({1.36f, 0.08f, 0}) * TurnY(90) * TurnX(90)), kPink)};
}

Mesh Dollop() {
    return Surface(18, 9, [](float u, float v) {
        // Closed at both ends and widest, at about 0.22, near v = 0.36. That is almost y = 0, so
        // the dollop's broadest ring lies at its origin.
        const float radius = std::sqrt(v) * std::pow(1 - v, 0.9f) * 0.56f;
        return Around(u + 0.3f * v) * (radius * (1 + 0.07f * std::cos(kTau * 6 * u))) + kUp * (0.4f * v - 0.14f);
    });
}

/// The rim, and the wall inside it.
Mesh Lip(float width) {
    const float outside = kMouthRadius + width;
    return Lathe({{outside - 0.02f, kRimHeight - 0.09f},
                  {outside + 0.02f, kRimHeight + 0.02f},
                  {kMouthRadius, kRimHeight + 0.03f},
                  {kMouthRadius, kRimHeight - 0.2f}},
                 32);
}

/// Two eyes, two cheeks and a smile, facing the front.
Parts Smile(Hex ink = 0x5A2C24) {
    Mesh dark = Tube({{-0.06f, -0.02f, 0}, {-0.03f, -0.06f, 0}, {0.03f, -0.06f, 0}, {0.06f, -0.02f, 0}}, 0.015f, 8, 5);
    Mesh cheeks;
    for (const float side : {-1.0f, 1.0f}) {
        dark.Add(Ball({0.15f * side, 0.03f, 0.012f}, {0.036f, 0.05f, 0.025f}, 8));
        // The cheeks are set further back than the eyes, 0.045 against 0.012, because the pot's
        // wall curves away from the front.
        cheeks.Add(Ball({0.25f * side, -0.05f, 0.045f}, {0.06f, 0.04f, 0.02f}, 8));
    }
    return {Glazed(dark, ink), Glazed(cheeks, 0xFF8C98)};
}

/// Half a fruit, whose skin is painted by the way round it and the height.
Parts Rind(const std::function<Vec3(float turns, float y)>& skin, Hex flesh, int segments = 32) {
    const Profile shell = CutCorners({{0, 0}, {0.3f, 0}, {0.56f, 0.2f}, {0.63f, 0.55f}, {0.6f, 0.77f}}, 2);
    Mesh rind = Lathe(shell, segments, 0).Paint([&](const Vertex& v) { return skin(v.uv.x, v.position.y); });
    return Parts{{rind, kGlaze}, Glazed(Lip(0.115f), flesh)}.Add(Smile().Move(OnLathe(shell, 0.48f)));
}

Parts Coconut() {
    const auto husk = [](float turns, float y) {
        // The noise repeats after 40, just what one turn covers, so the pattern meets itself at
        // the seam. It changes far faster round the husk than up it, which draws upright fibres;
        // the colours sit in the vertices, hence the 56 segments.
        return Lerp(Linear(0x9C5C34), Linear(0xD09460), Noise({turns * 40, y * 3}, 40));
    };
    return Rind(husk, 0xFFFFFF, 56).Add(Daisy(0.22f, kPink).Move(At({0.47f, 0.76f, -0.4f}) * TurnY(-35) * TurnX(30)));
}

Parts Avocado() {
    const auto skin = [](float turns, float y) {
        return Lerp(Linear(0x48A840), Linear(0x80CC50), 0.5f * Noise({turns * 16, y * 12}, 16) + 0.6f * y);
    };
    return Rind(skin, 0x9CDC50);
}

Parts Butternut() {
    const auto skin = [](float turns, float) {
        // Ten narrow dark stripes, with turns = 0 midway between two. The 60 segments give six to
        // a stripe, so that a vertex falls on the darkest line of each; another number could miss
        // it.
        return Lerp(Linear(0xFFC880), Linear(0xF09848), SmoothStep(0.5f, 1, std::cos(kTau * (10 * turns + 0.5f))));
    };
    const Mesh leaf = LeafBlade(0.42f, 0.15f, 0.12f).Move(At({-0.42f, 0.86f, -0.32f}) * TurnY(55));
    return Rind(skin, 0xFFD070, 60).Add(Glazed(leaf, kLeaf));
}

Parts Jar(Hex glaze, Hex lip, const flat::Painter& label) {
    const Profile wall{{0, 0}, {0.42f, 0}, {0.57f, 0}, {0.57f, 0.12f}, {0.57f, 0.6f}, {0.57f, 0.7f}, {0.5f, 0.76f}};
    // The label stands 0.008 off the wall. Its radius, 0.578, and its height, 0.6 - 0.13 = 0.47,
    // are the size JarLabel gives the paper, so change them together.
    return {Glazed(Lathe(wall, 32, 1), glaze), Glazed(Lip(0.08f), lip), Label(0.578f, 0.13f, 0.6f, label)};
}

flat::Painter JarLabel(const std::string& word, Hex paper, Hex ink) {
    using namespace flat;
    return LabelPaper(0.578f, 0.47f, paper).Fill(Text(word, 20).Grown(0.6f).Moved(0, -3), ink);
}

Parts HoneyJar() {
    using namespace flat;
    const Shape cell = Polygon(Arc({}, 6, 30, 330, 5));
    const Shape comb = cell.Moved(-6, -12) | cell.Moved(6, -12);
    // Mirrored applies to the last cell alone, which gives cells at -18, -6, 6 and 18.
    return Jar(0xFFA818, kLemon,
               JarLabel("HONEY", 0xFFF0C0, 0xC86C0C).Fill(comb | cell.Moved(18, -12).Mirrored(), 0xFFB020));
}

Parts YoghurtPot() {
    using namespace flat;
    const Shape berries = Circle({0, -13}, 6) | Circle({13, -14}, 4.5f).Mirrored();
    return Jar(kSky, kCream, JarLabel("YOGHURT", kCream, 0x3C7CD8).Fill(berries, kCherry));
}

Parts CocoaJar() {
    using namespace flat;
    return Jar(kPink, kCream, JarLabel("COCOA", 0x8C4C30, kCream).Fill(Heart(7).Moved(0, -13), kPink));
}

struct PotRecipe : Recipe {
    /// `filling` is the colour that the icon shows in it.
    PotRecipe(const std::string& name, Parts (*build)(), Hex filling)
        : Recipe(name, [=](const Output& out) {
              Model model;
              model.Add("Body", build(), kMiddle);
              // The filling and the spoon go into the extras, not the model, which has Body as its
              // one node.
              Parts extras{Glazed(Filling(0), filling)};
              extras.Add(Spoon().Move(At({0.1f, 0.85f, 0.1f}, 0.7f) * TurnZ(52) * TurnX(-70)));
              SaveJointedIngredient(out, name, model, extras);
          }) {}
};

const PotRecipe kCoconut("coconut_pot", Coconut, 0xFFF4E8);
const PotRecipe kAvocado("avocado_pot", Avocado, 0xD0EC78);
const PotRecipe kButternut("butternut_pot", Butternut, 0xFF9838);
const PotRecipe kHoney("honey_jar", HoneyJar, 0xFFB820);
const PotRecipe kYoghurt("yoghurt_pot", YoghurtPot, 0xFFB0D0);
const PotRecipe kCocoa("cocoa_jar", CocoaJar, 0xB87850);

const Recipe kScooping("scooping", [](const Output& out) {
    Model filling;
    for (int scoops = 0; scoops <= kScoops; ++scoops) {
        // Four stages, Filling0 to Filling3, with the same pivot as a pot's Body.
        filling.Add("Filling" + std::to_string(scoops), {{Filling(scoops), kGlaze}}, kMiddle);
    }
    SaveModel(out, "scoop_filling", filling);

    Model spoon;
    spoon.Add("Spoon", Spoon());
    SaveModel(out, "scoop_spoon", spoon);

    Model dollop;
    dollop.Add("Piece", {{Dollop(), kGlaze}});
    SaveModel(out, "dollop", dollop);
});

}  // namespace
}  // namespace art::toy
