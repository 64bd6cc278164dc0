#pragma once

#include <string>

#include "engine/base/ref.h"
#include "engine/data/data.h"

namespace engine {

class Object;

/// The object that a clip names below `root`: ".", "Lid" or "Lid/Knob". Nothing if a name that ends in "?" is not
/// there; any other missing one is a mistake in `source`.
Ref<Object> FindAnimatedObject(Object& root, std::string_view name, const Data& source);

/// An operation that a clip calls: "Operation", on the nearest object upwards that has it, or "Object.Operation". A
/// "?" at the end lets it go unheard.
class AnimationCall {
public:
    explicit AnimationCall(const Data& name, Data argument = {});

    /// Throws if nothing would hear it.
    Ref<Object> FindReceiver(Object& root) const;
    void Send(Object& root) const;

private:
    Data source;
    std::string object;
    std::string operation;
    Data argument;
    bool isOptional = false;
};

}  // namespace engine
