/*
 * Compares one step's contacts with those kept from the step before, and tells the listeners on
 * both sides which pairs began, went on or ended. Report does the comparing; each pair then passes
 * through TellBothSides, TellSide and TellObject to Tell, which picks the callback. The one piece
 * of state is the last step's list, so Report must run at each step, even with no contacts, or
 * ends go untold.
 */
#pragma once

// Private to engine/physics/ and engine/physics2d/.

#include <set>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

/// Tells the listeners what began, went on and ended from one step's contacts to the next's.
template <class Listener, class Collision>
class ContactReporterOf {
public:
    using ColliderRef = decltype(Collision::other);
    using Vector = decltype(Collision::point);

    /// Two colliders that touch, or a trigger and what overlaps it.
    struct Contact {
        ColliderRef a;
        ColliderRef b;
        bool isTrigger = false;
        Vector point;
        Vector normal;  ///< From b towards a.
        // Stays 0 for a trigger, whose callbacks take only the other collider.
        float impulse = 0;
    };

    /// A pair may be listed more than once.
    void Report(const std::vector<Contact>& contacts) {
        // Contacts with a destroyed collider go first, because telling of an end dereferences both
        // sides.
        std::erase_if(earlier, [](const Contact& contact) { return !contact.a || !contact.b; });
        std::set<Pair> before;
        for (const Contact& contact : earlier) before.insert(PairOf(contact));

        std::set<Pair> now;
        std::vector<Contact> distinct;
        for (const Contact& contact : contacts) {
            // The first listing of a pair wins. If AB was there before and the list is AB, BD, AB,
            // then AB continues once and BD begins.
            if (!now.insert(PairOf(contact)).second) continue;
            distinct.push_back(contact);
            TellBothSides(contact, before.contains(PairOf(contact)) ? Stage::Continued : Stage::Began);
        }
        // An ended pair has no fresh contact, so its listeners get the values from its last step.
        for (const Contact& contact : earlier) {
            if (!now.contains(PairOf(contact))) TellBothSides(contact, Stage::Ended);
        }
        earlier = std::move(distinct);
    }

private:
    enum class Stage { Began, Continued, Ended };
    using Pair = std::pair<const Component*, const Component*>;

    // Ordered by address, so that (a, b) and (b, a) make one key. std::less gives unrelated
    // pointers a total order, which a plain < does not promise.
    static Pair PairOf(const Contact& contact) { return std::minmax(contact.a.Get(), contact.b.Get(), std::less<>()); }

    static void Tell(Listener& listener, Stage stage, bool isTrigger, const Collision& collision) {
        auto& other = *collision.other;
        switch (stage) {
            case Stage::Began: return isTrigger ? listener.OnTriggerBegan(other) : listener.OnCollisionBegan(collision);
            case Stage::Continued:
                return isTrigger ? listener.OnTriggerContinued(other) : listener.OnCollisionContinued(collision);
            case Stage::Ended: return isTrigger ? listener.OnTriggerEnded(other) : listener.OnCollisionEnded(collision);
        }
    }

    static void TellObject(const Object& object, Stage stage, bool isTrigger, const Collision& collision) {
        // By index, as a listener may add components.
        for (std::size_t i = 0; i < object.Components().size(); ++i) {
            Component& component = *object.Components()[i];
            auto* listener = dynamic_cast<Listener*>(&component);
            // Asked just before each call, so a listener that an earlier one has disabled is not
            // told.
            if (listener && component.IsActiveAndEnabled()) {
                component.Guarded([&] { Tell(*listener, stage, isTrigger, collision); });
            }
        }
    }

    static void TellSide(ColliderRef own, Stage stage, bool isTrigger, const Collision& collision) {
        const auto body = own->AttachedBody();
        TellObject(own->object(), stage, isTrigger, collision);
        if (body && &body->object() != &own->object()) TellObject(body->object(), stage, isTrigger, collision);
    }

    static void TellBothSides(const Contact& contact, Stage stage) {
        TellSide(contact.a, stage, contact.isTrigger, {contact.b, contact.point, contact.normal, contact.impulse});
        TellSide(contact.b, stage, contact.isTrigger, {contact.a, contact.point, -contact.normal, contact.impulse});
    }

    std::vector<Contact> earlier;
};

}  // namespace engine
