// A small control that exists only to test the scenario runner: a text box checked on leaving,
// a combo, buttons that ask with a message box and a modal form, a grid, a timer, a request to
// the portal, a file in the off-line folder and a page script. Test builds of the runner link
// it; kvad-scenario and the kvad program never do.

#include <memory>
#include <string>

#include "platform/container/container.h"
#include "platform/files/files.h"
#include "platform/forms/forms.h"
#include "platform/http/transport.h"
#include "platform/locale/locale.h"
#include "platform/registry/control.h"
#include "platform/settings/settings.h"

namespace kvad::scenario_probe {
namespace {

using forms::MsgAnswer;
using forms::MsgButtons;
using forms::MsgIcon;

// A modal dialog whose result is accepted. OK with a name sets it true; Cancel or any other close
// sets it false. Both buttons only hide the form, so once a modal Show returns, the caller can
// still read accepted and the text boxes.
class DlgDodaj : public forms::Form {
 public:
  explicit DlgDodaj(forms::FormHost* host) : Form("DlgDodaj", host) {
    SetCaption("Nowa pozycja");
    btnOK.SetCaption("OK");
    btnOK.SetDefault(true);
    btnAnuluj.SetCaption("Anuluj");
    btnAnuluj.SetCancel(true);
    btnOK.on_click.Connect([this] {
      // An empty name keeps the dialog open with the focus back in the box.
      if (txtNazwa.Text().empty()) {
        this->host()->ShowMessage({"Podaj nazwę.", "KVAD", MsgIcon::kExclamation, MsgButtons::kOk});
        txtNazwa.SetFocus();
        return;
      }
      accepted = true;
      Hide();
    });
    btnAnuluj.on_click.Connect([this] {
      accepted = false;
      Hide();
    });
    // A close by other means counts as a refusal. The cancel flag is left as it came, so the close
    // goes ahead.
    on_query_unload.Connect([this](bool&, int) { accepted = false; });
  }

  // Default member initializers run before the constructor body, so the handlers above can already
  // use these controls.
  forms::TextBox& txtNazwa = Add<forms::TextBox>("txtNazwa");
  forms::TextBox& txtIlosc = Add<forms::TextBox>("txtIlosc");
  forms::CommandButton& btnOK = Add<forms::CommandButton>("btnOK");
  forms::CommandButton& btnAnuluj = Add<forms::CommandButton>("btnAnuluj");
  bool accepted = false;
};

// The control's face. Its name, ProbeCtl, is the one the runner uses in its errors, as in "no
// widget called btnNieMa on ProbeCtl".
class ProbeSurface : public forms::Form {
 public:
  explicit ProbeSurface(forms::FormHost* host)
      : Form("ProbeCtl", host, forms::FormKind::kSurface) {}

  forms::TextBox& txtIlosc = Add<forms::TextBox>("txtIlosc");
  forms::ComboBox& cmbJm = Add<forms::ComboBox>("cmbJm");
  forms::CommandButton& btnDodaj = Add<forms::CommandButton>("btnDodaj");
  forms::CommandButton& btnUsun = Add<forms::CommandButton>("btnUsun");
  forms::CommandButton& btnWyslij = Add<forms::CommandButton>("btnWyslij");
  forms::CommandButton& btnZapisz = Add<forms::CommandButton>("btnZapisz");
  forms::CommandButton& btnOtworz = Add<forms::CommandButton>("btnOtworz");
  forms::CommandButton& btnBlad = Add<forms::CommandButton>("btnBlad");
  forms::Grid& grdPozycje = Add<forms::Grid>("grdPozycje");
  forms::Label& lblData = Add<forms::Label>("lblData");
  forms::Label& lblSeparator = Add<forms::Label>("lblSeparator");
  forms::Label& lblCzas = Add<forms::Label>("lblCzas");
  forms::Timer& tmrZegar = Add<forms::Timer>("tmrZegar");
};

// Accepts digits with at most one copy of the locale's decimal separator, which may be longer than
// one character, and needs at least one digit. With ",", the strings "12" and "1,5" pass. ","
// fails for want of a digit, and "1,5,2", "-1" and "1.5" fail on a second separator or a character
// that is no digit.
bool IsNumber(const std::string& text) {
  const std::string& separator = locale::Current().decimal_separator;
  bool digits = false;
  bool seen_separator = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] >= '0' && text[i] <= '9') {
      digits = true;
    } else if (!seen_separator && text.compare(i, separator.size(), separator) == 0) {
      seen_separator = true;
      // Moves to the separator's last character; the loop's ++i then steps past it.
      i += separator.size() - 1;
    } else {
      return false;
    }
  }
  return digits;
}

