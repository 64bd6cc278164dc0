#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/baker/output.h"

namespace art {

/// Makes one thing, or a few that belong together. Defining a recipe adds it to its folder's family:
///
///     const Recipe kBowl("bowl", [](const Output& out) { SaveModel(out, "bowl", Bowl()); });
///
/// Recipes run side by side, so they share nothing that changes, and they give the same bytes on every run.
struct Recipe {
    Recipe(std::string name, std::function<void(const Output&)> bake) : name(std::move(name)), bake(std::move(bake)) {
        All().push_back(this);
    }
    Recipe(const Recipe&) = delete;

    static std::vector<const Recipe*>& All() {
        static std::vector<const Recipe*> all;
        return all;
    }

    std::string name;
    std::function<void(const Output&)> bake;
};

}  // namespace art
