/*
 * Turns names and calls written in data into objects, layers and event bindings. Object names are
 * resolved from the scope in the context, and bindings use the same lookup for a written target.
 * Each binding is checked against its target while it is read, so a wrong operation or argument
 * fails at the data that wrote it and not when the event is raised.
 */
#include "engine/assets/describe.h"

namespace engine {
namespace {

Ref<Object> FindNearest(Object& scope, std::string_view name) {
    if (name == ".") return scope;
    if (name == "..") return scope.Parent();
    // Widens the search one ancestor at a time. Each subtree is searched before the name of its
    // top is compared, and running out of parents gives an empty result.
    for (Ref<Object> around = scope; around; around = around->Parent()) {
        if (const Ref<Object> below = around->FindDescendant(name)) return below;
        if (around->Name() == name) return around;
    }
    return {};
}

Ref<Object> FindFrom(Object& scope, std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const Ref<Object> start = FindNearest(scope, first);
    if (!start || slash == std::string_view::npos) return start;
    const std::string_view rest = path.substr(slash + 1);
    // Only a path that goes on climbing needs another round: "../../Bar" takes the parent, then
    // its parent, then the child "Bar". Otherwise the whole rest, further slashes included, is
    // left to FindChild.
    return rest.starts_with("..") ? FindFrom(*start, rest) : start->FindChild(rest);
}

Binding ReadBinding(const Data& call, const ReadContext& context, const Data& raised) {
    Binding binding;
    if (call.IsText()) {
        binding.operation = call.AsText();
    } else {
        for (const Data& field : call.AsRecord()) {
            if (field.Key() == "call") {
                binding.operation = field.AsText();
            } else if (field.Key() == "target") {
                binding.target = ReadObjectName(field, context);
            } else if (field.Key() == "argument") {
                binding.argument = field;
            } else {
                field.Fail("a call has no '" + field.Key() + "'");
            }
        }
    }

    const auto accepts = [&](const Object& object) {
        try {
            return object.Accepts(binding.operation, binding.argument.IsNull() ? raised : binding.argument);
        } catch (const DataError& error) {
            // An argument written in the data is itself at fault, so its error passes through. One
            // raised by the event was never written, so the error is put on the call instead.
            if (!binding.argument.IsNull()) throw;
            call.Fail("'" + binding.operation + "' needs an argument: " + error.what());
        }
    };
    if (!binding.target) {
        binding.target = context.scope;
        while (binding.target && !accepts(*binding.target)) binding.target = binding.target->Parent();
    }
    // Covers both a search that ran past the topmost object and a written target that lacks the
    // operation.
    if (!binding.target || !accepts(*binding.target)) call.Fail("nothing here can do '" + binding.operation + "'");
    return binding;
}

}  // namespace

Object& ReadObjectName(const Data& name, const ReadContext& context) {
    const std::string_view text = name.AsText();
    Ref<Object> object;
    if (text.starts_with('@')) {
        object = resources::FindTemplate(text.substr(1));
    } else if (context.scope) {
        // Without a scope only "@" names can be found; other names end in the failure below.
        object = FindFrom(*context.scope, text);
    }
    if (!object) name.Fail("there is no object '" + name.AsText() + "'");
    return *object;
}

int ReadLayer(const Data& name) {
    const std::optional<int> layer = layers::Find(name.AsText());
    if (!layer) name.Fail("no layer is named '" + name.AsText() + "'");
    return *layer;
}

std::vector<Binding> ReadBindings(const Data& calls, const ReadContext& context, const Data& raised) {
    if (!calls.IsList()) return {ReadBinding(calls, context, raised)};
    std::vector<Binding> bindings;
    for (const Data& call : calls.AsList()) bindings.push_back(ReadBinding(call, context, raised));
    return bindings;
}

void Codec<LayerMask>::Read(LayerMask& value, const Data& data, const ReadContext&) {
    if (data.IsText() && data.AsText() == "all") {
        value = LayerMask::All();
        return;
    }
    value = {};
    // Sets the bit at each layer's index, so layers 0 and 3 give 1 + 8 = 9, and a repeated name
    // changes nothing.
    for (const Data& name : data.AsList()) value.bits |= 1U << ReadLayer(name);
}

}  // namespace engine
