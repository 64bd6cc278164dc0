#pragma once

#include <string>

#include "engine/data/schema.h"
#include "engine/device/platform.h"
#include "ui/framework/widgets/button_base.h"

namespace game {

/// Opens a web page. Neither link has an address: the game's legal pages are the SDK's.
class ButtonUrl : public ButtonBase {
public:
    enum class UrlLinks { Terms, PrivacyPolicy };

    static void Describe(engine::Schema<ButtonUrl>& schema) { schema.Field("urlToOpen", &ButtonUrl::urlToOpen); }

    void OnClick() override { engine::platform::OpenUrl(GetUrl()); }
    std::string GetUrl() const { return {}; }

private:
    UrlLinks urlToOpen = UrlLinks::Terms;
};

}  // namespace game
