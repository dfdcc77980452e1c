// Makes the keep-alive control known to the page by its registered name.

#include <memory>

#include "platform/registry/control.h"
#include "session/ping/kvad_ping_ctl.h"

namespace kvad::session {
namespace {

const registry::Registrar kRegistrar({
    .registered_name = std::string(kPingRegisteredName),
    .short_title = "Поддержание сеанса",
    .class_id = std::string(kPingClassId),
    .library = std::string(kPingLibrary),
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<KvadPingCtl>(container);
    },
});

}  // namespace
}  // namespace kvad::session
