/*
 * Shows a step as a picture or a plus sign, and switches it between its grey and its finished
 * look. Setup chooses what is seen and ends in SetGreyScale, which keeps isComplete, the greyness
 * and the background in agreement.
 */
#include "ui/screens/ingame/ui_progress_dot_element.h"

#include "core/game/audio/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/gui/label.h"
#include "engine/gui/picture.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace game {

void UI_ProgressDotElement::Describe(engine::Schema<UI_ProgressDotElement>& schema) {
    schema.Field("image", &UI_ProgressDotElement::image);
    schema.Field("bg", &UI_ProgressDotElement::bg);
    schema.Field("bgIncompleteSprite", &UI_ProgressDotElement::bgIncompleteSprite);
    schema.Field("bgCompleteSprite", &UI_ProgressDotElement::bgCompleteSprite);
    schema.Field("anim", &UI_ProgressDotElement::anim);
    schema.Field("ps", &UI_ProgressDotElement::ps);
}

void UI_ProgressDotElement::Setup(std::shared_ptr<engine::Sprite> sprite, bool addPlus, bool playAnim) {
    object().SetActive(true);
    // The plus is the first label found under the dot. An earlier Setup may have switched it off,
    // so inactive ones are searched, and a dot without a label is accepted.
    if (const auto plus = object().GetComponentInChildren<engine::Label>(engine::Search::IncludeInactive)) {
        plus->object().SetActive(addPlus);
    }
    image->object().SetActive(!addPlus);
    if (!addPlus) image->SetSprite(std::move(sprite));
    SetGreyScale(!addPlus, playAnim);
}

void UI_ProgressDotElement::SetGreyScale(bool greyScale, bool playAnim) {
    constexpr float kGreyness = 0.75f;
    isComplete = !greyScale;
    image->OwnMaterial()->SetFloat("_GreyScale", greyScale ? kGreyness : 0);
    bg->SetSprite(greyScale ? bgIncompleteSprite : bgCompleteSprite);
    // Sound and effects are for a step being finished, not for a dot that turns grey or is merely
    // redrawn.
    if (greyScale || !playAnim) return;

    if (anim) anim->Play("PopUp");
    if (ps) ps->Play();
    SoundManager::PlaySound(SoundNames::Bleep);
}

}  // namespace game
