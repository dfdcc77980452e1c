// The order-response control library registers the control.

#include <memory>

#include "orderresponse/control/potwierdzenie_zam.h"
#include "platform/registry/control.h"

namespace kvad::orderresponse {
namespace {

// A static registrar: the control is registered when the library loads, and each call to create
// builds a new control for the given container.
const registry::Registrar kRegistrar({
    .registered_name = kRegisteredName,
    .short_title = "Подтверждение заказа",
    .class_id = kClassId,
    .library = kLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<PotwierdzenieZam>(container);
    },
});

}  // namespace
}  // namespace kvad::orderresponse
