/*
 * Builds and checks the pipe line dialog. The constructor lays out the labelled boxes and hands
 * the add and close buttons to the shared line-dialog wiring, with Walidacja as the check. It then
 * makes each number box tidy itself when left and align its text right. NumberBoxes is the one
 * table of number boxes and their decimals. It serves the tidying and, through DecimalsOf, the
 * check, so each box's decimals are set in one place. Walidacja walks the boxes in a fixed order
 * and stops at the first that fails.
 */
#include "qualitycert/dialogs/dlg_dodaj.h"

#include <tuple>

#include "framework/dialog/box_tidy.h"
#include "loadreport/common/field_handlers.h"
#include "qualitycert/dialogs/pipe_numbers.h"

namespace kvad::qualitycert {
namespace {

// What a box of the line check must hold.
enum class Wanted { kText, kNumber };

}  // namespace

DlgDodaj::DlgDodaj(forms::FormHost* host, loadreport::LineDialogMembers& members)
    : Form("DlgDodaj", host), members_(members) {
  LayOut();
  loadreport::ConnectLineDialogButtons(*this, btnDodaj, btnZamknij, members_,
                                       [this] { return Walidacja(); });
  // The binding copies each entry, but box is a pointer, so the tidying and alignment reach the
  // dialog's own box.
  for (auto [box, decimals] : NumberBoxes()) {
    dialog::TidyOnLeave(*box, loadreport::ReportNumberTidy(decimals));
    box->SetAlignment(forms::TextAlign::kRight);
  }
}

// The table is built afresh on every call. A box missing from it is neither tidied nor
// right-aligned, and DecimalsOf returns -1 for it.
std::vector<DlgDodaj::NumberBox> DlgDodaj::NumberBoxes() {
  return {{&txtLength, 2},   {&txtPipeWeight, 3},     {&txtCoatingThickness, 1},
          {&txtAdhesive, 0}, {&txtImpactStrength, 0}, {&txtDielectricalSolidity, 0}};
}

// This is a linear search by box address: DecimalsOf(&txtPipeWeight) returns 3, and
// DecimalsOf(&txtPipeNumber) returns -1.
int DlgDodaj::DecimalsOf(const forms::TextBox* box) {
  for (const NumberBox& number : NumberBoxes()) {
    if (number.box == box) return number.decimals;
  }
  return -1;
}

void DlgDodaj::LayOut() {
  SetSize(7560, 5160);
  loadreport::LayOutLineDialog(
      lblPozycjaTow,
      {{&lblQualityPipeSertificateNo, "№ сертификата качества трубы:", &txtQualityPipeSertificateNo,
        16},
       {&lblPipeNumber, "№ стальной трубы:", &txtPipeNumber, 16},
       {&lblLength, "Длина трубы [м]:", &txtLength, 14},
       {&lblPipeWeight, "Вес стальной трубы [кг]:", &txtPipeWeight, 14},
       {&lblCoatingThickness, "Толщина изоляции мм:", &txtCoatingThickness, 7},
       {&lblAdhesive, "Адгезия [Н/см]:", &txtAdhesive, 5},
       {&lblImpactStrength, "Прочность при ударе [Дж/мм]:", &txtImpactStrength, 5},
       {&lblDielectricalSolidity, "Диэлектрическая сплошность [кВ]:", &txtDielectricalSolidity, 5},
       {&lblLotCoatingNo, "Номер партии покрытия:", &txtLotCoatingNo, 64}},
      btnDodaj, btnZamknij);
}

// The boxes are checked in this list's order, not the tab order. Weight comes before length, so
// when both are wrong the weight's message is the one shown.
bool DlgDodaj::Walidacja() {
  for (auto [box, wanted, message] :
       {std::tuple<forms::TextBox*, Wanted, const char*>{
            &txtPipeNumber, Wanted::kText,
            "Отсутствует или некорректное значение поля  '№ стальной трубы'"},
        {&txtPipeWeight, Wanted::kNumber,
         "Отсутствует или некорректное значение поля  'Вес стальной трубы'"},
        {&txtLength, Wanted::kNumber, "Отсутствует или некорректное значение поля  'Длина трубы'"},
        {&txtCoatingThickness, Wanted::kNumber,
         "Отсутствует или некорректное значение поля  'Толщина изоляции'"},
        {&txtAdhesive, Wanted::kNumber, "Отсутствует или некорректное значение поля  'Адгезия"},
        {&txtImpactStrength, Wanted::kNumber,
         "Отсутствует или некорректное значение поля  'Прочность при ударе'"},
        {&txtDielectricalSolidity, Wanted::kNumber,
         "Отсутствует или некорректное значение поля  'Диэлектрическая сплошность'"},
        {&txtLotCoatingNo, Wanted::kText,
         "Отсутствует или некорректное значение поля  'Номер партии покрытия'"}}) {
    const std::string& text = box->Text();
    // A number its box's decimals would carry past the reach of a number stays as given, and is
    // none.
    const bool passes =
        wanted == Wanted::kText ? !text.empty() : IsPipeNumber(text, DecimalsOf(box));
    // The refusal's result becomes Walidacja's result, and the boxes after the failing one are not
    // checked.
    if (!passes) return loadreport::RefuseLineField(*this, box, message);
  }
  return true;
}

}  // namespace kvad::qualitycert
