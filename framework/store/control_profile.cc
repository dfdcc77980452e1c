/*
 * Builds the offered name from the profile's prefix, translated only when it is a key and
 * `translate` is set. A fixed name is the prefix alone; otherwise it is prefix + number + ".xml",
 * with each forbidden character turned to "_". So "F_" and "7/1" give "F_7_1.xml" when '/' is
 * forbidden.
 */
#include "framework/store/control_profile.h"

#include "platform/files/files.h"

namespace kvad::store {

std::string OfferedSaveName(const ControlProfile& profile, std::string_view document_number,
                            const std::function<std::string(std::string_view)>& translate) {
  std::string prefix = profile.save_name_prefix_is_key && translate
                           ? translate(profile.save_name_prefix)
                           : std::string(profile.save_name_prefix);
  if (profile.save_name_fixed) return prefix;
  std::string name = prefix + std::string(document_number) + ".xml";
  for (char& c : name)
    if (files::IsForbiddenInName(c)) c = '_';
  return name;
}

}  // namespace kvad::store
