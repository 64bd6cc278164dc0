#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/describe.h"

namespace game {

/// Screens of which one shows at a time. In data: the name of the object whose children they are.
class ScreenLayer {
public:
    /// In any letter case.
    engine::Ref<engine::Object> Find(std::string_view name) const;
    /// Hides the rest at once. One that is shown already is shown anew. `noun` is for the log.
    void Open(std::string_view name, std::string_view noun) const;
    void HideAll() const;
    bool IsAnyShown() const;

    /// Shown or hidden.
    template <class R>
    engine::Ref<R> Get() const {
        for (const engine::Ref<engine::Object>& screen : screens) {
            if (const engine::Ref<R> component = screen ? screen->GetComponent<R>() : nullptr) return component;
        }
        return {};
    }

    std::vector<engine::Ref<engine::Object>> screens;
};

}  // namespace game

template <>
struct engine::Codec<game::ScreenLayer> {
    static void Read(game::ScreenLayer& layer, const Data& data, const ReadContext& context) {
        layer.screens = ReadObjectName(data, context).Children();
    }
    static void Copy(game::ScreenLayer& to, const game::ScreenLayer& from, const CopyMap& map) {
        CopyValue(to.screens, from.screens, map);
    }
};
