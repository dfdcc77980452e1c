#include "framework/store/control_profile.h"

#include "platform/files/files.h"

namespace kvad::store {
namespace {

constexpr std::string_view kNoLinkMessage = "Не определена ссылка для доступа к ресурсам.";
constexpr std::string_view kNoPathMessage = "Нет определённого пути доступа к запасам.";

}  // namespace

const ControlProfile& Profile(ControlKind kind) {
  static const ControlProfile kInvoice{"Faktura.log",  "СЧЁТ_",        false, false,
                                       "windows-1251", kNoLinkMessage, false, false};
  static const ControlProfile kDespatch{
      "Awizo.log", "Подтверждение_отгрузки_", false, false, "UTF-8", kNoPathMessage, false, true};
  static const ControlProfile kCatalogueExt{
      "Produkty.log", "Товары_",
      false,          false,
      "windows-1250", "Нет определённой тропы доступа к ресурсам.",
      false,          true};
  static const ControlProfile kOrderResponse{"Potwierdzenie.log",
                                             "Подтверждение_заказа_",
                                             false,
                                             false,
                                             "UTF-8",
                                             kNoPathMessage,
                                             false,
                                             true};
  static const ControlProfile kCatalogue{"Produkty.log", "txtProduktyPlik", true, false,
                                         "windows-1250", "MsgBox13",        true, true};
  static const ControlProfile kDeliveryNote{"Faktura.log",  "Накладная_",   false, false,
                                            "windows-1250", kNoLinkMessage, false, false};
  static const ControlProfile kOrder{"Zamowienie.log", "order",    true, false,
                                     "windows-1250",   "MsgBox14", true, true};
  static const ControlProfile kLoadReport{"LoadReport.log", "Рапорт_по_погрузке.xml", false, true,
                                          "windows-1251",   kNoLinkMessage,           false, true};
  static const ControlProfile kQualityCert{"LoadReport.log",
                                           "Cертификат_качества.xml",
                                           false,
                                           true,
                                           "windows-1251",
                                           kNoLinkMessage,
                                           false,
                                           true};
  static const ControlProfile kReconciliation{"CAOCSU.log", "COACSU_",      false, false,
                                              "UTF-8",      kNoPathMessage, false, true};
  switch (kind) {
    case ControlKind::kInvoice:
      return kInvoice;
    case ControlKind::kDespatchAdvice:
      return kDespatch;
    case ControlKind::kProductCatalogueExt:
      return kCatalogueExt;
    case ControlKind::kOrderResponse:
      return kOrderResponse;
    case ControlKind::kProductCatalogue:
      return kCatalogue;
    case ControlKind::kDeliveryNote:
    case ControlKind::kDeliveryNoteB:
      return kDeliveryNote;
    case ControlKind::kOrder:
      return kOrder;
    case ControlKind::kLoadReport:
      return kLoadReport;
    case ControlKind::kQualityCert:
      return kQualityCert;
    case ControlKind::kReconciliation:
      return kReconciliation;
  }
  return kInvoice;
}

std::string OfferedSaveName(const ControlProfile& profile, std::string_view document_number,
                            const std::function<std::string(std::string_view)>& translate) {
  std::string prefix = profile.save_name_prefix_is_key && translate
                           ? translate(profile.save_name_prefix)
                           : std::string(profile.save_name_prefix);
  if (profile.save_name_fixed) return prefix;
  std::string name = prefix + std::string(document_number) + ".xml";
  for (char& c : name)
    if (files::IsForbiddenInName(c)) c = '_';
  return name;
}

}  // namespace kvad::store
