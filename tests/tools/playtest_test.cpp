// The real game, played through by build/playtest.

#include "tests/support/playtest_run.h"
#include "tests/support/world_test.h"

using engine::Data;
using std::to_string;
using namespace std::string_literals;

namespace {

constexpr int kFunnels = 6;
constexpr int kFunnelsPlayedWhole = 2;  ///< In every mode. They differ the most; scripts/soak plays all whole.
constexpr int kLegsOfALap = 4;
constexpr double kFullScaleDecibels = 0;  ///< The mix clips beyond it.

// The parameter of one test: a funnel, the mode given to --ads, and which quarter of the lap to
// play, counted from 0.
struct Leg {
    int funnel;
    std::string ads;
    int number;
};

/// A lap of a funnel, in legs that can be played side by side.
class LapTest : public WorldTest, public testing::WithParamInterface<Leg> {
protected:
    // Adds the leg's funnel, mode, start and length to the caller's options, and returns one
    // record for each level played. What must hold in any mode is checked here, so a test may
    // ignore the result.
    std::vector<Data> PlayLeg(Process::Words options) {
        const Leg& leg = GetParam();
        const int lap = LapLength(leg.funnel);
        // Rounded up, so that legs may overlap but leave no level out. A lap of 10 gives 3 levels
        // a leg, starting at 0, 2, 5 and 7.
        const int count = (lap + kLegsOfALap - 1) / kLegsOfALap;
        options.insert(options.end(), {"--funnel", to_string(leg.funnel), "--ads", leg.ads, "--from",
                                       to_string(leg.number * lap / kLegsOfALap), "--levels", to_string(count)});
        options.push_back("--listen");
        std::vector<Data> levels = Playtest(options);
        EXPECT_GE(std::ssize(levels), count);
        for (const Data& level : levels) {
            EXPECT_TRUE(level["loopsLeft"].IsNull()) << level.ToJson();
            EXPECT_LT(level["mixPeak"].AsDouble(), kFullScaleDecibels) << level.ToJson();
        }
        return levels;
    }
};

using MonkeyTest = LapTest;

/// The first funnels whole in each mode. Of the others, each mode plays another leg, so that four modes make a lap.
auto Legs(std::initializer_list<const char*> adsModes) {
    std::vector<Leg> legs;
    for (int funnel = 0; funnel < kFunnels; ++funnel) {
        // The place of the mode in the list, not its name, picks the leg, so a new order of modes
        // changes what is played.
        int mode = 0;
        for (const char* ads : adsModes) {
            for (int number = 0; number < kLegsOfALap; ++number) {
                // Funnel 2 plays leg 2 in the first mode, then legs 3, 0 and 1 in the others. Four
                // modes make 2 * 4 * 4 + 4 * 4 = 48 tests; a single mode makes 12 and plays only
                // one leg of each later funnel.
                if (funnel < kFunnelsPlayedWhole || number == (funnel + mode) % kLegsOfALap)
                    legs.push_back({funnel, ads, number});
            }
            ++mode;
        }
    }
    // ValuesIn copies the legs, so the local vector may go.
    return testing::ValuesIn(legs);
}

// GoogleTest finds this through the namespace of Leg and prints, say, funnel2_none_leg0 in place
// of raw bytes.
void PrintTo(const Leg& leg, std::ostream* out) {
    *out << "funnel" << leg.funnel << "_" << leg.ads << "_leg" << leg.number;
}

}  // namespace

TEST_P(LapTest, GetsThrough) {
    for (const Data& level : PlayLeg({})) {
        // Only the reward mode has to win its levels. The others are held to what PlayLeg checks.
        if (GetParam().ads != "reward") continue;
        EXPECT_EQ(level["result"].AsText(), "won") << level.ToJson();
    }
}
INSTANTIATE_TEST_SUITE_P(Playtest, LapTest, Legs({"reward", "decline", "none", "offline"}));

// MonkeyTest is another name for the same fixture, which gives this test a suite and parameters of
// its own. The seeds are 1 to 4, by leg.
TEST_P(MonkeyTest, CannotBreakIt) {
    PlayLeg({"--monkey", "600", "--seed", to_string(GetParam().number + 1)});
}
INSTANTIATE_TEST_SUITE_P(Playtest, MonkeyTest, Legs({"reward"}));

