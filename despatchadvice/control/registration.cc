// The despatch-advice control library registers the control.

#include <memory>

#include "despatchadvice/control/awizo_wysylki.h"
#include "platform/registry/control.h"

namespace kvad::despatch {
namespace {

// Builds a registry::Registrar for the AwizoWysylki control, giving its registered name, title,
// class id and library, and a factory that makes a new control for the container it is given.
const registry::Registrar kRegistrar({
    .registered_name = kRegisteredName,
    .short_title = "Подтверждение отгрузки",
    .class_id = kClassId,
    .library = kLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<AwizoWysylki>(container);
    },
});

}  // namespace
}  // namespace kvad::despatch
