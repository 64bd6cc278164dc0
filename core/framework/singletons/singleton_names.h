#pragma once

#include <string_view>

#include "engine/base/names.h"
#include "engine/device/platform.h"

namespace game {

/// What every singleton base knows about the class that derives from it.
template <class T>
struct SingletonNames {
    /// Also the name of its data asset, its template and the object made for it.
    static constexpr std::string_view classnameWithoutNamespace() { return engine::TypeName<T>(); }

    /// Whether to log where instances come from, as development builds do.
    static bool Verbose() { return engine::platform::IsDevelopmentBuild(); }
};

}  // namespace game
