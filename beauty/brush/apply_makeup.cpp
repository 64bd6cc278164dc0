// Arming the brush with a product, and finishing.

#include "beauty/brush/apply_makeup.h"

#include <charconv>

#include "beauty/brush/brush_settings.h"
#include "beauty/brush/screens/apply_make_up_circle_progress.h"
#include "beauty/brush/screens/ui_apply_make_up.h"
#include "core/framework/feedback/feedback_manager.h"
#include "core/framework/routines/routine_helper.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/catalogue/level_assets.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/manager/game_manager.h"
#include "engine/assets/describe.h"
#include "engine/device/screen.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "level/client/makeup_application.h"
#include "level/level.h"

namespace game {
namespace {

using BrushType = ApplyMakeup::BrushType;

// Seconds.
constexpr float kToolPopTime = 0.3f;
// Shorter than the pop, so the flash begins while the tool is still growing.
constexpr float kToolFlashDelay = 0.2f;

// Accepts "1" or "faceMask" alike. A number counts only if it fills the whole text, so "2x" is
// looked up as a name; its range is not checked here.
std::optional<BrushType> ParseBrushType(std::string_view name) {
    int number = 0;
    const auto [end, error] = std::from_chars(name.begin(), name.end(), number);
    if (error == std::errc() && end == name.end()) return static_cast<BrushType>(number);
    return engine::EnumFromName<BrushType>(name);
}

}  // namespace

// Members left out, such as faceMr, currentApplyTool and the progress values, are filled in while
// running.
void ApplyMakeup::Describe(engine::Schema<ApplyMakeup>& schema) {
    schema.Field("mult", &ApplyMakeup::mult);
    schema.Field("mask", &ApplyMakeup::mask);
    schema.Field("head", &ApplyMakeup::head);
    schema.Field("brushType", &ApplyMakeup::brushType);
    schema.Field("applyToolPivot", &ApplyMakeup::applyToolPivot);
    schema.Field("lipOutline", &ApplyMakeup::lipOutline);
    schema.Field("eyeOutline", &ApplyMakeup::eyeOutline);
    schema.Field("cheekOutline", &ApplyMakeup::cheekOutline);
    schema.Field("faceOutline", &ApplyMakeup::faceOutline);
    schema.Field("donePFX", &ApplyMakeup::donePFX);
    schema.Field("delayBeforeStartApplyDuration", &ApplyMakeup::delayBeforeStartApplyDuration);
    schema.Field("splatMapper", &ApplyMakeup::splatMapper);
}

// Null between levels and while the level has no face, so callers must check.
engine::Ref<ApplyMakeup> ApplyMakeup::Current() {
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    return level && level->face ? level->face->Brush() : nullptr;
}

void ApplyMakeup::OnCreated() {
    // Comes first because FaceMaterial, and through it ChangeTool, goes through faceMr.
    faceMr = object().FindChild("head")->GetComponent<engine::SkinnedMeshRenderer>();
    splatMapper.drawShader = LevelAssets::Instance().splatMapShader;
    splatMapper.Init(faceMr->OwnMaterial(), makeupBrush);
    // Fetches the stamp and the tool's template for the initial type. No tool object exists yet,
    // so ChangeTool replaces none and the first one is made below, at the pivot.
    ChangeTool();
    if (!currentApplyTool && applyTool) {
        const engine::Transform& pivot = applyToolPivot->transform();
        currentApplyTool = engine::Instantiate(*applyTool, pivot.Position(), pivot.Rotation(), object());
        aim = pivot.Position();
    }

    // Marks the tool as matching the type; otherwise the first physics step would call ChangeTool
    // again.
    currentBrush = engine::EnumName(brushType);
    // The offset starts at 0.5 in both directions, the middle of the screen: (540, 960) on one of
    // 1080 by 1920.
    objectScreenPos = offsetMousePostion * engine::Vec2(engine::screen::Size());
    ShowOutline(nullptr);
    if (currentApplyTool) currentApplyTool->SetActive(false);
    faceMr->object().SetLayer(engine::layers::Index("FaceCollider"));
    engine::log::Error("ApplyMakeup:Start_complete");
}

// The collider is slow to build, and most clients never meet the brush.
void ApplyMakeup::OnEnabled() {
    faceMr->object().GetOrAddComponent<engine::MeshCollider>();
    // Each enabling demands the full hold again before paint flows.
    delayBeforeStartApply = delayBeforeStartApplyDuration;
}

void ApplyMakeup::OnStart() {
    engine::log::Error("ApplyMakeup:Start");
}

engine::Material& ApplyMakeup::FaceMaterial() const {
    return *faceMr->OwnMaterial();
}

// Arms the brush for a product. The type must be stored before the colour, because SetBrushColor
// runs ChangeTool, which picks stamp, tool and material properties by type. An unknown name is
// logged and treated as lipStick.
void ApplyMakeup::SetBrushType(const std::string& inBrushType, const engine::Color& inColor, bool inGlitter) {
    engine::log::Error("ApplyMakeup:SetBrushType:{}", inBrushType);
    const std::optional<BrushType> parsed = ParseBrushType(inBrushType);
    if (!parsed) engine::log::Info("Unknown brushType. Name of brush button should have same name as enum.");
    brushType = parsed.value_or(BrushType::lipStick);
    SetBrushColor(inColor, inGlitter);
    ShowOutline(Outline());
}

// A new colour alone also goes through ChangeTool, so the tool object is rebuilt and pops in
// again. The glitter flag is kept as 0 or 1, ready to be a shader value.
void ApplyMakeup::SetBrushColor(const engine::Color& inColor, bool inGlitter) {
    brushColor = inColor;
    brushGlitter = inGlitter;
    ChangeTool();
}

// Brings stamp, tool and face material into line with brushType. For a type without settings the
// former stamp and template stay in use, and the material is left as it is.
void ApplyMakeup::ChangeTool() {
    engine::log::Error("ApplyMakeup:ChangeTool");
    if (const std::optional<BrushSettings> settings = BrushSettings::Of(brushType)) {
        makeupBrush = settings->stamp;
        if (const MeshAssets::ApplyToolData* tool = MeshAssets::GetApplyTool(settings->tool))
            applyTool = tool->template_;
        FaceMaterial().SetColor(settings->colorProperty, brushColor);
        // An empty name marks a product that has no glitter property on the material.
        if (!settings->glitterProperty.empty()) FaceMaterial().SetFloat(settings->glitterProperty, brushGlitter);
    }
    if (makeupBrush) splatMapper.NewBrush(makeupBrush);
    // Skipped on the call from OnCreated, when there is no tool to replace.
    if (currentApplyTool) ReplaceToolObject();
}

// Puts a fresh tool where the present one is and rebinds what belonged to the old one. Needs both
// currentApplyTool and applyTool.
void ApplyMakeup::ReplaceToolObject() {
    const engine::Transform& old = currentApplyTool->transform();
    engine::Destroy(currentApplyTool);
    const engine::Ref<engine::Object> tool = engine::Instantiate(*applyTool, old.Position(), old.Rotation(),
                                                                 GameManager::Instance()->gameController->object());
    FeedbackManager::Scale(*tool, FeedbackManager::ScaleAnimations::ScaleIn, kToolPopTime, 1);
    // By the time the delay is over the tool may have been replaced or hidden by FinishTool, so
    // the callback holds its own reference and checks both.
    RoutineHelper::For(this).DelayedCall(kToolFlashDelay, [tool] {
        if (tool && tool->IsActiveInTree()) FeedbackManager::Flash(*tool, true);
    });

    currentApplyTool = tool;
    currentBrush = engine::EnumName(brushType);
    // The smoke was part of the old tool. The flag is reset with it, since SetSmoke acts only when
    // the flag changes.
    makeupSmoke = nullptr;
    smokeIsOn = false;
    for (const engine::Ref<engine::Object>& child : tool->Children()) {
        // If several children have particles, the last one is used.
        if (const auto particles = child->GetComponent<engine::ParticleSystem>()) makeupSmoke = particles;
    }
}

engine::Ref<engine::Object> ApplyMakeup::Outline() const {
    switch (brushType) {
        case BrushType::lipStick: return lipOutline;
        case BrushType::faceMask: return faceOutline;
        case BrushType::blush: return cheekOutline;
        case BrushType::eyeShadow: return eyeOutline;
    }
    // Reached when brushType holds a number outside the enum, which ParseBrushType can produce;
    // ShowOutline then hides all four.
    return nullptr;
}

// Shows one outline and hides the others; null matches none of them and so hides all. The four
// outlines themselves must be set.
void ApplyMakeup::ShowOutline(engine::Ref<engine::Object> shown) const {
    for (const auto& outline : {lipOutline, eyeOutline, cheekOutline, faceOutline})
        outline->SetActive(outline == shown);
}

// Completes the product: fills its region, celebrates, moves the screen on to the next tool and
// disarms the brush. OnPhysicsStep calls it in the middle of a step, once enough is covered.
void ApplyMakeup::FinishTool() {
    engine::Material& material = FaceMaterial();
    // The mask takes the place of the painted map, so spots the player missed are filled too.
    material.SetTexture("_Splat", material.GetTexture("_MaskTex"));
    material.SetColor("_SplatFilterColor", GetColorFromBrushType(brushType));
    engine::log::Error("ApplyMakeup:FinishTool");
    currentApplyTool->SetActive(false);
    // Measures the outline of the finished product, so it runs before ShowOutline hides it and
    // before the screen moves on.
    SparkleOverRegion();

    UI_ApplyMakeUp& screen = *UI_ApplyMakeUp::Overlay();
    screen.progressCircle->Empty();
    screen.ToogleUI(true);
    ShowOutline(nullptr);
    screen.GoToNextTool();

    // OnPhysicsStep compares this with the finish share before it measures again, so the finished
    // product's value is cleared.
    currentProgress = 0;
    // Later physics steps stop early until SetDrawReady arms the brush again.
    drawReady = false;
    HapticFeedback::Generate(UIFeedbackType::Success);
    SoundManager::PlaySound(SoundNames::Collect);
    StopSmearSound(true);
}

// Spreads the particles over a flat box as wide and high as the outline's bounds, placed at their
// lowest z. A type without an outline plays them wherever they were last.
void ApplyMakeup::SparkleOverRegion() const {
    if (const engine::Ref<engine::Object> outline = Outline()) {
        const engine::Bounds region = outline->GetComponent<engine::Renderer>()->WorldBounds();
        donePFX->transform().SetPosition({region.Center().x, region.Center().y, region.min.z});
        // Half the size each way: a region 0.2 wide gets an extent of 0.1.
        donePFX->birth.extent = region.Size() * engine::Vec3(0.5f, 0.5f, 0);
    }
    donePFX->Play();
}

}  // namespace game
