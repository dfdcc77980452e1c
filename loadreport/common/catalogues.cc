#include "loadreport/common/catalogues.h"

#include <optional>
#include <stdexcept>

#include "framework/portal/document_file.h"
#include "platform/text/text.h"
#include "platform/xml/document.h"

namespace kvad::loadreport {

std::vector<portal::Localization> ReadCatalogueFile(const std::string& path) {
  xml::Document doc;
  if (!portal::LoadStoredDocument(doc, path)) return {};
  try {
    std::optional<std::vector<portal::Localization>> entries =
        portal::ReadLocalizations(doc, "", /*only_localization=*/true);
    return entries ? *entries : std::vector<portal::Localization>{};
  } catch (const std::runtime_error&) {
    return {};  // a catalogue without its list holds no entry
  }
}

void FillNames(forms::ComboBox& list, std::span<const portal::Localization> entries) {
  std::vector<std::string> names;
  names.reserve(entries.size());
  for (const portal::Localization& entry : entries) names.push_back(entry.number);
  list.Clear();
  list.SetText("");
  list.SetItems(std::move(names));
}

void StationCatalogue::Load(std::span<const portal::Localization> entries,
                            std::string_view language) {
  codes.clear();
  names.clear();
  for (const portal::Localization& entry : entries) {
    codes.push_back(entry.code);
    names.push_back(entry.number);
  }
  const std::vector<std::string_view> keys(names.begin(), names.end());
  name_order.Sort(keys, language);
}

void StationCatalogue::Fill(forms::ComboBox& name_list, forms::ComboBox& code_list) const {
  const std::vector<std::string_view> keys(names.begin(), names.end());
  code_list.Clear();
  code_list.SetItems(codes);
  name_list.Clear();
  name_list.SetText("");
  name_list.SetItems(name_order.Items(keys));
}

void PickStationCode(const forms::ComboBox& name_list, forms::ComboBox& code_list,
                     std::span<const std::int32_t> code_position) {
  const int position = name_list.ListIndex();
  if (position < 0 || position >= static_cast<int>(code_position.size())) return;
  const int code = code_position[static_cast<std::size_t>(position)];
  if (code < code_list.ListCount()) code_list.SetListIndex(code);
}

void LinkStationLists(forms::ComboBox& name_list, forms::ComboBox& code_list,
                      const std::vector<std::int32_t>& code_position) {
  name_list.on_click.Connect([&name_list, &code_list, &code_position] {
    PickStationCode(name_list, code_list, code_position);
  });
  // Typed text finds its entry by itself, without a click: the entry it names, or none.
  name_list.on_change.Connect([&name_list, &code_list, &code_position] {
    if (name_list.ListIndex() < 0) {
      code_list.SetListIndex(-1);
    } else {
      PickStationCode(name_list, code_list, code_position);
    }
  });
  code_list.on_click.Connect([&name_list, &code_list, &code_position] {
    const int code = code_list.ListIndex();
    for (std::size_t p = 0; p < code_position.size(); ++p) {
      if (code_position[p] != code) continue;
      if (static_cast<int>(p) < name_list.ListCount()) {
        name_list.SetListIndex(static_cast<int>(p));
      }
      return;
    }
  });
}

int EqualEntry(const forms::ComboBox& list, std::string_view text) {
  return list.FindEntry(std::string(text));
}

int StationPosition(const forms::ComboBox& name_list, const forms::ComboBox& code_list,
                    std::span<const std::int32_t> code_position, const std::string& name,
                    const std::string& code) {
  const std::string_view wanted_code = text::TrimWhiteSpace(code);
  auto has_code = [&](int p) {
    if (wanted_code.empty() || p >= static_cast<int>(code_position.size())) return false;
    const int c = code_position[static_cast<std::size_t>(p)];
    return c < code_list.ListCount() && text::TrimWhiteSpace(code_list.List(c)) == wanted_code;
  };
  // Of the stations whose name is the report's, exactly or without white space, the one with the
  // report's code is the report's: a writer drops the blank an entry's name carries, so the name
  // alone would bring its twin ("Москва" for "Москва ") and that twin's code on the next save.
  // One equal to the name comes first, where two carry the code.
  const std::string_view trimmed = text::TrimWhiteSpace(name);
  int coded = -1;
  for (int p = 0; p < name_list.ListCount(); ++p) {
    const std::string& entry = name_list.List(p);
    if (text::TrimWhiteSpace(entry) != trimmed || !has_code(p)) continue;
    if (entry == name) return p;
    if (coded < 0) coded = p;
  }
  if (coded >= 0) return coded;
  // No code, or no such station carries it: the name decides, as a name typed does.
  return EqualEntry(name_list, name);
}

}  // namespace kvad::loadreport
