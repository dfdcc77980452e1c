/*
 * Lists each document control the sweep drives and writes the whole script of one run for a
 * control and one of its samples. AllControls builds the table once and hands the same vector to
 * every caller. RoadScript takes one entry, one of its samples and the run's steps. It writes the
 * setup, the portal's answers and the load, save and send phases line by line, then replaces the
 * ${...} names with folders under `source` and with the decimal separator. A sample's road decides
 * both how the document enters (the file dialog or the order-data page's answer) and which of the
 * control's lines run before the save.
 */
#include "tests/sweep/control_roads.h"

#include <utility>

namespace kvad::sweep {
namespace {

// The sample partner of examples/, whose files the off-line folder holds.
constexpr const char* kPartnerInfo = "${EXAMPLES}/4601234500005_4607654300003_partner_INFO.xml";

// The dictionary page's answer that reports no change, shared by the invoice, both catalogues and
// both delivery notes; the despatch control answers its dictionary page with a party file instead.
const std::string kUnchangedDictionary =
    "portal answer-text /app/Dictionary.aspx "
    "\"<dictionary-response><status>UNCHANGED</status></dictionary-response>\"";

// Eleven controls, each with the lines its run needs. A field left out takes the header's default,
// so only the order control names its own partner, with an empty name that RoadScript leaves out
// of the bag. Every ${...} name in these lines stays as written until RoadScript replaces it.
std::vector<ControlRoads> MakeControls() {
  // The partners page answered with the sample partner's file; every control uses this line except
  // the order, which queues two answers of its own for that page.
  const std::string partners = std::string("portal answer /app/Partners.aspx ") + kPartnerInfo;
  // The upload page's answer under the default partner URL, Partner1; the order control, whose URL
  // is vorne, answers its own upload page.
  const std::string upload =
      "portal answer /app/Partner1/Upload.aspx ${EXAMPLES}/portal/upload.xml";
  // The invoice's own fields a document taken from an order lacks, as a user fills them.
  const std::vector<std::string> complete_invoice = {
      "type txtNrFakt СФ-4711",
      "when DlgSzczegoly",
      "  type txtURN 780901001",
      "  click btnZmien",
      "end",
      "click btnKupujacyDetale",
      "when DlgSzczegoly",
      "  type txtCodeByBuyer П-0042",
      "  type txtManagingPerson \"Иванов И. И.\"",
      "  type txtAccountingContact \"Петрова А. С.\"",
      "  click btnZmien",
      "end",
      "click btnSprzedajacyDetale",
      "select cboxStawkaVAT 18${DECIMAL}00",
      "click btnNadpisz",
  };
  // An order answered by the document page, read from the source tree's tests rather than from
  // examples/; both delivery notes put it in their world.
  const std::string note_order =
      "portal answer /app//GetDocument.aspx ${SOURCE}/tests/examples/deliverynote_order.xml";
  // A sample with a focus list is one of the sweep's own documents, and only elements whose path
  // holds one of those names are swept in it. For a kIntake sample, `document` is the order-data
  // page's answer, and the control's `complete` lines run in place of the file dialog's load. The
  // reconciliation control alone sets file_waiting, so on its file road the order-data page still
  // answers with a statement; it also sets its own date locale.
  return {
      {.id = "invoice",
       .registered = "KVADFakturaCtl.KVADFakturaRU",
       .page = "Invoices/Invoice.aspx",
       .world = {partners, kUnchangedDictionary, upload},
       .load_in_dialog = "ImageWczytaj",
       .load = "btnWczytaj",
       .file_box = "txtFakturaPlik",
       .save_in_dialog = "ImageZapisz",
       .samples = {{"examples/documents/invoice-4711.xml", Road::kFile},
                   {"tests/invoice/document/scenarios/invoice_17.xml", Road::kFile},
                   {"tests/invoice/document/scenarios/invoice_long_price.xml", Road::kFile},
                   {"tests/sweep/documents/invoice-customs.xml",
                    Road::kFile,
                    {"CustomsDeclarationNumber", "TaxCategoryCode"}},
                   {"examples/documents/order-4711.xml", Road::kIntake},
                   {"tests/sweep/documents/note-order-4711.xml", Road::kIntake, {"Invoicee"}}},
       .complete = complete_invoice},
      {.id = "order",
       .registered = "KVADOrderVorneML.KVADZamowienieV",
       .page = "Orders/Order.aspx",
       .world = {"portal answer /app/Translation.aspx ${ORDER_WORLD}/translation_pl.xml",
                 "portal enqueue /app/Partners.aspx ${ORDER_WORLD}/partners.xml",
                 "portal enqueue /app/Partners.aspx ${ORDER_WORLD}/partner.xml",
                 "portal enqueue /app/Dictionary.aspx ${ORDER_WORLD}/products.xml",
                 "portal enqueue /app/Dictionary.aspx ${ORDER_WORLD}/locations.xml",
                 "portal answer /app/vorne/Upload.aspx ${ORDER_WORLD}/upload_ok.xml"},
       .load_in_dialog = "btnWczytaj",
       .load = "btnWczytaj",
       .file_box = "txtZamowieniePlik",
       .save_in_dialog = "btnWczytaj",
       .samples = {{"tests/sweep/documents/order-zam7.xml", Road::kFile}},
       .partner_iln = "5907777777777",
       .partner_name = "",
       .partner_url = "vorne"},
      {.id = "catalogue",
       .registered = "KVADProduktyExtendRU.KVADProdukty",
       .page = "Products/Catalogue.aspx",
       .world = {partners, kUnchangedDictionary, upload, "bag DirectorySource OUT"},
       .load_in_dialog = "btnWczytaj",
       .load = "btnWczytaj",
       .file_box = "txtProduktyPlik",
       .save_in_dialog = "btnWczytaj",
       .samples = {{"examples/documents/catalogue-2024-1.xml", Road::kFile},
                   {"tests/sweep/documents/catalogue-full-line.xml",
                    Road::kFile,
                    {"PeriodStartTime",
                     "EANTU",
                     "PreviousBuyerItemCode",
                     "CertificateOfConformity",
                     "HygenicCertificateNumber",
                     "InternationalClassificationCode",
                     "Color",
                     "Line-Item/Size",
                     "ProductType",
                     "Discount",
                     "TaxReference",
                     "MinOrderedQuantity",
                     "Volume",
                     "Length",
                     "Width",
                     "Height",
                     "GrossWeight",
                     "DrainedWeight",
                     "Temperature",
                     "PercentOfAlcohol",
                     "StackingFactor",
                     "PackingType"}}}},
      {.id = "products",
       .registered = "KVADProduktyRU.KVADProdukty",
       .page = "Products/Catalogue.aspx",
       .world = {"portal answer /app/Translation.aspx ${EXAMPLES}/portal/translation-products.xml",
                 partners, kUnchangedDictionary, upload, "bag DirectorySource OUT"},
       .load_in_dialog = "btnWczytaj",
       .load = "btnWczytaj",
       .file_box = "txtProduktyPlik",
       .save_in_dialog = "btnWczytaj",
       .samples = {{"examples/documents/products-2024-1.xml", Road::kFile},
                   {"tests/sweep/documents/products-reference.xml",
                    Road::kFile,
                    {"TaxReference"}}}},
      {.id = "despatch",
       .registered = "DesAdvPcRU.AwizoWysylki",
       .page = "Despatch/Awizo.aspx",
       .world = {partners, upload,
                 "portal answer-text /app//GetDocument.aspx "
                 "\"<document-response><status>UNCHANGED</status></document-response>\"",
                 "portal answer /app/Dictionary.aspx "
                 "${EXAMPLES}/4601234500005_4607654300003_PARTYINFORMATION_KVADV0R0.xml"},
       .load_in_dialog = "ImageWczytaj",
       .load = "control.btnWczytaj",
       .file_box = "txtAwizoPlik",
       .save_in_dialog = "ImageZapisz",
       .samples = {{"examples/documents/despatch-4711.xml", Road::kFile},
                   {"tests/sweep/documents/despatch-packages.xml",
                    Road::kFile,
                    {"Packing-Sequence", "DespatchAdviceTime", "CodeByBuyer", "TaxRate",
                     "CountryOfOriginCode", "CustomsDeclarationNumber"}},
                   {"examples/documents/order-4711.xml", Road::kIntake},
                   {"tests/sweep/documents/note-order-4711.xml",
                    Road::kIntake,
                    {"CodeByBuyer", "TaxRate", "TaxCategoryCode", "NetAmount", "ProductLifespan",
                     "PackDetails"}}},
       .complete = {"type txtNrAwiza ОТГ-1"}},
      {.id = "orderresponse",
       .registered = "PotwierdzenieZamRUCtl.PotwierdzenieZam",
       .page = "Orders/Answer.aspx",
       .world = {partners, upload},
       .load_in_dialog = "ImageWczytaj",
       .load = "control.btnWczytaj",
       .file_box = "txtPotwierdzeniePlik",
       .save_in_dialog = "ImageZapisz",
       .samples = {{"examples/documents/orderresponse-4711.xml", Road::kFile},
                   {"tests/sweep/documents/orderresponse-substitute.xml",
                    Road::kFile,
                    {"Line-Item/ItemType", "OrderedUnitPacksize", "Substitute", "Discount",
                     "Line-Item/ExpectedDelivery"}},
                   {"examples/documents/order-4711.xml", Road::kIntake}}},
      {.id = "deliverynote",
       .registered = "KVADDeliveryNoteRU.KVADFakturaRU",
       .page = "Delivery/Note.aspx",
       .world = {partners, kUnchangedDictionary, upload, note_order},
       .load_in_dialog = "ImageWczytaj",
       .load = "btnWczytaj",
       .file_box = "txtFakturaPlik",
       .save_in_dialog = "ImageZapisz",
       .samples = {{"examples/documents/deliverynote-4711.xml", Road::kFile},
                   {"tests/sweep/documents/deliverynote-references.xml",
                    Road::kFile,
                    {"Invoice-Header/Delivery", "TaxInvoice", "OrderLineNumber",
                     "InvoiceUnitGrossPrice", "TaxCategoryCode", "TaxReference", "Line-Order",
                     "Line-Reference", "Line-Delivery", "TaxableBasis"}},
                   {"tests/sweep/documents/note-order-4711.xml", Road::kIntake}},
       .complete = {"type txtNrFakt ТН-4711"}},
      {.id = "deliverynote-b",
       .registered = "KVADDeliveryNoteRUvB.KVADFakturaRU",
       .page = "Delivery/Note.aspx",
       .world = {partners, kUnchangedDictionary, upload, note_order},
       .load_in_dialog = "ImageWczytaj",
       .load = "btnWczytaj",
       .file_box = "txtFakturaPlik",
       .save_in_dialog = "ImageZapisz",
       .samples = {{"examples/documents/deliverynote-b-4711.xml", Road::kFile},
                   {"tests/sweep/documents/deliverynote-b-references.xml",
                    Road::kFile,
                    {"Invoice-Header/Delivery", "TaxInvoice", "OrderLineNumber", "TaxCategoryCode",
                     "TaxReference", "Line-Order", "Line-Reference", "Line-Delivery"}},
                   {"tests/sweep/documents/note-order-4711.xml", Road::kIntake}},
       .complete = {"type txtNrFakt ТН-4711"}},
      {.id = "loadreport",
       .registered = "KVADLoadReportCtl.KVADLoadReport",
       .page = "LoadReport/Report.aspx",
       .world = {partners, upload},
       .load_in_dialog = "btnWczytaj",
       .load = "btnWczytaj",
       .file_box = "txtProduktyPlik",
       .save_in_dialog = "btnWczytaj",
       .samples = {{"examples/documents/loadreport-1.xml", Road::kFile}}},
      {.id = "qualitycert",
       .registered = "QualityPipeCertCtl.KVADQualityPipeCert",
       .page = "QualityCert/Cert.aspx",
       .world = {partners, upload},
       .load_in_dialog = "btnWczytaj",
       .load = "btnWczytaj",
       .file_box = "txtProduktyPlik",
       .save_in_dialog = "btnWczytaj",
       .samples = {{"examples/documents/qualitycert-1.xml", Road::kFile}}},
      {.id = "reconciliation",
       .registered = "COACSU_RU.CAOCSU",
       .page = "Coacsu/Coacsu.aspx",
       .world = {partners, upload, "locale date %d.%m.%Y"},
       .load_in_dialog = "ImageWczytaj",
       .load = "btnWczytaj",
       .file_box = "txtCOACSUPlik",
       .save_in_dialog = "ImageZapisz",
       .samples = {{"examples/documents/coacsu-2024-1.xml", Road::kFile},
                   {"tests/reconciliation/scenarios/response_wide.xml", Road::kFile},
                   {"examples/portal/statement.xml", Road::kIntake},
                   {"tests/reconciliation/scenarios/statement_waiting.xml", Road::kIntake}},
       .file_waiting = "${SOURCE}/tests/examples/reconciliation_statement.xml"},
  };
}

}  // namespace

// The vector lives until the program ends, so a reference to it or to any of its entries stays
// valid.
const std::vector<ControlRoads>& AllControls() {
  // A function-local static is initialised once, even when several threads make the first call
  // together.
  static const std::vector<ControlRoads> controls = MakeControls();
  return controls;
}

// Writes the script as text and reads no file. `document` must already be the file name the run's
// folder holds, and `source` is joined to its folders with a '/' of its own.
std::string RoadScript(const ControlRoads& control, const Sample& sample,
                       const std::string& document, const std::string& source,
                       const RoadSteps& steps) {
  // The off-line folder: it is copied into KVAD below, and it is also the value that ${EXAMPLES}
  // takes at the end.
  const std::string examples = source + "/examples";
  std::string script;
  // Appends one script line with its newline; every step goes through it, so the order of calls
  // here is the order of the script's lines.
  auto line = [&script](const std::string& text) { script += text + "\n"; };
  // The setup before the control exists: the off-line folder under ${TMP}/KVAD filled from
  // examples/, a home folder for the file dialog, the decimal separator, a fixed current day, and
  // the page's URL, cookie and bag values.
  line("setting KVAD KvadActiveX OffLinePath ${TMP}/KVAD");
  line("copy " + examples + " KVAD");
  line("mkdir home");
  // Only the file road needs the document in home/, where the dialog's FileList selects it by the
  // same name; on the intake road it reaches the control through the order-data page instead.
  if (sample.road == Road::kFile) line("copy " + document + " home/" + document);
  line("locale decimal " + steps.decimal_separator);
  line("today 2024-03-15 09:00");
  line("url ${PORTAL}/app/" + control.page);
  line("cookie ASP.NET_SessionId=sweep");
  line("bag OnLine On");
  line("bag PartnerILN " + control.partner_iln);
  // An empty partner_name, as the order control has, writes no PartnerName line at all rather than
  // one with no value.
  if (!control.partner_name.empty()) line("bag PartnerName " + control.partner_name);
  line("bag PartnerURL " + control.partner_url);
  for (const std::string& world : control.world) line(world);
  // The order-data page lies under the partner's URL, so partner_url decides which page answers.
  // The intake road answers it with the document itself; the file road uses file_waiting if set,
  // or else an empty receive-document-response.
  const std::string waiting = "portal answer /app/" + control.partner_url + "/OrderData.aspx ";
  if (sample.road == Road::kIntake) {
    line(waiting + document);
  } else if (!control.file_waiting.empty()) {
    line(waiting + control.file_waiting);
  } else {
    line("portal answer-text /app/" + control.partner_url +
         "/OrderData.aspx \"<receive-document-response/>\"");
  }
  // The control is created only after every portal answer is set, so what it picks up when it
  // starts is already there. Each phase is then marked in SWEEP_STEP and printed, followed by the
  // control's messages.
  line("create " + control.registered);
  line("env SWEEP_STEP load");
  line("print env SWEEP_STEP");
  line("print messages");
  // File road: the dialog's steps are written ahead of the click on the surface's load button, and
  // they select the document and press load_in_dialog. For several controls that is the same
  // button name as load. Intake road: the document is already in, and `complete` fills the fields
  // that a document taken in lacks.
  if (sample.road == Road::kFile) {
    line("when DlgWczytajZapisz");
    line("  select FileList " + document);
    line("  click " + control.load_in_dialog);
    line("end");
    line("click " + control.load);
  } else {
    for (const std::string& step : control.complete) line(step);
  }
  // The run's own steps see the document as loaded or completed, and they run before the save
  // whatever the road.
  for (const std::string& step : steps.after_load) line(step);
  line("print messages");
  line("env SWEEP_STEP save");
  line("print env SWEEP_STEP");
  // Saves through the dialog under the fixed name sweep-saved.xml, replacing whatever the control
  // put in its file box. It then sends with btnPrzeslij, printing the requests before and after,
  // and the last request in full.
  line("when DlgWczytajZapisz");
  line("  replace " + control.file_box + " sweep-saved.xml");
  line("  click " + control.save_in_dialog);
  line("end");
  line("click btnZapisz");
  line("print messages");
  line("env SWEEP_STEP send");
  line("print env SWEEP_STEP");
  line("print requests");
  line("click btnPrzeslij");
  line("print messages");
  line("env SWEEP_STEP end");
  line("print env SWEEP_STEP");
  line("print requests");
  line("print request last");
  // The ${...} names are replaced last, so they work in the control's world and complete lines as
  // well as in lines written here; ${TMP} and ${PORTAL} are not among them and stay as written.
  // Example: with source "/src", ${ORDER_WORLD}/partners.xml becomes
  // /src/tests/order/scenarios/partners.xml.
  for (const auto& [name, value] : {std::pair<std::string, std::string>{"${EXAMPLES}", examples},
                                    {"${ORDER_WORLD}", source + "/tests/order/scenarios"},
                                    {"${SOURCE}", source},
                                    {"${DECIMAL}", steps.decimal_separator}}) {
    // The search resumes past the inserted value, so a value that itself holds a name is not
    // replaced again.
    for (std::size_t at = script.find(name); at != std::string::npos;
         at = script.find(name, at + value.size())) {
      script.replace(at, name.size(), value);
    }
  }
  return script;
}

}  // namespace kvad::sweep
