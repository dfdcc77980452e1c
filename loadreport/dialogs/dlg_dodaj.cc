/*
 * Builds, tidies and checks the load report's line dialog. The constructor lays the fields out,
 * then wires the OK and close buttons with Walidacja as the check that runs before a line is
 * accepted. It also links the station list to the code list through StationCodeIndex and tidies
 * the wagon and number boxes as the user leaves them. A changed wagon number resets the line
 * through txtWagonNumber_Validate. Walidacja checks the fields one by one and stops at the first
 * failure, which Refuse reports and answers with false.
 */
#include "loadreport/dialogs/dlg_dodaj.h"

#include <string>
#include <tuple>

#include "framework/dialog/box_tidy.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "loadreport/common/catalogues.h"
#include "loadreport/common/field_handlers.h"
#include "loadreport/common/wagon_number.h"
#include "loadreport/dialogs/line_bounds.h"
#include "platform/text/text.h"

namespace kvad::loadreport {
namespace {

// Missing is the message for an empty or unreadable field and Invalid for a value that is present
// but refused; each one quotes the field's caption.
std::string Missing(const char* field) {
  return std::string("Отсутствует или некорректное значение поля  '") + field + "'";
}
std::string Invalid(const char* field) {
  return std::string("Некорректное значение поля  '") + field + "'";
}

}  // namespace

DlgDodaj::DlgDodaj(forms::FormHost* host, LineDialogMembers& members)
    : Form("DlgDodaj", host), members_(members) {
  LayOut();
  ConnectLineDialogButtons(*this, btnDodaj, btnZamknij, members_, [this] { return Walidacja(); });
  LinkStationLists(cboxDestinationStation, cboxDestinationStationCode, StationCodeIndex);
  TidyWagonNumberOnLeave(txtOldWagonNumber);
  TidyWagonNumberOnLeave(txtWagonNumber);
  txtWagonNumber.on_validate.Connect([this](bool& /*cancel*/) { txtWagonNumber_Validate(); });
  // Each number box gets its own tidying when the focus leaves it, so Walidacja later reads the
  // tidied text.
  dialog::TidyOnLeave(txtPipeWeight, ReportNumberTidy(3));
  dialog::TidyOnLeave(txtRwTariff, ReportNumberTidy(2));
}

void DlgDodaj::LayOut() {
  SetSize(7560, 6960);
  LayOutLineDialog(
      lblPozycjaTow,
      {{&lblWagonNumber, "Номер вагона:", &txtWagonNumber, 8},
       {&lblOldWagonNumber, "Номер вагона предыдущий:", &txtOldWagonNumber, 8},
       {&lblDestinationStation, "Станция назначения:", &cboxDestinationStation, 0},
       {&lblConsigner, "Грузополучатель:", &cboxConsigner, 0},
       {&lblRwBillNumber, "Номер накладной:", &txtRwBillNumber, 16},
       {&lblLoadDate, "Дата отгрузки:", &txtLoadDate, 0},
       {&lblDateCustom, "Дата на штампе выпуск разрешен:", &txtDateCustom, 0},
       {&lblQualityPipeSertificateNo, "Номер Сертификата:", &txtQualityPipeSertificateNo, 16},
       {&lblPipeNumber, "Номер трубы:", &txtPipeNumber, 16},
       {&lblPipeWeight, "Вес трубы в кг:", &txtPipeWeight, 10},
       {&lblRwTariff, "ЖД тариф по накладной в рублях:", &txtRwTariff, 16},
       {&lblDestinationStationCode, "Код Станции Назначения:", &cboxDestinationStationCode, 0},
       {&lblSender, "Грузоотправитель:", &cboxSender, 0}},
      btnDodaj, btnZamknij);
  // The code list is a drop-down list, so it holds only a listed code, and that code is set
  // through the station list.
  cboxDestinationStationCode.SetStyle(forms::ComboStyle::kDropDownList);
  for (forms::TextBox* number : {&txtPipeWeight, &txtRwTariff}) {
    number->SetAlignment(forms::TextAlign::kRight);
  }
}

// The fields are reset only when the number differs, ignoring case, from members_.wagonNumber_tmp:
// "ab12" against a stored "AB12" keeps the line as it stands.
void DlgDodaj::txtWagonNumber_Validate() {
  const std::string& wagon = txtWagonNumber.Text();
  if (text::UCase(wagon) == text::UCase(members_.wagonNumber_tmp)) return;
  // The new number is stored first, so validating the same text again does not empty the line a
  // second time.
  members_.wagonNumber_tmp = wagon;
  txtOldWagonNumber.SetText("");
  // The station list is cleared by both index and text, because its type-ahead lets text stand
  // outside the list; the other three lists are cleared by index alone.
  cboxDestinationStation.SetListIndex(-1);
  cboxDestinationStation.SetText("");
  for (forms::ComboBox* list : {&cboxDestinationStationCode, &cboxConsigner, &cboxSender}) {
    list->SetListIndex(-1);
  }
  txtLoadDate.SetValue(numbers::PickerToday());
  txtDateCustom.SetValue(numbers::PickerToday());
  for (forms::TextBox* box : {&txtRwBillNumber, &txtRwTariff, &txtPipeNumber,
                              &txtQualityPipeSertificateNo, &txtPipeWeight}) {
    box->SetText("");
  }
}

bool DlgDodaj::Refuse(forms::Widget* field, const std::string& message) {
  return RefuseLineField(*this, field, message);
}

// A missing wagon number means empty text, while a missing previous number also covers white space
// alone.
bool DlgDodaj::Walidacja() {
  const std::string& wagon = txtWagonNumber.Text();
  if (wagon.empty()) return Refuse(&txtWagonNumber, Missing("Номер вагона"));
  if (!CheckWagonNumber(wagon)) return Refuse(&txtWagonNumber, Invalid("Номер вагона"));
  const std::string& old_wagon = txtOldWagonNumber.Text();
  if (text::IsBlankCode(old_wagon)) {
    return Refuse(&txtOldWagonNumber, Missing("Номер вагона предыдущий"));
  }
  if (!CheckWagonNumber(old_wagon)) {
    return Refuse(&txtOldWagonNumber, Invalid("Номер вагона предыдущий"));
  }
  // The code list takes no focus of its own: the station's name chooses it.
  // Codes are written without the white space around them: one of white space alone is none.
  auto no_code = [](const std::string& text) { return text::IsBlankCode(text); };
  if (no_code(cboxDestinationStationCode.Text())) {
    return Refuse(nullptr, Missing("Код Станции Назначения"));
  }
  // These lists are checked by their text, not their index, so a typed name counts as present
  // here.
  for (auto [list, field] :
       {std::tuple<forms::ComboBox*, const char*>{&cboxDestinationStation, "Станция назначения"},
        {&cboxSender, "Грузоотправитель"},
        {&cboxConsigner, "Грузополучатель"}}) {
    if (list->Text().empty()) return Refuse(list, Missing(field));
  }
  if (no_code(txtRwBillNumber.Text())) {
    return Refuse(&txtRwBillNumber, Missing("Номер накладной"));
  }
  if (no_code(txtPipeNumber.Text())) return Refuse(&txtPipeNumber, Missing("Номер трубы"));
  // The pipe number is trimmed before it is looked up, so " 123 " is checked as "123"; a number
  // already in members_.PipeNumberList is refused as invalid.
  if (PipeNumberTaken(members_.PipeNumberList,
                      std::string(text::TrimWhiteSpace(txtPipeNumber.Text())))) {
    return Refuse(&txtPipeNumber, Invalid("Номер трубы"));
  }
  for (auto [box, field, highest] :
       {std::tuple<forms::TextBox*, const char*, const char*>{&txtPipeWeight, "Вес трубы",
                                                              kMaxPipeWeight},
        {&txtRwTariff, "ЖД тариф по накладной в рублях", kMaxRwTariff}}) {
    // Text that is not a number is reported as missing. A number outside 0 to the limit, both ends
    // included, is reported as invalid: a weight of 70000 passes and 70001 fails.
    if (!numbers::IsLocaleNumber(box->Text())) return Refuse(box, Missing(field));
    if (!NumberWithin(box->Text(), highest)) return Refuse(box, Invalid(field));
  }
  // Reached only when every check has passed, which lets OK accept the line.
  return true;
}

}  // namespace kvad::loadreport
