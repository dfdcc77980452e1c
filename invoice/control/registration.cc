#include <memory>

#include "invoice/control/kvad_faktura_ru.h"
#include "platform/registry/control.h"

namespace kvad::invoice {
namespace {

const registry::Registrar kRegistrar({kRegisteredName, kClassId, kLibrary,
                                      [](container::Container& container) {
                                        return std::unique_ptr<registry::Control>(
                                            std::make_unique<KVADFakturaRU>(container));
                                      }});

}  // namespace
}  // namespace kvad::invoice
