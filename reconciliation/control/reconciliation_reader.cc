// Reading a Document-Coacsu into the form: the buyer's statement from the portal (its header,
// its lines with the supplier's side mirrored) or a response saved earlier (its date and the
// supplier's own lines, which replace the user's).

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/dialog/unread_dates.h"
#include "framework/grid/column_walk.h"
#include "framework/numbers/document_date.h"
#include "framework/numbers/numbers.h"
#include "framework/numbers/picker_dates.h"
#include "framework/portal/line_values.h"
#include "framework/portal/xml_helpers.h"
#include "framework/shell/document_roads.h"
#include "platform/text/text.h"
#include "reconciliation/control/caocsu.h"
#include "reconciliation/control/reconciliation_layout.h"

namespace kvad::reconciliation {
namespace {

constexpr char kHeader[] = "/Document-Coacsu/Coacsu-Header/";
constexpr char kLines[] = "/Document-Coacsu/Coacsu-Lines";

constexpr char kReplaceQuestion[] =
    "Изменение полей, предназначенных только для просмотра, невозможно. Данные будут "
    "потеряны.\rПродолжить?";
constexpr char kNotConforming[] = "Документ не соответствует спецификации";

std::string HeaderValue(const xml::Document& doc, const char* name, bool empty_if_missing) {
  return portal::GetNodeValue(doc, std::string(kHeader) + name, empty_if_missing);
}

std::string HeaderCode(const xml::Document& doc, const char* name, bool empty_if_missing) {
  return portal::GetNodeCode(doc, std::string(kHeader) + name, empty_if_missing);
}

// An amount as the grid shows it; "" for an amount the line does not carry, and the text as the
// document gave it for one its decimals carry past the reach of a number.
std::string Amount(const portal::LineValues& values, const char* name) {
  return grid::NumberCell(values.Get(name, true), kAmountDecimals);
}

// "yyyy-mm-dd" of a line's document date, read by its day as the header's date is (a time of day
// or a zone says nothing more); "" when it is missing or no date.
std::string LineDate(const portal::LineValues& values) {
  const numbers::DocumentDate date = numbers::ReadDocumentDate(values.Get("DocumentDate", true));
  return date.date ? numbers::PickerXmlDate(*date.date) : "";
}

// The operation code of a line as the grid keeps it, when it names one of the operations; ""
// otherwise.
std::string OperationCodeText(const portal::LineValues& values, const forms::ComboBox& operations) {
  const std::optional<double> code = numbers::ToLocaleDouble(values.Get("DocumentType", true));
  if (code && *code >= 1 && *code <= operations.ListCount() && *code == static_cast<int>(*code)) {
    return std::to_string(static_cast<int>(*code));
  }
  return "";
}

bool IsBalanceType(const std::string& type) { return type == kDebit || type == kCredit; }

// The document a line records: its operation, number and date, as the grid shows them.
struct DocumentKey {
  std::string code, number, date;
  bool operator==(const DocumentKey&) const = default;
};

// What tells a line of the buyer's statement from another: the document it names and the
// buyer's side.
struct StatementLineKey {
  DocumentKey document;
  std::string balance_type, amount;
  bool operator==(const StatementLineKey&) const = default;
};

StatementLineKey KeyOfRow(const forms::Grid& grid, int row) {
  auto cell = [&grid, row](int col) { return grid.TextMatrix(row, col); };
  const std::string type =
      IsBalanceType(cell(kColBuyerBalanceType)) ? cell(kColBuyerBalanceType) : "";
  const std::string amount = type == kDebit    ? cell(kColBuyerDebit)
                             : type == kCredit ? cell(kColBuyerCredit)
                                               : "";
  return {
      {cell(kColOperationCode), cell(kColDocumentNumber), cell(kColDocumentDate)}, type, amount};
}

StatementLineKey KeyOfLine(const portal::LineValues& values, const forms::ComboBox& operations) {
  std::string type = values.Code("BuyerBalanceType", true);
  if (!IsBalanceType(type)) type.clear();
  return {{OperationCodeText(values, operations), values.Code("DocumentNumber", true),
           LineDate(values)},
          type,
          type.empty() ? "" : Amount(values, "BuyerTotalGrossAmount")};
}

// For each line of a saved response, the statement line (1-based, 0 for none) it answers. The
// buyer may have corrected a line since the response was saved, and a response may carry the
// supplier's side alone, so a line answers the statement line that names the same document,
// whatever the buyer's side says. Each statement line takes one answer: a line that repeats its
// buyer's side too is matched first, so that a statement naming one document on two lines gets
// each answer back on its own line; the rest go in the file's order to the first line left for
// their document. A line naming no document number answers only a line it repeats whole.
std::vector<int> MatchStatementLines(const std::vector<StatementLineKey>& statement,
                                     const std::vector<StatementLineKey>& file) {
  std::vector<int> match(file.size(), 0);
  std::vector<bool> answered(statement.size(), false);
  auto match_by = [&](auto same) {
    for (std::size_t i = 0; i < file.size(); ++i) {
      if (match[i] != 0) continue;
      for (std::size_t r = 0; r < statement.size(); ++r) {
        if (!answered[r] && same(statement[r], file[i])) {
          answered[r] = true;
          match[i] = static_cast<int>(r) + 1;
          break;
        }
      }
    }
  };
  match_by([](const StatementLineKey& row, const StatementLineKey& line) { return row == line; });
  match_by([](const StatementLineKey& row, const StatementLineKey& line) {
    return !line.document.number.empty() && row.document == line.document;
  });
  return match;
}

// The supplier's side of a line from a saved response: its balance type, and its amount in the
// column that type names.
void ReadSupplierSide(forms::Grid& grid, int row, const portal::LineValues& values) {
  const std::string type = values.Code("SupplierBalanceType", false);
  grid.SetTextMatrix(row, kColSupplierBalanceType, type);
  grid.SetTextMatrix(row, kColSupplierDebit, "");
  grid.SetTextMatrix(row, kColSupplierCredit, "");
  const std::string amount = Amount(values, "SupplierTotalGrossAmount");
  if (type == kCredit) grid.SetTextMatrix(row, kColSupplierCredit, amount);
  if (type == kDebit) grid.SetTextMatrix(row, kColSupplierDebit, amount);
}

// A saved response whose date is there but names no day is refused whole: the form would take
// its lines and keep a date the response could never be saved or sent with.
bool HeaderDateIsADate(const xml::Document& doc) {
  return !numbers::ReadDocumentDate(HeaderValue(doc, "CoacsuDate", false)).NoDate();
}

// A date of the document that names no day, to be named once the document is in.
void NoteUnreadDate(std::vector<dialog::UnreadDate>& unread, dialog::UnreadDate date) {
  if (numbers::ReadDocumentDate(date.text).NoDate()) unread.push_back(std::move(date));
}

}  // namespace

bool CAOCSU::CheckDocumentRoot(const xml::Document& doc) {
  return portal::HasRoot(doc, "Document-Coacsu");
}

std::optional<xml::Document> CAOCSU::LoadDocument(const std::string& path) {
  return LoadDocumentFile(path, {.accepts =
                                     [](const xml::Document& doc) {
                                       return CheckDocumentRoot(doc) && HeaderDateIsADate(doc);
                                     },
                                 .not_xml = "Неправильный формат файла XML.",
                                 .wrong_kind = kNotConforming,
                                 .error_title = "Произошла ошибка вLoadDocument()"});
}

void CAOCSU::Wczytaj_COACSU(const xml::Document& doc, bool from_file) {
  ReconciliationSurface& s = surface_;
  std::vector<dialog::UnreadDate> unread;
  RunGuarded("Wczytaj_COACSU", [&] {
    shell::BusyScope busy(surface_, Page(), false);
    s.btnPrzeslij.SetEnabled(false);
    if (from_file && LineCount > 0 &&
        Message(kReplaceQuestion, forms::MsgIcon::kQuestion, forms::MsgButtons::kYesNo) !=
            forms::MsgAnswer::kYes) {
      s.btnPrzeslij.SetEnabled(true);
      return;
    }
    bool conforms = true;
    if (!from_file) ReadStatementHeader(doc, conforms, unread);
    const numbers::DocumentDate date =
        numbers::ReadDocumentDate(HeaderValue(doc, "CoacsuDate", false));
    if (!date.present) {
      conforms = false;
    } else if (date.date) {
      s.dtCoacsuDate.SetValue(*date.date);
    } else {
      // A statement is gone from the portal once fetched: it is taken in whole, its date left
      // empty for the user to give, and named with its period's and lines' (a file with such a
      // date was refused by its loader). It heads the form, and so the word.
      s.dtCoacsuDate.SetCheckBox(true);
      s.dtCoacsuDate.SetValue(std::nullopt);
      unread.insert(unread.begin(),
                    {dialog::FieldOf(s.lblCoacsuDate), HeaderValue(doc, "CoacsuDate", false),
                     "поле оставлено пустым"});
    }

    // Elements only: the white space between the lines of an indented file is no line.
    std::vector<xml::Node> lines = portal::ElementChildren(
        portal::RequiredNode(doc.DocumentNode(), kLines, portal::kNoObject));
    forms::Grid& grid = s.grdPozycje;
    grid.SetFixedRows(1);
    const int kept = KeepStatementLines();
    // A response saved for the statement on screen answers its lines: a line naming one of the
    // statement's documents gives its supplier's side to that line, and only the others come in.
    std::vector<std::pair<int, xml::Node>> answers;
    if (from_file) {
      std::vector<StatementLineKey> statement;
      for (int row = 1; row <= kept; ++row) statement.push_back(KeyOfRow(grid, row));
      std::vector<StatementLineKey> file;
      for (const xml::Node& line : lines) {
        file.push_back(KeyOfLine(portal::LineValues(line, "Line", "Line-Item"), s.cboxDocOperType));
      }
      const std::vector<int> match = MatchStatementLines(statement, file);
      std::vector<xml::Node> others;
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (match[i] != 0) {
          answers.emplace_back(match[i], lines[i]);
        } else {
          others.push_back(lines[i]);
        }
      }
      lines = std::move(others);
    }
    const int count = kept + static_cast<int>(lines.size());
    {
      forms::RedrawOff redraw(grid);
      // An empty grid keeps its one empty row.
      grid.SetRows(std::max(count + 1, 2));
      for (int r = kept + 1; r < grid.Rows(); ++r) {
        for (int c = 0; c < kLineCols; ++c) grid.SetTextMatrix(r, c, "");
      }
      LineCount = count;
      for (const auto& [row, line] : answers) {
        ReadSupplierSide(grid, row, portal::LineValues(line, "Line", "Line-Item"));
      }
      for (std::size_t i = 0; i < lines.size(); ++i) {
        ReadLine(lines[i], kept + static_cast<int>(i) + 1, from_file, unread);
      }
      grid.SetRow(1);
      grid.SetCol(1);
    }
    Przelicz();
    ColorLines();
    FollowCurrentLine();
    if (conforms) {
      s.btnPrzeslij.SetEnabled(true);
    } else {
      Message(kNotConforming, forms::MsgIcon::kCritical);
    }
  });
  const std::string word = dialog::UnreadOrderDatesWord(unread);
  if (!word.empty()) Message(word, forms::MsgIcon::kExclamation);
}

