#pragma once

#include <string>
#include <string_view>

#include "engine/base/ref.h"
#include "engine/scene/routine.h"

namespace engine {
class Animator;
}

namespace game {

inline constexpr std::string_view kPopupOpenState = "PopupSlideOpen";
inline constexpr std::string_view kPopupCloseState = "PopupSlideClosed";

/// The opening or closing of one screen. While it runs it holds one count of CanvasController::AnimationCount, and
/// so keeps the blocker up.
class ScreenAnimation {
public:
    /// In place of the one before. False, with no count held, when `anim` cannot play that state.
    bool Play(engine::Ref<engine::Animator> anim, std::string_view state);
    /// For the end event, and for when the screen is hidden. Harmless without a count.
    void Release();

private:
    engine::Routine ReleaseWhenStalled(engine::Ref<engine::Animator> anim, std::string state);

    engine::RoutineHandle watch;
    bool holdsCount = false;
};

}  // namespace game
