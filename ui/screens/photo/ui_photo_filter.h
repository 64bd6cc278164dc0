#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/geometry.h"
#include "ui/framework/clone_list.h"
#include "ui/framework/ui_element_base.h"
#include "ui/screens/photo/photo_setups.h"

namespace engine {
class Button;
class Label;
class Material;
class MeshRenderer;
class RawPicture;
class RenderTexture;
}  // namespace engine

namespace game {

class FilterButton;

/// Lets the player dress up a photo with one colour filter or one particle effect, and then closes itself.
/// It holds the time scale at 0 until it starts to close. Its caller restores it.
class UI_PhotoFilter : public UI_Overlay, public PhotoSetups {
public:
    using Photo = std::shared_ptr<engine::RenderTexture>;

    static void Describe(engine::Schema<UI_PhotoFilter>& schema);

    /// `onComplete` gets the picture as the overlay starts to close: with `onlyFilter` a filtered copy of `source`,
    /// otherwise the picture last shown. An effect is filmed by the game manager's screenshot camera, which must still
    /// stand where it took `source`; after an effect that camera stays on, drawing into the picture handed back,
    /// except with `onlyFilter`, where it is switched off.
    static void Open(Photo source, engine::Ref<engine::Object> headTransform, std::function<void(Photo)> onComplete,
                     bool useBG, bool onlyFilter, bool avatarMakeover);

    using UI_Overlay::Close;
    void Close() override;

    void ClickedFilter(engine::Ref<FilterButton> btn, PhotoFilterType filterType, bool continueToNext);
    void ClickedPfx(engine::Ref<FilterButton> btn, const std::string& pfxName, bool continueToNext);

    /// A new copy of the source, through the selected filter.
    Photo ApplySelectedFilter() const;
    Photo GetResult() const { return ApplySelectedFilter(); }
    const FilterSetup& GetFilterSetup(PhotoFilterType filter) const;
    const std::shared_ptr<engine::Material>& selectedFilterMat() const { return GetFilterSetup(selectedFilter).mat; }
    /// None when no effect of that name has one.
    engine::Ref<engine::ParticleSystem> selectedPfxTemplate() const;
    /// What its reports add to the last mission's number.
    int GetAdd() const;

    std::vector<FilterSetup> filters;  ///< One for each type, at its place.
    std::vector<PFXSetup> pfxs;        ///< The second is offered right after the plain filter.

private:
    /// Keeps one filter setup for each type, in the types' order.
    void OnCreated() override;
    void OnElementShown() override;
    void OnFrame() override;
    void OnDisabled() override;

    void SetupAllButtons();
    void MakeBtns(int count);
    std::vector<SetupClass> DescribeButtons() const;
    void SetUpButton(FilterButton& btn, const SetupClass& setup);
    void MarkChosen(engine::Ref<FilterButton> btn) const;

    void SetFilter2(engine::Ref<FilterButton> btn, bool continueToNext);
    void SetPfx2(engine::Ref<FilterButton> btn, bool continueToNext);
    void PlaceEffect(const PFXSetup& setup);
    void StartFilming();
    engine::Routine CloseAfterFilter();
    void StopFilmingUnseen();
    engine::Routine CloseAfterEffect();

    // Seconds of real time.
    float filterStayOnScreenDuration = 1;
    float pfxAnimateDuration = 1;
    float pfxStayOnScreenDuration = 1;

    engine::Ref<engine::Label> title;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<FilterButton> btnTemplate;
    engine::Ref<engine::MeshRenderer> pfxBgTemplate;
    engine::Ref<engine::Object> bg;
    engine::Ref<engine::RawPicture> photoImage;
    engine::Ref<engine::Object> inputBlocker;
    engine::Ref<engine::MeshRenderer> pfxBg;

    CloneList<FilterButton> btns;
    PhotoFilterType selectedFilter = PhotoFilterType::None;
    std::string selectedPfxName;
    std::function<void(Photo)> onComplete;
    engine::Ref<engine::ParticleSystem> currentPfx;
    engine::Ref<engine::Object> head;
    bool onlyFilter = false;
    bool isAvatarMakeover = false;
    Photo sourceRT;
    Photo currentResultRT;
    Photo newResultTex;  ///< What the camera draws into while an effect plays.
};

}  // namespace game
