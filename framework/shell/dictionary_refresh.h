#pragma once
// What a control gives the refresh of a dictionary it keeps in the off-line folder: what to ask
// the portal for, where the answer is kept and what is done to it first. The step is a member
// of DocumentControlBase.

#include <functional>
#include <optional>
#include <string>

#include "framework/portal/answers.h"
#include "platform/xml/document.h"

namespace kvad::shell {

struct DictionaryRefresh {
  // The request: the dictionary page, the partner, the dictionary's type and layout version,
  // the direction and the date the kept copy holds (empty: all of it).
  std::string url;
  std::string partner_iln;
  std::string type;
  std::string version;
  std::string direction;
  std::string date_from;
  // The request's text when the control asks otherwise than with the date and the direction
  // above (the order's bare and outward forms, the delivery locations' form without a
  // direction); empty: the request is made of the fields above.
  std::string request = {};
  // Where a changed dictionary is kept; empty when the GLNs can name no file.
  std::string file;
  // An older file the new one replaces, removed once the new one is written; empty: none.
  std::string older_file = {};
  // The log line written when `file` is empty, so nothing is kept; nothing is written when empty.
  std::string not_stored = {};
  // Applied to a changed dictionary before it is kept (the control's own turn of it). It may
  // also refuse one the control cannot use by throwing: nothing is kept, and the error reaches
  // the caller of the refresh.
  std::function<void(xml::Document&)> before_keeping = {};
  // Whether the control can start from a changed dictionary, as it would be kept. One it cannot
  // start from is not kept: the kept copy stays, and `refused_box` (exclamation, when given)
  // tells the user that the refresh failed. None: every changed dictionary is kept.
  std::function<bool(const xml::Document&)> usable = {};
  std::optional<std::string> refused_box = {};
  // The boxes the refresh shows itself, when given: for an answer without a status
  // (exclamation) and for the portal's error (information). A box given is shown whatever its
  // text; none (nullopt) leaves telling the user to the control.
  std::optional<std::string> no_status_box = {};
  std::optional<std::string> error_box = {};
};

struct RefreshedDictionary {
  portal::DictionaryAnswer verdict;
  std::optional<xml::Document> dictionary;  // the changed dictionary, as it was kept
  // A changed dictionary the control cannot start from: nothing was kept.
  bool refused = false;
};

}  // namespace kvad::shell
