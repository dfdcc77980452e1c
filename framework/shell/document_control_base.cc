/*
 * Implements the shell that document controls share: version labels, the persisted OnLine and
 * DebugLevel properties, the mode display, property-bag reading and writing, the portal request
 * wrappers, some start-up steps and the error-box guards. The setters tell the container which
 * property changed, and both SetOnLine and a read "OnLine" key redraw the mode display through
 * ApplyModeDisplay. Guarded wraps a body into a handler that later calls RunGuarded, which shows
 * any error in a box titled from a prefix and the routine's name. BusyScope disables the surface
 * for a scope and puts back its earlier enabled state when the scope ends.
 */
#include "framework/shell/document_control_base.h"

#include <exception>

#include "framework/portal/protocol.h"
#include "framework/shell/host_page.h"
#include "framework/store/offline_folder.h"
#include "platform/forms/error_box.h"

namespace kvad::shell {

LibraryVersion Version() { return {KVAD_VERSION_MAJOR, KVAD_VERSION_MINOR, KVAD_VERSION_PATCH}; }

std::string VersionCaption() { return VersionCaption(Version()); }

std::string VersionCaption(const LibraryVersion& v) { return VersionLabel("KVAD ", v); }

std::string VersionLabel(std::string_view text, const LibraryVersion& version) {
  std::string label(text);
  label += " " + std::to_string(version.major) + "." + std::to_string(version.minor) + ".0." +
           std::to_string(version.revision);
  return label;
}

DocumentControlBase::DocumentControlBase(container::Container& container,
                                         const store::ControlProfile& profile)
    : container_(container), profile_(profile) {}

DocumentControlBase::~DocumentControlBase() = default;

void DocumentControlBase::SetOnLine(std::string value) {
  on_line_ = std::move(value);
  container_.PropertyChanged("OnLine");
  ApplyModeDisplay();
}

std::string DocumentControlBase::DebugLevel() {
  // A value never set converts to 0 without failing and comes back unchanged (empty).
  if (!debug_level_) return "";
  // A text that does not read as a 16-bit integer is itself replaced by "0", so later reads and
  // WriteProperties see "0" and not the bad text.
  if (!debuglog::ToInt16(*debug_level_)) debug_level_ = "0";
  return *debug_level_;
}

void DocumentControlBase::SetDebugLevel(std::string value) {
  debug_level_ = std::move(value);
  container_.PropertyChanged("DebugLevel");
}

void DocumentControlBase::ApplyModeDisplay() {
  const bool off = IsOffLineMode();
  // Either widget may be null, and each is driven only when the control has one.
  if (forms::Label* label = OnLineStatusLabel()) label->SetCaption(off ? "Off-Line" : "On-Line");
  if (forms::Widget* button = SendButton()) button->SetVisible(!off);
}

void DocumentControlBase::ReadProperties(container::PropertyBag& bag) {
  // DebugLevel has no string target because it lives in an optional, which keeps "never set" apart
  // from an empty value.
  struct Key {
    const char* name;
    std::string* target;
  };
  const Key keys[] = {{"OnLine", &on_line_},
                      {"DebugLevel", nullptr},
                      {"PartnerName", &PartnerName},
                      {"PartnerILN", &PartnerILN},
                      {"PartnerURL", &PartnerURL}};
  for (const Key& key : keys) {
    try {
      if (key.target != nullptr) {
        *key.target = bag.Read(key.name);
      } else if (bag.Contains(key.name)) {
        debug_level_ = bag.Read(key.name);
      } else {
        debug_level_.reset();
      }
      // Only the OnLine key redraws, so the label and button follow the value just loaded.
      if (key.target == &on_line_) ApplyModeDisplay();
      // Inside the same try: when the read throws, this key's hook is skipped as well.
      AfterPropertyRead(key.name, bag);
    } catch (...) {
      // A key that cannot be read leaves its member as it was; reading goes on.
    }
  }
}

void DocumentControlBase::WriteProperties(container::PropertyBag& bag) {
  // An unset debug level is written as ""; any error from the bag is swallowed, and one from the
  // first write also skips the second.
  try {
    bag.Write("OnLine", on_line_);
    bag.Write("DebugLevel", debug_level_.value_or(""));
  } catch (...) {
  }
}

void DocumentControlBase::Paint() {
  // Null grids in the list are skipped.
  for (forms::Grid* grid : PaintedGrids())
    if (grid != nullptr) grid->Refresh();
}

void DocumentControlBase::Terminate() {
  // The profile decides whether the folder setting is written back when the control ends.
  if (profile_.writes_setting_at_termination) store::WriteOffLineFolderBack(OffLineFolder);
}

xml::Document DocumentControlBase::SendXMLDOMRequest(const std::string& address,
                                                     const xml::Document& request) {
  // PageCookie goes as it stands at the call: empty until TakePageCookie or a caller sets it.
  return portal::SendXMLDOMRequest({container_, &log_, PageCookie}, address, request,
                                   request_variant);
}

xml::Document DocumentControlBase::SendXMLDOMRequest(const std::string& address,
                                                     std::string_view request_text,
                                                     std::string* answer_bytes) {
  // Posted as composed: parsing and writing it again would shorten empty elements.
  return portal::SendXMLDOMRequest({container_, &log_, PageCookie}, address,
                                   std::string(request_text), request_variant, answer_bytes);
}

bool DocumentControlBase::FirstShow() {
  // shown_ is never reset, so only the first call gives true.
  if (shown_) return false;
  shown_ = true;
  return true;
}

bool DocumentControlBase::ReadOffLineFolderOrDisable() {
  // The folder is stored even when empty; the message is translated only when the profile marks it
  // as a key.
  OffLineFolder = store::ReadOffLineFolder();
  if (!OffLineFolder.empty()) return true;
  std::string text = profile_.empty_setting_message_is_key
                         ? Translate(profile_.empty_setting_message)
                         : std::string(profile_.empty_setting_message);
  Message(std::move(text), forms::MsgIcon::kCritical);
  Disable();
  return false;
}

void DocumentControlBase::StartLogIfWanted() {
  // Goes through DebugLevel(), so an unreadable stored level has become "0" first. The path uses
  // OffLineFolder as it stands, so this belongs after the folder is read.
  const int level = debuglog::DebugLevelNumber(DebugLevel());
  if (level < 1) return;
  log_.StartLog(debuglog::LogFilePath(OffLineFolder, PartnerName, std::string(profile_.log_name)),
                level);
}

bool DocumentControlBase::CanGoOnLine() {
  // Off line short-circuits, so the page is not probed.
  return !IsOffLineMode() && IsHostPageReachable(container_);
}

void DocumentControlBase::TakePageCookie() {
  try {
    // A missing cookie, or a container that throws, leaves PageCookie empty.
    PageCookie = container_.PageCookie().value_or("");
  } catch (...) {
    PageCookie.clear();
  }
}

std::string DocumentControlBase::PortalBase() { return portal::GetBaseUrl(container_.PageUrl()); }

forms::MsgAnswer DocumentControlBase::Message(std::string text, forms::MsgIcon icon,
                                              forms::MsgButtons buttons) {
  return container_.Message(std::move(text), "KVAD", icon, buttons);
}

void DocumentControlBase::ShowRoutineError(std::string_view routine, std::string_view description) {
  ShowRoutineError(routine, description, ErrorTitlePrefix());
}

void DocumentControlBase::ShowRoutineError(std::string_view routine, std::string_view description,
                                           std::string_view prefix) {
  // The title joins prefix, routine and "()": prefix "Ошибка в " and routine "Load" give "Ошибка в
  // Load()".
  container_.Message(std::string(description), std::string(prefix) + std::string(routine) + "()",
                     forms::MsgIcon::kCritical);
}

void DocumentControlBase::Disable() { Surface().SetEnabled(false); }

bool DocumentControlBase::SetUpOrDisable(const std::function<void()>& set_up,
                                         const std::string& title, const std::string& hint) {
  try {
    set_up();
    return true;
  } catch (const std::exception& e) {
    // Only std::exception is caught here; the error text and the hint are split by a CR.
    container_.Message(std::string(e.what()) + "\r" + hint, title, forms::MsgIcon::kCritical);
    Disable();
    return false;
  }
}

std::function<void()> DocumentControlBase::Guarded(std::string routine,
                                                   std::function<void()> body) {
  // The handler captures this, so it must not be called after the control is gone.
  return
      [this, routine = std::move(routine), body = std::move(body)] { RunGuarded(routine, body); };
}

std::function<void()> DocumentControlBase::Guarded(std::string routine, std::function<void()> body,
                                                   std::string prefix) {
  return [this, routine = std::move(routine), body = std::move(body), prefix = std::move(prefix)] {
    RunGuarded(routine, body, prefix);
  };
}

void DocumentControlBase::RunGuarded(std::string_view routine, const std::function<void()>& body) {
  // The prefix is asked when the box shows: a translated control may change it meanwhile.
  forms::RunWithErrorBox(
      &container_, [&] { return ErrorTitlePrefix() + std::string(routine) + "()"; }, body);
}

void DocumentControlBase::RunGuarded(std::string_view routine, const std::function<void()>& body,
                                     std::string_view prefix) {
  forms::RunWithErrorBox(
      &container_, [&] { return std::string(prefix) + std::string(routine) + "()"; }, body);
}

BusyScope::BusyScope(forms::Form& surface, container::Container& container, bool wait_cursor)
    : surface_(surface),
      container_(container),
      was_enabled_(surface.Enabled()),
      wait_cursor_(wait_cursor) {
  // The earlier state is taken before disabling, so a surface that was already disabled stays
  // disabled when the scope ends, and nested scopes unwind in reverse.
  surface_.SetEnabled(false);
  if (wait_cursor_) container_.PushWaitCursor();
}

BusyScope::~BusyScope() {
  // The cursor is popped only when this scope pushed it.
  if (wait_cursor_) container_.PopWaitCursor();
  surface_.SetEnabled(was_enabled_);
}

}  // namespace kvad::shell
