// The names the pages create the controls by, their class identifiers and their libraries: pages
// and installed systems hold them, so they never change from build to build.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/registry/control.h"

namespace kvad::registry {
namespace {

// One registration as pages find it: the name a page creates the control by, its class identifier
// and the library that holds it.
struct Row {
  const char* registered_name;
  const char* class_id;
  const char* library;
};

// KvadScenarioProbe.Probe has no row, so the test below that lists every registered control passes
// only in a binary that does not link the probe control.
constexpr Row kRows[] = {
    {"COACSU_RU.CAOCSU", "{7D2A4C19-5E83-4B6F-A1D0-3C98E47B2F65}", "kvad.reconciliation.ru"},
    {"DesAdvPcRU.AwizoWysylki", "{3B8E5D21-7C4A-4F0E-9A6D-2E51C07B94F3}", "kvad.despatchadvice.ru"},
    {"KVADDeliveryNoteRU.KVADFakturaRU", "{8D41A7C2-5E93-4B06-A1F8-3C72E9B5D014}",
     "kvad.deliverynote.ru"},
    {"KVADDeliveryNoteRUvB.KVADFakturaRU", "{C5E27A93-1F4D-4B8A-96E0-2D7B3A81F6C4}",
     "kvad.deliverynote.ru.B"},
    {"KVADFakturaCtl.KVADFakturaRU", "{6F0B2C4E-93A1-4D57-8E2B-71C5A9D3E846}", "kvad.invoice.ru"},
    {"KVADLoadReportCtl.KVADLoadReport", "{AFF54F4B-1222-42D9-B666-46E9FD2E6CDF}",
     "kvad.load.report"},
    {"KvadInitializerControl.KvadInitCtl", "{5B2C7E41-8D3A-4F6B-9C12-3E7A6D0F4B81}", "KvadInit"},
    {"KVADOrderVorneML.KVADZamowienieV", "{4B0D8E52-7A61-4C1F-9E3D-2F86C1A05B71}",
     "kvad.order.vorne.ml"},
    {"KVADOrderVorneML.UserControl1", "{9C3A71E4-25D8-4F0B-8A6E-D14B7F20C983}",
     "kvad.order.vorne.ml"},
    {"KvadPingControl.KvadPingCtl", "{A4E19C3D-6B72-4D58-8F0E-2C9B7A1D5E63}", "KvadPing"},
    {"PotwierdzenieZamRUCtl.PotwierdzenieZam", "{594E209B-5605-47E6-B94D-F10EB82AB4A8}",
     "kvad.orderresponse.ru"},
    {"QualityPipeCertCtl.KVADQualityPipeCert", "{27BACFED-8452-4C4B-8B0C-AB12DF42C26B}",
     "kvad.quality.pipe.cert"},
    {"KVADProduktyRU.KVADProdukty", "{7D2E94B3-5A18-4C6F-B0D7-3E9A61C4F258}", "kvad.products.ru"},
    {"KVADProduktyExtendRU.KVADProdukty", "{3C8E5A21-7B4D-4F96-A0E2-5D1B9C47F803}",
     "kvad.productsext.ru"},
};

// The ASSERT stops at a missing name because the checks after it dereference info, and each
// message carries the name so a failure says which row. create must be set so a page can build the
// control.
TEST(RegistrationsTest, EachControlKeepsItsNameClassIdAndLibrary) {
  for (const Row& row : kRows) {
    const ControlInfo* info = Find(row.registered_name);
    ASSERT_NE(info, nullptr) << row.registered_name;
    EXPECT_EQ(info->registered_name, row.registered_name);
    EXPECT_EQ(info->class_id, row.class_id) << row.registered_name;
    EXPECT_EQ(info->library, row.library) << row.registered_name;
    EXPECT_TRUE(info->create) << row.registered_name;
  }
}

// This checks the other direction: every registered control must have a row, so together with the
// test above the table and the registry match both ways. insert returns false in .second for a
// class identifier already seen, which catches two controls sharing one.
TEST(RegistrationsTest, EveryRegisteredControlIsListedAndNoClassIdIsShared) {
  std::set<std::string> listed;
  for (const Row& row : kRows) listed.insert(row.registered_name);
  std::set<std::string> class_ids;
  for (const ControlInfo* info : Registered()) {
    EXPECT_TRUE(listed.contains(info->registered_name))
        << info->registered_name << " is registered but has no row in this table";
    EXPECT_TRUE(class_ids.insert(info->class_id).second) << info->class_id;
  }
}

// The window title and status line name the control in Russian, as the portal's pages do, for
// the controls that speak Polish to the user as for the others.
TEST(RegistrationsTest, EveryControlHasARussianTitle) {
  // In UTF-8, a first byte of 0xD0 or 0xD1 begins a two-byte character from the Cyrillic block, so
  // only the title's first letter is checked. A size of at least two keeps that letter whole.
  for (const ControlInfo* info : Registered()) {
    const std::string& title = info->short_title;
    ASSERT_GE(title.size(), 2u) << info->registered_name;
    const auto lead = static_cast<unsigned char>(title[0]);
    EXPECT_TRUE(lead == 0xD0 || lead == 0xD1)
        << info->registered_name << " is titled \"" << title << "\"";
  }
}

}  // namespace
}  // namespace kvad::registry
