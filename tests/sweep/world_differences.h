#pragma once
// The differences from the base's outcomes that the world sweep asks for, each by the kind of
// change and what the changed world must now read as, with the reason.

#include <string>

namespace kvad::sweep {

struct AskedDifference {
  const char* variant;   // the form of the element: "laid out", "-1", "empty"
  bool in_documents;     // only inside one of the system's documents the world holds
  const char* reads_as;  // the case of the same element it must now come to: "as it is", "left out"
  const char* why;
};

// The asked-for difference that covers the element's form, if any; `path` is the element's path
// from its file's root.
const AskedDifference* AskedDifferenceOf(const std::string& path, const std::string& variant);

}  // namespace kvad::sweep
