#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace game {

/// A level's icon on the map.
class ProgressMapLevelElement : public engine::Component {
public:
    enum class ProgressState { Behind = -1, Current = 0, Ahead = 1 };

    struct ProgressColors {
        static void Describe(engine::Schema<ProgressColors>& schema);

        ProgressState state = ProgressState::Current;
        engine::Ref<engine::Picture> img;
        engine::Color textColor = engine::kWhite;
    };

    /// One look of the icon, with a picture for each state.
    struct ProgressColor {
        static void Describe(engine::Schema<ProgressColor>& schema);

        void Show(int number, ProgressState state) const;

        engine::Ref<engine::Object> pivot;
        engine::Ref<engine::Label> lvlText;
        std::vector<ProgressColors> imgs;
    };

    static void Describe(engine::Schema<ProgressMapLevelElement>& schema);

    /// With `offsetLevelIdx`, the level that was just won is still the current one.
    void Setup(int levelIdx, bool offsetLevelIdx, bool isBonus, bool isSponsored);

private:
    ProgressColor regular;
    ProgressColor bonus;
    ProgressColor sponsor;
};

}  // namespace game
