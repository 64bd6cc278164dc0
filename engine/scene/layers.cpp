/*
 * Keeps the table of layer names, in which a name's position is its layer number, and turns names
 * into numbers and masks.
 */
#include "engine/scene/layers.h"

#include <algorithm>

#include "engine/base/faults.h"
#include "engine/base/service.h"

namespace engine {
namespace {

struct LayerTable {
    std::vector<std::string> names;
};

}  // namespace

void layers::Define(std::vector<std::string> names) {
    // A mask has one bit for each layer, so a longer table could not be represented.
    if (names.size() > kCount) throw DataError("there can be at most " + std::to_string(kCount) + " layers");
    Service<LayerTable>().names = std::move(names);
}

std::optional<int> layers::Find(std::string_view name) {
    const std::vector<std::string>& names = Service<LayerTable>().names;
    // If a name occurs twice, the first position wins.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

int layers::Index(std::string_view name) {
    if (const std::optional<int> index = Find(name)) return *index;
    throw DataError("no layer is named '" + std::string(name) + "'");
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // Names at positions 0 and 3 give 1 | 8 = 9. An unknown name throws.
    for (const std::string_view name : names) mask.bits |= 1U << layers::Index(name);
    return mask;
}

}  // namespace engine
