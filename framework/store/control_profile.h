#pragma once
// What differs between the document controls in how they use the off-line folder: the log name,
// the file name their save offers, the message for a missing folder setting, and whether they
// write the setting back when they end. Each control declares its own profile beside its
// registration; the shell reads it.

#include <functional>
#include <string>
#include <string_view>

namespace kvad::store {

// Declared with named fields; a field left out is empty or false.
struct ControlProfile {
  std::string_view log_name = {};          // appended to PartnerName: "Faktura.log"
  std::string_view save_name_prefix = {};  // text, or a translation key when prefix_is_key
  bool save_name_prefix_is_key = false;
  bool save_name_fixed = false;  // the prefix is the whole name; no number, no ".xml"
  std::string_view empty_setting_message = {};  // text, or a translation key when message_is_key
  bool empty_setting_message_is_key = false;
  bool writes_setting_at_termination = false;
};

// The file name a control's save offers. Path separators and control characters in the
// document number become "_", so the offered name always stays in the folder the user picks.
// `translate` maps a key to its text for the translated controls.
std::string OfferedSaveName(const ControlProfile& profile, std::string_view document_number,
                            const std::function<std::string(std::string_view)>& translate = {});

}  // namespace kvad::store
