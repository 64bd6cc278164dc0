#pragma once

#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace game {

/// The name by which the catalogues know a template, given as its root, a component on it, or a record that holds it.
inline constexpr auto kTemplateName = []<class T>(const T& entry) -> const std::string& {
    if constexpr (requires { entry.template_->object(); }) {
        return entry.template_->object().Name();
    } else if constexpr (requires { entry.template_; }) {
        return entry.template_->Name();
    } else if constexpr (requires { entry->object(); }) {
        return entry->object().Name();
    } else {
        return entry->Name();
    }
};

inline auto TemplateNamed(std::string_view name) {
    return [name](const auto& entry) { return kTemplateName(entry) == name; };
}

}  // namespace game
