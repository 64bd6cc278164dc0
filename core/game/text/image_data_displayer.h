/*
 * Refreshes a picture whenever a saved number or flag is written. Enabling the component
 * subscribes it to PlayerData and refreshes at once; each refresh asks the subclass for a sprite,
 * then for the remaining settings.
 */
#pragma once

#include <memory>

#include "core/game/player/player_data.h"
#include "engine/data/schema.h"
#include "engine/gui/picture.h"
#include "engine/scene/object.h"

namespace game {

/// Keeps the picture on its object in step with the player's data. `T` lists what it can show.
template <class T>
class ImageDataDisplayerBase : public engine::Component {
public:
    static void Describe(engine::Schema<ImageDataDisplayerBase>& schema) {
        schema.Field("data", &ImageDataDisplayerBase::data);
    }

    // Must not store a number or flag through PlayerData: that would raise the event again and
    // call this method from within itself.
    virtual void OnDataChanged() {
        image().SetSprite(GetSprite());
        SetupImageSettings();
    }

    T data{};

protected:
    virtual std::shared_ptr<engine::Sprite> GetSprite() const = 0;
    virtual void SetupImageSettings() = 0;

    // The object must also carry a Picture, since the result is used without a check.
    engine::Picture& image() const { return *object().template GetComponent<engine::Picture>(); }

    void OnEnabled() override {
        PlayerData::OnValueChanged().Subscribe(this, &ImageDataDisplayerBase::OnDataChanged);
        // Changes made while disabled were not heard, so catch up now.
        OnDataChanged();
    }
    void OnDisabled() override { PlayerData::OnValueChanged().Unsubscribe(this); }
};

enum class ImageDataValues { Star };

class ImageDataDisplayer : public ImageDataDisplayerBase<ImageDataValues> {
public:
    using Values = ImageDataValues;

protected:
    // Gives back the sprite already shown, so a refresh leaves the picture's image as it is.
    std::shared_ptr<engine::Sprite> GetSprite() const override { return image().GetSprite(); }
    void SetupImageSettings() override {
        if (data == Values::Star) image().SetEnabled(true);
    }
};

}  // namespace game
