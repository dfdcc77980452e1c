#pragma once
// The load report's line dialog: one pipe in a wagon, with the wagon, the stations, the parties,
// the railway bill, the dates, the certificate, the pipe's number and weight and the tariff. The
// line roads of the core fill it, show it and read it back; the dialog tidies each field as the
// user leaves it (a changed wagon number starting a new line) and checks the line before its OK
// accepts it (Walidacja).
//
// Made on first use and afterwards only hidden and shown again, so fields and lists keep their
// contents between uses. Its protocol members live outside the form (LineDialogMembers).

#include <cstdint>
#include <string>
#include <vector>

#include "loadreport/common/line_dialog.h"
#include "loadreport/common/type_ahead.h"
#include "platform/forms/forms.h"

namespace kvad::loadreport {

class DlgDodaj : public forms::Form {
 public:
  // The members must outlive the dialog.
  DlgDodaj(forms::FormHost* host, LineDialogMembers& members);

  LineDialogMembers& members() { return members_; }

  // The line check before OK: the first failing field's box (critical, "KVAD") and the focus on
  // it; true when none fails.
  bool Walidacja();

  // The partner's short name the page gave; kept for the page, used by nothing.
  std::string PartnerName;
  // For each entry of the destination list, the position of its code in the code list: picking
  // a station picks its code. Filled with the lists.
  std::vector<std::int32_t> StationCodeIndex;

  // --- Fields, in tab order ---
  forms::Label& lblPozycjaTow = Add<forms::Label>("lblPozycjaTow");
  forms::Label& lblWagonNumber = Add<forms::Label>("lblWagonNumber");
  forms::TextBox& txtWagonNumber = Add<forms::TextBox>("txtWagonNumber");
  forms::Label& lblOldWagonNumber = Add<forms::Label>("lblOldWagonNumber");
  forms::TextBox& txtOldWagonNumber = Add<forms::TextBox>("txtOldWagonNumber");
  forms::Label& lblDestinationStation = Add<forms::Label>("lblDestinationStation");
  forms::ComboBox& cboxDestinationStation = Add<forms::ComboBox>("cboxDestinationStation");
  forms::Label& lblConsigner = Add<forms::Label>("lblConsigner");
  forms::ComboBox& cboxConsigner = Add<forms::ComboBox>("cboxConsigner");
  forms::Label& lblRwBillNumber = Add<forms::Label>("lblRwBillNumber");
  forms::TextBox& txtRwBillNumber = Add<forms::TextBox>("txtRwBillNumber");
  forms::Label& lblLoadDate = Add<forms::Label>("lblLoadDate");
  forms::DatePicker& txtLoadDate = Add<forms::DatePicker>("txtLoadDate");
  forms::Label& lblDateCustom = Add<forms::Label>("lblDateCustom");
  forms::DatePicker& txtDateCustom = Add<forms::DatePicker>("txtDateCustom");
  forms::Label& lblQualityPipeSertificateNo = Add<forms::Label>("lblQualityPipeSertificateNo");
  forms::TextBox& txtQualityPipeSertificateNo = Add<forms::TextBox>("txtQualityPipeSertificateNo");
  forms::Label& lblPipeNumber = Add<forms::Label>("lblPipeNumber");
  forms::TextBox& txtPipeNumber = Add<forms::TextBox>("txtPipeNumber");
  forms::Label& lblPipeWeight = Add<forms::Label>("lblPipeWeight");
  forms::TextBox& txtPipeWeight = Add<forms::TextBox>("txtPipeWeight");
  forms::Label& lblRwTariff = Add<forms::Label>("lblRwTariff");
  forms::TextBox& txtRwTariff = Add<forms::TextBox>("txtRwTariff");
  forms::Label& lblDestinationStationCode = Add<forms::Label>("lblDestinationStationCode");
  forms::ComboBox& cboxDestinationStationCode = Add<forms::ComboBox>("cboxDestinationStationCode");
  forms::Label& lblSender = Add<forms::Label>("lblSender");
  forms::ComboBox& cboxSender = Add<forms::ComboBox>("cboxSender");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnZamknij = Add<forms::CommandButton>("btnZamknij");

 private:
  void LayOut();
  // A wagon number other than the one the dialog opened with starts a new line: every other
  // field emptied, both dates today.
  void txtWagonNumber_Validate();
  // The box for the field, the focus on it (when given) and false.
  bool Refuse(forms::Widget* field, const std::string& message);

  LineDialogMembers& members_;
  // After the lists they complete.
  TypeAhead station_type_ahead_{cboxDestinationStation, TypedTextCase::kIgnoreCase};
  TypeAhead consigner_type_ahead_{cboxConsigner, TypedTextCase::kIgnoreCase};
};

}  // namespace kvad::loadreport
