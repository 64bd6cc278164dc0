/*
 * Renders two square photos of a client, one delighted and one dismayed with pimples, and saves
 * them under her name. Each renders the posed model with the portrait's face shader, stamps it
 * over a burst of rays and adds details on top. The dismayed one wraps that shader in another,
 * which lays the pimples over the make-up.
 */
#include "art/recipes/clients/peel_photos.h"

#include "art/recipes/clients/face_maps.h"
#include "art/recipes/clients/pimples.h"
#include "art/recipes/clients/portrait.h"
#include "art/recipes/clients/skeleton.h"
#include "art/toolkit/picture/painter.h"

namespace art::clients {
namespace {

constexpr int kPhotoSize = 400;
// Places in Expressions(), so they must follow its order.
constexpr int kDelight = 3;
constexpr int kDismay = 4;

/// As data/Shaders/FaceSpotty draws them.
void AddPimples(Fragment& fragment) {
    const Vec4 pimples = Pimples(FacePoint(fragment.at.uv));
    fragment.albedo *= Lerp(Vec3(1), Vec3(1, 0.3f, 0.3f), pimples.w);
    // Comes after the redness, which would otherwise tint the pale tips too.
    fragment.albedo = Lerp(fragment.albedo, Vec3(1, 0.88f, 0.62f), pimples.z);
    // Undoes the packing: 0.5 is flat and leaves the normal alone, while 0.85 adds 0.7 to it.
    fragment.at.normal = Normalize(fragment.at.normal + Vec3(Vec2(pimples) * 2.0f - 1.0f, 0));
}

// Takes the model by value, so blending and posing leave the caller's alone for the next photo. A
// tilt of -6 also turns the head by -4.2 about the upright axis.
Image Photo(Model client, const Expression& expression, float tilt, const SurfaceShader& face) {
    client.Blend(expression.name).Pose(kHeadBone, About(kHeadJoint, TurnZ(tilt) * TurnY(0.7f * tilt)));
    return RenderModel(client, {.eye = {0, 0.2f, -15},
                                .target = {0, -0.05f, 0},
                                .fieldOfView = 15,
                                .width = kPhotoSize,
                                .height = kPhotoSize,
                                .sun = kClientSun,
                                .samples = 2,
                                .surface = face});
}

flat::Painter Sunburst(std::uint32_t color, std::uint32_t rays) {
    return flat::Painter(Vec2(kPhotoSize))
        .Fill(flat::Above(-kPhotoSize), color)
        .Fill(flat::Taper({0, 20}, {0, 340}, 1, 44).Around(12), rays);
}

Image Glowing(const Model& client, const Look& look) {
    const Expression& delight = Expressions()[kDelight];
    flat::Painter photo = Sunburst(0xA8E6F0, 0xC8F4F8);
    photo.Stamp(Photo(client, delight, -6, PortraitFace(look, delight)), {}, kPhotoSize);
    photo.Glint({-150, 120}, 30).Glint({158, -20}, 24).Glint({-160, -90}, 18).Glint({150, 150}, 16);
    return photo.Glint({66, -40}, 13).Picture();
}

Image Spotty(const Model& client, const Look& look) {
    const Expression& dismay = Expressions()[kDismay];
    const SurfaceShader madeUp = PortraitFace(look, dismay);
    const SurfaceShader spotty = [&](const Node& node, Fragment& fragment) {
        // Goes first; painted afterwards, the make-up would cover the soreness.
        madeUp(node, fragment);
        if (node.material.shader == Shader::Face) AddPimples(fragment);
    };
    flat::Painter photo = Sunburst(0xB4DC6C, 0xD0EE8C);
    photo.Stamp(Photo(client, dismay, 5, spotty), {}, kPhotoSize);
    const flat::Shape sweat = flat::Drop(22).Turned(20).Moved(104, 50);
    // The larger white drop is filled first and shows as a rim of 3 round the blue one.
    return photo.Fill(sweat.Grown(3), 0xFFFFFF).Fill(sweat, {0xB8E8FF, 0x58B4F4}).Picture();
}

}  // namespace

void SavePeelPhotos(const Output& out, const Model& client, const Look& look) {
    SavePicture(out, "peel/" + look.name + "_glowing", Glowing(client, look));
    SavePicture(out, "peel/" + look.name + "_spotty", Spotty(client, look));
}

}  // namespace art::clients
