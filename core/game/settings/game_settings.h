#pragma once

#include <vector>

#include "core/framework/singletons/singleton_asset.h"
#include "core/game/settings/camera_positions.h"
#include "engine/math/curve.h"

namespace game {

template <class T>
class GameSettingsBase : public SingletonAsset<T> {
public:
    void Init() override {}
};

/// Tuning that many parts of the game share. Times are seconds.
class GameSettings : public GameSettingsBase<GameSettings> {
public:
    struct InGameSettings {
        struct CameraSetting {
            static void Describe(engine::Schema<CameraSetting>& schema);

            CameraPositions camPos = CameraPositions::Start;
            float transitionDuration = 2;
            float delayBeforeTransition = 0;
        };

        static void Describe(engine::Schema<InGameSettings>& schema);

        /// A pose without an entry of its own takes the default duration and no delay.
        CameraSetting GetCamSetting(CameraPositions camPos) const;

        float bowlRoationAmount = 160;        ///< Degrees.
        engine::Vec3 inputOffset{0, 300, 0};  ///< From the finger to the knife, in thirds of the screen's height.
        float delayBeforeUI = 0;              ///< After a loss.
        float delayBeforeWinUI = 0;
        float defaultTransitionDuration = 0;
        std::vector<CameraSetting> camSettings;
        float gravityMultiplier = 1;

        // Nothing reads these.
        float bowlRotationSpeed = 1;
        float grateSpeed = 4;
    };

    struct CameraFocusSettings {
        static void Describe(engine::Schema<CameraFocusSettings>& schema);

        float cameraMinOrtho = 15;
        float cameraMaxOrtho = 15;
        float cameraDampX = 0.5f;
        float cameraDampY = 0.5f;
        float cameraDampOrtho = 0.5f;
        engine::Curve cameraMoveEase = engine::Curve::EaseInOut();
    };

    struct PlayerSettings {
        static void Describe(engine::Schema<PlayerSettings>&) {}
    };

    struct SoundSettings {
        static void Describe(engine::Schema<SoundSettings>&) {}
    };

    /// All four as one record.
    struct SavedSettings {
        static void Describe(engine::Schema<SavedSettings>& schema);

        InGameSettings ingame;
        PlayerSettings player;
        CameraFocusSettings cameraFocus;
        SoundSettings sound;
    };

    static void Describe(engine::Schema<GameSettings>& schema);

    static const InGameSettings& InGame() { return Instance().ingame; }
    static const PlayerSettings& Player() { return Instance().player; }
    static const CameraFocusSettings& CameraFocus() { return Instance().cameraFocus; }
    static const SoundSettings& Sound() { return Instance().sound; }

    InGameSettings ingame;
    PlayerSettings player;
    CameraFocusSettings cameraFocus;
    SoundSettings sound;
};

}  // namespace game
