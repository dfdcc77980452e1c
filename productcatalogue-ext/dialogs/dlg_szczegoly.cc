/*
 * Builds the party details dialog and the routine that shows it for one catalogue role.
 * ShowPartyDetails looks up the role's texts and whether the boxes are editable, loads the
 * caller's GLN and name, and shows the dialog modally. The Ok handler runs Walidacja, and only a
 * passing check sets bOK to 2, so the caller copies the edited texts back. Cancel and closing the
 * window leave bOK at 0 and the caller's strings untouched.
 */
#include "productcatalogue-ext/dialogs/dlg_szczegoly.h"

#include "framework/numbers/gln.h"
#include "framework/shell/document_control_base.h"
#include "platform/container/container.h"
#include "platform/text/text.h"

namespace kvad::catalogue {
namespace {

constexpr char kTitle[] = "KVAD";

struct RoleTexts {
  const char* caption;
  const char* header;
  bool editable;
};

// Buyer and Seller are read only, while Manufacturer and Payee are editable. Payee breaks out of
// the switch to the final return, which also serves any value outside the four roles.
RoleTexts TextsOf(CatalogueRole role) {
  switch (role) {
    case CatalogueRole::kBuyer:
      return {"Покупатель", "Покупатель  - общая информация", false};
    case CatalogueRole::kSeller:
      return {"Поставщик", "Посташик - общая информация", false};
    case CatalogueRole::kManufacturer:
      return {"Производитель", "Производитель - общая информация", true};
    case CatalogueRole::kPayee:
      break;
  }
  return {"Получатель платежа", "Получатель платежа - общая информация", true};
}

}  // namespace

DlgSzczegoly::DlgSzczegoly(forms::FormHost* host) : Form("DlgSzczegoly", host) {
  SetSize(6600, 2400);
  lblNaglowek.SetFontBold(true);
  lblNaglowek.Move(120, 120, 6240, 285);
  lblILN.SetCaption("GLN:");
  lblILN.Move(120, 590, 1560, 285);
  ILN.Move(1800, 560, 2400, 315);
  ILN.SetMaxLength(14);
  lblName.SetCaption("Наименование:");
  lblName.Move(120, 990, 1560, 285);
  Nazwa.Move(1800, 960, 4560, 315);
  Nazwa.SetHolds(forms::Holds::kFreeText);
  btnZmien.SetCaption("&Ok");
  btnZmien.SetDefault(true);
  btnZmien.Move(3240, 1500, 1440, 375);
  btnZamknij.SetCaption("О&тмена");
  btnZamknij.SetCancel(true);
  // Cancel does not trigger validation, so a bad GLN in the box cannot hold the user in the
  // dialog.
  btnZamknij.SetCausesValidation(false);
  btnZamknij.Move(4920, 1500, 1440, 375);

  // Closing by the window frame counts as cancelled.
  on_query_unload.Connect([this](bool& /*cancel*/, int /*mode*/) { bOK = 0; });
  btnZmien.on_click.Connect([this] {
    if (!Walidacja()) return;
    bOK = 2;
    Hide();
  });
  btnZamknij.on_click.Connect([this] {
    bOK = 0;
    Hide();
  });
}

bool DlgSzczegoly::Walidacja() {
  // A non-empty GLN must pass the digit check. An empty one falls through to SprawdzPole, which
  // refuses it, so Ok needs a valid GLN either way.
  if (!ILN.Text().empty() && !numbers::IsDigitGln(ILN.Text())) {
    host()->ShowMessage(forms::MessageBox{"Стоимость для поля 'GLN' есть ошибочная или отсутсвует",
                                          kTitle, forms::MsgIcon::kCritical,
                                          forms::MsgButtons::kOk});
    if (ILN.CanTakeFocus()) ILN.SetFocus();
    return false;
  }
  return SprawdzPole(lblILN.Caption(), ILN);
}

bool DlgSzczegoly::SprawdzPole(const std::string& caption, forms::TextBox& box) {
  if (!box.Text().empty()) return true;
  // The label's caption with its colon removed names the field, so "GLN:" gives "GLN".
  host()->ShowMessage(forms::MessageBox{
      "Стоимость для поля '" + text::Replace(caption, ":", "") + "' есть ошибочная или отсутсвует.",
      kTitle, forms::MsgIcon::kCritical, forms::MsgButtons::kOk});
  if (box.CanTakeFocus()) box.SetFocus();
  return false;
}

bool ShowPartyDetails(forms::LazyForm<DlgSzczegoly>& dialog, forms::Form& surface,
                      container::Container& container, CatalogueRole role, std::string& gln,
                      std::string& name) {
  DlgSzczegoly& dlg = *dialog;
  {
    // The scope covers only the setup and the modal show, and it ends before the result is read.
    shell::BusyScope busy(surface, container, /*wait_cursor=*/false);
    const RoleTexts texts = TextsOf(role);
    dlg.ILN.SetEnabled(texts.editable);
    dlg.Nazwa.SetEnabled(texts.editable);
    dlg.btnZmien.SetEnabled(texts.editable);
    dlg.SetCaption(texts.caption);
    dlg.lblNaglowek.SetCaption(texts.header);
    dlg.ILN.SetText(gln);
    dlg.Nazwa.SetText(name);
    dlg.Show(forms::ShowMode::kModal, &surface);
  }
  // Read-only roles have Ok disabled, so only an accepted edit reaches the copy below.
  if (dlg.bOK != 2) return false;
  gln = dlg.ILN.Text();
  name = dlg.Nazwa.Text();
  return true;
}

}  // namespace kvad::catalogue
