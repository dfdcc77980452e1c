/*
 * Texts are looked up in the kept translation answer by the item path plus the key, with a missing
 * node read as empty. Load fetches that answer from the portal's translation page without the
 * cookie, and Replace can set it directly; until either fills it, every lookup is empty. Error
 * titles and a language's charset come from the same answer.
 */
#include "order/translation/translations.h"

#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"

namespace kvad::translation {

std::string Translations::Text(std::string_view key) const {
  // An empty key returns "" at once, without looking up the bare item path.
  if (key.empty()) return "";
  std::string path(portal::kPathTranslationItem);
  path += key;
  return portal::GetNodeValue(answer_, path, /*empty_if_missing=*/true);
}

std::string Translations::TextOr(std::string_view key, std::string_view fixed) const {
  std::string text = Text(key);
  return text.empty() ? std::string(fixed) : text;
}

std::string Translations::Language(std::string_view design_language) const {
  std::string lang = Lang();
  return lang.empty() ? std::string(design_language) : lang;
}

std::string Translations::Lang() const {
  return portal::GetNodeValue(answer_, portal::kPathTranslationLang, /*empty_if_missing=*/true);
}

void Translations::Load(const portal::RequestContext& context, std::string_view page_url,
                        std::string_view document_name, const portal::RequestVariant& variant) {
  xml::Document request;
  request.LoadXml(portal::TranslationRequest(document_name));
  const std::string address = portal::TranslationAddress(portal::GetBaseUrl(page_url));
  // The answer is replaced by whatever the request returns, so a failed fetch also drops the
  // previous texts.
  answer_ = SendXMLDOMRequest2(context, address, request, variant);
}

std::string Translations::ErrorTitle(std::string_view routine, std::string_view separator) const {
  std::string title = Text(kErrorTitleKey);
  title += separator;
  title += routine;
  // E.g. MsgBox1 text "Error", separator " " and routine "Load" give "Error Load()".
  title += "()";
  return title;
}

portal::RequestVariant TranslationVariant() {
  return {"Viga tekkis SendXMLDOMRequest()!", "Bі№d w SendXMLDOMRequest2():", false};
}

xml::Document SendXMLDOMRequest2(const portal::RequestContext& context, const std::string& address,
                                 const xml::Document& request, portal::RequestVariant variant) {
  // Set to false here, so no caller's variant can send the cookie.
  variant.send_cookie = false;
  return portal::SendXMLDOMRequest(context, address, request, variant);
}

int LanguageCharset(std::string_view lang) {
  if (lang == "et") return kCharsetBaltic;
  if (lang == "ru") return kCharsetCyrillic;
  if (lang == "lv" || lang == "pl" || lang == "lt") return kCharsetCentralEuropean;
  return kCharsetDefault;
}

}  // namespace kvad::translation
