#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/singletons/singleton_asset.h"
#include "core/game/catalogue/level_funnel.h"

namespace engine {
class Material;
class Shader;
}  // namespace engine

namespace game {

class BlenderController;
class CustomerServiceController;
class GameController;
class GratingController;
class LevelSegment;
class LevelSequence;
class MeltController;
class PeelingMaskController;
class PlayerControllerCutting;
class ShoppingControlller;

/// Every level, the A/B variants that put them in order, and the templates that are made around a level.
class LevelAssets : public SingletonAssetCustom<LevelAssets> {
public:
    struct LevelFunnelData {
        static void Describe(engine::Schema<LevelFunnelData>& schema);

        std::string funnelName;
        std::shared_ptr<LevelFunnel> funnel;
    };

    static void Describe(engine::Schema<LevelAssets>& schema);

    void Init() override { OnValueChanged(); }
    /// Lists the level folders, and builds every funnel's level list.
    void OnValueChanged() override;

    /// Chosen on every call, as the choice may change: by the debug menu if that is active, else by the remote value
    /// "abTest". Null when there are no variants.
    const LevelFunnelData* CurrentLevelFunnelData() const;
    /// An index outside the list gives the first.
    const LevelFunnelData& GetFunnel(int idx) const;
    /// The funnel in force, for its flags and factors. Throws when there is none.
    static LevelFunnel& CurrentFunnel();
    static int funnelCount();
    /// The debug menu's choice, for the rest of the run.
    static int debugFunnel();
    static void SetDebugFunnel(int idx);
    static bool useFasterFlow() { return CurrentFunnel().fasterFlow; }

    // In the funnel in force.
    static engine::Ref<Level> GetLevel(int aLevelIndex);
    static engine::Ref<Level> GetLevel(std::string_view aLevelName);
    static int GetAmountOfLevels();

    /// Whether or not a funnel has it.
    static engine::Ref<Level> GetLevelFromResources(std::string_view aName);
    // Letter case does not matter, and an unknown name gives the first piece.
    static engine::Ref<LevelSegment> GetLevelSegment(std::string_view segmentName);
    static engine::Ref<LevelSequence> GetLevelSequence(std::string_view sequenceName);

    // For authoring; each reads the folders again. With its group, a name is "Group/Name".
    static std::vector<std::string> levelNames();
    static std::vector<std::string> levelSegmentNames();
    static std::vector<std::string> levelSequenceNames();
    static std::vector<std::string> levelNamesWithGroups();
    static std::vector<std::string> levelSegmentNamesWithGroups();
    static std::vector<std::string> levelSequenceNamesWithGroups();

    std::vector<LevelFunnelData> funnelDataList;
    engine::Ref<GameController> gameController;

    // The bonus level for each kind of makeup.
    engine::Ref<Level> lipstickLevel;
    engine::Ref<Level> faceMaskLevel;
    engine::Ref<Level> blushLevel;
    engine::Ref<Level> eyeshadowLevel;

    // The tool stations of a mixing level.
    engine::Ref<BlenderController> blenderController;
    engine::Ref<PlayerControllerCutting> cutController;
    engine::Ref<GratingController> gratingController;
    engine::Ref<MeltController> meltController;
    engine::Ref<PeelingMaskController> peelingMaskController;
    engine::Ref<ShoppingControlller> shoppingControlller;
    engine::Ref<CustomerServiceController> customerServiceController;
    engine::Ref<engine::Object> cutSplashFX;

    // Effects where an ingredient hits the bowl.
    engine::Ref<engine::Object> bowlRTSplashSolid;
    engine::Ref<engine::Object> bowlRTSplashLiquid;
    engine::Ref<engine::Object> bowlColorSplatSolid;
    engine::Ref<engine::Object> bowlColorSplatLiquid;

    std::shared_ptr<engine::Material> flasher;
    std::shared_ptr<engine::Material> shapeMaterial;
    std::shared_ptr<engine::Shader> splatMapShader;

    // From the folders of the same names.
    std::vector<engine::Ref<Level>> levels;
    std::vector<engine::Ref<LevelSegment>> levelSegments;
    std::vector<engine::Ref<LevelSequence>> levelSequences;
};

}  // namespace game
