#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/base/names.h"

namespace engine {
namespace detail {

template <class T>
inline T* currentService = nullptr;

void OwnService(std::shared_ptr<void> service, void (*forget)());
[[noreturn]] void ThrowMissingService(std::string_view type);

}  // namespace detail

/// Makes `service` the world's one T. For interfaces, and for services that need arguments.
template <class T>
T& Provide(std::shared_ptr<T> service) {
    detail::currentService<T> = service.get();
    detail::OwnService(std::move(service), [] { detail::currentService<T> = nullptr; });
    return *detail::currentService<T>;
}

/// The world's one T, if anything has asked for it or provided it yet.
template <class T>
T* FindService() {
    return detail::currentService<T>;
}

/// The world's one T, made on first use and destroyed with the world. Whatever would be a static variable lives in
/// a service, so that a new world starts as fresh as a new process.
template <class T>
T& Service() {
    if (T* service = FindService<T>()) return *service;
    if constexpr (std::is_default_constructible_v<T>) {
        return Provide(std::make_shared<T>());
    } else {
        detail::ThrowMissingService(TypeName<T>());
    }
}

/// Newest first, so that a service outlives those whose constructors used it.
void DestroyServices();

}  // namespace engine
