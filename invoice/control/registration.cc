/*
 * Registers the invoice control by name, short title, class id and library, with a factory that
 * builds a KVADFakturaRU on the container it is given.
 */
#include <memory>

#include "invoice/control/kvad_faktura_ru.h"
#include "platform/registry/control.h"

namespace kvad::invoice {
namespace {

const registry::Registrar kRegistrar({
    .registered_name = kRegisteredName,
    .short_title = "Счет-фактура",
    .class_id = kClassId,
    .library = kLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<KVADFakturaRU>(container);
    },
});

}  // namespace
}  // namespace kvad::invoice
