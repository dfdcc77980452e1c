#pragma once
// The bare library costs the roads are measured against: libxml2 alone, on the same bytes.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace kvad::bench {

// Parses the bytes and serialises the tree, as a file road reads or writes a document.
inline void ParseAndSerialise(const std::string& bytes) {
  xmlDocPtr doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                XML_PARSE_NONET);
  xmlChar* out = nullptr;
  int size = 0;
  xmlDocDumpMemory(doc, &out, &size);
  benchmark::DoNotOptimize(out);
  xmlFree(out);
  xmlFreeDoc(doc);
}

// The first child element of that name; nullptr when there is none.
inline xmlNodePtr FirstChild(xmlNodePtr parent, const char* name) {
  for (xmlNodePtr c = parent->children; c != nullptr; c = c->next) {
    if (c->type == XML_ELEMENT_NODE && xmlStrcmp(c->name, BAD_CAST name) == 0) return c;
  }
  return nullptr;
}

// The text of the first child element of that name; "" when there is none.
inline std::string ChildText(xmlNodePtr parent, const char* name) {
  xmlNodePtr child = FirstChild(parent, name);
  if (child == nullptr) return {};
  xmlChar* text = xmlNodeGetContent(child);
  std::string out(reinterpret_cast<const char*>(text));
  xmlFree(text);
  return out;
}

// The element at the end of a path of child names below `from`; nullptr when a step is missing.
inline xmlNodePtr Descend(xmlNodePtr from, std::initializer_list<const char*> steps) {
  for (const char* step : steps) {
    if (from == nullptr) return nullptr;
    from = FirstChild(from, step);
  }
  return from;
}

// The four key lists of a catalogue answer's products (name, EAN, both codes), each sorted with
// std::sort: what a line dialog's lists cost at the least. Returns how many products there were.
inline std::size_t SortCatalogueKeys(xmlDocPtr answer) {
  xmlNodePtr lines =
      Descend(xmlDocGetRootElement(answer),
              {"document-content", "Document-ProductCatalogue", "ProductCatalogue-Lines"});
  std::array<std::vector<std::string>, 4> keys;
  const char* const names[] = {"ItemDescription", "EAN", "SupplierItemCode", "BuyerItemCode"};
  for (xmlNodePtr line = lines->children; line != nullptr; line = line->next) {
    if (line->type != XML_ELEMENT_NODE) continue;
    xmlNodePtr item = FirstChild(line, "Line-Item");
    for (std::size_t k = 0; k < keys.size(); ++k) keys[k].push_back(ChildText(item, names[k]));
  }
  for (std::vector<std::string>& list : keys) std::sort(list.begin(), list.end());
  return keys[0].size();
}

}  // namespace kvad::bench
