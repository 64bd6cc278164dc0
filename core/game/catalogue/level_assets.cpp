/*
 * Loads the level, segment and sequence templates from their folders and answers lookups on them,
 * some directly and some through the A/B variant in force. OnValueChanged must run first, because
 * it fills the lists that the lookups read and then has each funnel build its own level list from
 * them. Calls that depend on a variant go through FindCurrentFunnel, which works out the variant
 * afresh from the debug menu or the remote value, so two calls in a row may see different funnels.
 * Lookups by name differ in what a miss gives: null for a level, the first piece for a segment or
 * sequence.
 */
#include "core/game/catalogue/level_assets.h"

#include "beauty/customer_service/customer_service_controller.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "beauty/shopping/shopping_controlller.h"
#include "core/framework/utilities/list_extension.h"
#include "core/game/catalogue/level_pieces.h"
#include "core/game/catalogue/template_name.h"
#include "core/game/manager/game_controller.h"
#include "engine/assets/describe.h"
#include "engine/base/strings.h"
#include "engine/render/material.h"
#include "level/level.h"
#include "level/stations/blender/blender_controller.h"
#include "level/stations/cutting/player_controller_cutting.h"
#include "level/stations/grating/grating_controller.h"
#include "level/stations/melting/melt_controller.h"
#include "sdk/sdk.h"
#include "ui/debug/debug_menu.h"