void CAOCSU::ReadStatementHeader(const xml::Document& doc, bool& conforms,
                                 std::vector<dialog::UnreadDate>& unread) {
  ReconciliationSurface& s = surface_;
  if (const std::optional<std::string> number =
          portal::PresentValue(HeaderCode(doc, "CoacsuNumber", false))) {
    s.lbl_txtCaocsuNumber.SetCaption(*number);
  } else {
    conforms = false;
  }
  // The period's days as documents write them, whatever time, zone or white space a statement
  // lays around them, so that the response carries them back compact.
  s.lbl_txtPeriodStartDate.SetCaption(
      numbers::DocumentDateCell(HeaderValue(doc, "PeriodStartDate", true)));
  s.lbl_txtPeriodEndDate.SetCaption(
      numbers::DocumentDateCell(HeaderValue(doc, "PeriodEndDate", true)));
  // The period cannot be changed: the response carries back what the statement gave.
  const std::string period = dialog::FieldOf(s.lblPeriod);
  NoteUnreadDate(unread, {period + ", начало", s.lbl_txtPeriodStartDate.Caption(),
                          "ответ вернёт его без изменений"});
  NoteUnreadDate(unread, {period + ", конец", s.lbl_txtPeriodEndDate.Caption(),
                          "ответ вернёт его без изменений"});
  s.lbl_txtCurrency.SetCaption(HeaderCode(doc, "Currency", true));
  s.lbl_txtSellerILN.SetCaption(OwnName);
  s.lbl_txtBuyerILN.SetCaption(PartnerFullName);
  // The balance goes back as the statement gives it, without the white space laid around it.
  Kept.opening_balance = HeaderCode(doc, "OpeningBalance", true);
  Kept.opening_balance_type = HeaderCode(doc, "OpeningBalanceType", true);
  Kept.remarks = HeaderValue(doc, "Remarks", true);
  Kept.code_by_buyer =
      portal::GetNodeCode(doc, "/Document-Coacsu/Coacsu-Parties/Seller/CodeByBuyer", true);
}

