// Usage: bake-FAMILY FOLDER [RECIPE...]. Runs the named recipes of one family, or all of them.

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>

#include "art/baker/recipe.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [RECIPE...]\n", argv[0]);
        return 2;
    }
    const art::Output output(argv[1]);
    const std::vector<const art::Recipe*>& all = art::Recipe::All();

    std::vector<const art::Recipe*> chosen = argc == 2 ? all : std::vector<const art::Recipe*>();
    for (int i = 2; i < argc; ++i) {
        const auto found = std::ranges::find(all, argv[i], &art::Recipe::name);
        if (found == all.end()) {
            std::fprintf(stderr, "%s: no recipe is named '%s'\n", argv[0], argv[i]);
            return 2;
        }
        chosen.push_back(*found);
    }

    // A lone recipe keeps the threads for its own loops.
    std::atomic<bool> failed = false;
#pragma omp parallel for schedule(dynamic) if (chosen.size() > 1)
    for (const art::Recipe* recipe : chosen) {
        try {
            recipe->bake(output);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s: %s\n", output.ResourceName(recipe->name).c_str(), error.what());
            failed = true;
        }
    }
    return failed ? 1 : 0;
}
