#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/data/data.h"
#include "engine/scene/object.h"

namespace engine {

/// Builds a template from an expanded document, in two steps: the tree, then the fields that point into it.
class ObjectReader {
public:
    ObjectReader(const Data& document, std::string name);

    Object& Root() const { return *root; }
    void ReadFields();

private:
    Object& ReadObject(const Data& record, std::string name, Object& parent);
    void ReadProperty(Object& object, const Data& property);
    void ReadComponent(Object& object, const Data& record);

    std::vector<std::pair<Component*, Data>> unread;
    Object* root;
};

}  // namespace engine
