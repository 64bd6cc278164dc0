#pragma once

#include "tests/level/table_test.h"

/// The real stations and ingredients, at a speed-up of 1.
class StationTest : public TableTest {
protected:
    enum Funnel { kPlain, kGamified };

    /// One unmixed group for each ingredient, and a last one that keeps the level at the table. A name with a "+"
    /// after it is left unblended.
    void Play(std::vector<std::string> names, Funnel funnel = kPlain);
};
