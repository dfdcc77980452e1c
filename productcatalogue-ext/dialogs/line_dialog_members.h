#pragma once
// The line dialog's public members. They outlive the dialog's form: closing the dialog by its
// window frame unloads the form (its load runs again at the next use), while these keep their
// values, so the control owns them and hands them to each form it makes.

#include <cstdint>
#include <string>

namespace kvad::catalogue {

struct LineDialogMembers {
  std::int16_t bOK = 0;  // 0 closed, 1 accepted in add mode, 2 accepted in change mode
  // The product a substitute line replaces.
  std::string ZastNazwa;
  std::string ZastEAN;
  std::string ZastSuppCode;
  std::string ZastBuyerCode;
  // -1 from choosing the substitute function until a product is picked; else the picked
  // product's position (0 until anything sets it).
  std::int16_t ZastNumber = 0;
  // Hierarchy level of the line: 0 consumer unit, 1 traded unit, 2 despatch unit, -1 other.
  std::int32_t linetype = -1;
  // A valid traded-unit (and despatch-unit) group was entered for a new line.
  bool HasTU = false;
  bool HasDU = false;
};

}  // namespace kvad::catalogue
