/*
 * Gathers the clip names that callers pass to SoundManager, so that a misspelt constant fails to
 * compile instead of failing a lookup at run time. SoundNames serves the sound table and
 * MusicNames the music table, and each has an allIds array for code that needs to walk the names.
 * The constants are views of string literals, which stay valid for the whole run, so passing them
 * around copies no text.
 */
#pragma once

#include <array>
#include <string_view>

namespace game {

// A constant only names a sound: the clip comes from the clipData row whose clipName has the same
// text, in any letter case. Without such a row the lookup logs a warning and nothing plays. A new
// sound therefore needs its constant, its row and its entry in allIds, which is written out by
// hand in the order of the declarations and does not grow by itself.
struct SoundNames {
    static constexpr std::string_view Snap = "Snap";
    static constexpr std::string_view Scoop = "Scoop";
    static constexpr std::string_view Stirring = "Stirring";
    static constexpr std::string_view Grating = "Grating";
    static constexpr std::string_view Blending = "Blending";
    static constexpr std::string_view Pop = "Pop";
    static constexpr std::string_view Cut = "Cut";
    static constexpr std::string_view Shake = "Shake";
    static constexpr std::string_view Pour = "Pour";
    // Asked for by ObjectSoundController::Kiss, whatever the current level is for.
    static constexpr std::string_view Kiss = "Kiss";
    static constexpr std::string_view CameraShutter = "CameraShutter";
    static constexpr std::string_view Melting = "Melting";
    // Names are compared whole, underscore included, so this and Pour need separate rows; neither
    // stands in for the other.
    static constexpr std::string_view Pour_Short = "Pour_Short";
    static constexpr std::string_view Bleep = "Bleep";
    static constexpr std::string_view SlimePour = "SlimePour";
    static constexpr std::string_view SlimePourLong = "SlimePourLong";
    static constexpr std::string_view LidOpen = "LidOpen";
    static constexpr std::string_view LidClose = "LidClose";
    // The knock of ObjectSoundController, heard once for each component, at its first contact with
    // the bowl's layer.
    static constexpr std::string_view CollisionSound = "CollisionSound";
    static constexpr std::string_view Rumbling = "Rumbling";
    static constexpr std::string_view Reactions = "Reactions";
    // The same text as MusicNames::BG_Music. PlaySound looks it up in clipData and PlayMusic in
    // musicData, so a row in one table does not serve the other.
    static constexpr std::string_view BG_Music = "BG_Music";
    static constexpr std::string_view Grating_Short = "Grating_Short";
    static constexpr std::string_view BlendStart = "BlendStart";
    static constexpr std::string_view BlendEnd = "BlendEnd";
    static constexpr std::string_view SpoonFly = "SpoonFly";
    // The numbered cuts are names of their own beside Cut; the lookup does not choose among them,
    // so the caller has to.
    static constexpr std::string_view Cut1 = "Cut1";
    static constexpr std::string_view Cut2 = "Cut2";
    static constexpr std::string_view Cut3 = "Cut3";
    static constexpr std::string_view Cut4 = "Cut4";
    static constexpr std::string_view Cut5 = "Cut5";
    static constexpr std::string_view FallIntoBlender = "FallIntoBlender";
    static constexpr std::string_view ScoopHoney = "ScoopHoney";
    static constexpr std::string_view ScoopAvocado = "ScoopAvocado";
    static constexpr std::string_view ScoopYoghurt = "ScoopYoghurt";
    static constexpr std::string_view ScoopCoconut = "ScoopCoconut";
    static constexpr std::string_view ScoopCollisionHoney = "ScoopCollisionHoney";
    static constexpr std::string_view ScoopCollisionCoconut = "ScoopCollisionCoconut";
    static constexpr std::string_view ScoopCollisionAvocado = "ScoopCollisionAvocado";
    static constexpr std::string_view ScoopCollisionYoghurt = "ScoopCollisionYoghurt";
    static constexpr std::string_view ScoreCount = "ScoreCount";
    static constexpr std::string_view PickUpJar = "PickUpJar";
    // Chosen by ObjectSoundController::ApplyMakeUpMask on a level for the eyes, where
    // ApplyMakeUpMask is the choice for the face.
    static constexpr std::string_view ApplyMakeUpNotMask = "ApplyMakeUpNotMask";
    static constexpr std::string_view ApplyMakeUpMask = "ApplyMakeUpMask";
    // ObjectSoundController plays this only on a level for the face.
    static constexpr std::string_view PickUpEnd = "PickUpEnd";
    static constexpr std::string_view ScoopCocoa = "ScoopCocoa";
    static constexpr std::string_view ScoopCollisionCocoa = "ScoopCollisionCocoa";
    static constexpr std::string_view ScoopButternut = "ScoopButternut";
    static constexpr std::string_view ScoopCollisionButternut = "ScoopCollisionButternut";
    static constexpr std::string_view Collect = "Collect";
    static constexpr std::string_view Win = "Win";
    static constexpr std::string_view WinNoFlash = "WinNoFlash";
    static constexpr std::string_view PopupOpen = "PopupOpen";
    static constexpr std::string_view PopupClose = "PopupClose";
    // ObjectSoundController::ApplyBlush picks one of these three at random, so each needs a row,
    // or some strokes are silent.
    static constexpr std::string_view PowderApply1 = "PowderApply1";
    static constexpr std::string_view PowderApply2 = "PowderApply2";
    static constexpr std::string_view PowderApply3 = "PowderApply3";
    static constexpr std::string_view LipstickApply = "LipstickApply";
    static constexpr std::string_view Claim_x2 = "Claim_x2";
    // The constants from here on mix spelling styles. Each matches its text exactly, and the
    // lookup ignores letter case but not underscores.
    static constexpr std::string_view new_IngredientUnlock = "new_IngredientUnlock";
    static constexpr std::string_view pop_upNew = "pop_upNew";
    static constexpr std::string_view popUp_end_sequence = "popUp_end_sequence";
    static constexpr std::string_view rank_up_sequence = "rank_up_sequence";
    static constexpr std::string_view score_counter_loop = "score_counter_loop";
    static constexpr std::string_view woosh_sponsor = "woosh_sponsor";
    static constexpr std::string_view Drop = "Drop";
    static constexpr std::string_view EndLevelLipstick = "EndLevelLipstick";
    static constexpr std::string_view EndLevelBlush = "EndLevelBlush";

