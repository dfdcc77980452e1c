#pragma once
// The differences from the base's outcomes that the world sweep asks for, each by the kind of
// change and what the changed world must now read as, with the reason. What the portal sent is
// stored as it sent it: a stored copy that the change reached in the base stays the base's.

#include <string>

namespace kvad::sweep {

struct AskedDifference {
  const char* variant;   // the form of the element: "laid out", "-1", "empty"
  bool in_documents;     // only inside one of the system's documents the world holds
  const char* reads_as;  // the case of the same element it must now come to: "as it is", "left out"
  const char* why;
};

// Whether `now` is what an asked-for difference comes to: what the case it reads as came to
// (`reads_as`), but for each stored copy that the base's outcome of the case (`base`) holds
// otherwise than the base's outcome of the world as it is (`base_as_it_is`) holds it: that one is
// the base's; and one the base did not keep in this case, as the answer it refused, is the
// answer as sent.
bool AsAsked(const std::string& now, const std::string& reads_as, const std::string& base,
             const std::string& base_as_it_is);

// The asked-for difference that covers the element's form, if any; `path` is the element's path
// from its file's root.
const AskedDifference* AskedDifferenceOf(const std::string& path, const std::string& variant);

}  // namespace kvad::sweep
