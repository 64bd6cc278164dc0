/*
 * Declares the one call that registers the customer-service components.
 */
#pragma once

#include "engine/assets/type_registry.h"

namespace game {

void AddCustomerServiceTypes(engine::TypeRegistry& types);

}  // namespace game
