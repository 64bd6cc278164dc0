#pragma once

#include <functional>

#include "engine/math/vector.h"
#include "ui/framework/clone_list.h"
#include "ui/screens/level_list/ui_level_element.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

/// A grid of level buttons of any length. It keeps just enough for the rows in view, and moves them as it scrolls.
class ContinuousScroll : public engine::Component {
public:
    static void Describe(engine::Schema<ContinuousScroll>& schema);

    /// It does nothing before this.
    void Initialize();
    void Init();
    void SetContentSize();
    void EnsureElementCount();
    /// Without `force`, only when other rows have come into view.
    void TryPlaceElements(bool force);
    void ClickedLevel(int levelIdx) const { clickedLevel.Raise(levelIdx); }
    bool isVertical() const;

    engine::Event<int> clickedLevel;
    std::function<int()> getStartElementIdx;  ///< The level to scroll to when it is shown again.

private:
    void OnEnabled() override;
    void OnFrame() override;

    /// True if the screen has turned.
    bool FollowOrientation();
    int FirstRowInView() const;
    engine::Vec2 PlaceOf(int index) const;
    engine::Vec2 ElementSize() const;
    /// From one row or column to the next.
    engine::Vec2 Pitch() const { return ElementSize() + spacing; }

    engine::Ref<UI_LevelElementBase> levelElementTemplate;
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::RectTransform> content;
    engine::Vec2 spacing{20};
    engine::Vec2 borderTopBot{20};  ///< Before the first row, and after the last.
    int portraitColumnCount = 2;
    int landscapeColumnCount = 6;
    int elementsTotalCount = 0;  ///< The index of the last button.

    CloneList<UI_LevelElementBase> elements;
    int lastStartIdx = -1;
    int columnCount = 8;
    int lastColumnCount = 0;
    bool init = false;
    bool isLandscape = false;
    bool forceUpdate = false;
};

}  // namespace game