namespace game {
namespace {

// Held as a service and not as a field of the asset, so the choice is not part of the described
// data. It starts at variant 0.
struct DebugChoice {
    int funnel = 0;
};

// Turns the remote text into an index: "true" gives 1, and a single digit from 1 to 5 gives its
// own value, so "3" becomes '3' - '0' = 3. Everything else, such as "", "6" or "12", gives 0. The
// length is tested first, so the first character is read only when there is one.
int FunnelIndexOf(const std::string& abTest) {
    if (abTest == "true") return 1;
    engine::log::Error("AbParam is:{}", abTest);
    return abTest.size() == 1 && abTest[0] >= '1' && abTest[0] <= '5' ? abTest[0] - '0' : 0;
}

// Null covers two cases, an empty variant list and a variant entry whose funnel is not set.
// Callers have to test for it before use.
LevelFunnel* FindCurrentFunnel() {
    const LevelAssets::LevelFunnelData* data = LevelAssets::Instance().CurrentLevelFunnelData();
    return data ? data->funnel.get() : nullptr;
}

// An unknown name falls back to the first piece, so null comes back only when the list has nothing
// to fall back on. A caller cannot tell a fallback from a real match except by comparing names.
template <class Piece>
engine::Ref<Piece> FindPiece(const std::vector<engine::Ref<Piece>>& pieces, std::string_view name) {
    const auto* found = ListExtension::FindOrFirstIfAny(
        pieces, [name](engine::Ref<Piece> piece) { return engine::EqualsIgnoreCase(kTemplateName(piece), name); });
    return found ? *found : nullptr;
}

// Reloads all three folders and rebuilds every funnel's list, even if the caller wants the names
// of one kind only. That is too much work for a lookup during play.
const LevelAssets& Refreshed() {
    LevelAssets::Instance().OnValueChanged();
    return LevelAssets::Instance();
}

// Without a group the bare name is returned, with no leading slash.
std::string NameWithGroup(engine::Ref<CustomSaveLoadBehaviour> piece) {
    return piece->groupName.empty() ? kTemplateName(piece) : piece->groupName + "/" + kTemplateName(piece);
}

}  // namespace

void LevelAssets::LevelFunnelData::Describe(engine::Schema<LevelFunnelData>& schema) {
    schema.Field("funnelName", &LevelFunnelData::funnelName);
    schema.Field("funnel", &LevelFunnelData::funnel);
}

// `levels`, `levelSegments` and `levelSequences` are left out on purpose: they are filled from the
// folders by OnValueChanged, not read from the asset's data.
void LevelAssets::Describe(engine::Schema<LevelAssets>& schema) {
    schema.Field("funnelDataList", &LevelAssets::funnelDataList);
    schema.Field("gameController", &LevelAssets::gameController);
    schema.Field("lipstickLevel", &LevelAssets::lipstickLevel);
    schema.Field("faceMaskLevel", &LevelAssets::faceMaskLevel);
    schema.Field("blushLevel", &LevelAssets::blushLevel);
    schema.Field("eyeshadowLevel", &LevelAssets::eyeshadowLevel);
    schema.Field("blenderController", &LevelAssets::blenderController);
    schema.Field("cutController", &LevelAssets::cutController);
    schema.Field("gratingController", &LevelAssets::gratingController);
    schema.Field("meltController", &LevelAssets::meltController);
    schema.Field("peelingMaskController", &LevelAssets::peelingMaskController);
    schema.Field("shoppingControlller", &LevelAssets::shoppingControlller);
    schema.Field("customerServiceController", &LevelAssets::customerServiceController);
    schema.Field("cutSplashFX", &LevelAssets::cutSplashFX);
    schema.Field("bowlRTSplashSolid", &LevelAssets::bowlRTSplashSolid);
    schema.Field("bowlRTSplashLiquid", &LevelAssets::bowlRTSplashLiquid);
    schema.Field("bowlColorSplatSolid", &LevelAssets::bowlColorSplatSolid);
    schema.Field("bowlColorSplatLiquid", &LevelAssets::bowlColorSplatLiquid);
    schema.Field("flasher", &LevelAssets::flasher);
    schema.Field("shapeMaterial", &LevelAssets::shapeMaterial);
    schema.Field("splatMapShader", &LevelAssets::splatMapShader);
}

void LevelAssets::OnValueChanged() {
    levelSegments = engine::resources::LoadTemplates<LevelSegment>("LevelSegments");
    levelSequences = engine::resources::LoadTemplates<LevelSequence>("LevelSequences");
    levels = engine::resources::LoadTemplates<Level>("Levels");
    // This has to come after `levels` is loaded: each funnel resolves its entries through
    // GetLevelFromResources, which searches that list. Run earlier, the funnels would keep the
    // previous templates, or nulls on the first load.
    for (const LevelFunnelData& data : funnelDataList) {
        if (data.funnel) data.funnel->OnValueChanged();  // All of them: the one in force can change during a run.
    }
}

const LevelAssets::LevelFunnelData* LevelAssets::CurrentLevelFunnelData() const {
    // Guards both paths below: the remainder by the list's size would divide by zero, and
    // GetFunnel has no first entry to fall back on.
    if (funnelDataList.empty()) return nullptr;
    // The debug choice wraps around, so with 3 variants a choice of 4 shows variant 1.
    if (DebugMenu::IsActiveInScene()) return &GetFunnel(debugFunnel() % static_cast<int>(funnelDataList.size()));
    // The remote index does not wrap: with 3 variants, "3" lies past the end and GetFunnel gives
    // variant 0.
    return &GetFunnel(FunnelIndexOf(sdk::Remote().GetString("abTest")));
}

// The result refers to an element of `funnelDataList`, so it must not be kept across a change to
// that list. On an empty list the final `at(0)` throws; CurrentLevelFunnelData checks for that
// beforehand.
const LevelAssets::LevelFunnelData& LevelAssets::GetFunnel(int idx) const {
    engine::log::Error("Loading Funnel: {}", idx);
    if (const LevelFunnelData* data = ListExtension::At(funnelDataList, idx)) {
        engine::log::Error("Loading Funnel Name: {}", data->funnelName);
        return *data;
    }
    engine::log::Error("Trying to load funnel with invalid idx: {}", idx);
    return funnelDataList.at(0);
}

// Throws where GetLevel and GetAmountOfLevels answer null or 0, because a reference has no way to
// say that there is no funnel.
LevelFunnel& LevelAssets::CurrentFunnel() {
    LevelFunnel* funnel = FindCurrentFunnel();
    if (!funnel) throw engine::DataError("LevelAssets.json: 'funnelDataList' has no funnel");
    return *funnel;
}

int LevelAssets::funnelCount() {
    return static_cast<int>(Instance().funnelDataList.size());
}

int LevelAssets::debugFunnel() {
    return engine::Service<DebugChoice>().funnel;
}

void LevelAssets::SetDebugFunnel(int idx) {
    engine::Service<DebugChoice>().funnel = idx;
}

// Null means that no funnel is in force. With a funnel, an index outside its level list throws
// std::out_of_range, so check it against GetAmountOfLevels first.
engine::Ref<Level> LevelAssets::GetLevel(int aLevelIndex) {
    const LevelFunnel* funnel = FindCurrentFunnel();
    return funnel ? funnel->GetLevel(aLevelIndex) : nullptr;
}

engine::Ref<Level> LevelAssets::GetLevel(std::string_view aLevelName) {
    const LevelFunnel* funnel = FindCurrentFunnel();
    return funnel ? funnel->GetLevel(aLevelName) : nullptr;
}

int LevelAssets::GetAmountOfLevels() {
    const LevelFunnel* funnel = FindCurrentFunnel();
    return funnel ? funnel->GetAmountOfLevels() : 0;
}

// Searches the loaded templates and no funnel, which lets LevelFunnel call it while building its
// own list. A miss gives null, with no fallback to the first level.
engine::Ref<Level> LevelAssets::GetLevelFromResources(std::string_view aName) {
    const auto* found = ListExtension::Find(Instance().levels, TemplateNamed(aName));
    return found ? *found : nullptr;
}

engine::Ref<LevelSegment> LevelAssets::GetLevelSegment(std::string_view segmentName) {
    return FindPiece(Instance().levelSegments, segmentName);
}

engine::Ref<LevelSequence> LevelAssets::GetLevelSequence(std::string_view sequenceName) {
    return FindPiece(Instance().levelSequences, sequenceName);
}

std::vector<std::string> LevelAssets::levelNames() {
    return ListExtension::Map(Refreshed().levels, kTemplateName);
}

std::vector<std::string> LevelAssets::levelSegmentNames() {
    return ListExtension::Map(Refreshed().levelSegments, kTemplateName);
}

std::vector<std::string> LevelAssets::levelSequenceNames() {
    return ListExtension::Map(Refreshed().levelSequences, kTemplateName);
}

std::vector<std::string> LevelAssets::levelNamesWithGroups() {
    return ListExtension::Map(Refreshed().levels, NameWithGroup);
}

std::vector<std::string> LevelAssets::levelSegmentNamesWithGroups() {
    return ListExtension::Map(Refreshed().levelSegments, NameWithGroup);
}

std::vector<std::string> LevelAssets::levelSequenceNamesWithGroups() {
    return ListExtension::Map(Refreshed().levelSequences, NameWithGroup);
}

}  // namespace game
