/*
 * Scans a document's bytes once for the values it holds. It keeps a stack of open element names,
 * whose join is each value's path, and records where each value starts so the With functions can
 * rewrite a copy at that offset. Comments, declarations and processing instructions are skipped,
 * and a closing tag pops the stack by position, not by name. The offsets hold only for the
 * document FindLeaves read, and only until a change alters the length before them.
 */
#include "tests/sweep/document_leaves.h"

#include <map>
#include <string_view>

namespace kvad::sweep {
namespace {

// Tests ASCII only: any other byte, such as one of a multi-byte name, ends a name.
bool NameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == ':';
}

// {"Order", "Line"} gives "Order/Line"; an empty stack gives an empty path.
std::string PathOf(const std::vector<std::string>& stack) {
  std::string path;
  for (const std::string& name : stack) path += (path.empty() ? "" : "/") + name;
  return path;
}

// The attributes of a start tag that runs from `from` to `to` (the '>' or "/>").
void AddAttributes(const std::string& doc, std::size_t from, std::size_t to,
                   const std::string& element_path, std::vector<Leaf>& leaves) {
  std::size_t i = from;
  while (i < to) {
    while (i < to && !NameChar(doc[i])) ++i;
    std::size_t name_begin = i;
    while (i < to && NameChar(doc[i])) ++i;
    std::string name = doc.substr(name_begin, i - name_begin);
    while (i < to && doc[i] != '=') ++i;
    while (i < to && doc[i] != '"' && doc[i] != '\'') ++i;
    // Stops at the first attribute that has no name or no quote before the tag's end, dropping
    // every attribute after it.
    if (i >= to || name.empty()) return;
    char quote = doc[i++];
    std::size_t end = doc.find(quote, i);
    if (end == std::string::npos || end > to) return;
    // Namespace declarations and any prefixed name (one holding a colon) yield no leaf; the leaf's
    // begin is the byte after the opening quote.
    if (name.rfind("xmlns", 0) != 0 && name.find(':') == std::string::npos) {
      leaves.push_back({element_path + "/@" + name, name, doc.substr(i, end - i), i, true, false});
    }
    i = end + 1;
  }
}

}  // namespace

std::vector<Leaf> FindLeaves(const std::string& doc) {
  std::vector<Leaf> leaves;
  std::vector<std::string> stack;
  constexpr std::string_view kCdataOpen = "<![CDATA[";
  std::size_t i = doc.find('<');
  while (i != std::string::npos && i + 1 < doc.size()) {
    if (doc.compare(i, 4, "<!--") == 0) {
      std::size_t end = doc.find("-->", i);
      i = end == std::string::npos ? end : doc.find('<', end);
      continue;
    }
    if (doc[i + 1] == '?' || doc[i + 1] == '!') {
      std::size_t end = doc.find('>', i);
      i = end == std::string::npos ? end : doc.find('<', end);
      continue;
    }
    std::size_t end = doc.find('>', i);
    if (end == std::string::npos) break;
    if (doc[i + 1] == '/') {
      if (!stack.empty()) stack.pop_back();
      i = doc.find('<', end);
      continue;
    }
    std::size_t name_end = i + 1;
    while (name_end < end && NameChar(doc[name_end])) ++name_end;
    std::string name = doc.substr(i + 1, name_end - i - 1);
    // A self-closing tag's attributes end before its '/'; the tag is pushed only to give its
    // attributes their path, and it is popped at once.
    bool self_closing = doc[end - 1] == '/';
    stack.push_back(name);
    const std::string path = PathOf(stack);
    AddAttributes(doc, name_end, self_closing ? end - 1 : end, path, leaves);
    if (self_closing) {
      stack.pop_back();
      i = doc.find('<', end);
      continue;
    }
    const std::string closing = "</" + name + ">";
    std::size_t content = end + 1;
    std::size_t next = doc.find('<', content);
    if (next == std::string::npos) break;
    // A text leaf needs the next '<' to start this element's own closing tag, with at least one
    // byte before it. So <a></a> gives none and <a> </a> gives a blank one. An element with a
    // child or with mixed content gives none, and its children are found as the scan goes on.
    if (doc.compare(next, closing.size(), closing) == 0 && next > content) {
      leaves.push_back({path, name, doc.substr(content, next - content), content, false, false});
    } else if (doc.compare(next, kCdataOpen.size(), kCdataOpen) == 0) {
      std::size_t text = next + kCdataOpen.size();
      std::size_t cdata_end = doc.find("]]>", text);
      if (cdata_end != std::string::npos &&
          doc.compare(cdata_end + 3, closing.size(), closing) == 0) {
        leaves.push_back({path, name, doc.substr(text, cdata_end - text), text, false, true});
      }
    }
    // Resumes at the next '<', which for a text leaf is its closing tag, so that tag pops it.
    i = next;
  }
  std::map<std::string, int> seen;
  // Numbers the leaves of each path in document order: the second line's EAN gets occurrence 2.
  for (Leaf& leaf : leaves) leaf.occurrence = ++seen[leaf.path];
  return leaves;
}

std::string Trimmed(const std::string& value) {
  const std::size_t begin = value.find_first_not_of(" \t\r\n");
  if (begin == std::string::npos) return "";
  return value.substr(begin, value.find_last_not_of(" \t\r\n") - begin + 1);
}

std::string WithValue(const std::string& document, const Leaf& leaf, const std::string& value) {
  std::string changed = document;
  // Replaces exactly the old value's bytes; for a CDATA leaf the section's markers stay.
  changed.replace(leaf.begin, leaf.value.size(), value);
  return changed;
}

std::string WithContent(const std::string& document, const Leaf& leaf, const std::string& content) {
  constexpr std::size_t kCdataOpen = 9;   // "<![CDATA["
  constexpr std::size_t kCdataClose = 3;  // "]]>"
  // Steps back over the nine bytes of the CDATA opening and takes the three closing bytes too, so
  // the whole section is replaced.
  const std::size_t begin = leaf.cdata ? leaf.begin - kCdataOpen : leaf.begin;
  const std::size_t size = leaf.value.size() + (leaf.cdata ? kCdataOpen + kCdataClose : 0);
  std::string changed = document;
  changed.replace(begin, size, content);
  return changed;
}

std::string WithoutElement(const std::string& document, const Leaf& leaf) {
  if (leaf.attribute) return document;
  // Searches back from the value for the start tag and forward for the first closing tag of that
  // name, then erases both and everything between; if either is not found, the document comes back
  // unchanged.
  const std::size_t start = document.rfind("<" + leaf.name, leaf.begin);
  const std::string closing = "</" + leaf.name + ">";
  const std::size_t end = document.find(closing, leaf.begin);
  if (start == std::string::npos || end == std::string::npos) return document;
  std::string without = document;
  without.erase(start, end + closing.size() - start);
  return without;
}

}  // namespace kvad::sweep
