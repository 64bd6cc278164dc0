#pragma once

// Private to engine/physics/.

#include "engine/physics/contact_listener.h"
#include "engine/physics/contact_reporter.h"
#include "engine/physics/rigid_body.h"

namespace engine {

using ContactReporter = ContactReporterOf<ContactListener, Collision>;
using Contact = ContactReporter::Contact;

}  // namespace engine
