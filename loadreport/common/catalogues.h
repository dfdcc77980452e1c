#pragma once
// The catalogue files a report's lists are filled from (stations with their codes, producers,
// senders, consignees): Document-LocalizationsCatalog files of the off-line folder, which nothing
// in the system writes. Station names are listed sorted, their codes in file order; choosing a
// name chooses its code.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/lists/key_sort.h"
#include "framework/portal/localizations.h"
#include "platform/forms/widgets.h"

namespace kvad::loadreport {

inline constexpr char kStationCatalogue[] = "Catalogue_Station.xml";
inline constexpr char kPipeProducerCatalogue[] = "Catalogue_PipeProducer.xml";
inline constexpr char kSenderCatalogue[] = "Catalogue_Senders.xml";
inline constexpr char kConsignerCatalogue[] = "Catalogue_Consigner.xml";

// The entries of a catalogue file in file order, a missing value empty; none when the file is
// missing, no XML or of another shape.
std::vector<portal::Localization> ReadCatalogueFile(const std::string& path);

// Fills the list with the entries' names in file order, unselected.
void FillNames(forms::ComboBox& list, std::span<const portal::Localization> entries);

// The stations: codes in file order, names sorted without regard to case (equal names in file
// order).
struct StationCatalogue {
  std::vector<std::string> codes;
  std::vector<std::string> names;
  // Position p of the name list shows names[name_order.EntryAt(p)], whose code stands at that
  // same position of the code list.
  lists::SortedColumn name_order;

  void Load(std::span<const portal::Localization> entries, std::string_view language);
  // Fills a name list and its code list, both unselected.
  void Fill(forms::ComboBox& name_list, forms::ComboBox& code_list) const;
};

// The code of the name chosen in the name list chosen in the code list; no name chosen changes
// nothing.
void PickStationCode(const forms::ComboBox& name_list, forms::ComboBox& code_list,
                     std::span<const std::int32_t> code_position);

// Keeps a station's name and its code naming the same station, whoever changes either: a name
// chosen or completed chooses its code; a text that names no entry (typed beside the list, or
// emptied) leaves no code chosen, so that the checks ask for one rather than a code of another
// station going out with it; a code chosen from the code list brings its own name. The position
// list is read at each event (a catalogue load replaces it); lists and positions must outlive
// the link.
void LinkStationLists(forms::ComboBox& name_list, forms::ComboBox& code_list,
                      const std::vector<std::int32_t>& code_position);

// The position of the list's entry that `text` names (ComboBox::FindEntry), letter case
// counting: the first equal to it, and only when none is, one equal to it without the white space
// around them (a name pasted without the blank an entry carries); -1 when none, or when entries
// that differ only by such white space are equal to it so.
int EqualEntry(const forms::ComboBox& list, std::string_view text);

// The name list's position of the station named `name` (exactly or without the white space
// around either) whose code is `code`, so that the code a report gives survives a save and a
// load; where the code is empty or no such station has it, the entry the name stands for
// (EqualEntry); -1 when none.
int StationPosition(const forms::ComboBox& name_list, const forms::ComboBox& code_list,
                    std::span<const std::int32_t> code_position, const std::string& name,
                    const std::string& code);

}  // namespace kvad::loadreport
