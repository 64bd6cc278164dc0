/*
 * Ties each saved number or flag to its spelling in the store, its type and its default.
 * PlayerData passes these constants to its Load and Store, and the template argument decides which
 * overload takes them.
 */
#pragma once

#include <string_view>

/// Where the player's numbers and flags are stored. Saves on players' phones depend on these spellings.
namespace game::player_keys {

template <class T>
struct Key {
    std::string_view name;
    // Value-initialised, so a key that names no default starts at 0 or false.
    T defaultValue{};
};

inline constexpr Key<bool> kSoundEnabled{"soundEnabled", true};
inline constexpr Key<bool> kMusicEnabled{"musicEnabled", true};
inline constexpr Key<bool> kVibrateEnabled{"vibrateEnabled", true};

inline constexpr Key<int> kSelectedLevelIdx{"selectedLevelIdx"};
inline constexpr Key<int> kTotalLevelIdx{"totalLevelIdx"};
inline constexpr Key<int> kRegularLevelIdx{"regularLevelIdx"};
inline constexpr Key<int> kRegularLevelsCompleted{"regularLevelsCompleted"};
inline constexpr Key<int> kBonusLevelIdx{"bonusLevelIdx"};
// Stored in the singular, unlike the constant. Changing the text to match would make the count
// read as 0 on existing saves.
inline constexpr Key<int> kBonusLevelsCompleted{"bonusLevelCompleted"};
inline constexpr Key<int> kVipLevelIdx{"vipLevelIdx"};
inline constexpr Key<int> kVipLevelCompleted{"vipLevelCompleted"};
inline constexpr Key<int> kMakeOverLevelIdx{"makeoverLevelIdx"};
inline constexpr Key<int> kMakeOverLevelCompleted{"makeoverLevelCompleted"};
inline constexpr Key<int> kPeelingMaskLevelIdx{"peelingMaskLevelIdx"};
inline constexpr Key<int> kPeelingMaskLevelCompleted{"peelingMaskLevelCompleted"};
inline constexpr Key<int> kCustomerServiceLevelIdx{"customerServiceLevelIdx"};
inline constexpr Key<int> kApplyMakeupLevelIdx{"applyMakeUpLevelIdx"};
inline constexpr Key<int> kShoppingLevelIdx{"shoppingLevelIdx"};
inline constexpr Key<int> kShoppingLevelCompleted{"shoppingLevelCompleted"};
inline constexpr Key<int> kTicketIdx{"ticketIdx"};

inline constexpr Key<int> kCurrency{"currency"};
inline constexpr Key<int> kFollowerCount{"followerCount"};
inline constexpr Key<int> kLikesCount{"likesCount"};
// Here too the stored text differs from the constant, so search for both when tracing a saved
// value.
inline constexpr Key<int> kPlayerExperince{"playerXP"};
inline constexpr Key<int> kPlayerRankIdx{"playerRank"};

// The capital F belongs to the stored name, though the other keys start in lower case.
inline constexpr Key<bool> kFirstPlaythrough{"FirstPlaythrough", true};
inline constexpr Key<bool> kHasEnteredShop{"hasEnteredShop"};
inline constexpr Key<bool> kHasShownUnlockScreen{"hasShownUnlockScreen", true};
inline constexpr Key<bool> kDidRateUs{"didRateUs"};

inline constexpr Key<int> kSelectedAvatarIdx{"selectedAvatarIdx"};

}  // namespace game::player_keys
