#pragma once

namespace game {

enum class UIFeedbackType { None = -1, Selection, ImpactLight, ImpactMedium, ImpactHeavy, Success, Warning, Error };

namespace HapticFeedback {

/// Vibrates once, unless the player or the funnel has switched that off or an advertisement is up.
void Generate(UIFeedbackType type);

}  // namespace HapticFeedback
}  // namespace game
