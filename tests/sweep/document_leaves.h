#pragma once
// The values a document holds, found in its bytes: each element that holds text and no child
// (and each attribute), with where its value lies, so that a value can be changed in place and
// everything around it stays byte for byte. The bytes are never decoded: values are changed by
// ASCII text (blanks, digits), which every code page the documents use writes alike.

#include <cstddef>
#include <string>
#include <vector>

namespace kvad::sweep {

struct Leaf {
  std::string path;    // "Document-Order/Order-Lines/Line/Line-Item/EAN", "LoadReport/@SenderGLN"
  std::string name;    // "EAN", "SenderGLN"
  std::string value;   // the bytes between the tags (or the quotes)
  std::size_t begin;   // where the value starts in the document
  bool attribute;      // an attribute's value rather than an element's text
  bool cdata;          // the text is a CDATA section
  int occurrence = 1;  // 1 for the path's first leaf in the document (the first line's), 2...
};

// Every leaf of the document, in document order, each numbered by its path's occurrence.
std::vector<Leaf> FindLeaves(const std::string& document);

// A value without the white space an XML writer lays around it.
std::string Trimmed(const std::string& value);

// The document with the leaf's value replaced by `value`.
std::string WithValue(const std::string& document, const Leaf& leaf, const std::string& value);

// The document with the leaf's element content (its text, or its CDATA section whole) replaced
// by `content`, written as it is.
std::string WithContent(const std::string& document, const Leaf& leaf, const std::string& content);

// The document without the leaf's element, tags and all (an attribute's leaf: as it is).
std::string WithoutElement(const std::string& document, const Leaf& leaf);

}  // namespace kvad::sweep
