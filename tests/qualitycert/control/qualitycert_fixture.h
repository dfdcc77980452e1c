#pragma once
// A certificate control in a headless page with an off-line folder of its own and a fake portal:
// the user's own firm, the partner, the partners answer, and helpers that fill the header and
// add lines through the line dialog.

#include <gtest/gtest.h>

#include <string>

#include "qualitycert/control/kvad_quality_pipe_cert.h"
#include "qualitycert/control/qualitycert_layout.h"
#include "tests/loadreport/report_parties.h"
#include "tests/support/control_test.h"

namespace kvad::qualitycert {

using loadreport::Firm;
using loadreport::kCookie;
using loadreport::kOwnIln;
using loadreport::kPartnerIln;
using loadreport::kUploadOk;
using loadreport::kUploadPage;
using loadreport::PartnerFileName;

// A line as the dialog's boxes take it.
struct LineInput {
  std::string certificate = "QC-1";
  std::string pipe = "T1";
  std::string length = "12,50";
  std::string weight = "1250,500";
  std::string coating = "2,5";
  std::string adhesive = "70";
  std::string impact = "5";
  std::string solidity = "20";
  std::string batch = "П-7";
};

class QualityCertTest : public support::ControlTest<KVADQualityPipeCert> {
 protected:
  static constexpr char kPartnersPage[] = "/app/Partners.aspx";

  void SetUp() override {
    OpenPage("kvad_qualitycert_", "/app/QualityCert/Cert.aspx", kCookie, kPartnerIln);
    portal_.Answer(kPartnersPage, Firm(kPartnerIln));
    WriteFile("userinfo.xml", Firm(kOwnIln));
    WriteFile(PartnerFileName(), Firm(kPartnerIln));
  }

  // A header that passes the check.
  void FillHeader() {
    QualityCertSurface& s = w();
    s.txtQualityPipeCoatingSertificateNo.SetText("С-15");
    s.txtRwBillNo.SetText("ЭХ-1");
    s.txtPipeCoatingProduser.SetText("ЗАО «Покрытие»");
    s.txtConsigner.SetText("АО «Получатель»");
    s.txtClient.SetText("ООО «Заказчик»");
    s.txtPipeProducer.SetText("ЧТПЗ");
    s.txtVendor.SetText("ООО «Трубы»");
    s.txtWagon.SetText("52047321");
    s.txtProductDenomination.SetText("Труба 1020");
    s.txtDiameter.SetText("1020,00");
    s.txtThickness.SetText("12,50");
    s.txtCoatingStandard.SetText("ТУ 1390");
    s.txtBasicLayerMaterial.SetText("ПЭ");
    s.txtBasicAdhesiveMaterial.SetText("Адгезив");
    s.txtBasicPrimerMaterial.SetText("Грунт");
  }

  static void Fill(DlgDodaj& d, const LineInput& in) {
    d.txtQualityPipeSertificateNo.SetText(in.certificate);
    d.txtPipeNumber.SetText(in.pipe);
    d.txtLength.SetText(in.length);
    d.txtPipeWeight.SetText(in.weight);
    d.txtCoatingThickness.SetText(in.coating);
    d.txtAdhesive.SetText(in.adhesive);
    d.txtImpactStrength.SetText(in.impact);
    d.txtDielectricalSolidity.SetText(in.solidity);
    d.txtLotCoatingNo.SetText(in.batch);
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

// A control started off line with the user's firm and the partner.
class OffLineQualityCertTest : public QualityCertTest {
 protected:
  void SetUp() override {
    QualityCertTest::SetUp();
    StartOffLine();
    page_.ClearMessages();
  }
};

}  // namespace kvad::qualitycert
