/*
 * Checks how player data is stored, read back and announced. Values go in through PlayerData
 * setters, or directly into preferences when a test needs damaged ones, and come back through the
 * getters, in some tests after Restart() has begun a new run on the same storage. The avatar's
 * picture is a file beside the preferences, with its own rule for being rebuilt.
 */
#include "core/game/player/player_data.h"

#include <limits>

#include "core/game/catalogue/mesh_assets.h"
#include "engine/device/files.h"
#include "engine/device/preferences.h"
#include "engine/render/sprite.h"
#include "tests/support/world_test.h"

using namespace engine;
using namespace game;

using PlayerDataTest = WorldTest;
using Names = std::vector<std::string>;

TEST_F(PlayerDataTest, WhatIsWrittenOutlastsTheRunUnderItsKey) {
    const DateTime now = wall_clock::Now();
    PlayerData::SetCurrency(250);
    PlayerData::SetSoundEnabled(false);
    PlayerData::SetLastRateUsTime(now);
    PlayerData::UnlockIngredient("Honey");
    // The second unlock must not add a second entry. "Crayon" in the stored list below was never
    // unlocked here; it is there from the start.
    PlayerData::UnlockIngredient("Honey");
    PlayerData::blushListSet({{{"Jar", {1, 0.5f, 0, 1}, true, 3}}});
    Step();
    Restart();

    // Reading the raw preference fixes the key and the JSON form. Changing either would lose the
    // data of players who already have a saved game.
    EXPECT_EQ(preferences::GetInt("PlayerData:currency"), 250);
    EXPECT_FALSE(PlayerData::SoundEnabled());
    EXPECT_TRUE(PlayerData::MusicEnabled());
    EXPECT_EQ(PlayerData::LastRateUsTime(), now);
    EXPECT_EQ(preferences::GetString("PlayerData:unlockedIngredients"), R"({"list":["Crayon","Honey"]})");
    EXPECT_EQ(PlayerData::blushListGet().blushes.at(0).makeUpColor, (Color{1, 0.5f, 0, 1}));
    EXPECT_TRUE(PlayerData::lispStickListGet().lipsticks.empty());
}

TEST_F(PlayerDataTest, OnlyNumbersAndFlagsNotifyAndListenersSeeTheNewValue) {
    std::vector<int> seen;
    // The listener reads Currency() inside the call, so the value must be stored before listeners
    // are told. Exactly one 7 also shows that the date, the unlocked list and the avatar notify
    // nobody.
    PlayerData::OnValueChanged().Subscribe([&seen] { seen.push_back(PlayerData::Currency()); });
    PlayerData::SetCurrency(7);
    PlayerData::SetLastRateUsTime({5});
    PlayerData::UnlockIngredient("Honey");
    PlayerData::avatarSettingsSet({.hair = "Bob"});
    EXPECT_EQ(seen, std::vector{7});
}

TEST_F(PlayerDataTest, UnreadableValuesGiveTheirDefaultsAndLeaveTheRestAlone) {
    PlayerData::SetCurrency(9);
    // Four kinds of damage: JSON that is cut off, text that starts like a number, an array where
    // an object belongs, and an object whose fields have the wrong types.
    for (const char* damage : {"{\"list\":[\"Hon", "12x", "[]", R"({"list":4,"hair":4,"missions":4,"blushes":[4]})"}) {
        for (const char* key :
             {"unlockedIngredients", "avatarsettings", "asyncMissions", "userBlushList", "lastRateUsTime"}) {
            preferences::SetString(std::string("PlayerData:") + key, damage);
        }
        EXPECT_EQ(PlayerData::GetUnlockedIngredients(), Names{"Crayon"}) << damage;
        EXPECT_EQ(PlayerData::avatarSettingsGet().hair, "");
        EXPECT_FALSE(PlayerData::AsyncMissions());
        EXPECT_TRUE(PlayerData::blushListGet().blushes.empty());
        EXPECT_EQ(PlayerData::LastRateUsTime(), DateTime());
    }
    // Neither a negative index nor one past the last portrait may reach the list; both read as 0.
    for (const int outside : {-1, 99}) {
        PlayerData::SetSelectedAvatarIdx(outside);
        EXPECT_EQ(PlayerData::SelectedAvatarIdx(), 0);
    }
    for (const int huge : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        preferences::SetInt("PlayerData:playerXP", huge);
        // The sum is formed from the value read, so the getter has to leave room for 500 more at
        // either end of int. Otherwise the largest value plus 500 would overflow and the sign
        // would no longer match.
        PlayerData::SetPlayerExperince(PlayerData::PlayerExperince() + (huge > 0 ? 500 : -500));
        EXPECT_EQ(PlayerData::PlayerExperince() > 0, huge > 0) << "it overflowed";
    }
    // A flag that holds 2 reads as off, although it is not zero.
    preferences::SetInt("PlayerData:soundEnabled", 2);
    EXPECT_FALSE(PlayerData::SoundEnabled());
    EXPECT_EQ(PlayerData::Currency(), 9);
}

TEST_F(PlayerDataTest, TheAvatarsPictureIsKeptUntilItsFileIsDamaged) {
    // Compares pixels because the icon may come from a file and need not be the same sprite as the
    // portrait.
    const auto showsPortrait = [](int index) {
        return PlayerData::avatarIcon()->ReadPixels().Pixels() ==
               MeshAssets::Instance().avatarImages[index]->ReadPixels().Pixels();
    };
    PlayerData::SetSelectedAvatarIdx(1);
    EXPECT_TRUE(showsPortrait(1));
    // The icon was made for portrait 1, and choosing 2 does not replace it, not even after a
    // restart. Once the file cannot be read, the icon is made again from the current choice, 2.
    PlayerData::SetSelectedAvatarIdx(2);
    Step();
    Restart();
    EXPECT_TRUE(showsPortrait(1));

    files::Write("Avatar/avatarIcon.PNG", "not a picture");
    Restart();
    EXPECT_TRUE(showsPortrait(2));
}
