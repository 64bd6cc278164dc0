#pragma once

#include <memory>
#include <vector>

#include "ui/framework/clone_list.h"
#include "ui/framework/ui_element_base.h"
#include "ui/screens/map/line_drawer.h"
#include "ui/screens/map/progress_map_level_element.h"

namespace engine {
class ScrollView;
struct Sprite;
}  // namespace engine

namespace game {

/// The levels along a winding path, on which the avatar walks from the one just played to the next.
class UI_ProgressMap : public UI_Popup {
public:
    static void Describe(engine::Schema<UI_ProgressMap>& schema);

    void ClickedNext();
    void Cleanup();
    void SetupLevelElementsRT() { SetupLevelElements(false); }

    /// The level index of the first icon. Far into the game the map moves on, `loopSizeIdx` levels at a time.
    int currentElemIdxOffset() const;
    bool IsAnimating() const { return isAnimating; }

private:
    void OnElementShown() override;
    void OnDisabled() override { isAnimating = false; }

    void Setup();
    void LayPath(int sectionCount);
    void SetupLevelElements(bool offsetLevelIdx);
    void PlaceProgressDot() const;
    void SetScrollPosition(int iconIdx) const;
    engine::Routine AnimateAvatar(int target);
    void AnimateAvatarFinished();

    engine::Ref<engine::Picture> playerAvatar;
    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::Animator> avatarAnim;
    engine::Ref<engine::RectTransform> content;
    engine::Ref<ProgressMapLevelElement> levelElementTemplate;
    engine::Ref<LineDrawer> lineDrawerTemplate;
    engine::Ref<engine::RectTransform> progressRect;          ///< The avatar's dot.
    std::vector<std::shared_ptr<engine::Sprite>> sideImages;  ///< Beside the sections, in turn.

    // The path, in the canvas's units.
    float startHeight = 150;
    float circleRadius = 500;
    float sidewaysDist = 250;
    float lineThickness = 5;

    int loopStartIdx = 8;
    int loopSizeIdx = 16;

    CloneList<ProgressMapLevelElement> levelElements;  ///< Two to a section.
    CloneList<LineDrawer> lineDrawers;
    float progress = 0;  ///< Where the dot is, in icons from the first.
    bool isAnimating = false;
};

}  // namespace game
