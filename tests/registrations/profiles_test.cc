// Each built control's profile, declared beside its registration, every field written out: the
// log and the offered file name reach the user's folder and the folder message the user.

#include <gtest/gtest.h>

#include "deliverynote/control/deliverynote_edition.h"
#include "despatchadvice/control/awizo_wysylki.h"
#include "invoice/control/kvad_faktura_ru.h"
#include "loadreport/control/kvad_load_report.h"
#include "order/control/kvad_zamowienie_v.h"
#include "orderresponse/control/potwierdzenie_zam.h"
#include "productcatalogue-ext/control/kvad_produkty.h"
#include "productcatalogue/control/kvad_produkty.h"
#include "qualitycert/control/kvad_quality_pipe_cert.h"
#include "reconciliation/control/caocsu.h"
#include "tests/support/profile_rows.h"

namespace kvad {
namespace {

// Each row names a profile and the log name, offered file name and folder message it must hold,
// followed by two flags; ExpectProfileRows checks every field. Some log names are shared, such as
// Faktura.log for the invoice and the first delivery note, and LoadReport.log for the load report
// and the quality certificate, so a log name does not single out a profile. The two rows whose
// first flag is true hold names such as "MsgBox14" and "order:7_1.xml" where the other rows hold
// Russian text.
TEST(ProfilesTest, EachBuiltControlsRow) {
  const support::ProfileRow rows[] = {
      {&invoice::kProfile, "Faktura.log", "СЧЁТ_7_1.xml",
       "Не определена ссылка для доступа к ресурсам.", false, false},
      {&despatch::kProfile, "Awizo.log", "Подтверждение_отгрузки_7_1.xml",
       "Нет определённого пути доступа к запасам.", false, true},
      {&catalogue::kProfile, "Produkty.log", "Товары_7_1.xml",
       "Нет определённой тропы доступа к ресурсам.", false, true},
      {&products::kProfile, "Produkty.log", "txtProduktyPlik:7_1.xml", "MsgBox13", true, true},
      {&loadreport::kProfile, "LoadReport.log", "Рапорт_по_погрузке.xml",
       "Не определена ссылка для доступа к ресурсам.", false, true},
      {&deliverynote::first::kProfile, "Faktura.log", "Накладная_7_1.xml",
       "Не определена ссылка для доступа к ресурсам.", false, false},
      {&order::kOrderProfile, "Zamowienie.log", "order:7_1.xml", "MsgBox14", true, true},
      {&orderresponse::kProfile, "Potwierdzenie.log", "Подтверждение_заказа_7_1.xml",
       "Нет определённого пути доступа к запасам.", false, true},
      {&qualitycert::kProfile, "LoadReport.log", "Cертификат_качества.xml",
       "Не определена ссылка для доступа к ресурсам.", false, true},
      {&reconciliation::kProfile, "CAOCSU.log", "COACSU_7_1.xml",
       "Нет определённого пути доступа к запасам.", false, true},
  };
  support::ExpectProfileRows(rows);
}

}  // namespace
}  // namespace kvad
