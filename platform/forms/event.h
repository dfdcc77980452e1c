#pragma once
// An event of a widget or form: the handlers connected to it run in the order they were
// connected, synchronously, inside the call that raises it. Arguments declared as references
// (KeyAscii, KeyCode, Cancel) are shared by all handlers and read back by the raiser.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace kvad::forms {

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Connect(Handler handler) { handlers_.push_back(std::move(handler)); }
  void Clear() { handlers_.clear(); }
  bool HasHandlers() const { return !handlers_.empty(); }

  // Re-entrant: a handler may raise the same event again (a Change handler that sets Text) or
  // connect further handlers; each handler is copied before it runs so neither invalidates it.
  void Raise(Args... args) const {
    for (std::size_t i = 0; i < handlers_.size(); ++i) {
      Handler handler = handlers_[i];
      handler(args...);
    }
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace kvad::forms
