/*
 * Keeps the world's services alive in the order they were provided, and releases them from the
 * back of that list.
 */
#include "engine/base/service.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

struct OwnedService {
    std::shared_ptr<void> service;
    void (*forget)();
};

std::vector<OwnedService>& Owned() {
    static std::vector<OwnedService> owned;
    return owned;
}

}  // namespace

void detail::OwnService(std::shared_ptr<void> service, void (*forget)()) {
    Owned().push_back({std::move(service), forget});
}

void detail::ThrowMissingService(std::string_view type) {
    throw std::logic_error("nothing provides the service " + std::string(type));
}

void DestroyServices() {
    while (!Owned().empty()) {
        // Taken off the list first, so that a service provided during the release below simply
        // becomes the next newest.
        OwnedService newest = std::move(Owned().back());
        Owned().pop_back();
        // Released while `currentService` still points at it, so that code its destructor runs can
        // still find it.
        newest.service.reset();
        newest.forget();
    }
}

}  // namespace engine
