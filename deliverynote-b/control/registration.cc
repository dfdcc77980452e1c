/*
 * Registers the gross-price delivery note under its name, class id and library; for each
 * container, the create hook builds the shared KVADFakturaRU core over the gross edition.
 */
#include <memory>

#include "deliverynote-b/control/deliverynote_b_edition.h"
#include "deliverynote/common/kvad_faktura_ru.h"
#include "platform/registry/control.h"

namespace kvad::deliverynote_b {
namespace {

const registry::Registrar kRegistrar({
    .registered_name = kRegisteredName,
    .short_title = "Накладная, вариант B",
    .class_id = kClassId,
    .library = kLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<deliverynote::KVADFakturaRU>(container, GrossEdition());
    },
});

}  // namespace
}  // namespace kvad::deliverynote_b
