/*
 * Gives the rest of the game named, static access to the player's saved state. Numbers and flags
 * take one path: an accessor hands its typed key to Load or Store, and the key's type picks the
 * overload and brings the default. Lists, the avatar and the picture have accessors of their own,
 * which take or return a whole record at a time. The two paths differ in what they announce: a
 * Store is followed by OnValueChanged, a saved record is not, so code that shows a record must
 * refresh itself after a change.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/game/missions/async_mission.h"
#include "core/game/player/player_keys.h"
#include "engine/base/event.h"
#include "engine/device/wall_clock.h"
#include "engine/math/color.h"

namespace engine {
class RenderTexture;
struct Sprite;
class Texture;
}  // namespace engine

namespace game {

/// All that is saved. Every call goes straight to the store, and what is absent or unreadable there reads as its
/// default.
class PlayerData {
public:
    /// The names of makeover items and of a background.
    struct AvatarSettings {
        static void Describe(engine::Schema<AvatarSettings>& schema);

        std::string hair;
        std::string clothes;
        std::string makeup;
        bool jewleryOn = false;
        bool jewleryUnlocked = false;
        // ColorStyles::GetAvatarBG finds a background by such a name, and gives its first one for
        // a name it does not have.
        std::string bg;
    };

    // One makeup that the player made. It does not say what kind it is: that follows only from
    // which of the four lists below holds it, so keep the two together when passing one on.
    struct UserMadeMakeUp {
        static void Describe(engine::Schema<UserMadeMakeUp>& schema);

        std::string containerName;
        engine::Color makeUpColor;
        bool useGlitter = false;
        int levelID = 0;  ///< The selected level index when it was made.
    };

    // The four lists hold the same element but are distinct types, so the compiler refuses
    // eyeshadows where lipsticks are expected.
    struct UserMadeLipstickList {
        static void Describe(engine::Schema<UserMadeLipstickList>& schema);
        std::vector<UserMadeMakeUp> lipsticks;
    };
    struct UserMadeEyeShadowList {
        static void Describe(engine::Schema<UserMadeEyeShadowList>& schema);
        std::vector<UserMadeMakeUp> eyeshadows;
    };
    struct UserMadeFaceList {
        static void Describe(engine::Schema<UserMadeFaceList>& schema);
        std::vector<UserMadeMakeUp> faceMasks;
    };
    struct UserMadeBlushList {
        static void Describe(engine::Schema<UserMadeBlushList>& schema);
        std::vector<UserMadeMakeUp> blushes;
    };

    /// The ingredient that every player owns.
    static constexpr const char* kFirstIngredient = "Crayon";

    /// Raised after each write of a number or a flag, and after no other.
    static engine::Event<>& OnValueChanged();

    // Settings.

    static bool SoundEnabled() { return Load(player_keys::kSoundEnabled); }
    static void SetSoundEnabled(bool value) { Store(player_keys::kSoundEnabled, value); }
    static bool MusicEnabled() { return Load(player_keys::kMusicEnabled); }
    static void SetMusicEnabled(bool value) { Store(player_keys::kMusicEnabled, value); }
    static bool VibrateEnabled() { return Load(player_keys::kVibrateEnabled); }
    static void SetVibrateEnabled(bool value) { Store(player_keys::kVibrateEnabled, value); }

    // Levels.

    static int SelectedLevelIdx() { return Load(player_keys::kSelectedLevelIdx); }
    static void SetSelectedLevelIdx(int value) { Store(player_keys::kSelectedLevelIdx, value); }
    static int TotalLevelIdx() { return Load(player_keys::kTotalLevelIdx); }
    // Each counter has its own key, and setting one moves no other. Progress that touches two
    // takes two calls, with OnValueChanged after each: going from total 7, regular 4 to total 8,
    // regular 5, a listener can see total 8 with regular still 4 after the first.
    static void SetTotalLevelIdx(int value) { Store(player_keys::kTotalLevelIdx, value); }
    static int RegularLevelIdx() { return Load(player_keys::kRegularLevelIdx); }
    static void SetRegularLevelIdx(int value) { Store(player_keys::kRegularLevelIdx, value); }
    static int RegularLevelsCompleted() { return Load(player_keys::kRegularLevelsCompleted); }
    static void SetRegularLevelsCompleted(int value) { Store(player_keys::kRegularLevelsCompleted, value); }
    static int BonusLevelIdx() { return Load(player_keys::kBonusLevelIdx); }
    static void SetBonusLevelIdx(int value) { Store(player_keys::kBonusLevelIdx, value); }
    static int BonusLevelsCompleted() { return Load(player_keys::kBonusLevelsCompleted); }
    static void SetBonusLevelsCompleted(int value) { Store(player_keys::kBonusLevelsCompleted, value); }
    static int VipLevelIdx() { return Load(player_keys::kVipLevelIdx); }
    static void SetVipLevelIdx(int value) { Store(player_keys::kVipLevelIdx, value); }
    static int VipLevelCompleted() { return Load(player_keys::kVipLevelCompleted); }
    static void SetVipLevelCompleted(int value) { Store(player_keys::kVipLevelCompleted, value); }
    static int MakeOverLevelIdx() { return Load(player_keys::kMakeOverLevelIdx); }
    static void SetMakeOverLevelIdx(int value) { Store(player_keys::kMakeOverLevelIdx, value); }
    static int MakeOverLevelCompleted() { return Load(player_keys::kMakeOverLevelCompleted); }
    static void SetMakeOverLevelCompleted(int value) { Store(player_keys::kMakeOverLevelCompleted, value); }
    static int PeelingMaskLevelIdx() { return Load(player_keys::kPeelingMaskLevelIdx); }
    static void SetPeelingMaskLevelIdx(int value) { Store(player_keys::kPeelingMaskLevelIdx, value); }
    static int PeelingMaskLevelCompleted() { return Load(player_keys::kPeelingMaskLevelCompleted); }
    static void SetPeelingMaskLevelCompleted(int value) { Store(player_keys::kPeelingMaskLevelCompleted, value); }
    static int CustomerServiceLevelIdx() { return Load(player_keys::kCustomerServiceLevelIdx); }
    static void SetCustomerServiceLevelIdx(int value) { Store(player_keys::kCustomerServiceLevelIdx, value); }
    static int ApplyMakeupLevelIdx() { return Load(player_keys::kApplyMakeupLevelIdx); }
    static void SetApplyMakeupLevelIdx(int value) { Store(player_keys::kApplyMakeupLevelIdx, value); }
    static int ShoppingLevelIdx() { return Load(player_keys::kShoppingLevelIdx); }
    static void SetShoppingLevelIdx(int value) { Store(player_keys::kShoppingLevelIdx, value); }
    static int ShoppingLevelCompleted() { return Load(player_keys::kShoppingLevelCompleted); }
    static void SetShoppingLevelCompleted(int value) { Store(player_keys::kShoppingLevelCompleted, value); }
    static int TicketIdx() { return Load(player_keys::kTicketIdx); }
    static void SetTicketIdx(int value) { Store(player_keys::kTicketIdx, value); }

    // Earnings.

    static int Currency() { return Load(player_keys::kCurrency); }
    // Replaces the balance, it does not add to it. Earning 50 on top of 200 is
    // SetCurrency(Currency() + 50), which stores 250; read the balance just before, or a change
    // made in between is lost.
    static void SetCurrency(int value) { Store(player_keys::kCurrency, value); }
    static int FollowerCount() { return Load(player_keys::kFollowerCount); }
    static void SetFollowerCount(int value) { Store(player_keys::kFollowerCount, value); }
    static int LikesCount() { return Load(player_keys::kLikesCount); }
    static void SetLikesCount(int value) { Store(player_keys::kLikesCount, value); }
    static int PlayerExperince() { return Load(player_keys::kPlayerExperince); }
    static void SetPlayerExperince(int value) { Store(player_keys::kPlayerExperince, value); }
    static int PlayerRankIdx() { return Load(player_keys::kPlayerRankIdx); }
    static void SetPlayerRankIdx(int value) { Store(player_keys::kPlayerRankIdx, value); }

    // What the player has seen.

    static bool FirstPlaythrough() { return Load(player_keys::kFirstPlaythrough); }
    static void SetFirstPlaythrough(bool value) { Store(player_keys::kFirstPlaythrough, value); }
    static bool HasEnteredShop() { return Load(player_keys::kHasEnteredShop); }
    static void SetHasEnteredShop(bool value) { Store(player_keys::kHasEnteredShop, value); }
    static bool HasShownUnlockScreen() { return Load(player_keys::kHasShownUnlockScreen); }
    // The key's default is true, as with FirstPlaythrough: the screen counts as shown until
    // something stores false. HasEnteredShop starts as false.
    static void SetHasShownUnlockScreen(bool value) { Store(player_keys::kHasShownUnlockScreen, value); }
    static bool DidRateUs() { return Load(player_keys::kDidRateUs); }
    static void SetDidRateUs(bool value) { Store(player_keys::kDidRateUs, value); }

    static engine::DateTime LastRateUsTime();
    static void SetLastRateUsTime(engine::DateTime time);
    static engine::TimeSpan timeSinceLastRateUs();

    // Records. Each read parses anew, so keep the copy.

    static std::optional<game::AsyncMissions> AsyncMissions();
    // The type is written with game:: because inside the class the plain name means the getter
    // above. That getter returns an empty optional when nothing usable is saved, which differs
    // from a saved record without content.
    static void SetAsyncMissions(const game::AsyncMissions& missions);

    static std::vector<std::string> GetUnlockedIngredients();
    static void SetUnlockedIngredients(const std::vector<std::string>& names);
    static void UnlockIngredient(const std::string& ingredientName);

    static UserMadeLipstickList lispStickListGet();
    // Takes the whole list, not the new item. To add a fourth lipstick, get the list of three,
    // append to the copy and set all four; a list with just the new one would replace the others.
    static void lispStickListSet(const UserMadeLipstickList& list);
    static UserMadeEyeShadowList eyeShadowListGet();
    static void eyeShadowListSet(const UserMadeEyeShadowList& list);
    static UserMadeFaceList faceMaskListGet();
    static void faceMaskListSet(const UserMadeFaceList& list);
    static UserMadeBlushList blushListGet();
    static void blushListSet(const UserMadeBlushList& list);

    // The avatar.

    /// Always the index of one of the avatars.
    static int SelectedAvatarIdx();
    // Stores the index as given. The getter is the one that promises a valid avatar, so read the
    // index back through it rather than from the store.
    static void SetSelectedAvatarIdx(int value) { Store(player_keys::kSelectedAvatarIdx, value); }

    static AvatarSettings avatarSettingsGet();
    // Takes every field of the record, so start from avatarSettingsGet. A fresh AvatarSettings
    // with just the hair filled in also carries jewleryUnlocked as false, and saving it would lose
    // the unlock.
    static void avatarSettingsSet(const AvatarSettings& settings);

    /// The picture is kept in a file. Without one, the selected avatar's portrait becomes the picture.
    static std::shared_ptr<engine::Texture> avatarIcon();
    static std::shared_ptr<engine::Sprite> avatarIconSprite();
    static void SetAvatarIcon(const std::shared_ptr<engine::Texture>& texture);
    static void SetAvatarIconSprite(const engine::Sprite& sprite);
    /// Set only: the photo becomes the picture.
    static void avatarIconRT(const engine::RenderTexture& photo);

private:
    // Key<int> and Key<bool> do not convert to each other, so a number's key cannot end up in the
    // overload for flags. Being private, these keep the typed keys behind the named accessors.
    static int Load(player_keys::Key<int> key);
    static bool Load(player_keys::Key<bool> key);
    static void Store(player_keys::Key<int> key, int value);
    static void Store(player_keys::Key<bool> key, bool value);
};

}  // namespace game
