#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/base/random.h"
#include "tools/playtest/hand.h"
#include "tools/playtest/observer.h"

namespace playtest {

/// What all of the player's skills share.
struct Player {
    /// How often it has done `what` in this level, this time included.
    int Count(const std::string& what) { return ++habits[what]; }
    bool HasDone(const std::string& what) const { return habits.contains(what); }

    template <class Items>
    const auto& PickFrom(const Items& items) {
        return items[random.Integer(0, static_cast<int>(std::size(items)))];
    }

    Hand& hand;
    Observer& observer;
    engine::Random random;  ///< Its own, so that its choices do not shift the game's.
    std::map<std::string, int> habits;
    std::set<std::string> errands;  ///< What it does once in a run, and has done.
};

// Each skill looks at the game, does one thing if there is something for it to do, and says whether there was.

bool UseScreens(Player& player);
bool RunErrands(Player& player);
bool AddInSteps(Player& player);
bool UseFlame(Player& player);
bool UseGrater(Player& player);
bool WorkAtTable(Player& player);
bool DoMakeover(Player& player);
bool GoShopping(Player& player);
bool AnswerCustomers(Player& player);
bool UseBlender(Player& player);
bool UseKnife(Player& player);
bool MakePeelMask(Player& player);
bool UseBrush(Player& player);

/// For the save that a game starts from: that many products of each kind.
void StockShelf(int count);

/// Random presses, drags, pauses and changes of connection, for about that many frames.
void Monkey(Player& player, int frames);

}  // namespace playtest
