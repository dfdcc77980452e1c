#pragma once
// DlgLokalizacja, the delivery-location picker: the numbers of the partner's delivery
// locations in sorted order, the GLN of the chosen one, OK and Cancel. The control fills it at
// start-up and never shows it; the header's three delivery-point lists are where the user
// meets the locations.

#include <cstdint>
#include <string>
#include <vector>

#include "order/translation/translations.h"
#include "platform/container/container.h"
#include "platform/forms/forms.h"
#include "platform/xml/document.h"

namespace kvad::order {

class DlgLokalizacja : public forms::Form {
 public:
  DlgLokalizacja(container::Container& container, const translation::Translations& translations);

  forms::Label& lblNazwaMiejscaDost = Add<forms::Label>("lblNazwaMiejscaDost");
  forms::ComboBox& cboxILNLokalizacje = Add<forms::ComboBox>("cboxILNLokalizacje");
  forms::Label& lblILNMiejscaDost = Add<forms::Label>("lblILNMiejscaDost");
  forms::TextBox& txtILNLokalizacje = Add<forms::TextBox>("txtILNLokalizacje");
  forms::CommandButton& btnOK = Add<forms::CommandButton>("btnOK");
  forms::CommandButton& btnCancel = Add<forms::CommandButton>("btnCancel");

  // Fills the lists and the combo from the location dictionary answer, the numbers in sorted
  // order (one empty entry when there is no location). Does nothing when the answer is not
  // loaded or holds no Document-LocalizationsCatalog; throws when the catalogue has no
  // localizations element.
  void LoadLoc(const xml::Document& localizations, bool loaded);
  // Selects the entry whose GLN equals the confirmed GLN, without regard to case (the last
  // such entry); none when no GLN equals it.
  void setcboxILNLokalizacje();

  // 1 after OK, 0 after Cancel.
  int Result = 0;
  // The GLN confirmed by OK.
  std::string ConfirmedILN;

  // Location k of the catalogue: its number and GLN; the entry at combo position j is location
  // Index()[j].
  const std::vector<std::string>& Numbers() const { return numbers_; }
  const std::vector<std::string>& ILNs() const { return ilns_; }
  const std::vector<std::int32_t>& Index() const { return index_; }

 private:
  void Form_Load();
  void cboxILNLokalizacje_Change();
  // Orders the index list by the numbers, as the product picker orders its lists.
  void SortIndex();

  container::Container& container_;
  const translation::Translations& translations_;
  std::vector<std::string> numbers_;
  std::vector<std::string> ilns_;
  std::vector<std::int32_t> index_;
};

}  // namespace kvad::order
