// Moving the order out of the control and back: sending it to the portal, saving it to a file
// the user chooses, and asking for such a file to load (order_reader.cc reads it).

#include <optional>
#include <string>

#include "order/control/kvad_zamowienie_v.h"

namespace kvad::order {

// ---------------------------------------------------------------------------------------------
// Send

void KVADZamowienieV::btnPrzeslij_Click() {
  CommitCellEdits();
  if (!CheckOrderHeader()) return;
  if (!LinesReady(LineCount, CompleteLineCount, translations_.Text("MsgBox3"),
                  translations_.Text("MsgBox4"))) {
    return;
  }
  shell::BusyScope busy(surface_, Page());
  const std::optional<xml::Document> order = MakeOrder();
  if (!order || IsOffLineMode()) return;
  SendDocument(*order, surface_.txtNrZam.Text(), UploadUrl,
               {.changed_question = translations_.Text("MsgBox6"),
                .same_number_question = translations_.Text("MsgBox5") + "\rCzy kontynuowaж?",
                .sent = translations_.Text("MsgBox7"),
                .failed = translations_.Text("MsgBox8")});
}

// ---------------------------------------------------------------------------------------------
// Save

void KVADZamowienieV::btnZapisz_Click() {
  CommitCellEdits();
  if (!CheckOrderHeader()) return;
  // An order without lines passes: both counts are 0.
  if (!LinesReady(LineCount, CompleteLineCount, std::nullopt, translations_.Text("MsgBox12"))) {
    return;
  }
  SaveDocument(FileDialog(),
               {dialog::Mode::kSave, translations_.Text("DlgWczytajZapisz.zapisz"), "",
                translations_.Text("DlgWczytajZapisz.btnZapisz")},
               surface_.txtNrZam.Text(), [this] { return MakeOrder(); });
}

// ---------------------------------------------------------------------------------------------
// Load

void KVADZamowienieV::btnWczytaj_Click() {
  CommitCellEdits();
  AskAndLoad(FileDialog(),
             {dialog::Mode::kLoad, translations_.Text("DlgWczytajZapisz.wczytaj"), "",
              translations_.Text("DlgWczytajZapisz.btnWczytaj")},
             [this](const std::string& path) { LoadOrderFile(path); });
}

}  // namespace kvad::order
