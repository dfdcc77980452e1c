#pragma once
// Type-ahead in a name list that takes typed text: after each key the text the user typed is
// completed to the first entry of the list that starts with it, letter case ignored; the caret
// stays where it was and the completed rest is selected, so typing on replaces it. The keys that
// only move through the list or the text complete nothing, nor does a text that is the chosen
// entry already, and the typed text is a plain prefix (no character in it stands for others).

#include <string>

#include "platform/forms/widgets.h"

namespace kvad::loadreport {

// How a list tells the text it completed from from a new one: the header's lists take a text
// differing only in letter case as new, the dialog's do not.
enum class TypedTextCase { kExact, kIgnoreCase };

class TypeAhead {
 public:
  // Connects to the list's key release; the object must live as long as the list raises events.
  TypeAhead(forms::ComboBox& list, TypedTextCase compare);
  TypeAhead(const TypeAhead&) = delete;
  TypeAhead& operator=(const TypeAhead&) = delete;

 private:
  void KeyUp(int key_code);

  forms::ComboBox& list_;
  TypedTextCase compare_;
  // The text the last completion started from.
  std::string last_typed_;
};

}  // namespace kvad::loadreport
