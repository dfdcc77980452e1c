// The document roads of DocumentControlBase: load a document file, send, save.

#include <optional>
#include <string>

#include "framework/portal/document_file.h"
#include "framework/portal/protocol.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/document_control_base.h"
#include "framework/store/control_profile.h"
#include "platform/text/text.h"

namespace kvad::shell {

// The page stays busy through the dialog and `load`; a cancelled dialog gives an empty path, and
// then `load` is not called.
void DocumentControlBase::AskAndLoad(dialog::DlgWczytajZapisz& dialog,
                                     const dialog::FileRequest& request,
                                     const std::function<void(const std::string&)>& load) {
  BusyScope busy(Surface(), Page(), /*wait_cursor=*/false);
  const std::string path = dialog::AskForFile(dialog, &Surface(), request);
  if (!path.empty()) load(path);
}

// Yields the document only when it parses as XML and `texts.accepts` takes it; each failed check
// shows its own box and yields nullopt.
std::optional<xml::Document> DocumentControlBase::LoadDocumentFile(const std::string& path,
                                                                   const LoadTexts& texts) {
  xml::Document doc;
  if (!portal::LoadDocument(Page(), doc, path, DocumentsCodePage(), texts.error_title)) {
    Message(texts.not_xml, forms::MsgIcon::kExclamation);
    return std::nullopt;
  }
  if (!texts.accepts(doc)) {
    Message(texts.wrong_kind, forms::MsgIcon::kExclamation);
    return std::nullopt;
  }
  return doc;
}

bool DocumentControlBase::SendDocument(const xml::Document& document, const std::string& number,
                                       const std::string& upload_url, const SendTexts& texts) {
  // LastSentNumber changes only on success: when it is "12", sending "12" asks
  // same_number_question and sending "13" asks changed_question.
  const bool same_number = number == LastSentNumber;
  const std::optional<std::string>& question =
      same_number ? texts.same_number_question : texts.changed_question;
  // A nullopt question is skipped; for a question that is asked, any answer but Yes returns false
  // before any repaint or send.
  if (question && Message(*question, forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo) !=
                      forms::MsgAnswer::kYes) {
    return false;
  }
  // The repaint comes only once the send is agreed, and before the request goes out.
  if (same_number && texts.repaint_after_same_number) Paint();

  const xml::Document answer = SendXMLDOMRequest(upload_url, document);
  const std::string status =
      portal::GetNodeCode(answer, portal::kPathSubmissionStatus, /*empty_if_missing=*/false);
  if (status == portal::kSubmissionOk) {
    const std::string handle =
        portal::GetNodeCode(answer, portal::kPathSubmissionHandle, /*empty_if_missing=*/false);
    Message(texts.show_handle ? texts.sent + texts.handle_prefix + handle : texts.sent,
            forms::MsgIcon::kInformation);
    LastSentNumber = number;
    return true;
  }
  // A "-1" or whitespace-only status shows `unexpected` when that is set; otherwise the box is
  // `failed` plus the raw status, so "3" gives failed + "3".
  if (!texts.unexpected.empty() && (status == "-1" || text::Trim(status).empty())) {
    Message(texts.unexpected, forms::MsgIcon::kCritical);
  } else {
    Message(texts.failed + status, forms::MsgIcon::kCritical);
  }
  return false;
}

bool DocumentControlBase::LinesReady(int line_count, int complete_line_count,
                                     const std::optional<std::string>& no_lines,
                                     const std::string& incomplete) {
  // With `no_lines` nullopt, 0 lines and 0 complete lines pass; otherwise every line must be
  // complete, so 5 lines with 4 complete shows `incomplete`.
  if (no_lines && line_count < 1) {
    Message(*no_lines, forms::MsgIcon::kExclamation);
    return false;
  }
  if (complete_line_count != line_count) {
    Message(incomplete, forms::MsgIcon::kExclamation);
    return false;
  }
  return true;
}

void DocumentControlBase::SaveDocument(dialog::DlgWczytajZapisz& dialog,
                                       dialog::FileRequest request, const std::string& number,
                                       const std::function<std::optional<xml::Document>()>& make) {
  BusyScope busy(Surface(), Page(), /*wait_cursor=*/false);
  // `request` is a copy, so the offered name built from the profile and the document number goes
  // only to this dialog.
  request.file_name = store::OfferedSaveName(
      Profile(), number, [this](std::string_view key) { return Translate(key); });
  const std::string path = dialog::AskForFile(dialog, &Surface(), request);
  // Returning before `make` means no document is built when the user cancels.
  if (path.empty()) return;
  // Written all or nothing: a failed save leaves a previous file as it was.
  if (const std::optional<xml::Document> document = make()) document->Save(path);
}

}  // namespace kvad::shell
