#pragma once

namespace game {

/// The authored poses of the game's cameras, in the order of the camera controller's list. "SS" poses are for photos.
enum class CameraPositions {
    Start,
    AddIngredients,
    Mix,
    ApplyMakeup,
    Process,
    Container,
    LevelComplete,
    Cutting,
    Blender,
    Blender_Blending,
    Grating,
    MakeOver,
    MakeOverClose,
    ApplyMakeupSS,
    MakeOverCloseSS,
    CustomerService,
    Shopping,
    PeelMaskMachine,
    PeelMaskFace,
    PeelMaskFaceClose,
    PlayerApplyMakeUp,
    NewMakeUpSaved,
};

}  // namespace game