class Probe : public registry::Control {
 public:
  // The dialog is built only when first used, through this factory, with the page as its host.
  explicit Probe(container::Container& page)
      : page_(page), dlg_([this] { return std::make_unique<DlgDodaj>(&page_); }) {
    auto& s = surface_;
    s.btnDodaj.SetCaption("&Dodaj");
    s.btnUsun.SetCaption("&Usuń");
    s.cmbJm.SetStyle(forms::ComboStyle::kDropDownList);
    s.cmbJm.AddItem("szt");
    s.cmbJm.AddItem("kg");
    s.cmbJm.SetListIndex(0);
    // Row 0 holds the four headers, so WriteProperties and Usun count items as Rows() minus one.
    s.grdPozycje.SetCols(4);
    s.grdPozycje.SetRows(1);
    const char* headers[] = {"Lp", "Nazwa", "Ilość", "J.m."};
    for (int c = 0; c < 4; ++c) s.grdPozycje.SetTextMatrix(0, c, headers[c]);
    // The clock starts only in Show.
    s.tmrZegar.SetEnabled(false);
    s.tmrZegar.SetInterval(1000);

    // Setting cancel keeps the focus in the box, so a click elsewhere is refused while the text is
    // not a number. An empty box passes.
    s.txtIlosc.on_validate.Connect([this](bool& cancel) {
      const std::string& text = surface_.txtIlosc.Text();
      if (text.empty() || IsNumber(text)) return;
      page_.Message("Ilość musi być liczbą.", "KVAD", MsgIcon::kExclamation);
      cancel = true;
    });
    s.btnDodaj.on_click.Connect([this] { Dodaj(); });
    s.btnUsun.on_click.Connect([this] { Usun(); });
    s.btnWyslij.on_click.Connect([this] { Wyslij(); });
    s.btnZapisz.on_click.Connect([this] { Zapisz(); });
    s.btnOtworz.on_click.Connect(
        [this] { page_.ExecScript("window.location.href='" + page_.PageUrl() + "?pozycje=1'"); });
    // Throws out of the handler, so the runner's handling of an error from a control can be
    // tested.
    s.btnBlad.on_click.Connect([] { throw std::runtime_error("probe failure"); });
    s.grdPozycje.on_dbl_click.Connect(
        [this] { page_.Message(surface_.grdPozycje.Text(), "KVAD", MsgIcon::kInformation); });
    // ticks_ starts at zero, so the first tick shows 1.
    s.tmrZegar.on_timer.Connect([this] { surface_.lblCzas.SetCaption(std::to_string(++ticks_)); });
  }

  forms::Form& Surface() override { return surface_; }

  void ReadProperties(container::PropertyBag& bag) override {
    surface_.txtIlosc.SetText(bag.Read("Ilosc"));
    surface_.lblData.SetCaption(locale::ShortDateNow());
    surface_.lblSeparator.SetCaption(locale::Current().decimal_separator);
    // Without the portal's cookie the whole surface is disabled, and later clicks on it are
    // refused.
    if (!page_.PageCookie()) {
      surface_.SetEnabled(false);
      page_.Message("Kontrolka działa tylko na stronie portalu.", "KVAD", MsgIcon::kCritical);
    }
  }

  void Show() override { surface_.tmrZegar.SetEnabled(true); }

  void WriteProperties(container::PropertyBag& bag) override {
    bag.Write("Ilosc", surface_.txtIlosc.Text());
    // The header row is excluded, so a grid holding only its header saves 0.
    bag.Write("Pozycje", std::to_string(surface_.grdPozycje.Rows() - 1));
  }

