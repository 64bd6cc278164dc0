// The player's choice of avatar, and its picture.

#include "core/framework/utilities/list_extension.h"
#include "core/game/catalogue/mesh_assets.h"
#include "core/game/player/player_data.h"
#include "engine/device/files.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"

namespace game {
namespace {

constexpr std::string_view kPictureFile = "Avatar/avatarIcon.PNG";

struct AvatarPicture {
    std::shared_ptr<engine::Sprite> sprite;
};

/// With mipmaps, as the screens show it far smaller than a photo is.
std::shared_ptr<engine::Texture> TextureOf(engine::Image pixels) {
    return std::make_shared<engine::Texture>(std::move(pixels), engine::Sampling{.hasMipmaps = true});
}

void Keep(const std::shared_ptr<engine::Texture>& texture) {
    const auto sprite = std::make_shared<engine::Sprite>(texture);
    sprite->SetName("avatarIcon");
    engine::Service<AvatarPicture>().sprite = sprite;
}

}  // namespace

int PlayerData::SelectedAvatarIdx() {
    const int index = Load(player_keys::kSelectedAvatarIdx);
    return ListExtension::At(MeshAssets::Instance().avatarImages, index) ? index : 0;
}

std::shared_ptr<engine::Texture> PlayerData::avatarIcon() {
    return avatarIconSprite()->texture;
}

std::shared_ptr<engine::Sprite> PlayerData::avatarIconSprite() {
    const AvatarPicture& picture = engine::Service<AvatarPicture>();
    if (picture.sprite) return picture.sprite;

    if (auto saved = engine::Image::FromPng(engine::files::Read(kPictureFile).value_or(""))) {
        Keep(TextureOf(std::move(*saved)));
    } else {
        SetAvatarIconSprite(*MeshAssets::Instance().avatarImages.at(SelectedAvatarIdx()));
    }
    return picture.sprite;
}

void PlayerData::SetAvatarIcon(const std::shared_ptr<engine::Texture>& texture) {
    Keep(texture);
    engine::files::Write(kPictureFile, texture->ReadPixels().ToPng());
}

void PlayerData::SetAvatarIconSprite(const engine::Sprite& sprite) {
    SetAvatarIcon(TextureOf(sprite.ReadPixels()));
}

void PlayerData::avatarIconRT(const engine::RenderTexture& photo) {
    // Written from the pixels read before they go into the texture, so that no second copy of them is made.
    engine::Image pixels = photo.ReadPixels();
    engine::files::Write(kPictureFile, pixels.ToPng());
    Keep(TextureOf(std::move(pixels)));
}

}  // namespace game
