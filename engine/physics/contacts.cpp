/*
 * Sends collision and trigger callbacks to the listeners of two touching colliders by setting the
 * current contacts against the previous ones. Report sorts the pairs into begun, continued and
 * ended, and the free functions carry each to the components concerned. The list in earlier lasts
 * from call to call and is replaced only after everyone has been told.
 */
#include "engine/physics/contacts.h"

#include <set>

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

enum class Stage { Began, Continued, Ended };

using PairSet = std::set<std::pair<const Collider*, const Collider*>>;

// Two triggers that overlap are found once from each side, and both orders have to give the same
// key. The return copies the pointers out of the references that minmax hands back.
PairSet::value_type PairOf(const Contact& contact) {
    return std::minmax(contact.a.Get(), contact.b.Get(), std::less<>());
}

void Tell(ContactListener& listener, Stage stage, bool isTrigger, const Collision& collision) {
    switch (stage) {
        case Stage::Began:
            return isTrigger ? listener.OnTriggerBegan(*collision.other) : listener.OnCollisionBegan(collision);
        case Stage::Continued:
            return isTrigger ? listener.OnTriggerContinued(*collision.other) : listener.OnCollisionContinued(collision);
        case Stage::Ended:
            return isTrigger ? listener.OnTriggerEnded(*collision.other) : listener.OnCollisionEnded(collision);
    }
}

void TellObject(const Object& object, Stage stage, bool isTrigger, const Collision& collision) {
    // By index, as a listener may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        auto* listener = dynamic_cast<ContactListener*>(&component);
        if (listener && component.IsActiveAndEnabled()) {
            component.Guarded([&] { Tell(*listener, stage, isTrigger, collision); });
        }
    }
}

void TellSide(const Collider& own, Stage stage, bool isTrigger, const Collision& collision) {
    const Ref<RigidBody> body = own.AttachedBody();
    TellObject(own.object(), stage, isTrigger, collision);
    // Without the address test, an object that holds both the collider and the body would be told
    // twice.
    if (body && &body->object() != &own.object()) TellObject(body->object(), stage, isTrigger, collision);
}

void TellBothSides(const Contact& contact, Stage stage) {
    TellSide(*contact.a, stage, contact.isTrigger, {contact.b, contact.point, contact.normal});
    // Flipped for b, so that on either side the normal points away from the other collider.
    TellSide(*contact.b, stage, contact.isTrigger, {contact.a, contact.point, -contact.normal});
}

}  // namespace

void ContactReporter::Report(const std::vector<Contact>& contacts) {
    std::erase_if(earlier, [](const Contact& contact) { return !contact.a || !contact.b; });
    PairSet before;
    for (const Contact& contact : earlier) before.insert(PairOf(contact));

    PairSet now;
    std::vector<Contact> distinct;
    for (const Contact& contact : contacts) {
        if (!now.insert(PairOf(contact)).second) continue;
        // Kept without repeats, so that a pair that ends is told of it once at the next call.
        distinct.push_back(contact);
        TellBothSides(contact, before.contains(PairOf(contact)) ? Stage::Continued : Stage::Began);
    }
    for (const Contact& contact : earlier) {
        if (!now.contains(PairOf(contact))) TellBothSides(contact, Stage::Ended);
    }
    earlier = std::move(distinct);
}

}  // namespace engine
