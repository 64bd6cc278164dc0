/*
 * Assembles a client from her parts and writes her model, cutout, portrait and peel photos. Client
 * does the building, and the customers' portraits use it too. The recipe renders the cutout once
 * and makes the portrait from that same picture.
 */
#include "art/recipes/clients/client.h"

#include "art/baker/recipe.h"
#include "art/recipes/clients/body.h"
#include "art/recipes/clients/dress.h"
#include "art/recipes/clients/hair.h"
#include "art/recipes/clients/head.h"
#include "art/recipes/clients/peel_photos.h"
#include "art/recipes/clients/portrait.h"
#include "art/recipes/clients/skeleton.h"
#include "art/toolkit/mesh/gltf.h"

namespace art::clients {
namespace {

constexpr int kShadowDetail = 384;

Recipe ClientRecipe(const Look& look) {
    // The look is held by reference, so it must outlive the recipe.
    return Recipe(look.name, [&look](const Output& out) {
        const Model client = Client(look);
        SaveModel(out, look.name, client);
        const Image cutout = Cutout(client, look);
        SavePicture(out, "portraits/" + look.name + "_cutout", cutout);
        SavePicture(out, "portraits/" + look.name, Portrait(cutout, look));
        SavePeelPhotos(out, client, look);
    });
}

const Recipe kClients[] = {ClientRecipe(Looks()[0]), ClientRecipe(Looks()[1]), ClientRecipe(Looks()[2]),
                           ClientRecipe(Looks()[3])};

}  // namespace

Model Client(const Look& look) {
    Model model = Skeleton();
    AddHead(model, look);
    AddHair(model, look);
    AddBody(model, look);
    AddDress(model, look);
    // The order matters: everything added so far shades everything else, while the arms come
    // afterwards with light of their own. Added earlier, they would leave fixed shadows on the
    // dress and have their own light baked again.
    BakeLight(model, {.sun = kClientSun, .detail = kShadowDetail});
    AddArms(model, look);
    return model;
}

}  // namespace art::clients