    // clang-format off
    static constexpr auto allIds = std::to_array<std::string_view>({
        "", Snap, Scoop, Stirring, Grating, Blending, Pop, Cut, Shake, Pour, Kiss, CameraShutter, Melting, Pour_Short,
        Bleep, SlimePour, SlimePourLong, LidOpen, LidClose, CollisionSound, Rumbling, Reactions, BG_Music,
        Grating_Short, BlendStart, BlendEnd, SpoonFly, Cut1, Cut2, Cut3, Cut4, Cut5, FallIntoBlender, ScoopHoney,
        ScoopAvocado, ScoopYoghurt, ScoopCoconut, ScoopCollisionHoney, ScoopCollisionCoconut, ScoopCollisionAvocado,
        ScoopCollisionYoghurt, ScoreCount, PickUpJar, ApplyMakeUpNotMask, ApplyMakeUpMask, PickUpEnd, ScoopCocoa,
        ScoopCollisionCocoa, ScoopButternut, ScoopCollisionButternut, Collect, Win, WinNoFlash, PopupOpen, PopupClose,
        PowderApply1, PowderApply2, PowderApply3, LipstickApply, Claim_x2, new_IngredientUnlock, pop_upNew,
        popUp_end_sequence, rank_up_sequence, score_counter_loop, woosh_sponsor, Drop, EndLevelLipstick,
        EndLevelBlush});
    // clang-format on
};

// Names for SoundManager::PlayMusic, which searches musicData alone.
struct MusicNames {
    static constexpr std::string_view BG_Music = "BG_Music";

    // Extend this by hand with each new track, as with the sounds.
    static constexpr auto allIds = std::to_array<std::string_view>({"", BG_Music});
};

}  // namespace game
