/*
 * LoadLoc reads the location dictionary into two parallel lists, numbers_ and ilns_, kept in
 * catalogue order, and sorts index_ so that combo position j shows location index_[j]. A change or
 * a click in the combo maps its position through index_ and puts that location's GLN in the locked
 * text box. OK copies that box into ConfirmedILN and sets Result, and setcboxILNLokalizacje maps a
 * GLN back to a combo position. Both mappings read index_, so LoadLoc has to run before either of
 * them.
 */
#include "order/dialogs/dlg_lokalizacja.h"

#include <algorithm>
#include <optional>

#include "framework/lists/key_sort.h"
#include "framework/portal/localizations.h"
#include "order/common/form_layout.h"
#include "platform/forms/error_box.h"
#include "platform/text/text.h"

namespace kvad::order {

using layout::Place;
using layout::UseDesignCharset;

DlgLokalizacja::DlgLokalizacja(container::Container& container,
                               const translation::Translations& translations)
    : Form("DlgLokalizacja", &container), container_(container), translations_(translations) {
  SetSize(6480, 1860);
  Place(lblNazwaMiejscaDost, 120, 120, 2400);
  Place(cboxILNLokalizacje, 2640, 120, 3600);
  // The combo takes no typed text, so ListIndex is either a list position or -1.
  cboxILNLokalizacje.SetStyle(forms::ComboStyle::kDropDownList);
  Place(lblILNMiejscaDost, 120, 540, 2400);
  Place(txtILNLokalizacje, 2640, 540, 3600);
  txtILNLokalizacje.SetLocked(true);
  Place(btnOK, 2640, 1080, 1440, 375);
  Place(btnCancel, 4800, 1080, 1440, 375);
  btnOK.SetDefault(true);
  btnCancel.SetCancel(true);
  UseDesignCharset(*this);
  on_load.Connect([this] { Form_Load(); });
  // Picking an entry whose number another location shares changes no text, so the click
  // counts too.
  cboxILNLokalizacje.on_change.Connect([this] { cboxILNLokalizacje_Change(); });
  cboxILNLokalizacje.on_click.Connect([this] { cboxILNLokalizacje_Change(); });
  btnOK.on_click.Connect([this] {
    Result = 1;
    ConfirmedILN = txtILNLokalizacje.Text();
    Hide();
  });
  btnCancel.on_click.Connect([this] {
    Result = 0;
    Hide();
  });
}

void DlgLokalizacja::Form_Load() {
  SetCaption(translations_.Text("DlgLokalizacja.title"));
  lblILNMiejscaDost.SetCaption(translations_.Text("DlgLokalizacja.lblILNMiejscaDost"));
  lblNazwaMiejscaDost.SetCaption(translations_.Text("DlgLokalizacja.lblNazwaMiejscaDost"));
  btnOK.SetCaption(translations_.Text("DlgLokalizacja.btnOK"));
  btnCancel.SetCaption(translations_.Text("DlgLokalizacja.btnCancel"));
}

void DlgLokalizacja::LoadLoc(const xml::Document& localizations, bool loaded) {
  if (!loaded) return;
  const std::optional<std::vector<portal::Localization>> read =
      portal::ReadLocalizations(localizations, "-1");
  if (!read) return;

  const size_t n = read->size();
  // Each list keeps at least one slot. With no location, all three hold one empty entry and index_
  // is {0}, so the combo shows a single empty item.
  numbers_.assign(std::max<size_t>(n, 1), "");
  ilns_.assign(std::max<size_t>(n, 1), "");
  index_.assign(std::max<size_t>(n, 1), 0);
  for (size_t k = 0; k < n; ++k) {
    numbers_[k] = (*read)[k].number;
    ilns_[k] = (*read)[k].iln;
    index_[k] = static_cast<std::int32_t>(k);
  }
  SortIndex();

  cboxILNLokalizacje.Clear();
  for (std::int32_t k : index_) cboxILNLokalizacje.AddItem(numbers_[static_cast<size_t>(k)]);
}

void DlgLokalizacja::SortIndex() {
  forms::RunWithErrorBox(
      &container_, [&] { return std::string(translations_.ErrorTitle("QuickSort")); },
      [&] {
        // Only index_ is reordered. For example, numbers {"B", "A"} give index_ {1, 0}, so combo
        // position 0 shows "A" and maps to ilns_[1].
        lists::QuickSort(numbers_, index_, 0, static_cast<std::int32_t>(index_.size()) - 1,
                         translations_.Language(layout::kDesignLanguage));
      });
}

void DlgLokalizacja::cboxILNLokalizacje_Change() {
  // A position of -1, or one past the end of index_, empties the GLN box.
  const int j = cboxILNLokalizacje.ListIndex();
  txtILNLokalizacje.SetText(j >= 0 && j < static_cast<int>(index_.size())
                                ? ilns_[static_cast<size_t>(index_[static_cast<size_t>(j)])]
                                : "");
}

void DlgLokalizacja::setcboxILNLokalizacje() {
  cboxILNLokalizacje.SetText("");
  const std::string wanted = text::UCase(ConfirmedILN);
  int found = -1;
  // The search does not stop at a match, so when several locations share the GLN, the last one in
  // combo order is selected. The text is cleared first, so nothing stays shown when no GLN
  // matches.
  for (int j = 0; j < static_cast<int>(index_.size()) && j < cboxILNLokalizacje.ListCount(); ++j) {
    if (text::UCase(ilns_[static_cast<size_t>(index_[static_cast<size_t>(j)])]) == wanted)
      found = j;
  }
  if (found >= 0) cboxILNLokalizacje.SetListIndex(found);
}

}  // namespace kvad::order
