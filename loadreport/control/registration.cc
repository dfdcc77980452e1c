/*
 * Registers the KVADLoadReport control with the platform registry under its registered name, class
 * id and library, building one on each container passed to its create function.
 */
#include <memory>

#include "loadreport/control/kvad_load_report.h"
#include "platform/registry/control.h"

namespace kvad::loadreport {
namespace {

const registry::Registrar kRegistrar({
    .registered_name = kRegisteredName,
    .short_title = "Рапорт по погрузке",
    .class_id = kClassId,
    .library = kLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<KVADLoadReport>(container);
    },
});

}  // namespace
}  // namespace kvad::loadreport