int CAOCSU::KeepStatementLines() {
  forms::Grid& grid = surface_.grdPozycje;
  int kept = 0;
  for (int r = LineCount; r >= 1; --r) {
    if (grid.TextMatrix(r, kColOrigin) == kOriginStatement) {
      ++kept;
    } else if (grid.Rows() > 2) {
      grid.RemoveItem(r);
    }
    // The grid's last line row cannot go; the caller empties it.
  }
  return kept;
}

void CAOCSU::ReadLine(const xml::Node& line, int row, bool from_file,
                      std::vector<dialog::UnreadDate>& unread) {
  forms::Grid& grid = surface_.grdPozycje;
  const portal::LineValues values(line, "Line", "Line-Item");
  auto set = [&grid, row](int col, std::string text) {
    grid.SetTextMatrix(row, col, std::move(text));
  };
  set(kColNumber, values.Code("LineNumber", false));

  // The operation by its code, when the code names one of the combo's operations.
  const forms::ComboBox& operations = surface_.cboxDocOperType;
  const std::string code = OperationCodeText(values, operations);
  if (!code.empty()) {
    set(kColOperation, operations.List(std::stoi(code) - 1));
    set(kColOperationCode, code);
  }
  set(kColDocumentNumber, values.Code("DocumentNumber", true));
  set(kColDocumentDate, LineDate(values));
  NoteUnreadDate(unread, {dialog::FieldOf(surface_.lblDocumentDate),
                          numbers::DocumentDateCell(values.Get("DocumentDate", true)),
                          "поле оставлено пустым", row});

  if (!from_file) {
    // The supplier's side starts as the mirror of the buyer's: the buyer's debit is the
    // supplier's credit, and the buyer's credit the supplier's debit.
    const std::string type = values.Code("BuyerBalanceType", false);
    set(kColBuyerBalanceType, type);
    const std::string amount = Amount(values, "BuyerTotalGrossAmount");
    if (type == kCredit) {
      set(kColBuyerCredit, amount);
      set(kColSupplierDebit, amount);
      set(kColSupplierBalanceType, kDebit);
    } else if (type == kDebit) {
      set(kColBuyerDebit, amount);
      set(kColSupplierCredit, amount);
      set(kColSupplierBalanceType, kCredit);
    }
    set(kColBuyerTax, Amount(values, "BuyerTotalTaxAmount"));
    set(kColSupplierTax, Amount(values, "SupplierTotalTaxAmount"));
  } else {
    ReadSupplierSide(grid, row, values);
  }
  set(kColOrigin, from_file ? kOriginUser : kOriginStatement);
}

}  // namespace kvad::reconciliation
