/*
 * Follows the game from outside, one Watch call per frame, and reports on it. Watch first opens or
 * closes the current attempt at a level, then gathers what is on show, and then compares a text
 * that describes the game's state with that of the frame before. Changes in that text time the
 * pictures and feed the stall check. An attempt's figures collect in its line, which is printed
 * when the attempt closes, while the sets of screens and bowl actions grow over the whole run and
 * go into the summary.
 */
#include "tools/playtest/observer.h"

#include <fmt/format.h>

#include <filesystem>

#include "beauty/customer_service/customer_service_controller.h"
#include "beauty/peel_mask/peeling_mask_controller.h"
#include "beauty/shopping/shopping_controlller.h"
#include "core/game/audio/sound_manager.h"
#include "core/game/manager/game_manager.h"
#include "core/game/player/player_data.h"
#include "engine/audio/audio_source.h"
#include "engine/render/device.h"
#include "engine/scene/time.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "tools/playtest/census.h"
#include "tools/playtest/sight.h"

namespace playtest {
namespace {

using engine::Data;
using engine::time::RealNow;
using game::GameManager;
using game::Level;

constexpr double kPatienceSeconds = 60;
constexpr double kShotDelays[] = {0.8, 2.6, 4.2};  ///< Into a milestone, for as long as it lasts.

// Rounds to a tenth: 12.34 gives 12.3. Note uses it for figures in other units too, such as
// decibels.
double Seconds(double seconds) {
    return std::round(seconds * 10) / 10;
}

/// Names how far the game has come, in words that suit a file name.
std::string Milestone() {
    // Joins every part with dashes: screens A and B, state S, group 2 and three completed
    // ingredients give A-B-S-2.3. Whatever is added here becomes a sign of progress, so a value
    // that keeps changing by itself would hide a stall.
    std::vector<std::string> words = sight::ShownScreens();
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    if (!level) return "Cover";
    if (Level::levelState() != game::LevelState::None) {
        const auto added = std::ranges::count_if(
            level->currentIngredients, [](const auto& ingredient) { return ingredient && ingredient->isCompleted(); });
        words.push_back(fmt::format("{}-{}.{}", engine::EnumName(Level::levelState()),
                                    level->currentIngredientSetupGroupIdx, added));
    }
    if (level->peelingMaskController) words.emplace_back(engine::EnumName(level->peelingMaskController->state));
    if (const auto shop = level->shoppingController) words.push_back(std::to_string(shop->shoppingIngredients.size()));
    if (const auto desk = level->customerServiceController) words.push_back(std::to_string(desk->currentTicket));
    return fmt::format("{}", fmt::join(words, "-"));
}

Data ListOf(const auto& names) {
    return Data::List({names.begin(), names.end()});
}

/// Every loop stops with whatever made it, at the latest when its level ends.
std::vector<std::string> LoopsPlaying() {
    std::vector<std::string> names;
    for (const engine::Ref<engine::Object>& source : game::SoundManager::Instance()->object().Children()) {
        const engine::Ref<engine::AudioSource> sound = source->GetComponent<engine::AudioSource>();
        if (sound && sound->IsPlaying() && sound->Loops()) names.push_back(source->Name());
    }
    return names;
}

}  // namespace

// FollowLevel goes first so that a change of level closes the old line and clears the old
// milestones before anything from this frame is noted or judged.
void Observer::Watch() {
    FollowLevel();
    NoteWhatIsSeen();

    // Two clocks run here. Any change restarts the one for pictures, but only a milestone not yet
    // met in this level restarts the one for progress. A game that flips between the same two
    // screens therefore still stalls after 60 seconds.
    if (std::string now = Milestone(); now != milestone) {
        milestone = std::move(now);
        milestoneTime = RealNow();
        if (milestonesInLevel.insert(milestone).second) progressTime = RealNow();
    }
    // After 3 seconds in a milestone the pictures a and b exist, and c follows only if it lasts
    // 4.2. The test stays true on later frames, and Shoot drops the repeats.
    for (std::size_t i = 0; i < std::size(kShotDelays); ++i) {
        if (RealNow() - milestoneTime >= kShotDelays[i]) Shoot(fmt::format("{}-{:c}", milestone, 'a' + i));
    }
    if (RealNow() - progressTime > kPatienceSeconds) {
        // A stall gets its picture even without a folder for the others.
        const std::string folder = shotFolder.empty() ? std::filesystem::temp_directory_path().string() : shotFolder;
        throw Stall(fmt::format("stalled at {} in level {}; see {}", milestone,
                                attempt ? attempt->line.ToJson() : "none", SavePicture(folder, "playtest-stall")));
    }
}

// Milestones already met count as progress again once they are re-entered.
void Observer::Forgive() {
    milestonesInLevel.clear();
    progressTime = RealNow();
}

void Observer::Shoot(const std::string& name) {
    if (shotFolder.empty() || !shotNames.insert(name).second) return;
    // The second number is never reset, so a name that comes back in a later attempt gets a new
    // file: with 2 levels done, the 17th picture starts with 02-017.
    SavePicture(shotFolder, fmt::format("{:02}-{:03}-{}", levelsDone, ++shotCount, name));
}

void Observer::Note(const std::string& name, double value) {
    if (attempt) attempt->line.Set(name, Seconds(value));
}

double Observer::SecondsInLevel() const {
    return attempt ? RealNow() - attempt->startTime : 0;
}

Data Observer::Where() const {
    Data where = Data::Record();
    where.Set("index", game::PlayerData::SelectedLevelIdx());
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    if (level && level->isUnlockIngredientLevel) where.Set("special", true);
    where.Set("step", Milestone());
    where.Set("gameSeconds", Seconds(RealNow()));
    return where;
}

void Observer::AddTo(Data& summary) const {
    summary.Set("screens", ListOf(screens));
    summary.Set("ingredients", ListOf(game::PlayerData::GetUnlockedIngredients()));
    summary.Set("bowlActions", ListOf(bowlActions));
    summary.Set("gameSeconds", Seconds(RealNow()));
}

void Observer::FollowLevel() {
    const engine::Ref<Level> level = GameManager::CurrentLevel();
    // Between levels there may be none. The attempt stays open until the next level shows whether
    // the game has moved on.
    if (!level) return;
    const bool isSpecial = level->isUnlockIngredientLevel;
    // Suppose the total index is 4, a special level cuts in, level 4 starts again and the index
    // then becomes 5. The first attempt is dropped without a line, the special one is printed but
    // not counted, and the second try is printed and counted: two lines, one level done and, with
    // level 5 open, four attempts.
    const bool hasAdvanced = attempt && attempt->totalIndex != game::PlayerData::TotalLevelIdx();
    if (attempt && (hasAdvanced || attempt->isSpecial != isSpecial)) {
        // A special level has a line of its own but is not counted, and the level that it put off starts afresh.
        if (hasAdvanced || attempt->isSpecial) {
            // Everything here reads the attempt, so it has to come before the reset below.
            attempt->line.Set("gameSeconds", Seconds(SecondsInLevel()));
            if (takesCensus) attempt->line.Set("census", Census());
            // The next level is already there, so a loop still playing has outlived the one that
            // closes.
            if (const auto loops = LoopsPlaying(); !loops.empty()) attempt->line.Set("loopsLeft", ListOf(loops));
            fmt::print("{}\n", attempt->line.ToJson());
            // Lets a reader on a pipe see each level as it ends, and keeps the line if the process
            // dies later.
            std::fflush(stdout);
        }
        if (hasAdvanced) ++levelsDone;
        attempt.reset();
        shotNames.clear();
        Forgive();
    }
    // Also reached right after the reset above, so no frame passes between two attempts.
    if (!attempt) {
        ++attempts;
        attempt = {game::PlayerData::TotalLevelIdx(), isSpecial, RealNow(), Data::Record()};
        if (isSpecial) attempt->line.Set("special", true);
        attempt->line.Set("index", game::PlayerData::SelectedLevelIdx());
        attempt->line.Set("name", level->object().Name());
        attempt->line.Set("type", std::string(engine::EnumName(level->levelType)));
        attempt->line.Set("result", "skipped");  // Unless its end is seen.
    }
}

void Observer::NoteWhatIsSeen() {
    for (const std::string& screen : sight::ShownScreens()) {
        screens.insert(screen);
        if (attempt && screen.starts_with("GameOver")) {
            attempt->line.Set("makeup",
                              std::string(engine::EnumName(GameManager::CurrentLevel()->makeupApplicationType)));
            attempt->line.Set("result", game::GameState::didWinLevel() ? "won" : "lost");
        }
    }
    if (const engine::Ref<Level> level = GameManager::CurrentLevel()) {
        for (const engine::Ref<game::Ingredient>& ingredient : level->currentIngredients) {
            // Runs each frame over the same ingredients; the set keeps one of each action.
            if (ingredient && ingredient->isCompleted()) bowlActions.emplace(engine::EnumName(ingredient->bowlAction));
        }
    }
}

// Returns the path for the stall message. The folder is created if need be, and a picture that
// cannot be written ends the run with an exception.
std::string Observer::SavePicture(const std::string& folder, const std::string& name) {
    std::filesystem::create_directories(folder);
    std::string path = fmt::format("{}/{}.png", folder, name);
    if (!engine::Service<engine::RenderDevice>().CaptureScreen().SavePng(path))
        throw std::runtime_error("cannot write " + path);
    return path;
}

}  // namespace playtest
