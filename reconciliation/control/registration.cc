// The reconciliation-statement control library registers the control.

#include <memory>

#include "platform/registry/control.h"
#include "reconciliation/control/caocsu.h"

namespace kvad::reconciliation {
namespace {

// A namespace-scope constant whose construction registers the control with its name, title, class
// id and library.
const registry::Registrar kRegistrar({
    .registered_name = kRegisteredName,
    .short_title = "Акт сверки",
    .class_id = kClassId,
    .library = kLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      // Each creation makes a new control bound to the given container and hands ownership to the
      // caller.
      return std::make_unique<CAOCSU>(container);
    },
});

}  // namespace
}  // namespace kvad::reconciliation
