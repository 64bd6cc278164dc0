/*
 * Plays the makeup screens, one move for each call of UseBrush. It looks at the topmost screen and
 * then answers the popup, presses a button while the brush is not armed, or paints once it is.
 * Painting turns the bounds of the brush's outline into a list of screen points, and StrokeTo
 * steers the tool through them while the finger stays held. The brush may go away or be disarmed
 * in the middle of a stroke, so the loops ask again before they go on. StockShelf stands apart and
 * fills four product lists in the player data.
 */
#include "beauty/brush/apply_makeup.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/player/player_data.h"
#include "engine/device/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/time.h"
#include "tools/playtest/player.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

using engine::Ref;
using engine::Vec2;
using game::ApplyMakeup;
using game::PlayerData;
using BrushType = ApplyMakeup::BrushType;

constexpr int kDeclinesEvery = 7;  ///< Levels.
constexpr float kLookSeconds = 1;
constexpr float kHoldSeconds = 0.45f;
constexpr float kLongestStroke = 2;
// Half of what is left is taken in a frame, so the tool slows down near its goal. StrokeTo caps
// the step as well, which keeps the speed even while the goal is far.
constexpr float kSteering = 0.5f;  ///< Of the tool's distance from its goal, in each frame.
constexpr float kHalfDone = 0.5f;
constexpr float kEdge = 0.04f;  ///< Of the screen, where the finger lifts and starts again.

/// How a person scribbles over one kind of region.
struct Scribble {
    int patches;  ///< Side by side.
    int strokes;  ///< To and fro, from the top of a patch to its bottom.
    float speed;  ///< Screen widths per second.
};

Scribble ScribbleFor(BrushType type) {
    switch (type) {
        case BrushType::lipStick: return {1, 5, 0.35f};
        case BrushType::faceMask: return {1, 6, 0.8f};
        case BrushType::blush: return {2, 5, 0.5f};
        default: return {2, 5, 0.45f};
    }
}

/// The turning points of a zigzag within the outline, in pixels.
std::vector<Vec2> Zigzag(const ApplyMakeup& brush) {
    const Scribble scribble = ScribbleFor(brush.brushType);
    const engine::Bounds outline = brush.Outline()->GetComponent<engine::Renderer>()->WorldBounds();
    // Both corners are projected at this one depth, so that they span a flat rectangle on the
    // screen.
    const float depth = engine::Lerp(outline.min.z, outline.max.z, 0.3f);
    const Vec2 low = sight::ScreenPoint({Vec2(outline.min), depth});
    const Vec2 high = sight::ScreenPoint({Vec2(outline.max), depth});
    // One patch runs from 0.06 to 0.94 of the outline's width. Two run from 0.06 to 0.34 and from
    // 0.66 to 0.94, with the middle left out.
    const float width = scribble.patches == 1 ? 0.88f : 0.28f;

    std::vector<Vec2> points;
    for (int patch = 0; patch < scribble.patches; ++patch) {
        const float left = patch == 0 ? 0.06f : 0.94f - width;
        // There is one point more than there are strokes: five strokes make six points, from 0.88
        // of the height down to 0.12. Even points lie on the left side of the patch, odd ones on
        // the right.
        for (int i = 0; i <= scribble.strokes; ++i) {
            const float down = static_cast<float>(i) / static_cast<float>(scribble.strokes);
            points.push_back(glm::mix(low, high, Vec2(left + width * static_cast<float>(i % 2), 0.88f - 0.76f * down)));
        }
    }
    return points;
}

// The finger starts at the same place near the middle after each lift, which gives it room to
// travel in every direction. The picture falls halfway through the hold.
void TakeHold(Player& player) {
    player.hand.Press(Vec2(engine::screen::Size()) * Vec2(0.5f, 0.4f));
    player.hand.Wait(kHoldSeconds / 2);
    player.observer.Shoot("Brush-hold");
    player.hand.Wait(kHoldSeconds / 2);
}

/// Watches the tool, not the finger, which moves it from a distance.
void StrokeTo(Player& player, const Ref<ApplyMakeup>& brush, Vec2 goal) {
    const Vec2 screen = engine::screen::Size();
    // The longest step in one frame, in pixels. A speed of 0.35 on a screen 1000 pixels wide is
    // 350 pixels a second, spread over the frames.
    const float reach = ScribbleFor(brush->brushType).speed * screen.x * engine::time::kRealFrameTime;
    const auto way = [&] { return goal - brush->ObjectScreenPos(); };
    // The step is added to where the finger is now, since only the tool has to arrive at the goal
    // and the finger may be far from it.
    const auto finger = [&](float) {
        return player.hand.Position() + engine::MoveTowards(Vec2(), way() * kSteering, reach);
    };
    // Measured from the middle, a side of the screen is at 0.5, so this holds beyond 0.46 in
    // either direction.
    const auto isAtEdge = [&] {
        const Vec2 fromMiddle = glm::abs(player.hand.Position() / screen - 0.5f);
        return std::max(fromMiddle.x, fromMiddle.y) > 0.5f - kEdge;
    };
    // The brush is tested first because way() reads its position. A rest shorter than one step
    // counts as arrived.
    const auto isOver = [&] { return !brush || !brush->IsArmed() || engine::Length(way()) < reach; };

    // When Follow stops and the stroke is not over, it was the edge that stopped it. The finger
    // then takes hold anew and goes on towards the same goal, with the full kLongestStroke again.
    // If Follow returns false, the goal is given up and Paint moves on to the next.
    while (player.hand.Follow(
               finger, [&] { return isOver() || isAtEdge(); }, kLongestStroke) &&
           !isOver()) {
        player.hand.Release();
        TakeHold(player);
    }
}

