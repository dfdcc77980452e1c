#pragma once
// The country picker and the country-code check.
//
// DlgIsoCodes lists the 236 countries in its grid grdISO (row 0 the captions, rows 1 to 236 the
// countries; in the grid's flat cell array the name of row r is cell 2r and its code cell
// 2r + 1) and hands back the chosen one as the code in brackets followed by the name, e.g.
// "(RU)Россия". CheckIsoCode recognises a typed or picked country against the same grid and
// yields its bare code.
//
// Both live in IsoCodes, the library-wide country state a control owns once: the picker is made
// and loaded on first use (a showing, or a check that needs the table), afterwards only hidden
// and shown again, so SelectedIsoCountry keeps the last accepted value between uses. Closing the
// picker by its window frame unloads it; the next use loads it afresh.

#include <string>

#include "platform/forms/forms.h"

namespace kvad::invoice {

class IsoCodes;

class DlgIsoCodes : public forms::Form {
 public:
  DlgIsoCodes(forms::FormHost* host, IsoCodes& codes);

  forms::Grid& grdISO = Add<forms::Grid>("grdISO");
  forms::CommandButton& btnAccept = Add<forms::CommandButton>("btnAccept");
  forms::CommandButton& btnCancel = Add<forms::CommandButton>("btnCancel");

  // True once the window was closed by its frame (the owner then unloads the picker).
  bool ClosedByFrame() const { return closed_by_frame_; }

 private:
  void Form_Load();
  void btnAccept_Click();
  void btnCancel_Click();
  // One row at a time: while Shift or a mouse button is held on the grid, redrawing waits and
  // every change of the selection is narrowed to a single whole row.
  void grdISO_KeyDown(int shift);
  void grdISO_KeyUp(int shift);
  void grdISO_MouseDown();
  void grdISO_MouseUp();
  void grdISO_SelChange();
  void UpdateRedraw();

  IsoCodes& codes_;
  bool shift_held_ = false;
  bool mouse_held_ = false;
  bool narrowing_ = false;
  bool closed_by_frame_ = false;
};

class IsoCodes {
 public:
  explicit IsoCodes(forms::FormHost* host);
  IsoCodes(const IsoCodes&) = delete;
  IsoCodes& operator=(const IsoCodes&) = delete;

  // The picker's result: "(code)name", or empty. Emptied when the picker is loaded and at the
  // start of each acceptance; "&Назад" leaves it as it was.
  std::string SelectedIsoCountry;
  // The result of the last CheckIsoCode.
  bool IsoCodeFound = false;
  std::string IsoCodeChecked;

  // The picker, made and loaded on first touch.
  DlgIsoCodes& Picker() { return picker_.Get(); }
  bool IsPickerLoaded() const { return picker_.IsLoaded(); }
  // Shows the picker modally, owned by owner; afterwards SelectedIsoCountry holds the result.
  void ShowPicker(forms::Form* owner);

  // Tests a country text and sets IsoCodeFound and IsoCodeChecked; the text itself is turned
  // into upper case in place. An empty text is found with an empty code; a text of two letters
  // is looked up as a code; a longer one by its first four characters without brackets
  // ("(ru)Россия" gives RU); anything else is not found. IsoCodeChecked changes only when a code
  // is found.
  void CheckIsoCode(std::string& text);

 private:
  void Search(const std::string& candidate);

  forms::FormHost* host_;
  forms::LazyForm<DlgIsoCodes> picker_;
};

}  // namespace kvad::invoice
