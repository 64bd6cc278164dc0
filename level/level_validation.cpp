// Building the table from the names that a level gives.

#include "core/game/catalogue/level_assets.h"
#include "level/level.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/cutting/player_controller_cutting.h"
#include "level/stations/grating/grating_controller.h"
#include "level/stations/melting/melt_controller.h"

#include "core/game/catalogue/mesh_assets_utility.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "level/bowl/fluid/fluid.h"
#include "level/bowl/ingredient_bowl.h"
#include "level/client/makeup_application.h"
#include "level/container/ingredient_container.h"

namespace game {
namespace {

constexpr int kDefaultMixStepCount = 2;
const engine::Vec3 kBowlOffside{-14, 0, 0};

// Takes the whole object away, not just the component, and accepts an empty reference. The
// caller's reference is not reset here.
template <class T>
void Cleanup(const engine::Ref<T>& t) {
    if (t) engine::Destroy(t->object());
}

/// Whether `piece` is not yet the one called `name`, and there is a place to build that.
template <class T>
bool NeedsBuilding(const engine::Ref<T>& piece, const std::string& name, const engine::Ref<engine::Object>& place) {
    return (!piece || piece->object().Name() != name) && !name.empty() && place;
}

// Builds the new piece under `place`, with that object's position and rotation, once the old one
// is destroyed.
template <class T>
void Replace(engine::Ref<T>& piece, const T& original, const std::string& name, engine::Object& place) {
    Cleanup(piece);
    piece = engine::Instantiate(original, place.transform().Position(), place.transform().Rotation(), place);
    // NeedsBuilding compares this name. Without it the piece would look like the wrong one and be
    // rebuilt at each validation.
    piece->object().SetName(name);
}

/// Puts a fresh station in the place of any that the level has.
template <class T>
void ValidateTemplate(engine::Ref<T>& obj, const engine::Ref<T>& original, engine::Object& level) {
    // When the reference is empty, a station may still be among the level's children; it is looked
    // up so that the new one does not end up beside it. With no original the station stays empty.
    Cleanup(obj ? obj : level.GetComponentInChildren<T>());
    obj = original ? engine::Instantiate(*original, level) : nullptr;
}

}  // namespace

void Level::OnCreated() {
    if (levelState() == LevelState::PlayerApplyMakeup) engine::log::Error("Level:Loaded LevelState.PlayerApplyMakeup");
    cam = engine::Camera::Main();

    // Emptying the references makes NeedsBuilding see no piece, so OnValueChanged builds both
    // afresh even if the names have not changed.
    Cleanup(std::exchange(bowl, nullptr));
    Cleanup(std::exchange(container, nullptr));
    OnValueChanged();

    if (levelTypeMixing()) {
        // Has to follow OnValueChanged, which is what builds the bowl that the shadow is hung on.
        if (bowlShadow && bowl) bowlShadow->SetParent(bowl->object());
        AddApplyTool();
    } else {
        engine::Destroy(bowlShadow);
    }
    isUnlockIngredientLevel = false;
}

void Level::OnStart() {
    playerSelectsContainer = true;
    if (makeupApplication) makeupApplication->SetEnabled(true);
}

// Brings the table in line with the level's settings. A level that is not of the mixing type loses
// its stations, bowl and container and goes no further; otherwise the bowl and container are
// rebuilt only when their names call for it, while the stations are replaced on each call.
void Level::OnValueChanged() {
    ValidateControllers();
    if (!levelTypeMixing()) {
        Cleanup(blenderController);
        Cleanup(cutController);
        Cleanup(gratingController);
        Cleanup(meltController);
        Cleanup(bowl);
        Cleanup(container);
        return;
    }

    for (const engine::Ref<engine::Object>& child : object().Children()) child->SetActive(true);
    MatchSettingsToGroups();
    CustomSaveLoadBehaviour::OnValueChanged();
    ValidateBowl();
    if (NeedsBuilding(container, containerName, ingredientContainerPosition)) SetContainer(containerName);
    ValidateTemplate(blenderController, LevelAssets::Instance().blenderController, object());
    ValidateTemplate(cutController, LevelAssets::Instance().cutController, object());
    ValidateTemplate(gratingController, LevelAssets::Instance().gratingController, object());
    ValidateTemplate(meltController, LevelAssets::Instance().meltController, object());
    ValidateOffsidePosition();
}

void Level::MatchSettingsToGroups() {
    if (ingredientSetups.empty()) ingredientSetups.emplace_back();

    IngredientGroupSetting added;
    added.mixStepCount = kDefaultMixStepCount;
    // Settings already there are kept, those beyond the last group are dropped, and new ones get
    // the default. Three groups with one setting gain two more, each of 2 mixing steps.
    ingredientGroupSettings.resize(ingredientSetupGroups().size(), added);
}

void Level::ValidateBowl() {
    if (!NeedsBuilding(bowl, bowlName, ingredientBowlPosition)) return;
    // Reached only when another bowl is about to be built, so other changes to the level leave the
    // fluid alone.
    StableFluids::Fluid::ResetInstance();
    Replace(bowl, *MeshAssets::GetBowl(bowlName), bowlName, *ingredientBowlPosition);
}

// Rebuilds even if the name is the one in use. An unknown name changes nothing: containerName is
// set only after the lookup has succeeded, so it stays in step with the container shown.
void Level::SetContainer(const std::string& cName) {
    const MeshAssets::MakeUpContainerData* data = MeshAssets::GetContainer(cName);
    if (!data) return;

    containerName = cName;
    Replace(container, *data->template_, containerName, *ingredientContainerPosition);
}

// An existing marker is moved back to the fixed place; otherwise one is obtained through
// EnsureTransform and kept.
void Level::ValidateOffsidePosition() {
    if (ingredientBowlOffsidePosition) {
        ingredientBowlOffsidePosition->transform().SetPosition(kBowlOffside);
    } else {
        ingredientBowlOffsidePosition =
            MeshAssets::Utility::EnsureTransform("BowlOffsidePosition", nullptr, object(), kBowlOffside, true);
    }
}

}  // namespace game
