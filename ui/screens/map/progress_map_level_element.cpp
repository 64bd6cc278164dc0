/*
 * Shows one level on the map by choosing among three looks and, within the look, the picture for
 * the level's state. Setup works out the look and state, and Show applies them. The same icon can
 * be set up again, so pictures and looks are switched off as well as on.
 */
#include "ui/screens/map/progress_map_level_element.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/game/player/player_data.h"
#include "engine/assets/describe.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"

namespace game {

void ProgressMapLevelElement::ProgressColors::Describe(engine::Schema<ProgressColors>& schema) {
    schema.Field("state", &ProgressColors::state);
    schema.Field("img", &ProgressColors::img);
    schema.Field("textColor", &ProgressColors::textColor);
}

void ProgressMapLevelElement::ProgressColor::Describe(engine::Schema<ProgressColor>& schema) {
    schema.Field("pivot", &ProgressColor::pivot);
    schema.Field("lvlText", &ProgressColor::lvlText);
    schema.Field("imgs", &ProgressColor::imgs);
}

void ProgressMapLevelElement::Describe(engine::Schema<ProgressMapLevelElement>& schema) {
    schema.Field("regular", &ProgressMapLevelElement::regular);
    schema.Field("bonus", &ProgressMapLevelElement::bonus);
    schema.Field("sponsor", &ProgressMapLevelElement::sponsor);
}

void ProgressMapLevelElement::ProgressColor::Show(int number, ProgressState state) const {
    lvlText->SetText(std::to_string(number));
    for (const ProgressColors& entry : imgs) {
        // If no entry has the state, no picture stays visible and the number keeps its previous
        // colour.
        entry.img->object().SetActive(entry.state == state);
        if (entry.state == state) lvlText->SetColor(entry.textColor);
    }
}

void ProgressMapLevelElement::Setup(int levelIdx, bool offsetLevelIdx, bool isBonus, bool isSponsored) {
    object().SetName(fmt::format("LevelIcon {}", levelIdx));
    // Bonus takes precedence when a level is flagged as both.
    const ProgressColor& look = isBonus ? bonus : isSponsored ? sponsor : regular;
    for (const ProgressColor* each : {&regular, &bonus, &sponsor}) each->pivot->SetActive(each == &look);

    // With a total of 5, level 5 is current. With the offset, level 4 is current and level 5 still
    // lies ahead.
    const int levelsAhead = levelIdx + (offsetLevelIdx ? 1 : 0) - PlayerData::TotalLevelIdx();
    // Clamping to -1 to 1 is what makes the cast valid, as these are the values of ProgressState.
    // The number shown counts from one.
    look.Show(levelIdx + 1, static_cast<ProgressState>(std::clamp(levelsAhead, -1, 1)));
}

}  // namespace game
