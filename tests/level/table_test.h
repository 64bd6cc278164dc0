#pragma once

#include <string_view>

#include "level/bowl/ingredient_bowl.h"
#include "level/ingredient/ingredient.h"
#include "level/level.h"
#include "tests/support/world_test.h"

/// The real scene and screens, with one level of the test's own and a catalogue of bare boxes:
///     ingredients  Berry (red) and Soot (darkens) drop in; Salt (glitters) and Oil (a liquid) are shaken; Syrup is
///     held bowls        Bowl and Mortar containers   Jar and Tin, whose bowl starts 2 above where it pours
class TableTest : public WorldTest {
protected:
    /// `fields` are the level's, over those of a lipstick level; `flags` the funnel's. Neither has its braces.
    void Load(std::string_view fields, std::string_view flags = R"("fasterFlow": false)");
    /// The same, up to when the camera has come to rest over the table.
    void Start(std::string_view fields, std::string_view flags = R"("fasterFlow": false)");

    static game::Level& level();
    static game::IngredientBowl& bowl() { return *level().bowl; }
    static game::Ingredient& ingredient(int index = 0) { return *level().currentIngredients.at(index); }
    static game::LevelState State() { return game::Level::levelState(); }
    static engine::Vec2 OnScreen(const engine::Vec3& point);
    static bool IsPlaying(std::string_view sound);
    static bool IsPickerOpen();
    static bool IsNextShown();

    void Grab(int index = 0);
    /// Leaves the finger down over the bowl.
    void CarryToBowl(int index = 0);
    /// By whatever gesture it needs, to the end.
    void Add(int index = 0);
    /// Until the group is mixed.
    void Stir();
    /// Answers an open picker as its buttons do.
    void ChooseIngredient(const std::vector<game::Level::OverwriteIngredient>& choice);
    void ChooseContainer(const std::string& name);
    /// From the container's picker to the full container, with a Next button shown.
    void Pour(const std::string& container = "Jar");
    void ClickNext();

    bool usesGameCatalogue = false;  ///< Instead of the bare boxes; set it before loading.
};