 private:
  // Only Yes goes on. The new item's Lp is Rows() read before AddItem: with the header and two
  // items, Rows() is 3, so the new item is numbered 3. Its four cells are joined with tabs in the
  // grid's column order.
  void Dodaj() {
    if (page_.Message("Dodać pozycję?", "KVAD", MsgIcon::kQuestion, MsgButtons::kYesNo) !=
        MsgAnswer::kYes) {
      return;
    }
    DlgDodaj& dlg = *dlg_;
    dlg.txtIlosc.SetText(surface_.txtIlosc.Text());
    dlg.Show(forms::ShowMode::kModal, &surface_);
    if (!dlg.accepted) return;
    forms::Grid& grid = surface_.grdPozycje;
    grid.AddItem(std::to_string(grid.Rows()) + "\t" + dlg.txtNazwa.Text() + "\t" +
                 dlg.txtIlosc.Text() + "\t" + surface_.cmbJm.Text());
    page_.PropertyChanged("Pozycje");
  }

  // With one item left, the grid is cut back to its header row. With more, the row at Row() is
  // removed.
  void Usun() {
    forms::Grid& grid = surface_.grdPozycje;
    if (grid.Rows() <= 1) {
      page_.Message("Brak pozycji do usunięcia.", "KVAD", MsgIcon::kExclamation);
      return;
    }
    if (grid.Rows() == 2) {
      grid.SetRows(1);
    } else {
      grid.RemoveItem(grid.Row());
    }
    page_.PropertyChanged("Pozycje");
  }

  void Wyslij() {
    forms::Grid& grid = surface_.grdPozycje;
    std::string body = "<pozycje>";
    for (int r = 1; r < grid.Rows(); ++r) {
      body += "<pozycja nazwa=\"" + grid.TextMatrix(r, 1) + "\" ilosc=\"" + grid.TextMatrix(r, 2) +
              "\"/>";
    }
    body += "</pozycje>";
    std::string url = page_.PageUrl();
    std::size_t path = url.find('/', url.find("//") + 2);
    url = url.substr(0, path) + "/app/Pozycje.aspx?format=xml";
    // The wait cursor is held until this scope ends, whether the post returns or throws.
    container::WaitCursor wait(page_);
    try {
      std::string answer = http::DefaultTransport().Post(url, body, {{"Content-Type", "text/xml"}});
      page_.Message(answer, "KVAD", MsgIcon::kInformation);
    } catch (const http::TransportError&) {
      page_.Message("Brak połączenia z portalem.", "KVAD", MsgIcon::kCritical);
    }
  }

  // Writes the name, quantity and unit of each item, without Lp, joined by ";" and ended by CR LF.
  // The file is pozycje.txt in the off-line folder named in the settings; an empty setting stops
  // before anything is written.
  void Zapisz() {
    std::string folder = settings::Get("KVAD", "KvadActiveX", "OffLinePath", "");
    if (folder.empty()) {
      page_.Message("Brak folderu off-line.", "KVAD", MsgIcon::kCritical);
      return;
    }
    forms::Grid& grid = surface_.grdPozycje;
    std::string text;
    for (int r = 1; r < grid.Rows(); ++r) {
      text += grid.TextMatrix(r, 1) + ";" + grid.TextMatrix(r, 2) + ";" + grid.TextMatrix(r, 3) +
              "\r\n";
    }
    try {
      files::WriteAtomically(files::JoinPath(folder, "pozycje.txt"), text);
      page_.Message("Zapisano.", "KVAD", MsgIcon::kInformation);
    } catch (const std::exception& e) {
      page_.Message(e.what(), "KVAD", MsgIcon::kCritical);
    }
  }

  container::Container& page_;
  // page_ is declared first, so it is bound before surface_ and dlg_ use it.
  ProbeSurface surface_{&page_};
  forms::LazyForm<DlgDodaj> dlg_;
  int ticks_ = 0;
};

// Registers the probe under the name scenarios create it by, as in "create
// KvadScenarioProbe.Probe".
const registry::Registrar kRegistrar({
    .registered_name = "KvadScenarioProbe.Probe",
    .class_id = "{5C3E0A51-8D2F-4C1B-9E47-2A6B0F1D3C88}",
    .library = "kvad_scenario_probe",
    .create = [](container::Container& page) -> std::unique_ptr<registry::Control> {
      return std::make_unique<Probe>(page);
    },
});

}  // namespace
}  // namespace kvad::scenario_probe
