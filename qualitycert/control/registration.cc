/*
 * Registers the pipe quality-certificate control with the platform registry when the program
 * starts, so the registry can build a KVADQualityPipeCert for a container on request.
 */
#include <memory>

#include "platform/registry/control.h"
#include "qualitycert/control/kvad_quality_pipe_cert.h"

namespace kvad::qualitycert {
namespace {

const registry::Registrar kRegistrar({
    .registered_name = kRegisteredName,
    .short_title = "Сертификат качества труб",
    .class_id = kClassId,
    .library = kLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      // Each call makes a new control, and the registry owns it.
      return std::make_unique<KVADQualityPipeCert>(container);
    },
});

}  // namespace
}  // namespace kvad::qualitycert
