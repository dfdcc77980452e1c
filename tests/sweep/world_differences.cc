#include "tests/sweep/world_differences.h"

#include <sstream>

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

// The roots of the documents the controls edit, save, send and take in.
constexpr const char* kDocumentRoots[] = {
    "Document-Invoice",         "Document-Order",      "Document-OrderResponse",
    "Document-DespatchAdvice",  "Document-Coacsu",     "Document-ProductCatalogue",
    "LoadReport",               "QualityPipeCoatingSertificates",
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

}  // namespace

const AskedDifference* AskedDifferenceOf(const std::string& path, const std::string& variant) {
  for (const AskedDifference& asked : kAsked) {
    if (variant == asked.variant && (!asked.in_documents || InDocument(path))) return &asked;
  }
  return nullptr;
}

}  // namespace kvad::sweep
