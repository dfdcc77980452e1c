// The translated product-catalogue control library registers the control.

#include "productcatalogue/control/kvad_produkty.h"

namespace kvad::products {
namespace {

const registry::Registrar kRegistrar({
    .registered_name = kRegisteredName,
    .short_title = "Каталог продуктов",
    .class_id = kClassId,
    .library = kLibrary,
    .create = [](container::Container& container) -> std::unique_ptr<registry::Control> {
      return std::make_unique<KVADProdukty>(container);
    },
});

}  // namespace
}  // namespace kvad::products
