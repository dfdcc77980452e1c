/*
 * Implements the headless container's page calls, message boxes, modal forms and user actions.
 * Page calls append to vectors or bump counters. Each message box takes the next queued answer if
 * its buttons offer it. Each modal Show takes the next handler queued under the form's name. Text
 * input is decoded from UTF-8 and sent one code point at a time through Form::PressKey, with key
 * codes from KeyCodeOf. Misuse is appended to problems_ instead of failing, so a test can inspect
 * it afterwards.
 */
#include "tests/support/headless_container.h"

#include <algorithm>

namespace kvad::headless {
namespace {

// Decodes UTF-8 into code points (a malformed byte stands for itself).
std::vector<int> CodePoints(std::string_view text) {
  std::vector<int> points;
  for (std::size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the count of continuation bytes and the mask keeps its payload bits: for
    // D0 9F, extra is 1, cp = 0xD0 & 0x1F = 0x10, then (0x10 << 6) | 0x1F = 0x41F.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    int cp = extra == 0 ? c : c & (0x3F >> extra);
    std::size_t k = 1;
    // Stops at the end of the text, so a cut-off sequence yields a partial code point. Since k
    // starts at 1, i advances at least one byte per step.
    for (; k <= static_cast<std::size_t>(extra) && i + k < text.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    points.push_back(cp);
    i += k;
  }
  return points;
}

// The character a key types on its own, for PressKey.
int CharOfKey(int key_code, int shift) {
  switch (key_code) {
    case forms::kKeyReturn:
    case forms::kKeyEscape:
    case forms::kKeyBack:
    case forms::kKeySpace:
      return key_code;
    default:
      break;
  }
  // Ctrl or Alt combinations type no character.
  if ((shift & (forms::kCtrlMask | forms::kAltMask)) != 0) return 0;
  if (key_code >= 'A' && key_code <= 'Z') {
    // Letter keys are upper-case codes; without Shift, 32 is added to give the lower-case
    // character, e.g. 'A' (65) becomes 'a' (97).
    return (shift & forms::kShiftMask) != 0 ? key_code : key_code + 32;
  }
  if (key_code >= '0' && key_code <= '9') return key_code;
  return 0;
}

// Counts code points rather than bytes, so a two-byte Cyrillic letter counts as one; widgets other
// than text and combo boxes give 0.
int TextLength(const forms::Widget& widget) {
  std::string_view text;
  if (widget.kind() == forms::Kind::kTextBox) {
    text = static_cast<const forms::TextBox&>(widget).Text();
  } else if (widget.kind() == forms::Kind::kComboBox) {
    text = static_cast<const forms::ComboBox&>(widget).Text();
  }
  return static_cast<int>(CodePoints(text).size());
}

}  // namespace

// For letters this is the inverse of CharOfKey: 'a' gives 'A' with no shift, and 'A' gives 'A'
// with Shift. Any code point outside the listed cases, including every non-ASCII one, gives 0.
int KeyCodeOf(int ch, int* shift) {
  *shift = 0;
  if (ch >= 'a' && ch <= 'z') return ch - 32;
  if (ch >= 'A' && ch <= 'Z') {
    *shift = forms::kShiftMask;
    return ch;
  }
  if ((ch >= '0' && ch <= '9') || ch == ' ') return ch;
  switch (ch) {
    case ',':
      return 188;
    case '-':
      return 189;
    case '.':
      return 190;
    case '/':
      return 191;
    default:
      return 0;
  }
}

void HeadlessContainer::PropertyChanged(std::string_view name) {
  changed_properties_.emplace_back(name);
}

std::optional<std::string> HeadlessContainer::PageCookie() {
  if (cookie_unreadable_) return std::nullopt;
  return cookie_;
}

void HeadlessContainer::ExecScript(std::string_view script) { scripts_.emplace_back(script); }

void HeadlessContainer::PushWaitCursor() {
  ++wait_cursor_depth_;
  ++wait_cursor_pushes_;
}

void HeadlessContainer::PopWaitCursor() {
  // Popping at depth 0 records a problem and leaves the depth at 0.
  if (wait_cursor_depth_ == 0) {
    problems_.push_back("wait cursor popped more often than pushed");
    return;
  }
  --wait_cursor_depth_;
}

forms::MsgAnswer HeadlessContainer::ShowMessage(const forms::MessageBox& box) {
  std::vector<forms::MsgAnswer> offered = forms::AnswersOf(box.buttons);
  // The default answer is the box's first offered answer, with queued false.
  ShownMessage shown{box.text, box.title, box.icon, box.buttons, offered.front(), false};
  // A queued answer is consumed even when the box rejects it, so a wrong answer never carries over
  // to the next box.
  if (!answers_.empty()) {
    forms::MsgAnswer answer = answers_.front();
    answers_.pop_front();
    if (std::find(offered.begin(), offered.end(), answer) != offered.end()) {
      shown.answer = answer;
      shown.queued = true;
    } else {
      problems_.push_back("queued answer not offered by the box \"" + box.text + "\"");
    }
  }
  messages_.push_back(shown);
  return shown.answer;
}

std::vector<std::string> HeadlessContainer::MessageTexts() const {
  std::vector<std::string> texts;
  for (const ShownMessage& message : messages_) texts.push_back(message.text);
  return texts;
}

void HeadlessContainer::OnModal(const std::string& form_name, ModalHandler handler) {
  modal_handlers_[form_name].push_back(std::move(handler));
}

std::size_t HeadlessContainer::PendingModalHandlers() const {
  std::size_t count = 0;
  for (const auto& [name, handlers] : modal_handlers_) count += handlers.size();
  return count;
}

void HeadlessContainer::ShowModal(forms::Form& form, forms::Form* /*owner*/) {
  // The name is recorded and the form pushed before the handler runs, so a nested modal Show from
  // the handler sees this form in open_modal_.
  modal_forms_.push_back(form.Name());
  open_modal_.push_back(&form);
  form.Paint();
  auto it = modal_handlers_.find(form.Name());
  bool handled = it != modal_handlers_.end() && !it->second.empty();
  try {
    if (handled) {
      // The handler is moved out and popped before it is called: each runs once, and a nested Show
      // of the same name takes the next one.
      ModalHandler handler = std::move(it->second.front());
      it->second.pop_front();
      handler(form);
    }
  } catch (...) {
    open_modal_.pop_back();
    throw;
  }
  if (form.Visible()) {
    // "Left open" counts as a problem only when a handler ran; with no handler, closing by the
    // frame is the expected dismissal.
    if (handled) problems_.push_back("modal form " + form.Name() + " left open by its handler");
    if (!form.CloseByFrame()) {
      problems_.push_back("modal form " + form.Name() + " refused to close");
      // A refused close is still hidden directly here.
      form.Hide();
    }
  }
  open_modal_.pop_back();
}

void HeadlessContainer::ShowModeless(forms::Form& form) { form.Paint(); }

bool HeadlessContainer::Type(forms::Widget& widget, std::string_view text) {
  // UserFocus is tried only when the widget lacks focus; if Validate refuses the move, nothing is
  // typed.
  if (!widget.HasFocus() && !widget.UserFocus()) return false;
  for (int ch : CodePoints(text)) {
    int shift = 0;
    int key_code = KeyCodeOf(ch, &shift);
    // The key goes to the form, not the widget, so once a handler moves the focus, the following
    // characters land on the new widget.
    widget.form().PressKey(key_code, shift, ch);
  }
  return true;
}

bool HeadlessContainer::ReplaceText(forms::Widget& widget, std::string_view text) {
  if (!widget.HasFocus() && !widget.UserFocus()) return false;
  // The length is taken before selecting, so the selection spans the whole current text.
  int length = TextLength(widget);
  if (widget.kind() == forms::Kind::kTextBox) {
    auto& box = static_cast<forms::TextBox&>(widget);
    box.SetSelStart(0);
    box.SetSelLength(length);
  } else if (widget.kind() == forms::Kind::kComboBox) {
    auto& combo = static_cast<forms::ComboBox&>(widget);
    combo.SetSelStart(0);
    combo.SetSelLength(length);
  }
  // An empty text sends Delete with no character, which removes the selection.
  if (text.empty()) return widget.form().PressKey(forms::kKeyDelete, 0, 0);
  return Type(widget, text);
}

bool HeadlessContainer::PasteText(forms::Widget& widget, std::string_view text) {
  if (!widget.HasFocus() && !widget.UserFocus()) return false;
  // The caret ends after the pasted text, counted in code points.
  const int caret = static_cast<int>(CodePoints(text).size());
  if (widget.kind() == forms::Kind::kTextBox) {
    static_cast<forms::TextBox&>(widget).UserEdit(std::string(text), caret);
    return true;
  }
  if (widget.kind() == forms::Kind::kComboBox) {
    static_cast<forms::ComboBox&>(widget).UserEdit(std::string(text), caret);
    return true;
  }
  return false;
}

bool HeadlessContainer::PressKey(forms::Widget& widget, int key_code, int shift) {
  if (!widget.HasFocus() && !widget.UserFocus()) return false;
  // For example, kKeySpace carries a space character, while Ctrl with a letter carries 0.
  return widget.form().PressKey(key_code, shift, CharOfKey(key_code, shift));
}

bool HeadlessContainer::PressKey(forms::Form& form, int key_code, int shift) {
  // Unlike the widget overload, this needs no focus; the form routes the key itself.
  return form.PressKey(key_code, shift, CharOfKey(key_code, shift));
}

}  // namespace kvad::headless
