#pragma once
// A load-report control in a headless page with an off-line folder of its own and a fake
// portal: the user's own firm, the partner, the partners answer, and helpers that fill the line
// dialog's lists and put lines into the grid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loadreport/control/kvad_load_report.h"
#include "loadreport/control/loadreport_layout.h"
#include "platform/settings/settings.h"
#include "tests/loadreport/report_parties.h"
#include "tests/support/control_test.h"

namespace kvad::loadreport {

// A line as the dialog's fields take it.
struct LineInput {
  std::string wagon = "52047321";
  std::string old_wagon = "00000000";
  int station = 0;  // list positions; -1 leaves the list unselected
  int consigner = 0;
  int sender = 0;
  std::string bill = "ЭХ-1";
  std::string pipe = "T1";
  std::string certificate = "C-7";
  std::string weight = "1250,5";
  std::string tariff = "1000";
};

class LoadReportTest : public support::ControlTest<KVADLoadReport> {
 protected:
  static constexpr char kPartnersPage[] = "/app/Partners.aspx";

  void SetUp() override {
    OpenPage("kvad_loadreport_", "/app/LoadReport/Report.aspx", kCookie, kPartnerIln);
    portal_.Answer(kPartnersPage, Firm(kPartnerIln));
  }

  void WriteParties() const {
    WriteFile("userinfo.xml", Firm(kOwnIln));
    WriteFile(PartnerFileName(), Firm(kPartnerIln));
  }

  // The dialog's lists, as the catalogues would fill them.
  void FillLists() {
    DlgDodaj& d = c().LineDialog();
    d.cboxDestinationStation.SetItems({"Москва", "Мосальск"});
    d.cboxDestinationStationCode.SetItems({"181607", "183305"});
    d.StationCodeIndex = {0, 1};
    d.cboxConsigner.SetItems({"АО «Получатель»", "ЗАО «Склад»"});
    d.cboxSender.SetItems({"ООО «Трубы»", "ООО «Отправитель»"});
  }

  // The user fills the dialog's fields and clicks its OK; the boxes it shows are recorded.
  static void Fill(DlgDodaj& d, const LineInput& in) {
    d.txtWagonNumber.SetText(in.wagon);
    d.members().wagonNumber_tmp = in.wagon;
    d.txtOldWagonNumber.SetText(in.old_wagon);
    d.cboxDestinationStation.SetListIndex(in.station);
    d.cboxConsigner.SetListIndex(in.consigner);
    d.cboxSender.SetListIndex(in.sender);
    d.txtRwBillNumber.SetText(in.bill);
    d.txtPipeNumber.SetText(in.pipe);
    d.txtQualityPipeSertificateNo.SetText(in.certificate);
    d.txtPipeWeight.SetText(in.weight);
    d.txtRwTariff.SetText(in.tariff);
  }

  // Adds a line through the add button and the dialog.
  void AddLine(const LineInput& in) {
    page_.OnModalAs<DlgDodaj>("DlgDodaj", [in](DlgDodaj& d) {
      Fill(d, in);
      d.btnDodaj.UserClick();
    });
    ASSERT_TRUE(page_.Click(w().btnDodaj));
  }
};

// A control started off line with the user's firm and the partner, its lists filled.
class OffLineLoadReportTest : public LoadReportTest {
 protected:
  void SetUp() override {
    LoadReportTest::SetUp();
    WriteParties();
    StartOffLine();
    FillLists();
    page_.ClearMessages();
  }
};

}  // namespace kvad::loadreport
