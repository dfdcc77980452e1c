#pragma once
// The shell every document control carries: the persisted properties `OnLine` and
// `DebugLevel`, the page parameters, the property bag, the mode display, the repaint of the
// grids, and the module-wide values its routines and forms share (off-line folder, page cookie,
// debug log). It also holds the steps of the start-up road that every control takes the same
// way, and the helpers of the controls' error handlers.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/dialog/dlg_wczytaj_zapisz.h"
#include "framework/log/debug_log.h"
#include "framework/portal/document_file.h"
#include "framework/portal/request.h"
#include "framework/shell/dictionary_refresh.h"
#include "framework/shell/document_roads.h"
#include "framework/shell/object_safety.h"
#include "framework/shell/startup_steps.h"
#include "framework/store/control_profile.h"
#include "platform/container/container.h"
#include "platform/forms/forms.h"
#include "platform/registry/control.h"
#include "platform/xml/document.h"

namespace kvad::shell {

// The library's version, shown by the controls as "KVAD  major.minor.0.revision".
struct LibraryVersion {
  int major, minor, revision;
};
LibraryVersion Version();
std::string VersionCaption();  // "KVAD  1.0.0.0"
std::string VersionCaption(const LibraryVersion& version);
// A control's version label: the text, a blank and "major.minor.0.revision".
std::string VersionLabel(std::string_view text, const LibraryVersion& version);

class DocumentControlBase : public registry::Control, public SafeForScripting {
 public:
  // The profile is the control's own declaration, which outlives the control.
  DocumentControlBase(container::Container& container, const store::ControlProfile& profile);
  ~DocumentControlBase() override;

  // --- Public properties ---
  const std::string& OnLine() const { return on_line_; }
  void SetOnLine(std::string value);
  // The stored value when it reads as a 16-bit integer; otherwise it becomes "0".
  std::string DebugLevel();
  void SetDebugLevel(std::string value);
  bool IsOffLineMode() const { return on_line_ == "Off"; }

  // --- Life cycle (registry::Control) ---
  void ReadProperties(container::PropertyBag& bag) override;
  void WriteProperties(container::PropertyBag& bag) override;
  void Paint() override;
  void Terminate() override;

  // --- Module-wide values ---
  container::Container& Page() const { return container_; }
  const store::ControlProfile& Profile() const { return profile_; }
  // Writing a trace changes nothing of the control: checks that only read it trace too.
  debuglog::DebugLog& Log() const { return log_; }
  std::string OffLineFolder;
  std::string PageCookie;
  std::string PartnerName;
  std::string PartnerILN;
  std::string PartnerURL;

  // The document number of the last document the portal accepted from this page; "" before any.
  std::string LastSentNumber;

  // The portal request routine with this control's cookie and log.
  xml::Document SendXMLDOMRequest(const std::string& address, const xml::Document& request);
  // `answer_bytes`, where given, receives the answer as it came (portal::SendXMLDOMRequest).
  xml::Document SendXMLDOMRequest(const std::string& address, std::string_view request_text,
                                  std::string* answer_bytes = nullptr);

 protected:
  // The widgets the mode display drives, and the grids a repaint refreshes, in order.
  virtual forms::Label* OnLineStatusLabel() = 0;
  virtual forms::Widget* SendButton() = 0;
  virtual std::vector<forms::Grid*> PaintedGrids() { return {}; }
  // Called right after a bag key was read; controls that take more from the bag read it here
  // (the invoice's buyer ILN after "PartnerILN").
  virtual void AfterPropertyRead(std::string_view /*name*/, container::PropertyBag& /*bag*/) {}
  // The text of a translated control's message key; the key itself by default.
  virtual std::string Translate(std::string_view key) { return std::string(key); }
  // The code page this control's documents are written in when they carry no declaration and
  // the user's language names none (portal::DeclarationlessCodePage): the Cyrillic one, as the
  // documents of the Russian-language controls are Russian whatever the user's locale.
  virtual std::string DocumentsCodePage() const { return std::string(portal::kRussianCodePage); }

  // What differs in this control's request routine (titles of the failure box and log line).
  portal::RequestVariant request_variant;

