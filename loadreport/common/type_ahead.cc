#include "loadreport/common/type_ahead.h"

#include "platform/text/text.h"

namespace kvad::loadreport {
namespace {

// PageUp, PageDown, End, Home, Left, Up, Right, Down.
bool OnlyMoves(int key_code) { return key_code >= 33 && key_code <= 40; }

}  // namespace

TypeAhead::TypeAhead(forms::ComboBox& list, TypedTextCase compare)
    : list_(list), compare_(compare) {
  list_.on_key_up.Connect([this](int& key_code, int /*shift*/) { KeyUp(key_code); });
}

void TypeAhead::KeyUp(int key_code) {
  if (OnlyMoves(key_code)) return;
  const std::string typed = list_.Text();
  const bool same = compare_ == TypedTextCase::kExact
                        ? typed == last_typed_
                        : text::UCase(typed) == text::UCase(last_typed_);
  if (same) return;
  // A text that already is the chosen entry is complete: completing it again would choose the
  // first entry of that name, and of two stations of one name the other one's code.
  const int chosen = list_.ListIndex();
  if (chosen >= 0 && list_.List(chosen) == typed) return;
  const std::string wanted = text::UCase(typed);
  for (int i = 0; i < list_.ListCount(); ++i) {
    const std::string& entry = list_.List(i);
    if (!text::UCase(entry).starts_with(wanted)) continue;
    const int caret = list_.SelStart();
    last_typed_ = typed;
    list_.SetText(entry);
    if (list_.ListIndex() != i) list_.SetListIndex(i);
    list_.SetSelStart(caret);
    list_.SetSelLength(text::Length(entry) - caret);
    return;
  }
}

}  // namespace kvad::loadreport