// Runs that once found a fault or a stall, each with what it found.
class FoundOnceTest : public testing::TestWithParam<Process::Words> {};

// A seed repeats its game only with the same options, so a row is worth keeping only as it stands.
TEST_P(FoundOnceTest, GetsThrough) {
    Playtest(GetParam());
}
INSTANTIATE_TEST_SUITE_P(Playtest, FoundOnceTest,
                         testing::Values(
                             // The ladder of ranks was left scrolled away from its offer.
                             Process::Words{"--funnel", "0", "--ads", "none", "--from", "7", "--levels", "20",
                                            "--monkey", "600", "--seed", "36"},
                             // A container for the blender was let go out of reach, under the top of the screen.
                             Process::Words{"--funnel", "1", "--ads", "decline", "--from", "7", "--levels", "6",
                                            "--monkey", "600", "--seed", "439"}),
                         [](const auto& info) {
                             // Names the test after the values and drops the option names, as
                             // GoogleTest allows no dashes: the first row becomes
                             // 0_none_7_20_600_36. Two rows with the same values would clash.
                             std::string name;
                             for (const std::string& word : info.param) {
                                 if (!word.starts_with("--")) name += word + "_";
                             }
                             return name.substr(0, name.size() - 1);
                         });

TEST(PlaytestTest, TheSameSeedGivesTheSameGameWhetherPicturesAreTakenOrNot) {
    const TemporaryFolder shots;
    const Process::Words options{"--levels", "2", "--monkey", "300", "--seed", "5", "--size", "180x320"};
    Process::Words withShots = options;
    withShots.insert(withShots.end(), {"--shots", shots.Path()});
    // Compares the full records as text, so a difference in any field of any level shows.
    EXPECT_EQ(Data::List(Playtest(options)).ToJson(), Data::List(Playtest(withShots)).ToJson());
}

TEST(PlaytestTest, ItStallsWhereAPersonWouldAndSaysSo) {
    // Declared before the process, so it is destroyed after it and the folder stays while the game
    // may still read it.
    const TemporaryFolder content;
    // Puts the button 9000 to the side, where it cannot be tapped, so the run cannot get past the
    // screen that waits for it.
    content.Write("UI/NextButton.json",
                  R"({"components": {"NextBtnController": {"nextBtn": "Button", "blocker": "Blocker"}},
        "children": {"Blocker": {}, "Button": {"extends": "UI/Kit/NextButton",
                                               "components": {"RectTransform": {"position": [9000, 0]}}}}})");
    Process playtest =
        StartPlaytest({"--shots", content / "shots", "--size", "180x320"}, {"GLOW_TRIAL_CONTENT=" + content.Path()});
    // A stall ends the run with code 1, names the object it was stuck at, and leaves a picture in
    // the folder for shots.
    EXPECT_EQ(playtest.Wait(kLongestPlaytest), 1);
    EXPECT_NE(playtest.Errors().find("stalled at Ingame-Container"), std::string::npos) << playtest.Errors();
    EXPECT_FALSE(content.Read("shots/playtest-stall.png").empty());
}

TEST(PlaytestTest, AKillAtAnyMomentLeavesTheOldOrTheNewProgress) {
    // Six kills, to stay quick; SoakKills makes the same call with 25.
    KillAndContinue(6, 1);
}

namespace {

using Entries = std::vector<std::pair<std::string, Data>>;

/// A save as the game writes it, with any values at all.
std::string SaveOf(const Entries& integers, const Entries& texts = {}) {
    Data file = Data::Record();
    for (const auto& [section, entries] : {std::pair{"integers", &integers}, {"texts", &texts}}) {
        Data values = Data::Record();
        for (const auto& [key, value] : *entries) values.Set("PlayerData:" + key, value);
        file.Set(section, std::move(values));
    }
    return file.ToJson();
}

// One save to start from, and what should become of it.
struct DamagedSave {
    std::string name;
    std::string save;
    bool isSetAside;           ///< Rather than read, and its values mended where they are used.
    std::string picture = {};  ///< Of the avatar, if any.
};

void PrintTo(const DamagedSave& damage, std::ostream* out) {
    *out << damage.name;
}

using DamagedSaveTest = testing::TestWithParam<DamagedSave>;

}  // namespace

