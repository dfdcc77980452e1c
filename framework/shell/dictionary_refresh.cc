// The refresh of a dictionary a control keeps in the off-line folder.

#include "framework/shell/dictionary_refresh.h"

#include <utility>

#include "framework/portal/protocol.h"
#include "framework/shell/document_control_base.h"
#include "platform/files/files.h"

namespace kvad::shell {

RefreshedDictionary DocumentControlBase::RefreshDictionaryFile(const DictionaryRefresh& refresh) {
  std::string sent;
  xml::Document answer = SendXMLDOMRequest(
      refresh.url,
      !refresh.request.empty()
          ? refresh.request
          : portal::DictionaryRequestA(refresh.partner_iln, refresh.type, refresh.version,
                                       refresh.date_from, refresh.direction),
      &sent);
  RefreshedDictionary result{portal::ReadDictionaryAnswer(answer), std::nullopt};
  const portal::DictionaryOutcome outcome = result.verdict.outcome;
  if (outcome == portal::DictionaryOutcome::kNoStatus && refresh.no_status_box) {
    Message(*refresh.no_status_box, forms::MsgIcon::kExclamation);
  }
  if (outcome == portal::DictionaryOutcome::kError && refresh.error_box) {
    Message(*refresh.error_box, forms::MsgIcon::kInformation);
  }
  if (result.verdict.outcome != portal::DictionaryOutcome::kChanged) return result;
  if (refresh.before_keeping) refresh.before_keeping(answer);
  // A kept copy is the only one the control has off line: an answer it cannot start from never
  // takes its place.
  if (refresh.usable && !refresh.usable(answer)) {
    if (refresh.refused_box) Message(*refresh.refused_box, forms::MsgIcon::kExclamation);
    result.refused = true;
    return result;
  }
  StoreAnswer(sent, refresh.file, refresh.not_stored, refresh.before_keeping);
  // The older file goes only once the new one is written, so a failed save never leaves the
  // user without either.
  if (!refresh.file.empty() && !refresh.older_file.empty() && refresh.older_file != refresh.file &&
      files::Exists(refresh.older_file)) {
    files::Delete(refresh.older_file);
  }
  result.dictionary = std::move(answer);
  return result;
}

}  // namespace kvad::shell
