#include "tests/sweep/world_differences.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <string_view>

namespace kvad::sweep {
namespace {

constexpr AskedDifference kAsked[] = {
    {"laid out", false, "as it is",
     "a value a writer lays out on a line of its own (white space with a line break around its "
     "text) is read without its layout, as the compact value"},
    {"-1", true, "left out",
     "the system's documents write a value left out as \"-1\": inside one of them, held by an "
     "answer or a stored file, it reads as the element left out"},
    {"empty", true, "left out",
     "the system's documents write a value left out empty: inside one of them, held by an "
     "answer or a stored file, it reads as the element left out"},
};

// The roots of the documents the controls edit, save, send and take in, written here apart from
// the reading step's own list, so that a root that list gains or loses shows as a difference.
constexpr const char* kDocumentRoots[] = {
    "Document-Invoice",
    "Document-Order",
    "Document-OrderResponse",
    "Document-DespatchAdvice",
    "Document-Coacsu",
    "Document-ProductCatalogue",
    "LoadReport",
    "QualityPipeCoatingSertificates",
};

bool InDocument(const std::string& path) {
  std::istringstream steps(path);
  // The element itself is no document's root: a document left out is no value left out.
  std::string step, before;
  bool inside = false;
  while (std::getline(steps, step, '/')) {
    for (const char* root : kDocumentRoots) inside = inside || before == root;
    before = step;
  }
  return inside;
}

// An outcome taken apart: its stored copies by name ("KVAD/x.xml#digest", "KVAD/y.xml gone"),
// and all that comes before them.
struct Stored {
  std::string rest;
  std::map<std::string, std::string> copies;
};

Stored StoredOf(const std::string& outcome) {
  constexpr std::string_view kStored = " ; stored [";
  const std::size_t at = outcome.rfind(kStored);
  if (at == std::string::npos) return {outcome, {}};
  Stored stored{outcome.substr(0, at), {}};
  std::string list = outcome.substr(at + kStored.size());
  if (!list.empty() && list.back() == ']') list.pop_back();
  std::istringstream copies(list);
  for (std::string copy; std::getline(copies, copy, ',');) {
    copy.erase(0, copy.find_first_not_of(' '));
    if (copy.empty()) continue;
    const std::size_t name_end = std::min(copy.find('#'), copy.find(" gone"));
    stored.copies[copy.substr(0, name_end)] = copy;
  }
  return stored;
}

}  // namespace

bool AsAsked(const std::string& now, const std::string& reads_as, const std::string& base,
             const std::string& base_as_it_is) {
  const Stored mine = StoredOf(now);
  const Stored like = StoredOf(reads_as);
  if (mine.rest != like.rest) return false;
  const Stored in_base = StoredOf(base);
  const Stored base_whole = StoredOf(base_as_it_is);
  std::map<std::string, std::string> expected = like.copies;
  for (auto& [name, copy] : expected) {
    auto kept = in_base.copies.find(name);
    auto whole = base_whole.copies.find(name);
    if (kept != in_base.copies.end()) {
      if (whole != base_whole.copies.end() && whole->second != kept->second) copy = kept->second;
    } else if (whole != base_whole.copies.end() && mine.copies.contains(name)) {
      // The base refused the answer it now takes (a laid-out name it did not know): the copy is
      // the answer as sent, which no run of the base wrote.
      copy = mine.copies.at(name);
    }
  }
  return mine.copies == expected;
}

const AskedDifference* AskedDifferenceOf(const std::string& path, const std::string& variant) {
  for (const AskedDifference& asked : kAsked) {
    if (variant == asked.variant && (!asked.in_documents || InDocument(path))) return &asked;
  }
  return nullptr;
}

}  // namespace kvad::sweep
