#pragma once

// Private to engine/physics/.

#include <vector>

#include "engine/physics/contact_listener.h"

namespace engine {

/// Two colliders that touch, or a trigger and what overlaps it.
struct Contact {
    Ref<Collider> a;
    Ref<Collider> b;
    bool isTrigger = false;
    Vec3 point;
    Vec3 normal;  ///< From b towards a.
};

/// Tells the listeners what began, went on and ended from one step's contacts to the next's.
class ContactReporter {
public:
    /// A pair may be listed more than once.
    void Report(const std::vector<Contact>& contacts);

private:
    std::vector<Contact> earlier;
};

}  // namespace engine
