#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/data/codec.h"

namespace engine {

/// A Codec with its type erased.
struct ValueType {
    void (*read)(void* value, const Data& data, const ReadContext& context);
    Data (*write)(const void* value);
    void (*copy)(void* to, const void* from, const CopyMap& map);

    // Flags, numbers, vectors and colours can be animated, as up to four channels.
    int channelCount = 0;
    Vec4 (*getChannels)(const void* value) = nullptr;
    void (*setChannels)(void* value, const Vec4& channels) = nullptr;
};

/// A class as data sees it: what its `Describe` listed. Every `void*` below points at an instance of that class.
struct Description {
    struct Field {
        std::string_view name;
        const ValueType* type;
        std::function<void*(void* instance)> locate;
    };

    struct Operation {
        std::string_view name;
        std::function<void(void* instance, const Data& argument)> call;
        void (*checkArgument)(const Data& argument);  ///< Throws if `call` could not read it.
    };

    const Field* FindField(std::string_view name) const;
    const Operation* FindOperation(std::string_view name) const;

    /// A field that `record` leaves out, or sets to null, keeps its value.
    void Read(void* instance, const Data& record, const ReadContext& context) const;
    Data Write(const void* instance) const;
    void Copy(void* to, const void* from, const CopyMap& map) const;

    std::string_view typeName;
    std::vector<Field> fields;
    std::vector<Operation> operations;
};

}  // namespace engine
