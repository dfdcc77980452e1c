// The order control library registers the order control and its button control.

#include "order/common/user_control1.h"
#include "order/control/kvad_zamowienie_v.h"

namespace kvad::order {
namespace {

// The order control is registered under its name, class id and library; its create function builds
// a new KVADZamowienieV on the container it is given.
const registry::Registrar kOrderRegistrar({
    .registered_name = kOrderRegisteredName,
    .short_title = "Заказ",
    .class_id = kOrderClassId,
    .library = kOrderLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<KVADZamowienieV>(container);
    },
});

// The button control shares kOrderLibrary with the order control and is created as a
// StandaloneUserControl1.
const registry::Registrar kButtonRegistrar({
    .registered_name = kButtonRegisteredName,
    .short_title = "Кнопка заказа",
    .class_id = kButtonClassId,
    .library = kOrderLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<StandaloneUserControl1>(container);
    },
});

}  // namespace
}  // namespace kvad::order
