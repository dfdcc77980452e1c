#pragma once
// What a control gives the document roads every document control takes (load a document file,
// send to the portal, save to a file). The roads are members of DocumentControlBase; these are
// their texts, already in the control's language (its own texts, or those of its keys).

#include <functional>
#include <optional>
#include <string>

#include "platform/xml/document.h"

namespace kvad::shell {

struct LoadTexts {
  // Whether the document is of the control's kind (its root element).
  std::function<bool(const xml::Document&)> accepts;
  std::string not_xml;     // the file is no XML document
  std::string wrong_kind;  // the document is of another kind
  // Title of the box of a file that cannot be read at all.
  std::string error_title = "Ошибка в LoadDocument()";
};

struct SendTexts {
  // The questions before sending a number not sent yet from this page, and before sending the
  // last sent number again. A question given is asked whatever its text, and No sends nothing;
  // none (nullopt) is a send the control has already had agreed to (its own dialog asked).
  std::optional<std::string> changed_question;
  std::optional<std::string> same_number_question;
  bool repaint_after_same_number = false;  // the form is repainted once the user agreed
  std::string sent;                        // then handle_prefix and the handle
  bool show_handle = true;                 // false: `sent` alone
  std::string handle_prefix = "\rSubmission handle: \r";  // between `sent` and the handle
  // When not empty, shown instead of `failed` for a missing or blank status.
  std::string unexpected = {};
  std::string failed;  // then the portal's status
};

}  // namespace kvad::shell