  // --- Steps of the start-up road ---
  // True the first time only: the road runs once per control, so showing it again never picks
  // up a second waiting document over the user's work.
  bool FirstShow();
  // Reads the folder setting; an empty one shows the control's critical message, disables the
  // control and gives false.
  bool ReadOffLineFolderOrDisable();
  // Starts the log when DebugLevel is 1 or more.
  void StartLogIfWanted();
  // On line and in a live page.
  bool CanGoOnLine();
  // Reads the page cookie (empty when unreadable).
  void TakePageCookie();
  // The portal base of the page address.
  std::string PortalBase();
  // The first step of an on-line start-up: the portal's addresses for this page, with the page
  // cookie taken. The control keeps the addresses it asks.
  PortalAddresses TakePortalAddresses();
  // The user's own file from the off-line folder; a missing or malformed one shows
  // texts.no_user_file (critical), disables the control and gives nothing.
  std::optional<xml::Document> LoadUserFile(const StartupTexts& texts);
  // The partner's file at `path`, when it names the partner. Off line without it the road ends:
  // texts.no_partner_file (critical) and the control disabled.
  PartnerFile LoadPartnerFile(const std::string& path, const StartupTexts& texts);
  // Asks the portal for the partner. An answer that names no partner shows
  // texts.no_partner_answer (critical), disables the control and gives nothing. Otherwise `read`
  // takes the control's fields from the answer (when it throws, nothing is kept), then the answer
  // is kept at `path` and given back.
  std::optional<xml::Document> RefreshPartnerFile(
      const std::string& partners_url, const std::string& partner_iln, const std::string& path,
      const StartupTexts& texts, const std::function<void(const xml::Document&)>& read);
  // The partner's file kept by the control: LoadPartnerFile, and a file that names the partner
  // becomes `kept`, then `read` takes the control's fields from it. Gives whether the road goes
  // on; `*loaded` (when given) tells whether a file was kept.
  bool KeepPartnerFile(const std::string& path, const StartupTexts& texts, xml::Document& kept,
                       const std::function<void(const xml::Document&)>& read,
                       bool* loaded = nullptr);
  // RefreshPartnerFile with the answer kept by the control in `kept`; false (and `kept` as it
  // was) when the portal named no partner.
  bool RefreshKeptPartnerFile(const std::string& partners_url, const std::string& partner_iln,
                              const std::string& path, const StartupTexts& texts,
                              xml::Document& kept,
                              const std::function<void(const xml::Document&)>& read);
  // Asks the portal for the document waiting for the page: an order, or else an order
  // response; both are empty when nothing waits. The answer is read as a document file is (one
  // in the old code page without a declaration too); an answer that held a document but cannot
  // be read (portal::HeldXml: cut short anywhere, even within its root's name, or damaged), which
  // the portal has let go all the same, is told in a box naming the order where its bytes name
  // it. An error page the server answers with holds none and is not told.
  WaitingDocument PickUpWaitingDocument(const std::string& order_data_url);
  // Posts `request` to the order-data address and gives the answer's element at `path` as a
  // document of its own; nothing when the answer has none (nothing waits, or it cannot be read,
  // which is told as above).
  std::optional<xml::Document> PickUpWaitingDocument(const std::string& order_data_url,
                                                     std::string_view request,
                                                     std::string_view path);
  // Asks the portal for a dictionary and gives its verdict. A changed dictionary is turned by
  // refresh.before_keeping and, when the control can start from it (refresh.usable), kept in
  // refresh.file (then refresh.older_file removed) and given back; one it cannot start from,
  // and any other answer, leave the kept files as they were.
  RefreshedDictionary RefreshDictionaryFile(const DictionaryRefresh& refresh);
  // The pick-ups' exchange: the answer read as a document file is, an unreadable document told.
  xml::Document ReadWaitingAnswer(const std::string& order_data_url, std::string_view request);
  // Keeps a portal answer in the off-line folder as the portal sent it (its bytes as they came,
  // read without the reading step), turned by `turn` where given. An empty path (a GLN that can
  // name no file) keeps nothing and writes `not_stored` to the log when it is not empty.
  void StoreAnswer(std::string_view answer_bytes, const std::string& path,
                   std::string_view not_stored,
                   const std::function<void(xml::Document&)>& turn = {});

