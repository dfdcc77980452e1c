#pragma once
// The portal's pages, request texts, answer paths and values: the whole message protocol
// between the controls and the portal. Values put into request texts are escaped as XML text,
// so a partner ILN holding "&" or "<" still gives a well-formed request; ordinary values give
// exactly the portal's expected bytes.

#include <string>
#include <string_view>

namespace kvad::portal {

// XML text escaping of "&", "<" and ">" (element content only).
std::string EscapeXmlText(std::string_view value);

// --- Addresses --------------------------------------------------------------------------------

// The page address up to and including its second-to-last "/" (the portal folder above the
// page's own folder); "" for an address without "/".
std::string GetBaseUrl(std::string_view page_url);
// The page address up to and including its last "/"; "" without any "/".
std::string PageFolder(std::string_view page_url);

std::string PartnersAddress(std::string_view portal_base);      // base + Partners.aspx?format=xml
std::string InitPartnersAddress(std::string_view page_folder);  // folder + Partners.aspx?format=xml
std::string DictionaryAddress(std::string_view portal_base);    // base + Dictionary.aspx
std::string GetDocumentAddress(std::string_view portal_base);   // base + /GetDocument.aspx
std::string OrderDataAddress(std::string_view portal_base, std::string_view partner_url);
std::string UploadAddress(std::string_view portal_base, std::string_view partner_url);
std::string TranslationAddress(std::string_view portal_base);  // base + Translation.aspx?format=xml
std::string RelationsAddress(std::string_view page_folder);    // folder + Relations.aspx?format=xml
std::string PingAddress(std::string_view page_folder, std::string_view ping_url);

// --- Requests ---------------------------------------------------------------------------------

std::string PartnersRequest(std::string_view partner_iln);  // with partner
std::string OwnPartnersRequest();                           // the user's own firm

// Dictionary request forms: A (date-from and direction), B (date-from), C (bare), D (direction
// always "OUT").
std::string DictionaryRequestA(std::string_view partner_iln, std::string_view type,
                               std::string_view version, std::string_view date_from,
                               std::string_view direction);
std::string DictionaryRequestB(std::string_view partner_iln, std::string_view type,
                               std::string_view version, std::string_view date_from);
std::string DictionaryRequestC(std::string_view partner_iln, std::string_view type,
                               std::string_view version);
std::string DictionaryRequestD(std::string_view partner_iln, std::string_view type,
                               std::string_view version);

std::string DocumentRequestByDirection(std::string_view partner_iln, std::string_view type,
                                       std::string_view version, std::string_view direction);
std::string DocumentRequestByNumber(std::string_view partner_iln, std::string_view type,
                                    std::string_view version, std::string_view document_number);

std::string OrderRequest();
std::string CoacsuRequest();
std::string TranslationRequest(std::string_view document_name);
std::string RelationsRequest();
std::string PingRequest();

// --- Values -----------------------------------------------------------------------------------

inline constexpr std::string_view kInfoName = "INFO";
inline constexpr std::string_view kTypeProductCatalog = "PRODUCTCATALOG";
inline constexpr std::string_view kTypePartyInformation = "PARTYINFORMATION";
inline constexpr std::string_view kTypeOrder = "ORDER";
inline constexpr std::string_view kVersionV0R1 = "KVADV0R1";
inline constexpr std::string_view kVersionV2R1 = "KVADV2R1";
inline constexpr std::string_view kVersionV3R1 = "KVADV3R1";
inline constexpr std::string_view kVersionV0R0 = "KVADV0R0";
inline constexpr std::string_view kVersionOrder = "RU1";
inline constexpr std::string_view kDirectionOut = "OUT";
inline constexpr std::string_view kDirectionIn = "IN";
inline constexpr std::string_view kStatusChanged = "CHANGED";
inline constexpr std::string_view kStatusError = "ERROR";
inline constexpr std::string_view kSubmissionOk = "OK";
inline constexpr std::string_view kPingOk = "OK";
inline constexpr std::string_view kPingExpired = "ERR";
inline constexpr std::string_view kTranslationsOrder = "KVADOrder";
inline constexpr std::string_view kTranslationsProducts = "KVADProdukty";

inline constexpr std::string_view kErrorDifferentPartner =
    "Security violation - different partner ILN";
inline constexpr std::string_view kErrorPbListFailed =
    "Request PBLIST_REQ_URL failed or document not found";
inline constexpr std::string_view kErrorMbListFailed =
    "Request MBLIST_REQ_URL failed or document not found";

// --- Answer paths -----------------------------------------------------------------------------

inline constexpr std::string_view kPathPartnerInfo = "/partner-info-response/partner-info/info";
inline constexpr std::string_view kPathPartnerInfoName = "/partner-info-response/info-name";
inline constexpr std::string_view kPathDictionaryStatus = "/dictionary-response/status";
inline constexpr std::string_view kPathDictionaryDescription = "/dictionary-response/description";
inline constexpr std::string_view kPathDictionaryContent = "/dictionary-response/document-content";
inline constexpr std::string_view kPathDocumentStatus = "/document-response/status";
inline constexpr std::string_view kPathDocumentProductCatalogue =
    "/document-response/document-content/Document-ProductCatalogue";
inline constexpr std::string_view kPathDocumentOrder =
    "/document-response/document-content/Document-Order";
inline constexpr std::string_view kPathWaitingOrder =
    "/receive-document-response/document-content/Document-Order";
inline constexpr std::string_view kPathWaitingOrderResponse =
    "/show-document-response/document-content/Document-OrderResponse";
inline constexpr std::string_view kPathWaitingCoacsu =
    "/receive-document-response/document-content/Document-Coacsu";
inline constexpr std::string_view kPathSubmissionStatus =
    "/send-document-response/submission-status";
inline constexpr std::string_view kPathSubmissionHandle =
    "/send-document-response/submission-handle";
inline constexpr std::string_view kPathTranslationLang = "/translation-response/lang";
inline constexpr std::string_view kPathTranslationItem = "/translation-response/item/";
inline constexpr std::string_view kPathRelationId = "/relation-response/relation/relation-id";
inline constexpr std::string_view kPathPingResponse = "/ping-response";
inline constexpr std::string_view kPathLocalizations =
    "/dictionary-response/document-content/Document-LocalizationsCatalog";

// The direction that goes with a dictionary date element: send-date with "OUT", receive-date
// with "IN".
inline constexpr std::string_view kSendDate = "send-date";
inline constexpr std::string_view kReceiveDate = "receive-date";

}  // namespace kvad::portal
