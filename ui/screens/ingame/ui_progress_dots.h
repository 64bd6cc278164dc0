#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "level/level_records.h"
#include "ui/framework/clone_list.h"
#include "ui/screens/ingame/ui_progress_dot_element.h"

namespace engine {
class Animator;
class Picture;
}  // namespace engine

namespace game {

/// A level's steps over a bar: a dot for each ingredient group, one for the container and one for the client.
class UI_ProgressDots : public engine::Component {
public:
    static void Describe(engine::Schema<UI_ProgressDots>& schema);

    /// Once for each time that the strip is shown.
    void Setup(const std::vector<LevelRecords::IngredientGroupDataFull>& ingredientGroupsFull);
    /// After the player has chosen an ingredient.
    void RefreshIcons();
    /// `idx` counts on past the groups, to the last two dots.
    void OnCompletedIngredientGroup(int idx);
    void SetDot(int i, bool complete, bool playAnim);
    void RemoveDot(int v);

    CloneList<UI_ProgressDotElement> dots;

private:
    void OnEnabled() override;

    void EmptyBar();
    void ShowIcons();

    engine::Ref<UI_ProgressDotElement> elementTemplate;
    engine::Ref<engine::Picture> progressbarFill;
    engine::RoutineHandle progressbarFillRoutine;
    int completedCount = 0;
    bool isInitialized = false;
};

}  // namespace game
