#pragma once
// The translated user interface of the controls that carry no wording of their own: every
// caption, grid title and message is the text of a key in the translation answer that the
// portal's translation page gives for the control's document name, in the user's language.
//
// The answer is a translation-response document: its child `lang` names the language and the
// children of its `item` element are named by the keys, each holding the text of its key.

#include <string>
#include <string_view>

#include "framework/portal/request.h"
#include "platform/xml/document.h"

namespace kvad::translation {

// The key whose text begins the title of every error box of a translated control.
inline constexpr std::string_view kErrorTitleKey = "MsgBox1";

class Translations {
 public:
  // The text of a key as the answer carries it (not trimmed). A key that is missing, an answer
  // that was empty, no XML, or never fetched all give the empty text: a translated control
  // never falls back to another wording.
  std::string Text(std::string_view key) const;
  // The text of a key, or the control's own `fixed` wording where the answer gives none (off
  // line nothing was fetched): for the boxes that must say what happened in any case.
  std::string TextOr(std::string_view key, std::string_view fixed) const;
  // The answer's language code; "" when it names none.
  std::string Lang() const;
  // The language the control speaks: the answer's, or the language of its design-time wording
  // until an answer names one.
  std::string Language(std::string_view design_language) const;

  // Fetches the answer for `document_name` ("KVADOrder", "KVADProdukty") from the translation
  // page of the portal above `page_url`, without the page's cookie (SendXMLDOMRequest2), and
  // keeps it in place of the previous one. A failed request keeps an empty answer, so every
  // text is then empty.
  void Load(const portal::RequestContext& context, std::string_view page_url,
            std::string_view document_name, const portal::RequestVariant& variant);

  // Keeps `answer` as the translation answer.
  void Replace(xml::Document answer) { answer_ = std::move(answer); }
  const xml::Document& Answer() const { return answer_; }

  // The title of a routine's error box: the text of MsgBox1, the separator (the order control
  // puts nothing between, the product-catalogue control a blank), the routine and "()".
  std::string ErrorTitle(std::string_view routine, std::string_view separator = "") const;

 private:
  xml::Document answer_;
};

// The variant of the translation request of every translated control: its own failure title,
// and no cookie.
portal::RequestVariant TranslationVariant();

// The request routine's cookie-less twin: the request goes without the "Cookie" header. The
// variant gives the control's own failure title and log prefix; its send_cookie is ignored.
xml::Document SendXMLDOMRequest2(const portal::RequestContext& context, const std::string& address,
                                 const xml::Document& request, portal::RequestVariant variant);

// The font character set of the order control's texts for a language code: "et" Baltic (186),
// "ru" Cyrillic (204), "lv", "pl" and "lt" Central European (238), anything else, the empty code
// included, the default set (0). Codes are compared exactly ("ET" gives 0).
int LanguageCharset(std::string_view lang);

inline constexpr int kCharsetDefault = 0;
inline constexpr int kCharsetBaltic = 186;
inline constexpr int kCharsetCyrillic = 204;
inline constexpr int kCharsetCentralEuropean = 238;

}  // namespace kvad::translation
