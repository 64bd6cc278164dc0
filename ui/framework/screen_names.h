#pragma once

namespace game {

enum class Panels { Main, Ingame, LevelSelect, Skins, AvatarSelect, CustomerService, Shopping };

enum class Popups {
    Settings,
    Pause,
    GameOver,
    Revive,
    ReviveCountDown,
    UnlockIngredient,
    BonusLevelSelect,
    NoInternet,
    Missions,
    UnlockedIngredients,
    GameOverShopping,
    GameOverCustomerService,
    PeelMaskSelect,
    GameOverPeelmask,
    SaveMakeUpPopUp,
    ProgressMap,
    RateUs,
    LuckMinigame,
};

enum class Overlays { PhotoFilter, RankUp, MakeOver, ApplyMakeUpUI };

}  // namespace game
