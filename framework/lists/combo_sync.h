#pragma once
// Keeping linked product lists on one product. Choosing an entry in one list sets the others,
// and setting a list runs its change handler at once; the sync mode records which list started
// the round, so the lists it sets do not set it back in turn.
//
// Each change handler opens a ComboSyncScope with its own mode. The first handler of a round
// finds the mode at kSyncNone, takes it, and gives it back when it ends (also when it ends by
// an error, so one failed round never leaves the lists unlinked); handlers run inside the round
// see the starter's mode and leave it alone.

#include <cstdint>

namespace kvad::lists {

// The value of a dialog's `ComboSyncMode`.
enum ComboSyncMode : std::int16_t {
  kSyncNone = 0,
  kSyncEan = 1,
  kSyncBuyerCode = 2,  // the order control's buyer's-code list
  kSyncName = 3,
  kSyncSupplierCode = 4,  // the order control's seller's-code list
};

class ComboSyncScope {
 public:
  ComboSyncScope(std::int16_t& mode, ComboSyncMode mine)
      : mode_(mode), started_(mode == kSyncNone) {
    if (started_) mode_ = mine;
  }
  ~ComboSyncScope() {
    if (started_) mode_ = kSyncNone;
  }
  ComboSyncScope(const ComboSyncScope&) = delete;
  ComboSyncScope& operator=(const ComboSyncScope&) = delete;

  // True when this handler started the round.
  bool Started() const { return started_; }
  // The mode of the round: whoever started it.
  std::int16_t Mode() const { return mode_; }

 private:
  std::int16_t& mode_;
  bool started_;
};

}  // namespace kvad::lists
