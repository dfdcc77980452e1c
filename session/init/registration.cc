// Makes the initialiser known to the page by its registered name.

#include <memory>

#include "platform/registry/control.h"
#include "session/init/kvad_init_ctl.h"

namespace kvad::session {
namespace {

const registry::Registrar kRegistrar({
    .registered_name = std::string(kInitRegisteredName),
    .short_title = "Инициализация",
    .class_id = std::string(kInitClassId),
    .library = std::string(kInitLibrary),
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<KvadInitCtl>(container);
    },
});

}  // namespace
}  // namespace kvad::session
