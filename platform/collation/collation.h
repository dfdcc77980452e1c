#pragma once
// Text in the order of a language's alphabet, as a user of that language expects a sorted list
// to read: Polish Ą after A and Ł after L, Lithuanian Y with I, Estonian Š and Ž after S and
// Õ Ä Ö Ü after W, Russian Ё beside Е. Letter case is ignored ("apple" and "Apple" are equal);
// accents, and letters a language sets apart, are not. Digits compare as characters, so "10"
// comes before "9".

#include <memory>
#include <string>
#include <string_view>

namespace kvad::collation {

class Collator {
 public:
  // The collator of a language given as its ISO 639 code ("pl", "lt", "lv", "et", "ru"). An
  // empty code, or one without an order of its own, gives the order common to all languages
  // (which already keeps accented letters next to their base letter). Made once per language
  // and kept for the life of the process; safe to use from several threads.
  static const Collator& ForLanguage(std::string_view language);

  Collator(const Collator&) = delete;
  Collator& operator=(const Collator&) = delete;
  ~Collator();

  // -1, 0 or 1. Text that is not well-formed UTF-8 has each bad byte read as U+FFFD.
  int Compare(std::string_view a, std::string_view b) const;

  // A byte string whose plain byte order (std::string::compare) is the order of Compare, and
  // which is equal for texts that Compare finds equal: a sort makes each key once and then
  // compares bytes only.
  std::string SortKey(std::string_view text) const;
  // SortKey(text) appended to `out`: a sort of many texts keeps all their keys in one string.
  void AppendSortKey(std::string_view text, std::string& out) const;

 private:
  struct Impl;
  explicit Collator(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace kvad::collation
