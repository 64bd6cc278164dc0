/*
 * Reads the settings of a picture from the .meta file beside it, through the fields that Describe
 * lists, and falls back to the defaults when there is no such file.
 */
#include "engine/render/picture_settings.h"

#include "engine/assets/resources.h"

namespace engine {

void PictureSettings::Describe(Schema<PictureSettings>& schema) {
    schema.Field("border", &PictureSettings::border);
    schema.Field("pivot", &PictureSettings::pivot);
    schema.Field("pixelsPerUnit", &PictureSettings::pixelsPerUnit);
    schema.Field("wrap", &PictureSettings::wrap);
    schema.Field("mipmaps", &PictureSettings::mipmaps);
}

PictureSettings PictureSettings::Of(const std::string& picture) {
    const std::optional<std::string> json = resources::ReadFile(picture, ".meta");
    if (!json) return {};
    const Data record = Data::Parse(*json, picture + ".meta");
    auto settings = ReadValue<PictureSettings>(record);
    // Any text can be read into `wrap`, so its two values are checked here.
    if (settings.wrap != "clamp" && settings.wrap != "repeat") record["wrap"].Fail("expected 'clamp' or 'repeat'");
    return settings;
}

}  // namespace engine
