/*
 * Checks the party-details dialog opened through ShowPartyDetails. It covers which GLN texts the
 * manufacturer's OK accepts, the captions and editability each role sets, and that cancel or the
 * close box keep the party while an empty name is accepted. Each open runs the test's steps inside
 * the modal handler and closes the dialog if the steps left it shown.
 */
#include "productcatalogue-ext/dialogs/dlg_szczegoly.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/productcatalogue-ext/dialogs/dialogs_fixture.h"

namespace kvad::catalogue {
namespace {

using testing::CatalogueDialogsTest;

// The message for a rejected GLN; an empty GLN gets the same text with a trailing full stop.
constexpr char kBadGln[] = "Стоимость для поля 'GLN' есть ошибочная или отсутсвует";

class PartyDetailsTest : public CatalogueDialogsTest {
 protected:
  // Returns the result of ShowPartyDetails: true when the party was changed. The gln and name
  // fields are updated only in that case.
  bool Open(CatalogueRole role, std::function<void(DlgSzczegoly&)> user) {
    page.OnModalAs<DlgSzczegoly>("DlgSzczegoly", [this, user](DlgSzczegoly& d) {
      user(d);
      // Cancels only if the steps did not already close the dialog, so every open ends.
      if (d.Visible()) page.Click(d.btnZamknij);
    });
    return ShowPartyDetails(party_dialog, surface, page, role, gln, name);
  }

  forms::LazyForm<DlgSzczegoly> party_dialog{
      [this] { return std::make_unique<DlgSzczegoly>(&page); }};
  std::string gln = "4600000000017";
  std::string name = "Завод";
};

TEST_F(PartyDetailsTest, TheGlnRuleOfTheManufacturerAndPayee) {
  const struct {
    const char* typed;
    std::string message;  // empty: accepted
  } cases[] = {
      {"460000000001", kBadGln},
      {"4600000000024", ""},
      {"46000000000246", ""},
      {"460000000002460", kBadGln},
      {"46000000000a4", kBadGln},
      {"", std::string(kBadGln) + "."},
      // Numbers that are no GLN: a sign, a separator, an exponent, a blank.
      {"-123456789012", kBadGln},
      {"1.23456789012", kBadGln},
      {"1234567890E12", kBadGln},
      {" 4600000000024", kBadGln},
  };
  for (const auto& c : cases) {
    // Reset for each case because an accepted GLN replaces it.
    gln = "4600000000017";
    page.ClearMessages();
    std::string focus;
    const bool changed = Open(CatalogueRole::kManufacturer, [&](DlgSzczegoly& d) {
      // Set, not typed: the box takes at most 14 characters from the keyboard.
      d.ILN.SetText(c.typed);
      page.Click(d.btnZmien);
      focus = Focused(d);
      if (d.Visible()) {
        EXPECT_EQ(d.ILN.Text(), c.typed);
      }
    });
    // Only the 13- and 14-digit texts pass. A rejected text leaves the dialog open with the text
    // as typed and keeps gln. It also shows one message titled KVAD and returns focus to ILN.
    EXPECT_EQ(changed, c.message.empty()) << c.typed;
    if (c.message.empty()) {
      EXPECT_EQ(gln, c.typed);
      EXPECT_TRUE(page.Messages().empty());
    } else {
      EXPECT_EQ(gln, "4600000000017");
      ASSERT_EQ(page.Messages().size(), 1u) << c.typed;
      EXPECT_EQ(page.Messages()[0].text, c.message);
      EXPECT_EQ(page.Messages()[0].title, "KVAD");
      EXPECT_EQ(focus, "ILN");
    }
  }
}

TEST_F(PartyDetailsTest, EachOpenerSetsItsCaptionsAndWhatMayBeEdited) {
  const struct {
    CatalogueRole role;
    const char* caption;
    const char* header;
    bool editable;
  } cases[] = {
      {CatalogueRole::kBuyer, "Покупатель", "Покупатель  - общая информация", false},
      {CatalogueRole::kSeller, "Поставщик", "Посташик - общая информация", false},
      {CatalogueRole::kManufacturer, "Производитель", "Производитель - общая информация", true},
      {CatalogueRole::kPayee, "Получатель платежа", "Получатель платежа - общая информация", true},
  };
  for (const auto& c : cases) {
    Open(c.role, [&](DlgSzczegoly& d) {
      // The calling surface is disabled while the dialog is open and enabled again once it closes.
      EXPECT_FALSE(surface.Enabled());
      EXPECT_EQ(d.Caption(), c.caption);
      EXPECT_EQ(d.lblNaglowek.Caption(), c.header);
      // Only the manufacturer and payee roles can edit the GLN, the name and OK.
      EXPECT_EQ(d.ILN.Enabled(), c.editable);
      EXPECT_EQ(d.Nazwa.Enabled(), c.editable);
      EXPECT_EQ(d.btnZmien.Enabled(), c.editable);
      EXPECT_EQ(d.ILN.Text(), "4600000000017");
      EXPECT_EQ(d.Nazwa.Text(), "Завод");
    });
    EXPECT_TRUE(surface.Enabled());
  }
}

TEST_F(PartyDetailsTest, CancelKeepsThePartyAndAnEmptyNameIsAccepted) {
  EXPECT_FALSE(Open(CatalogueRole::kPayee, [&](DlgSzczegoly& d) {
    d.ILN.SetText("4600000000024");
    d.Nazwa.SetText("Другой");
    page.Click(d.btnZamknij);
  }));
  EXPECT_EQ(gln, "4600000000017");
  EXPECT_EQ(name, "Завод");

  EXPECT_FALSE(Open(CatalogueRole::kPayee, [&](DlgSzczegoly& d) {
    d.Nazwa.SetText("Другой");
    page.CloseByFrame(d);
  }));
  EXPECT_EQ(name, "Завод");

  // OK with an empty name is accepted and stores the empty name.
  EXPECT_TRUE(Open(CatalogueRole::kManufacturer, [&](DlgSzczegoly& d) {
    d.Nazwa.SetText("");
    page.Click(d.btnZmien);
  }));
  EXPECT_EQ(name, "");
}

}  // namespace
}  // namespace kvad::catalogue
