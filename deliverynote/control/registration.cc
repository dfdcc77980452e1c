/*
 * Describes the first edition's control to the registry: its registered name, short title, class
 * id and library, and a factory building a KVADFakturaRU from the container and FirstEdition().
 */
#include <memory>

#include "deliverynote/common/kvad_faktura_ru.h"
#include "deliverynote/control/deliverynote_edition.h"
#include "platform/registry/control.h"

namespace kvad::deliverynote::first {
namespace {

const registry::Registrar kRegistrar({
    .registered_name = kRegisteredName,
    .short_title = "Накладная",
    .class_id = kClassId,
    .library = kLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<KVADFakturaRU>(container, FirstEdition());
    },
});

}  // namespace
}  // namespace kvad::deliverynote::first
