#pragma once
// What a control gives the start-up steps every document control takes (its user file, its
// partner from the off-line folder and from the portal): the texts of its boxes and log lines,
// already in the control's language. The steps are members of DocumentControlBase.

#include <optional>
#include <string>
#include <string_view>

#include "platform/xml/document.h"

namespace kvad::shell {

struct StartupTexts {
  std::string no_user_file;       // the user file is missing or no XML
  std::string no_partner_file;    // off line: the partner file is missing or names no partner
  std::string no_partner_answer;  // the portal's answer names no partner
  // The log line written when the partner's GLN can name no file, so its answer is not kept;
  // nothing is written when it is empty.
  std::string partner_not_stored = {};
};

// The partner as the off-line folder gives it.
struct PartnerFile {
  bool go_on = true;                      // false: off line without the partner, the road ends here
  std::optional<xml::Document> document;  // the file, when it names the partner
};

// What the portal holds waiting for the page.
struct WaitingDocument {
  std::optional<xml::Document> order;  // an order, for the control's own intake
  std::optional<xml::Document> order_response;
};

// The portal's pages an on-line start-up asks, from the page's address and its PartnerURL.
struct PortalAddresses {
  std::string base;  // the portal base, for the pages a control asks besides these
  std::string partners;
  std::string dictionary;
  std::string upload;
  std::string order_data;
};

// The info element of a user or partner file (partner-info/info under its root), or a null node.
xml::Node PartyInfo(const xml::Document& doc);

// The text of a child of an info element that a start-up cannot do without; a missing one throws
// "Object required: " and its name, a fault of the file or answer for the start-up's error box.
std::string RequiredInfoChild(const xml::Node& info, std::string_view name);

// The own firm from its info element: its GLN and name, with its tax number and account checked
// present (in this order, so the first missing one is the one reported).
struct OwnParty {
  std::string iln;
  std::string name;
};
OwnParty ReadOwnParty(const xml::Node& info);

// The firm a user or partner file names: the GLN and name of its info element, each "" where the
// file gives none.
OwnParty NamedFirm(const xml::Document& file);

}  // namespace kvad::shell
