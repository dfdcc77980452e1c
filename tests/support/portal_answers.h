#pragma once
// The portal's answers as the control tests feed them to the fake portal (and as the off-line
// folder keeps some of them: userinfo.xml and the partner file have the partners answer's form).

#include <optional>
#include <string>

namespace kvad::support {

// One firm of a partners answer; an empty field is left out, except the ILN and the name.
struct PartnerInfo {
  std::string iln = {};
  std::string nip = {};
  std::string name = {};
  std::string account = {};
  std::string street_and_number = {};
  std::string city_name = {};
  std::string postal_code = {};
  std::string country = {};
  bool info_name = true;  // the "INFO" info-name that marks the answer as the firm's own
};

inline std::string PartnerAnswer(const PartnerInfo& p) {
  std::string out = "<partner-info-response>";
  if (p.info_name) out += "<info-name>INFO</info-name>";
  out += "<partner-info><info>";
  auto add = [&out](const char* name, const std::string& value) {
    if (!value.empty()) out += std::string("<") + name + ">" + value + "</" + name + ">";
  };
  out += "<iln>" + p.iln + "</iln>";
  add("nip", p.nip);
  out += "<name>" + p.name + "</name>";
  add("account", p.account);
  add("street-and-number", p.street_and_number);
  add("city-name", p.city_name);
  add("postal-code", p.postal_code);
  add("country", p.country);
  return out + "</info></partner-info></partner-info-response>";
}

// A dictionary answer: its status, the elements that follow it (a date, a description) and the
// dictionary's content; no content leaves the element out.
inline std::string DictionaryAnswer(const std::string& status, const std::string& after_status,
                                    const std::optional<std::string>& content) {
  std::string out = "<dictionary-response><status>" + status + "</status>" + after_status;
  if (content) {
    out += content->empty() ? "<document-content/>"
                            : "<document-content>" + *content + "</document-content>";
  }
  return out + "</dictionary-response>";
}

}  // namespace kvad::support