void Paint(Player& player, const Ref<ApplyMakeup>& brush) {
    const std::vector<Vec2> zigzag = Zigzag(*brush);
    const double start = engine::time::RealNow();
    const auto isArmed = [&] { return brush && brush->IsArmed(); };
    TakeHold(player);
    // There and back, which fills the gaps.
    for (std::size_t i = 0; i < 2 * zigzag.size() && isArmed(); ++i) {
        // On the way back the lowest bit is flipped, which swaps neighbours. With six points the
        // order after 0 to 5 is 4, 5, 2, 3, 0, 1, so strokes such as 5 to 2 cross where none went
        // before.
        const std::size_t turn = i < zigzag.size() ? i : (2 * zigzag.size() - 1 - i) ^ 1U;
        // An odd number of points needs the limit: with seven, i = 7 gives 6 ^ 1 = 7, one past the
        // end, and is held at 6.
        StrokeTo(player, brush, zigzag[std::min(turn, zigzag.size() - 1)]);
        if (static_cast<float>(i + 1) >= kHalfDone * static_cast<float>(zigzag.size()))
            player.observer.Shoot("Brush-half");
    }
    player.observer.Note("brushSeconds", engine::time::RealNow() - start);
    player.hand.Release();
    player.hand.Wait(kHoldSeconds);
    // If the points ran out while the brush is still armed, there is no such picture, and a later
    // call of UseBrush paints again.
    if (!isArmed()) player.observer.Shoot("Brush-done");
}

bool Choose(Player& player, const Ref<engine::Object>& screen, std::string_view operation) {
    std::vector<Ref<engine::Button>> buttons = sight::Buttons(screen);
    std::erase_if(buttons, [operation](const auto& button) { return !sight::Does(*button, operation); });
    if (buttons.empty()) return false;

    player.observer.Shoot(screen->Name() + '-' + std::string(operation));
    player.hand.Tap(sight::Center(*player.PickFrom(buttons)));
    return true;
}

/// Takes the brush, unless it is time to decline or a video has not come of it.
bool AnswerSavePopup(Player& player, const Ref<engine::Object>& popup) {
    // With 7, the levels with a total index of 6, 13, 20 and so on are declined.
    const bool declines = PlayerData::TotalLevelIdx() % kDeclinesEvery == kDeclinesEvery - 1;
    if (!declines && !player.HasDone("WaitForBrush")) {
        // Counted before the tap, so that a popup that is still there at the next call is answered
        // with the refusal and not asked again.
        player.Count("WaitForBrush");
        player.hand.Wait(kLookSeconds);
        Choose(player, popup, "ClickedApplyMakeUp_RV");
        player.hand.WaitUntil([&] { return !popup->IsActive(); }, 2 * kLookSeconds);
        return true;
    }
    return Choose(player, popup, "ClickedNoThx_RV");
}

}  // namespace

bool UseBrush(Player& player) {
    const Ref<engine::Object> screen = sight::TopScreen();
    if (screen && screen->Name() == "SaveMakeUpPopUp") return AnswerSavePopup(player, screen);
    if (!screen || screen->Name() != "ApplyMakeUpUI") return false;

    const Ref<ApplyMakeup> brush = ApplyMakeup::Current();
    if (player.Count("LookAtClient") == 1) player.hand.Wait(2 * kLookSeconds);
    if (!brush->IsArmed()) return Choose(player, screen, "Clicked");

    player.hand.Wait(kLookSeconds);
    player.observer.Shoot("Brush-armed");
    Paint(player, brush);
    return true;
}

void StockShelf(int count) {
    constexpr std::uint32_t kColors[] = {0xF0306A, 0x8A5CF0, 0x18B4CC, 0xFF8458, 0xF860B8, 0x7CD060};
    const auto stock = [count, &kColors](game::MakeupApplicationType type) {
        const auto containers = game::MeshAssets::GetCompatibleContainers(type);
        std::vector<PlayerData::UserMadeMakeUp> products;
        for (int i = 0; i < count; ++i) {
            // The type shifts the start within the colours, so that shelves differ. The index
            // wraps: a type of value 2 with i = 5 gives 7 % 6 = 1.
            const engine::Color color = engine::Color::Hex(kColors[(i + static_cast<int>(type)) % std::size(kColors)]);
            // With a count above zero there must be at least one compatible container, as the
            // index is taken modulo their number.
            products.push_back({containers[i % containers.size()].name, color, i % 2 == 0, i});
        }
        return products;
    };
    using enum game::MakeupApplicationType;
    PlayerData::lispStickListSet({stock(Lips)});
    PlayerData::eyeShadowListSet({stock(Eyes)});
    PlayerData::blushListSet({stock(Cheeks)});
    PlayerData::faceMaskListSet({stock(Face)});
}

}  // namespace playtest
