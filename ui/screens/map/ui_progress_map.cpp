/*
 * Builds the winding map and walks the avatar's dot from the previous level's icon to the current
 * one. Showing the popup lays the path, places two icons on each section, and marks the previous
 * level as current; the marking moves on when the walk ends. Icons, dot and scrolling share one
 * measure, the icon index counted from the map's first level, where two icons make one section.
 * The clones made by Setup must exist before anything is placed on them.
 */
#include "ui/screens/map/ui_progress_map.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game/catalogue/level_assets.h"
#include "core/game/player/player_data.h"
#include "engine/animation/animator.h"
#include "engine/assets/describe.h"
#include "engine/gui/picture.h"
#include "engine/gui/scroll_view.h"
#include "engine/render/sprite.h"
#include "level/level.h"
#include "ui/framework/count_up.h"
#include "ui/framework/screen_helpers.h"

namespace game {
namespace {

using engine::RectTransform;

constexpr float kWalkDelay = 1;
constexpr float kWalkTime = 2;
constexpr float kHeadroom = 300;  ///< Above the last icon.

bool IsSponsored(LevelType type, const LevelFunnel& funnel) {
    return type == LevelType::Sponsor || type == LevelType::MakeOver ||
           (type == LevelType::PeelingMask && funnel.peelMaskIsRV) ||
           (type == LevelType::ApplyMakeUp && funnel.ApplyMakeUPRVLevel);
}

void BringToFront(engine::Object& object) {
    // The object is itself one of the children, so the last index is the count less one.
    object.SetSiblingIndex(object.Parent()->ChildCount() - 1);
}

float HeightOf(const ProgressMapLevelElement& icon) {
    return RectTransform::Of(icon.object()).AnchoredPosition().y;
}

}  // namespace

void UI_ProgressMap::Describe(engine::Schema<UI_ProgressMap>& schema) {
    schema.Base<UI_Popup>();
    schema.Field("playerAvatar", &UI_ProgressMap::playerAvatar);
    schema.Field("scroll", &UI_ProgressMap::scroll);
    schema.Field("avatarAnim", &UI_ProgressMap::avatarAnim);
    schema.Field("content", &UI_ProgressMap::content);
    schema.Field("levelElementTemplate", &UI_ProgressMap::levelElementTemplate);
    schema.Field("lineDrawerTemplate", &UI_ProgressMap::lineDrawerTemplate);
    schema.Field("progressRect", &UI_ProgressMap::progressRect);
    schema.Field("sideImages", &UI_ProgressMap::sideImages);
    schema.Field("startHeight", &UI_ProgressMap::startHeight);
    schema.Field("circleRadius", &UI_ProgressMap::circleRadius);
    schema.Field("sidewaysDist", &UI_ProgressMap::sidewaysDist);
    schema.Field("lineThickness", &UI_ProgressMap::lineThickness);
    schema.Field("loopStartIdx", &UI_ProgressMap::loopStartIdx);
    schema.Field("loopSizeIdx", &UI_ProgressMap::loopSizeIdx);
    schema.Operation("ClickedNext", &UI_ProgressMap::ClickedNext);
}

int UI_ProgressMap::currentElemIdxOffset() const {
    // The integer division drops the started loop. With a start of 8 and a size of 16, a total of
    // 23 gives 0, 24 gives 16 and 30 also gives 16. The size must not be zero.
    return std::max(PlayerData::TotalLevelIdx() - loopStartIdx, 0) / loopSizeIdx * loopSizeIdx;
}

void UI_ProgressMap::OnElementShown() {
    UI_Popup::OnElementShown();
    const int target = PlayerData::TotalLevelIdx() - currentElemIdxOffset();
    // The walk starts one icon back: a total of 30 has its target at icon 14 and starts at 13. On
    // the very first level there is no earlier icon, so it stays at 0.
    progress = static_cast<float>(std::max(0, target - 1));
    // Has to come first, because the calls below index the icons and drawers it creates.
    Setup();
    SetupLevelElements(true);
    PlaceProgressDot();
    SetScrollPosition(target);
    avatarAnim->Play("Idle");

    if (PlayerData::TotalLevelIdx() <= 0) return AnimateAvatarFinished();
    StartRoutine(AnimateAvatar(target));
}

void UI_ProgressMap::Setup() {
    playerAvatar->SetSprite(PlayerData::avatarIconSprite());
    const int levelCount = LevelAssets::GetAmountOfLevels();
    // Leaves at least one section beyond the last icon, so the path leads on past it: 7 icons
    // occupy four sections and get five.
    LayPath(levelCount / 2 + 2);

    levelElements.Resize(*levelElementTemplate, levelCount);
    for (int i = 0; i < levelCount; ++i) {
        const LineDrawer& drawer = lineDrawers[i / 2];
        // Even icons stand where a section starts and odd ones at the outermost point of its turn,
        // which matches shares 0 and 0.5 of the way.
        const engine::Vec2 place = i % 2 == 0 ? drawer.Section().startPoint : drawer.Section().midPoint;
        BringToFront(levelElements[i].object());
        RectTransform::Of(levelElements[i].object())
            .SetAnchoredPosition(drawer.rectTransform().AnchoredPosition() + place);
    }
    // Reads the last icon, so there must be at least one level.
    content->SetHeight(HeightOf(levelElements[levelCount - 1]) + kHeadroom);
    // Done after the loop, which would otherwise raise the icons above the dot.
    BringToFront(progressRect->object());
}

void UI_ProgressMap::LayPath(int sectionCount) {
    lineDrawers.Resize(*lineDrawerTemplate, sectionCount);
    for (int j = 0; j < sectionCount; ++j) {
        LineDrawer& drawer = lineDrawers[j];
        drawer.object().SetName(fmt::format("LineDrawer {}", j));
        // A section rises by two radii, so each one starts where the one before ended: at 150,
        // 1150 and 2150 with the default sizes. The side alternates, beginning on the left.
        drawer.rectTransform().SetAnchoredPosition({0, startHeight + 2 * circleRadius * static_cast<float>(j)});
        drawer.SetSection(LineSection({}, sidewaysDist, circleRadius, j % 2 == 0 ? -1 : 1));
        drawer.lineThickness = lineThickness;
        // Without side images the modulo below would divide by zero.
        if (!drawer.oppositeImage || sideImages.empty()) continue;
        drawer.oppositeImage->SetSprite(sideImages[j % sideImages.size()]);
        drawer.oppositeImage->SetNativeSize();
    }
}

void UI_ProgressMap::SetupLevelElements(bool offsetLevelIdx) {
    const LevelFunnel& funnel = LevelAssets::CurrentFunnel();
    const int offset = currentElemIdxOffset();
    for (int i = 0; i < levelElements.Count(); ++i) {
        // Levels beyond the funnel's end repeat it from the beginning: in a funnel of 20, level 23
        // has the type of level 3. The number shown on the icon keeps counting.
        const LevelType type = funnel.GetLevel((offset + i) % funnel.GetAmountOfLevels())->levelType;
        levelElements[i].Setup(offset + i, offsetLevelIdx, type == LevelType::Bonus, IsSponsored(type, funnel));
    }
}

void UI_ProgressMap::PlaceProgressDot() const {
    // A progress of 13 is 6.5 sections, so the dot stands halfway along section 6, right on icon
    // 13.
    const float sections = progress / 2;
    const int section = std::min(static_cast<int>(sections), lineDrawers.Count() - 1);
    const LineDrawer& drawer = lineDrawers[section];
    const engine::Vec2 place = drawer.Section().GetNormalizedPosition(sections - static_cast<float>(section));
    progressRect->SetAnchoredPosition(drawer.rectTransform().AnchoredPosition() + place);
}

void UI_ProgressMap::SetScrollPosition(int iconIdx) const {
    const float y = HeightOf(levelElements[std::clamp(iconIdx, 0, levelElements.Count() - 1)]);
    const float viewHeight = scroll->rectTransform().Height();
    const float travel = content->Height() - viewHeight;
    // Aims to put the icon in the middle of the view, held back at both ends of the content. With
    // a height of 3450, a view of 1000 and an icon at 1650, the result is 1150 / 2450, about 0.47.
    // Content that fits the view has no travel to divide by.
    scroll->SetNormalizedPosition(travel > 0 ? engine::Clamp01((y - viewHeight / 2) / travel) : 0);
}

engine::Routine UI_ProgressMap::AnimateAvatar(int target) {
    isAnimating = true;
    co_await engine::Seconds(kWalkDelay);

    // `from` is captured by value because the walk itself overwrites `progress`. The function is a
    // local so that it stays alive while the sweep is awaited.
    const std::function<void(float)> walk = [this, from = progress, target](float t) {
        progress = engine::Lerp(from, static_cast<float>(target), engine::SmoothStep(0, 1, t));
        PlaceProgressDot();
    };
    co_await Sweep(0, 1, kWalkTime, walk);
    AnimateAvatarFinished();
}

// Also called directly when there is nothing to walk. Marks the level that the dot now stands on
// as the current one.
void UI_ProgressMap::AnimateAvatarFinished() {
    SetupLevelElements(false);
    avatarAnim->Play("Bounce");
    isAnimating = false;
}

void UI_ProgressMap::ClickedNext() {
    Close(OpenMainPanel);
}

void UI_ProgressMap::Cleanup() {
    // The walk places the dot on the drawers, so it has to stop before they are cleared. A stopped
    // walk never reaches its end, which is why the flag is reset by hand.
    StopAllRoutines();
    isAnimating = false;
    levelElements.Clear();
    lineDrawers.Clear();
}

}  // namespace game
