/*
 * Finds the objects that clips name and delivers the calls that clips make. The constructor splits
 * the written name into object, operation and the optional mark; Send then looks the receiver up
 * afresh each time and calls it.
 */
#include "engine/animation/animation_call.h"

#include "engine/scene/object.h"

namespace engine {

Ref<Object> FindAnimatedObject(Object& root, std::string_view name, const Data& source) {
    const bool isOptional = name.ends_with('?');
    if (isOptional) name.remove_suffix(1);
    const std::size_t slash = name.find('/');
    const std::string_view first = name.substr(0, slash);

    Ref<Object> found = first == "." ? Ref(root) : root.FindDescendant(first);
    // Only the first part is searched for at any depth; the rest of the path is followed from
    // there.
    if (found && slash != name.npos) found = found->FindChild(name.substr(slash + 1));
    if (!found && !isOptional) source.Fail("there is no object '" + std::string(name) + "' below " + root.Path());
    return found;
}

AnimationCall::AnimationCall(const Data& name, Data argument)
    : source(name), operation(name.AsText()), argument(std::move(argument)), isOptional(operation.ends_with('?')) {
    if (isOptional) operation.pop_back();
    if (const std::size_t dot = operation.rfind('.'); dot != operation.npos) {
        // "Lid.Open?" becomes the object "Lid?" and the operation "Open". The mark is put back so
        // that a missing object is forgiven too.
        object = operation.substr(0, dot) + (isOptional ? "?" : "");
        operation.erase(0, dot + 1);
    }
}

Ref<Object> AnimationCall::FindReceiver(Object& root) const {
    Ref<Object> receiver = object.empty() ? Ref(root) : FindAnimatedObject(root, object, source);
    while (receiver && !receiver->Accepts(operation, argument)) {
        // Only a call without an object climbs to the parents. "..Open" names the root itself and
        // stops there.
        receiver = object.empty() ? receiver->Parent() : nullptr;
    }
    if (!receiver && !isOptional) source.Fail("nothing at " + root.Path() + " can do '" + source.AsText() + "'");
    return receiver;
}

void AnimationCall::Send(Object& root) const {
    if (const Ref<Object> receiver = FindReceiver(root)) receiver->Call(operation, argument);
}

}  // namespace engine
