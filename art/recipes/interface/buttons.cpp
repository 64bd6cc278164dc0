// Buttons and switches.

#include "art/baker/recipe.h"
#include "art/toolkit/picture/painter.h"

namespace art::flat {
namespace {

/// Room around a button's face for its lip, white edge and shadow.
constexpr float kMarginShare = 0.16f;

const std::pair<std::string, Tone> kColors[] = {{"pink", kPink}, {"lilac", kLilac}, {"mint", kMint},
                                                {"gold", kGold}, {"blue", kBlue},   {"grey", kGrey}};

/// The face is centred a little above the middle of the picture, with the lip showing below it.
Image Button(Vec2 size, float roundness, const Tone& tone) {
    const Vec2 half = size / 2.0f - size.y * kMarginShare + Vec2(size.y * 0.03f, size.y * 0.01f);
    const float lip = size.y * 0.065f;
    const float radius = std::min(half.x, half.y) * roundness;
    const Vec2 center(0, size.y * 0.055f);
    const Shape face = Box(center, half, radius);
    const Vec2 shine(half.x - half.y * (0.2f + 0.35f * roundness), half.y * 0.26f);

    Painter painter(size);
    painter.Fill(face, {tone.light, tone.mid}).Lip(lip, tone.dark);
    painter.Fill(face - face.Moved(0, 3), tone.light, 0.45f);
    painter.Fill(Pill(center + Vec2(0, half.y * 0.56f), shine), kPaper, 0.3f);
    return painter.Border(size.y * 0.042f).Lip(size.y * 0.026f).Shadow(size.y * 0.012f, size.y * 0.04f).Picture();
}

/// Its ends keep their width and its height scales as a whole, so that the gradient never bands.
void SavePill(const Output& out, const std::string& name, int height, const Tone& tone) {
    const int end = height / 2 + 4;
    SavePicture(out, name, Button(Vec2(2 * end + 16, height), 1, tone), {.border = {end, 0, end, 0}});
}

Image Toggle(bool on) {
    const Tone& tone = on ? kMint : kGrey;
    const Shape track = Pill({0, 4}, {84, 42});
    const Shape knob = Circle({on ? 42 : -42, 5}, 33);
    Painter painter({208, 128});
    painter.Fill(track, {tone.mid, tone.light});
    painter.Tint(track - track.Moved(0, -7), tone.dark, 0.5f, 2);
    painter.Tint(knob.Moved(0, -4), tone.line, 0.5f, 5);
    painter.Puff(knob, kCream, {.bevel = 14, .outline = 0});
    painter.Fill(on ? Stroke({{-50, 2}, {-39, -9}, {-20, 14}}, 5.5f) : Circle({38, 2}, 13).Edge(4.5f), kPaper);
    return painter.Border(7).Lip(4).Shadow(2, 7).Picture();
}

const Recipe kButtons("buttons", [](const Output& out) {
    for (const auto& [color, tone] : kColors) {
        SavePill(out, "button_" + color, 208, tone);
        SavePill(out, "button_small_" + color, 136, tone);
        SavePicture(out, "round_" + color, Button({200, 200}, 1, tone));
        SavePicture(out, "square_" + color, Button({200, 200}, 0.5f, tone));
    }
});

const Recipe kToggles("toggles", [](const Output& out) {
    SavePicture(out, "toggle_on", Toggle(true));
    SavePicture(out, "toggle_off", Toggle(false));
});

}  // namespace
}  // namespace art::flat
