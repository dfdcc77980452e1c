#pragma once
// A control as its page sees it: made by its registered name, handed the page's property bag,
// shown, repainted, asked to save its properties, and ended. The page (the kvad program, the
// scenario runner, a test) drives this life cycle in this order:
//   create (the control's initialisation runs) -> ReadProperties -> Show (may come again)
//   -> Paint ... -> WriteProperties -> Terminate.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/container/container.h"
#include "platform/forms/form.h"

namespace kvad::registry {

class Control {
 public:
  virtual ~Control() = default;
  // The control's own surface in the page.
  virtual forms::Form& Surface() = 0;
  virtual void ReadProperties(container::PropertyBag& bag) = 0;
  virtual void Show() = 0;
  virtual void Paint() {}
  virtual void WriteProperties(container::PropertyBag& bag) = 0;
  virtual void Terminate() {}
  // The language the control speaks to the user (ISO 639 code), which the page's own boxes and
  // buttons follow when the user's locale names none. The portal's controls speak Russian
  // unless they say otherwise.
  virtual std::string Language() const { return "ru"; }
  // Whether the start-up (Show) failed. A control without a surface of its own ends by itself
  // after it, and the page's program reports the failure in its exit status.
  virtual bool StartFailed() const { return false; }
};

struct ControlInfo {
  std::string registered_name;  // the name the page creates it by, e.g. "KvadPingCtl.KvadPing"
  // What the control is called, in Russian as the portal's pages call it ("Счет-фактура"), also
  // for a control that speaks another language: the host's window title and status line name it.
  std::string short_title = {};
  std::string class_id;  // stable class identifier, "{XXXXXXXX-...}"
  std::string library;   // the deliverable that carries it
  std::function<std::unique_ptr<Control>(container::Container&)> create;
};

// Adds a control to the process-wide list; a second registration of a name replaces the first.
void Register(ControlInfo info);
// Every registered control, sorted by registered name.
std::vector<const ControlInfo*> Registered();
// Exact, case-insensitive lookup of a registered name (the page's object tags ignore case).
const ControlInfo* Find(std::string_view registered_name);

// Registers a control when its library is loaded; a control library holds one of these in its
// registration file, and the programs link the control libraries whole.
struct Registrar {
  explicit Registrar(ControlInfo info) { Register(std::move(info)); }
};

}  // namespace kvad::registry
