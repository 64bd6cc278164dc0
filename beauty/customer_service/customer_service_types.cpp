/*
 * Registers the customer-service components with the engine in a single call, so that code setting
 * up the registry needs none of their headers.
 */
#include "beauty/customer_service/customer_service_types.h"

#include "beauty/customer_service/customer_answer_button.h"
#include "beauty/customer_service/customer_service_controller.h"
#include "beauty/customer_service/customer_service_window.h"
#include "beauty/customer_service/ui_customer_service.h"
#include "engine/assets/describe.h"

namespace game {

void AddCustomerServiceTypes(engine::TypeRegistry& types) {
    types.Add<CustomerAnswerButton, CustomerServiceController, CustomerServiceWindow, UI_CustomerService>();
}

}  // namespace game
