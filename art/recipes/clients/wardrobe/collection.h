#pragma once

// The choices of a makeover. data/Catalogue/Wardrobe.json lists them by these names.

#include "art/recipes/clients/look.h"
#include "art/recipes/clients/wardrobe/fabrics.h"
#include "art/toolkit/mesh/model.h"

namespace art::clients {

struct Dye {
    std::string name;
    std::uint32_t color;
};

/// Either a client's own hair, whose mesh stays in her model, or a node of the wardrobe.
struct HairChoice {
    const Look* owner = nullptr;
    std::string node;
    Parts (*make)() = nullptr;
    std::vector<Dye> dyes;
};

struct Garment {
    std::string node;
    Parts (*make)();
};

struct Outfit {
    std::string name;
    Garment top;
    Fabric topFabric;
    Garment bottom;
    Fabric bottomFabric;
};

struct Makeup {
    std::string name;
    std::uint32_t lips;
    std::uint32_t cheeks;
    std::uint32_t lids;
    std::uint32_t liner;
};

std::vector<HairChoice> HairChoices();
/// Besides each client's own dress.
std::vector<Outfit> Outfits();
std::vector<Makeup> Makeups();

}  // namespace art::clients
