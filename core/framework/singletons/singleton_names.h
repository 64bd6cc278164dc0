#pragma once

#include <string_view>

#include "engine/base/names.h"

namespace game {

/// What every singleton base knows about the class that derives from it.
template <class T>
struct SingletonNames {
    /// Also the name of its data asset, its template and the object made for it.
    static constexpr std::string_view classnameWithoutNamespace() { return engine::TypeName<T>(); }

    /// Whether to log where instances come from, as development builds do.
    static constexpr bool Verbose() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }
};

}  // namespace game
