#pragma once
// The log-in initialiser: an invisible control on the page the portal shows right after log-in.
// When the page shows it, it prepares the off-line folder and its setting, stores the user's own
// firm (userinfo.xml) and relations (relations.xml) from the portal, and sends the browser on to
// the frame page, or to an error page when something is missing. It has no properties, no
// methods of its own and no log.

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/shell/object_safety.h"
#include "platform/container/container.h"
#include "platform/forms/form.h"
#include "platform/registry/control.h"
#include "platform/xml/document.h"

namespace kvad::session {

inline constexpr std::string_view kInitRegisteredName = "KvadInitializerControl.KvadInitCtl";
inline constexpr std::string_view kInitClassId = "{5B2C7E41-8D3A-4F6B-9C12-3E7A6D0F4B81}";
inline constexpr std::string_view kInitLibrary = "KvadInit";

class KvadInitCtl : public registry::Control, public shell::SafeForScripting {
 public:
  explicit KvadInitCtl(container::Container& container);

  forms::Form& Surface() override { return surface_; }
  // The control keeps no properties.
  void ReadProperties(container::PropertyBag& /*bag*/) override {}
  // Runs the whole start-up the first time the page shows the control; the redirect at its end
  // replaces the page, so a later Show has nothing left to do.
  void Show() override;
  void WriteProperties(container::PropertyBag& /*bag*/) override {}
  // The folder could not be prepared: the page was sent to an error page, or nowhere.
  bool StartFailed() const override { return start_failed_; }

 private:
  void UserControl_Show();
  bool IsXmlParserAvailable() const;
  // The request routine without log: the request's XML text posted with the page's cookie, the
  // answer parsed into a new document. A failed send shows its box and gives an empty document.
  // `answer_bytes` receives the answer as it came, for the copy kept in the folder.
  xml::Document SendXMLDOMRequest(const std::string& address, const xml::Document& request,
                                  std::string* answer_bytes);
  // Sends the browser to a page relative to the current one.
  void Redirect(std::string_view page);
  // A critical box, titled "KVAD Initializer" unless told otherwise.
  void ShowError(const std::string& text, std::string_view title = "KVAD Initializer");

  container::Container& container_;
  forms::Form surface_;
  bool shown_ = false;
  bool start_failed_ = false;
  std::string off_line_folder_;
  std::string relations_address_;
  std::string partners_address_;
  std::string page_cookie_;  // a secret: sent to the portal only, never shown or logged
};

}  // namespace kvad::session
