#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Label;
class ParticleSystem;
class Picture;
}  // namespace engine

namespace game {

/// The status bar: who the player is and what they have earned. Each screen that shows it has its own.
class TopUI : public engine::Component {
public:
    static void Describe(engine::Schema<TopUI>& schema);

    /// One frame's roll towards `targetVal`: quickly up, slowly down. Shows the new value and returns it.
    static int UpdateCount(int oldVal, int targetVal, engine::Label& textElement, std::string_view spriteCode);

    void StartCountingXP();
    void OnScaleCoinCounter();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    /// At the end of a level this includes its gain, which is saved only when the player moves on.
    static int playerEXP();
    void Refresh();
    engine::Routine FillXPBar(float dur);

    engine::Ref<engine::Label> currency;
    engine::Ref<engine::Label> followers;
    engine::Ref<engine::Label> likes;
    engine::Ref<engine::Label> percentage;
    engine::Ref<engine::Label> currentRankText;
    engine::Ref<engine::Label> avatarName;
    engine::Ref<engine::Picture> xpBarFill;
    engine::Ref<engine::Picture> avatarImage;
    engine::Ref<engine::Animator> coinAnim;
    engine::Ref<engine::Object> xpBarStartPoint;
    engine::Ref<engine::Object> xpBarEndPoint;
    engine::Ref<engine::ParticleSystem> xpBarPS;

    // As shown.
    int currentCurrency = 0;
    int currentFollowers = 0;
    int currentLikes = 0;
    int currentXP = 0;
    engine::RoutineHandle filling;
};

}  // namespace game
