#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/game/settings/color_styles.h"
#include "level/level_enums.h"

namespace game {

/// The records that a level is written in, which are named through it: Level::IngredientSetup.
struct LevelRecords {
    /// One ingredient of the recipe. A group is a run of these, ended by one without `groupWithNextIngredient`.
    struct IngredientSetup {
        static void Describe(engine::Schema<IngredientSetup>& schema);

        std::string ingredientType;  ///< A name in the catalogue.
        bool blendAndPutInBowl = true;
        bool groupWithNextIngredient = false;
        bool playerSelectsIngredient = false;
        std::string selectionGroupName;  ///< The catalogue's group that the player chooses from.
        bool useRequestedSelection = false;
        std::string requestedSelection;         ///< What the client would like the player to choose.
        engine::Ref<engine::Object> cameraPos;  ///< For an ingredient that goes in step by step.

        // Nothing reads this.
        int materialIdx = 0;
    };

    struct IngredientGroupSetting {
        static void Describe(engine::Schema<IngredientGroupSetting>& schema);

        const ColorStyles::IngredientTextures* resultTexture() const {
            return ColorStyles::GetIngredientTexture(textureName);
        }

        int mixStepCount = 0;  ///< Taps, or a little over that many screen widths of stirring.
        BeforeMixAction beforeMixAction = BeforeMixAction::None;
        AfterMixAction afterMixAction = AfterMixAction::None;
        float liquidLevel = 0;  ///< How full the bowl is once the group is in, 0..1.
        std::string textureName;
        std::shared_ptr<engine::Sprite> sprite;
    };

    /// Who the product is for, and what making it pays.
    struct ClientRequest {
        static void Describe(engine::Schema<ClientRequest>& schema);

        std::shared_ptr<engine::Sprite> clientAvatar;
        std::shared_ptr<engine::Sprite> bullyAvatar;
        std::shared_ptr<engine::Sprite> bodyPartIcon;
        std::shared_ptr<engine::Sprite> makeUpIcon;
        int followerRewardAmount = 0;
        int likesRewardAmount = 0;
        int currencyRewardAmount = 0;
        int experienceGain = 0;
        std::shared_ptr<engine::Sprite> clientAvatarPeelMaskAfter;
        std::string sponserName;
        std::string clientFlavourText;
    };

    /// The player's choice for one of the setups.
    struct OverwriteIngredient {
        int ingredientIdx = 0;
        std::string newIngredient;
    };

    /// One group as the progress dots see it.
    struct IngredientGroupDataFull {
        std::vector<std::string> ingredients;
        IngredientGroupSetting groupSetting;
    };

    struct TransformList {
        static void Describe(engine::Schema<TransformList>& schema);

        std::vector<engine::Ref<engine::Object>> transforms;
    };
};

}  // namespace game
