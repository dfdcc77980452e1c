#include "platform/container/container.h"

namespace kvad::container {

std::string PropertyBag::Read(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? std::string() : it->second;
}

bool PropertyBag::Contains(std::string_view name) const { return values_.contains(name); }

void PropertyBag::Write(std::string_view name, std::string value) {
  auto it = values_.find(name);
  if (it == values_.end()) {
    values_.emplace(std::string(name), std::move(value));
  } else {
    it->second = std::move(value);
  }
  written_.emplace_back(name);
}

}  // namespace kvad::container
