#pragma once
// The elements of a world file (a dictionary, a catalogue, a party file, a portal answer), each a
// value or a part (a list, a record), found in its bytes, and the forms a partner's system or
// the portal may give each: left out, empty, "-1", or its value laid out on a line of its own.
// Everything around the element stays byte for byte.

#include <cstddef>
#include <string>
#include <vector>

namespace kvad::sweep {

struct Element {
  std::string path;           // "partner-info-response/partner-info/info/nip", from the root
  int occurrence;             // 1 for the path's first element in the file, 2...
  std::size_t start;          // its start tag's '<'
  std::size_t content_begin;  // after its start tag
  std::size_t content_end;    // its end tag's '<' (content_begin when it closes itself)
  std::size_t end;            // after its end tag
  bool part;                  // it holds elements
};

// Every element below the root, in document order; of a path met more often, the first `bound`.
std::vector<Element> FindElements(const std::string& bytes, int bound);

struct Variant {
  const char* name;  // "left out", "empty", "-1", "laid out"
  std::string bytes;
};

// The forms of the element: left out, empty and "-1" (a part's content replaced by it) for every
// element; laid out for a value that has a text without white space at its edges.
std::vector<Variant> VariantsOf(const std::string& bytes, const Element& element);

}  // namespace kvad::sweep