// Whatever the save holds, the game starts and can be played. A save that cannot be read is set aside for a fresh one.
TEST_P(DamagedSaveTest, StartsAPlayableGame) {
    const TemporaryFolder saves;
    saves.Write("preferences.json", GetParam().save);
    if (!GetParam().picture.empty()) saves.Write("Avatar/avatarIcon.PNG", GetParam().picture);
    EXPECT_GE(std::ssize(Playtest({"--data-dir", saves.Path(), "--levels", "2"})), 2);
    // A file that is not there reads as empty. The check works both ways: a save that can be read
    // must not be set aside either.
    EXPECT_EQ(saves.Read("preferences.json.damaged").empty(), !GetParam().isSetAside);
}
// A save is set aside when the file itself has the wrong form: cut off after 40 characters,
// sections that are no records, or an integer that is text or 2.5. Numbers out of range, unknown
// names and texts with bad JSON inside them still leave a readable file. The s suffix keeps what
// follows the zero byte in Garbled, and playerXP in the last row is 47 short of the largest 32-bit
// integer.
INSTANTIATE_TEST_SUITE_P(
    Playtest, DamagedSaveTest,
    testing::Values(
        DamagedSave{"Truncated", SaveOf({{"totalLevelIdx", 5}, {"selectedLevelIdx", 5}}).substr(0, 40), true},
        DamagedSave{"Garbled", "\x89PNG\0\xff{\"integers\":\x01"s, true, "\x89PNG\r\n\x1a\ngarbage"},
        DamagedSave{"WrongSections", R"({"integers": [1, 2], "floats": "many", "texts": 7})", true},
        DamagedSave{"WrongValues", SaveOf({{"currency", Data("lots")}, {"selectedLevelIdx", Data(2.5)}}), true},
        DamagedSave{"WrongRecords",
                    SaveOf({{"selectedLevelIdx", 3}}, {{"unlockedIngredients", R"({"list":7})"},
                                                       {"avatarsettings", "[1,2]"},
                                                       {"asyncMissions", R"({"missions":[{"countdown":"soon"}]})"},
                                                       {"userLipstickList", R"({"lipsticks":[{"makeUpColor":"red"}]})"},
                                                       {"lastRateUsTime", "yesterday"}}),
                    false},
        DamagedSave{
            "LevelPastTheFunnel",
            SaveOf(
                {{"selectedLevelIdx", 9999}, {"totalLevelIdx", 9999}, {"regularLevelIdx", -4}, {"bonusLevelIdx", 500}}),
            false},
        DamagedSave{"MissingContent",
                    SaveOf({{"selectedAvatarIdx", 42},
                            {"FirstPlaythrough", 0},
                            {"playerRank", 999},
                            {"playerXP", 2147483600},
                            {"currency", -300}},
                           {{"unlockedIngredients", R"({"list":["Crayon","Stardust","",""]})"},
                            {"avatarsettings", R"({"hair":"Mohawk","clothes":"Armour","makeup":"Warpaint",)"
                                               R"("jewleryOn":true,"jewleryUnlocked":true,"bg":"Moon"})"},
                            {"userLipstickList", R"({"lipsticks":[{"containerName":"Bucket","levelID":-7}]})"},
                            {"asyncMissions", R"({"missions":[{"missionId":"NoSuchSale","isActive":true},)"
                                              R"({"missionId":"NoSuchSale"},{},{},{},{},{},{},{},{}]})"}}),
                    false}));

TEST(PlaytestTest, ItPassesThroughEveryScreenBetweenTheLevels) {
    Process playtest = StartPlaytest({"--levels", "20"});
    // Without a finished run the output would lack the later screens, and each of them would be
    // reported as well.
    ASSERT_EQ(playtest.Wait(kLongestPlaytest), 0) << playtest.Errors();
    // A std::string, because adding a char to a plain literal would move its pointer and join
    // nothing.
    for (const std::string seen : {"special", "ProgressMap", "UnlockIngredient", "LuckMinigame", "UnlockedIngredients",
                                   "Missions", "LevelSelect", "RateUs"}) {
        // The quotes make the whole name match, so that "Missions" is not found inside a longer
        // one such as asyncMissions.
        EXPECT_NE(playtest.Output().find('"' + seen + '"'), std::string::npos) << seen;
    }
}
