#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/game/catalogue/catalogue_records.h"
#include "core/game/player/player_data.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class Renderer;
class RenderTexture;
}  // namespace engine

namespace game {

class Level;
class MakeOverClient;

/// Dresses a figure as the makeover screen says: a level's client step by step, or the player's own avatar, whose
/// look is saved with every choice and whose photo ends it.
class MakeOverController : public engine::Component {
public:
    using Photo = std::shared_ptr<engine::RenderTexture>;

    static MakeOverStep currentStep();

    void StartLevel();
    void StartAvatarMakeover(engine::Action onAvatarCompleted);
    bool IsAvatarMakeOver() const { return isAvatarMakeover; }
    engine::Ref<Level> level();
    engine::Ref<MakeOverClient> Client() const { return client; }

    // The choices.
    void SelectHair(const std::string& hairName, bool animate);
    void SelectClothes(const std::string& clothesName, bool animate);
    void SelectMakeup(const std::string& makeupName, bool animate);
    void PreviewJewlery(bool showPreview);
    void SelectJewlery(const std::string& /*jewleryName*/) { PreviewJewlery(true); }
    void SelectJewleryConfirm(bool didWatchRv);
    void SelectBG(const std::string& newBG);

    // The steps.
    void StartSelectHair();
    void StartSelectClothes();
    void StartSelectMakeup();
    void StartSelectJewlery();
    void StartCurrentStep();
    void SelectHairConfirm();
    void SelectClothesConfirm();
    void SelectMakeupConfirm();
    void AvatarConfirmSteps();
    void AvatarConfirmBG() { OnMakeoverCompleted(); }
    void OnMakeoverCompleted();

    /// Never the same twice running; one of the draws is to keep still.
    void PlayRandomAnim();
    void TakePhoto(const std::function<void(Photo)>& onComplete) const;

private:
    // make_over_controller.cpp
    void EnterStudio(const engine::Object& figure);
    engine::Animator& ClientAnimator() const;
    static void SetMainPanelAlpha(float alpha);

    // make_over_avatar.cpp
    /// Only the avatar's choices are saved.
    void Remember(std::string PlayerData::AvatarSettings::*choice, const std::string& name) const;
    void ShowLevelsClient(bool show);
    void PhotographAvatar();
    void FinishAvatarMakeover(const engine::RenderTexture& picture);

    bool isAvatarMakeover = false;
    engine::Ref<engine::Renderer> bg;
    engine::Action onAvatarMakeoverCompleted;
    engine::Ref<Level> ownLevel;
    engine::Ref<MakeOverClient> client;
    int lastRandomAnim = -1;
};

}  // namespace game
