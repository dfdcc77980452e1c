/*
 * Registers KVADProdukty under its registered name, class id, library and short title. The
 * registrar's create function builds a new control for the container it is given.
 */
#include <memory>

#include "platform/registry/control.h"
#include "productcatalogue-ext/control/kvad_produkty.h"

namespace kvad::catalogue {
namespace {

const registry::Registrar kRegistrar({
    .registered_name = kRegisteredName,
    .short_title = "Каталог товаров",
    .class_id = kClassId,
    .library = kLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<KVADProdukty>(container);
    },
});

}  // namespace
}  // namespace kvad::catalogue
