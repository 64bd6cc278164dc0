#include "art/baker/recipe.h"
#include "art/recipes/clients/client.h"
#include "art/recipes/clients/portrait.h"
#include "art/toolkit/picture/image.h"

// The people who write to the shop. They never sit at the table, so each is only a portrait; none may look like one of
// the four clients whom the player can also choose as her avatar.

namespace art::clients {
namespace {

// clang-format off
const Look kCustomers[] = {
    //                                           skin      hair      brows     iris      dress
    {"violet", HairStyle::Bob,   Print::Dots,    0xF6C8AE, 0x2A1E26, 0x2A1E26, 0x6A5AA8, 0xB78CE8,
     {0xE2D4FA, 0xC2367A, 0xF28AA8, 0x9A6AD0}},
    {"bea",    HairStyle::Waves, Print::Flowers, 0xFCE0CC, 0xE2BC72, 0xA07A40, 0x4A8CDC, 0xFFD66B,
     {0xFFF0C0, 0xF4607A, 0xFF9AA8, 0xE89A5A}},
    {"nia",    HairStyle::Bun,   Print::Stripes, 0x7A4A32, 0x1E1416, 0x1E1416, 0x6A3A1E, 0x5FC9B8,
     {0xC9F0E6, 0xA8244A, 0xC8485A, 0x3FB0A8}},
    {"millie", HairStyle::Puffs, Print::Hearts,  0xF9CBB2, 0xC25A2C, 0x8A3A1E, 0x4E9A5E, 0x9FD6F8,
     {0xD6ECFF, 0xE8506A, 0xFF8C8C, 0xF0A040}},
    {"kiki",   HairStyle::Puffs, Print::Stripes, 0xDDA276, 0xF28CB8, 0x5A3428, 0x5A3A2A, 0x7ED9C8,
     {0xFFD8E8, 0xE83568, 0xFF7C96, 0x7ACCE8}},
    {"skye",   HairStyle::Waves, Print::Hearts,  0xC68A62, 0x2C1C1A, 0x2C1C1A, 0x7A5030, 0x7CCBF8,
     {0xCFEAFD, 0xD64A6A, 0xE87A80, 0x6AA8E8}},
    {"maya",   HairStyle::Bun,   Print::Dots,    0xDDA276, 0x4A2A1C, 0x3A2018, 0x5A3A1E, 0xF8A0C0,
     {0xFFE0D0, 0xC83A5A, 0xF07A7A, 0xD88ACF}},
    {"poppy",  HairStyle::Bob,   Print::Flowers, 0xFDD7C4, 0xA8322A, 0x6A2A1E, 0x3E7ABE, 0xC9E88A,
     {0xFFE6E0, 0xE0304A, 0xFF8496, 0xF58A50}},
    {"iris",   HairStyle::Waves, Print::Stripes, 0x9A6042, 0xD8CCE4, 0x3A2424, 0x4A6ACC, 0xFFB870,
     {0xE8E0FA, 0xB0305A, 0xD0506A, 0xB565C8}},
};
// clang-format on

Recipe CustomerRecipe(const Look& look) {
    return Recipe("customer_" + look.name, [&look](const Output& out) {
        SavePicture(out, "portraits/" + look.name, Portrait(Cutout(Client(look), look), look));
    });
}

const Recipe kPortraits[] = {
    CustomerRecipe(kCustomers[0]), CustomerRecipe(kCustomers[1]), CustomerRecipe(kCustomers[2]),
    CustomerRecipe(kCustomers[3]), CustomerRecipe(kCustomers[4]), CustomerRecipe(kCustomers[5]),
    CustomerRecipe(kCustomers[6]), CustomerRecipe(kCustomers[7]), CustomerRecipe(kCustomers[8])};

}  // namespace
}  // namespace art::clients
