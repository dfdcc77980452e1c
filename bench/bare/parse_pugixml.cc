// kvad-bare-pugixml FILE...: the bare cost of a road's files with pugixml, the fastest DOM
// parser at hand: each file parsed into a tree and freed. Exit code 1 when a file does not parse.

#include <pugixml.hpp>

#include <cstdio>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_file(argv[i]);
    if (!result) {
      std::fprintf(stderr, "%s: %s\n", argv[i], result.description());
      return 1;
    }
  }
  return 0;
}
