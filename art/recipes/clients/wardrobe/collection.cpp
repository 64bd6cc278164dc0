/*
 * Lists what a makeover can choose from: hair with its dyes, outfits as pairs of garment and
 * fabric, and sets of makeup colours. Each function builds its list afresh. Garments and hairdos
 * are held as function pointers, so nothing is modelled here, and the clients' own looks supply
 * some of the colours.
 */
#include "art/recipes/clients/wardrobe/collection.h"

#include "art/recipes/clients/wardrobe/garments.h"
#include "art/recipes/clients/wardrobe/hairdos.h"

namespace art::clients {

std::vector<HairChoice> HairChoices() {
    // The binding needs exactly four looks. The choices below keep pointers to them, so Looks()
    // must hand out a reference to looks that outlive this call.
    const auto& [rosie, daisy, zuri, luna] = Looks();
    return {
        {.owner = &rosie, .dyes = {{"waves", rosie.hair}, {"lagoon_waves", 0x2C9CA0}}},
        {.owner = &daisy, .dyes = {{"bun", daisy.hair}}},
        {.owner = &zuri, .dyes = {{"puffs", zuri.hair}, {"berry_puffs", 0x9A3068}}},
        {.owner = &luna, .dyes = {{"bob", luna.hair}, {"raven_bob", 0x34283C}}},
        {.node = "Ponytail", .make = Ponytail, .dyes = {{"ponytail", 0xE0B068}, {"cocoa_ponytail", 0x553022}}},
        {.node = "Braids", .make = Braids, .dyes = {{"braids", 0xC05A28}, {"frost_braids", 0xC4C4E4}}},
        {.node = "TwinTails", .make = TwinTails, .dyes = {{"twin_tails", 0xF080AC}}},
    };
}

std::vector<Outfit> Outfits() {
    using enum Weave;
    // Garments used by several outfits are named once, which keeps node and function paired: the
    // corset serves three outfits and the ball skirt two.
    const Garment corset{"Corset", Corset}, camisole{"Camisole", Camisole}, tee{"Tee", Tee};
    const Garment ballSkirt{"BallSkirt", BallSkirt};
    // A fabric lists weave, ground, thread and gloss. Plain cloth shows no thread, so the 0 in
    // {Plain, 0xA070F0, 0, 0.5f} is there to reach the gloss.
    const Fabric picnic{Gingham, 0xFFF8F0, 0xF8506E}, midnight{Stars, 0x5844BC, 0xFFE08A, 0.45f};
    return {
        {"jeans", tee, {Plain, 0xFF6FA5}, {"Jeans", Jeans}, {Denim, 0x4C7CCC, 0x9CC0F0}},
        {"picnic", camisole, picnic, {"Ruffles", Ruffles}, picnic},
        {"sailor", {"SailorTop", SailorTop}, {Plain, 0xFFFCF8}, {"Shorts", Shorts}, {Plain, 0x3C56A8}},
        {"autumn", {"Sweater", Sweater}, {Knit, 0xFFB84C, 0xFFF2DC}, {"Pleats", Pleats}, {Tartan, 0xB03858, 0xFFD8B0}},
        {"mermaid", corset, {Plain, 0xA070F0, 0, 0.5f}, {"Fishtail", Fishtail}, {Scales, 0x18A8B4, 0x8CF0D8, 0.55f}},
        {"princess", corset, {Plain, 0xFF7CB4, 0, 0.5f}, ballSkirt, {Stars, 0xFF94C4, 0xFFF0F6, 0.4f}},
        {"midnight", corset, midnight, ballSkirt, midnight},
    };
}

std::vector<Makeup> Makeups() {
    // clang-format off
    std::vector<Makeup> makeups{
        //           lips      cheeks    lids      liner
        {"peach",    0xF87858, 0xFF9868, 0xFFA050, 0x8A4020},
        {"red_carpet", 0xC80820, 0xF06868, 0x6A4A58, 0x2A1419},
        {"mint",     0xFF70B0, 0xFF90B0, 0x40D898, 0x108870},
        {"galaxy",   0x8830B8, 0xE070D0, 0x4860F0, 0xF0E8FF},
    };
    // clang-format on
    for (const Look& look : Looks()) {
        // A client's own makeup goes by her name, after the fixed sets. The liner is the same for
        // all of them.
        makeups.push_back({look.name, look.portrait.lips, look.portrait.cheeks, look.portrait.lids, 0x2A1419});
    }
    return makeups;
}

}  // namespace art::clients
