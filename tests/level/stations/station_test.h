#pragma once

#include "tests/level/table_test.h"

/// The real stations and ingredients, at a speed-up of 1.
class StationTest : public TableTest {
protected:
    /// By hand, an ingredient waits on the table to be picked up, as in the slower flow.
    enum Funnel { kPlain, kGamified, kByHand };

    /// One unmixed group for each ingredient, and a last one that keeps the level at the table. A name with a "+"
    /// after it is left unblended.
    void Play(std::vector<std::string> names, Funnel funnel = kPlain);
};
