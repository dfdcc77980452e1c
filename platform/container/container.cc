/*
 * Implements the bag's case-blind name order and its reads and writes. Every Write, whether for a
 * new name or not, is appended to the written log, so Written lists names in call order, repeats
 * included.
 */
#include "platform/container/container.h"

#include <algorithm>

namespace kvad::container {

bool NameLess::operator()(std::string_view a, std::string_view b) const {
  // Only ASCII A to Z fold to lower case; every other byte compares as it is.
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return lower(x) < lower(y); });
}

std::string PropertyBag::Read(std::string_view name) const {
  auto it = values_.find(name);
  return it == values_.end() ? std::string() : it->second;
}

bool PropertyBag::Contains(std::string_view name) const { return values_.contains(name); }

// A name that differs from a stored one only in case overwrites that entry, and the map keeps the
// stored spelling. The log records the spelling passed here.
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