  // --- Messages ---
  forms::MsgAnswer Message(std::string text, forms::MsgIcon icon,
                           forms::MsgButtons buttons = forms::MsgButtons::kOk);
  // The critical box of a routine's error handler: title prefix + routine + "()", with this
  // control's prefix unless the caller passes one (a translated control).
  void ShowRoutineError(std::string_view routine, std::string_view description);
  void ShowRoutineError(std::string_view routine, std::string_view description,
                        std::string_view prefix);
  // The start of the titles of `ShowRoutineError` and `Guarded`; controls differ in it. A
  // translated control overrides it with the text of its answer.
  virtual std::string ErrorTitlePrefix() const { return error_title_prefix_; }
  void SetErrorTitlePrefix(std::string prefix) { error_title_prefix_ = std::move(prefix); }
  // Stops the whole surface from taking input.
  void Disable();
  // Runs the control's set-up of its surface when it is built. An error ends in a critical box
  // titled `title`, with the error's text and `hint` on a line of its own, and the control stays
  // in the page, disabled, instead of ending the program; false then.
  bool SetUpOrDisable(const std::function<void()>& set_up, const std::string& title,
                      const std::string& hint);
  // An event handler that ends any run-time error of `body` in the routine's critical box, so no
  // error reaches the page's event loop.
  std::function<void()> Guarded(std::string routine, std::function<void()> body);
  // The same for a routine whose box title starts with a prefix of its own, not the control's.
  std::function<void()> Guarded(std::string routine, std::function<void()> body,
                                std::string prefix);
  // Runs `body` now under the same guard: a routine called from others, whose error ends in its
  // own box and not in its caller's.
  void RunGuarded(std::string_view routine, const std::function<void()>& body);
  void RunGuarded(std::string_view routine, const std::function<void()>& body,
                  std::string_view prefix);
  // A member routine of the control as an event handler, guarded by the routine's error box.
  // Handlers are wrapped here, once, where they are connected; their bodies hold no try/catch.
  template <class ControlClass>
  std::function<void()> Handler(const char* routine, void (ControlClass::*handler)()) {
    auto* control = static_cast<ControlClass*>(this);
    return Guarded(routine, [control, handler] { (control->*handler)(); });
  }
  // The same with the title prefix of the routine's own box.
  template <class ControlClass>
  std::function<void()> Handler(const char* routine, void (ControlClass::*handler)(),
                                std::string prefix) {
    auto* control = static_cast<ControlClass*>(this);
    return Guarded(
        routine, [control, handler] { (control->*handler)(); }, std::move(prefix));
  }

  // --- The document roads ---
  // The load button's road: asks for a file in the dialog (request.mode kLoad) and runs `load`
  // on the chosen path; the surface stays busy (without the wait cursor) meanwhile. Nothing
  // happens when no file was chosen.
  void AskAndLoad(dialog::DlgWczytajZapisz& dialog, const dialog::FileRequest& request,
                  const std::function<void(const std::string&)>& load);
  // Reads a document file for the form, checked before anything of the form changes: read as
  // it stands or with the profile's fallback declaration; a file that is no XML shows
  // texts.not_xml, one of another kind texts.wrong_kind (exclamation boxes), and gives nothing.
  std::optional<xml::Document> LoadDocumentFile(const std::string& path, const LoadTexts& texts);
  // The send road, once the control checked and built the document: asks the question (the
  // same-number one when `number` was the last sent), posts the document to upload_url and
  // shows the portal's verdict; an accepted number becomes LastSentNumber. True when the portal
  // accepted the document.
  bool SendDocument(const xml::Document& document, const std::string& number,
                    const std::string& upload_url, const SendTexts& texts);
  // The lines check before a document leaves the control (sent or saved): without lines it is
  // refused with `no_lines` unless that is nothing (then it may go without lines), with
  // incomplete lines (the control's count of lines that passed its line check is short) with
  // `incomplete`; both boxes are exclamations.
  bool LinesReady(int line_count, int complete_line_count,
                  const std::optional<std::string>& no_lines, const std::string& incomplete);
  // The save road: offers the profile's file name for `number`, asks for the file (the surface
  // busy, no wait cursor; request.mode kSave, its caption and OK caption), then builds the
  // document with `make` and writes it all or nothing, so a failed save leaves a previous file
  // as it was. Nothing is built when no file was chosen.
  void SaveDocument(dialog::DlgWczytajZapisz& dialog, dialog::FileRequest request,
                    const std::string& number,
                    const std::function<std::optional<xml::Document>()>& make);

  // The mode display: "Off-Line" and no send button off line; "On-Line" and the button else.
  void ApplyModeDisplay();

 private:
  container::Container& container_;
  const store::ControlProfile& profile_;
  mutable debuglog::DebugLog log_;
  std::string on_line_;
  std::optional<std::string> debug_level_;  // nothing until the bag or a script sets it
  std::string error_title_prefix_ = "Ошибка в ";
  bool shown_ = false;
};

// Disables the control's surface and shows the wait cursor while a command or dialog runs, and
// enables it again when the scope ends, also on the error path.
class BusyScope {
 public:
  BusyScope(forms::Form& surface, container::Container& container, bool wait_cursor = true);
  ~BusyScope();
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  forms::Form& surface_;
  container::Container& container_;
  bool was_enabled_;
  bool wait_cursor_;
};

}  // namespace kvad::shell
