/*
 * Makes laid-out copies of the world files a script names and points the script at them.
 * ScriptOnLaidOutWorld takes each world path from WorldPathsOf, LaidOutCopy copies that file or
 * whole folder tree into `folder`, and WriteLaidOut passes each .xml file through LaidOutDocument.
 * Other files are copied byte for byte. LayOut walks down the element tree and wraps the text of
 * each leaf element.
 */
#include "tests/sweep/world_layout.h"

#include <fstream>
#include <utility>
#include <vector>

#include "platform/files/files.h"
#include "platform/xml/document.h"
#include "tests/sweep/world_files.h"

namespace kvad::sweep {
namespace {

namespace fs = std::filesystem;

bool HasElementChild(const xml::Node& node) {
  for (xml::Node child = node.FirstChild(); child; child = child.NextSibling()) {
    if (child.Type() == xml::NodeType::kElement) return true;
  }
  return false;
}

// A text with white space of its own at an edge ("Номер отправки: ") cannot be laid out: the
// white space a writer adds beside it would take its own along.
bool HasEdgeBlank(const std::string& text) {
  auto white = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  // Called only on a non-empty text, since LayOut checks that first; front and back need at least
  // one character.
  return white(text.front()) || white(text.back());
}

void LayOut(xml::Document& doc, const xml::Node& parent) {
  for (xml::Node child = parent.FirstChild(); child; child = child.NextSibling()) {
    if (child.Type() != xml::NodeType::kElement) continue;
    // An element with any element child is walked into, so text sitting beside child elements is
    // never wrapped.
    if (HasElementChild(child)) {
      LayOut(doc, child);
    } else if (const std::string text = child.Text(); !text.empty() && !HasEdgeBlank(text)) {
      // A leaf holding "5" becomes "\r\n\t\t5\r\n\t": one node goes before its first child and one
      // after its last.
      child.InsertBefore(doc.CreateTextNode("\r\n\t\t"), child.FirstChild());
      child.AppendChild(doc.CreateTextNode("\r\n\t"));
    }
  }
}

void WriteLaidOut(const fs::path& from, const fs::path& to) {
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  const std::string bytes = files::ReadAll(from.string());
  // Only a .xml extension is laid out; any other file is written exactly as it was read.
  out << (from.extension() == ".xml" ? LaidOutDocument(bytes) : bytes);
}

// A laid-out copy of the file or folder, made once in `folder` under a name of its own.
fs::path LaidOutCopy(const fs::path& source, const fs::path& folder, int index) {
  // The index keeps same-named sources apart: index 3 of a path ending users.xml gives
  // world-3-users.xml.
  const fs::path copy =
      folder / ("world-" + std::to_string(index) + "-" + source.filename().string());
  if (fs::is_directory(source)) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(source)) {
      const fs::path target = copy / fs::relative(entry.path(), source);
      if (entry.is_directory()) {
        fs::create_directories(target);
      } else {
        // The copy's root is never an entry itself, so a file at the folder's top needs its parent
        // made here.
        fs::create_directories(target.parent_path());
        WriteLaidOut(entry.path(), target);
      }
    }
  } else {
    WriteLaidOut(source, copy);
  }
  return copy;
}

}  // namespace

std::string LaidOutDocument(const std::string& bytes) {
  xml::Document doc;
  // Bytes that do not load as XML, or that load empty, come back unchanged.
  if (!doc.LoadBytes(bytes) || doc.Empty()) return bytes;
  LayOut(doc, doc.Root());
  return doc.FileBytes();
}

std::string ScriptOnLaidOutWorld(const std::string& script, const fs::path& folder) {
  std::vector<std::pair<WorldPath, std::string>> replaced;
  int index = 0;
  for (const WorldPath& path : WorldPathsOf(script)) {
    replaced.emplace_back(path, LaidOutCopy(path.path, folder, index++).string());
  }
  return ScriptWithPaths(script, replaced);
}

}  // namespace kvad::sweep
