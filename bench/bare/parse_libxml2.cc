// kvad-bare-libxml2 FILE...: the bare cost of a road's files: libxml2 parses each into a tree
// and frees it. Exit code 1 when a file does not parse.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdio>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    xmlDocPtr doc = xmlReadFile(argv[i], nullptr, XML_PARSE_NONET);
    if (doc == nullptr) {
      std::fprintf(stderr, "%s: not well-formed\n", argv[i]);
      return 1;
    }
    xmlFreeDoc(doc);
  }
  return 0;
}
