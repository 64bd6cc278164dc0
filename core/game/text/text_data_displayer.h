/*
 * Fills a label from player data, by way of a format and a list of values. Enabling the component
 * subscribes it to the player's changes and updates it once. Each update fetches the format, turns
 * every value into text through the subclass's GetValue and sets the label.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/game/player/player_data.h"
#include "core/game/text/composite_format.h"
#include "core/game/text/localization.h"
#include "engine/gui/label.h"

namespace game {

/// Keeps the label on its object in step with the player's data. `T` lists the values that it can show.
template <class T>
class TextDataDisplayerBase : public engine::Component {
public:
    static void Describe(engine::Schema<TextDataDisplayerBase>& schema) {
        schema.Field("updateOnPlayerDataChanges", &TextDataDisplayerBase::updateOnPlayerDataChanges);
        schema.Field("values", &TextDataDisplayerBase::values);
        schema.Field("formattingText", &TextDataDisplayerBase::formattingText);
        schema.Field("localizerId", &TextDataDisplayerBase::localizerId);
    }

    void DataChanged() {
        if (updateOnPlayerDataChanges) DataChangedForce();
    }

    // Updates even when updateOnPlayerDataChanges is off.
    void DataChangedForce() {
        // The looked-up text replaces the authored formattingText. An id without a text becomes
        // the format itself.
        if (!localizerId.empty()) formattingText = Localization::GetString(localizerId);
        std::vector<std::string> texts;
        for (const T value : values) texts.push_back(GetValue(value));

        if (texts.empty()) {
            SetText(formattingText);
        } else {
            // With "Level {0}" and the one value "5" the label reads "Level 5". Without a format,
            // values after the first are not shown.
            SetText(formattingText.empty() ? texts.front() : CompositeFormat(formattingText, texts));
        }
    }

    void SetText(std::string text) { object().template GetComponent<engine::Label>()->SetText(std::move(text)); }
    bool IsTemplate() const { return false; }

    bool updateOnPlayerDataChanges = true;
    std::vector<T> values;       ///< For {0}, {1}, ... Without any, the label keeps its authored text.
    std::string formattingText;  ///< When empty, the first value stands alone.
    std::string localizerId;     ///< Takes the format from the text table.

protected:
    virtual std::string GetValue(T value) const = 0;

    void OnEnabled() override {
        // This must come before DataChanged below, which would otherwise overwrite the label's
        // authored text with formattingText.
        if (values.empty()) updateOnPlayerDataChanges = false;
        PlayerData::OnValueChanged().Subscribe(this, &TextDataDisplayerBase::DataChanged);
        DataChanged();
    }
    void OnDisabled() override { PlayerData::OnValueChanged().Unsubscribe(this); }
};

enum class TextDataValues { SelectedLevelNumber };

class TextDataDisplayer : public TextDataDisplayerBase<TextDataValues> {
public:
    using Values = TextDataValues;

protected:
    std::string GetValue(Values value) const override {
        // The index counts from 0 and the player sees it from 1: index 4 gives "5".
        return value == Values::SelectedLevelNumber ? std::to_string(PlayerData::SelectedLevelIdx() + 1) : "";
    }
};

}  // namespace game
