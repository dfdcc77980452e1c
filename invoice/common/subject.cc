/*
 * Implements the party record's setters, its access by field and the completeness checks. The
 * three number-code setters go through SetCode, which drops an empty or over-long value, runs
 * MyDouble on a copy for its warning, and stores the value as given; SetCodeBySubject drops blank
 * values instead. Get and Set dispatch on SubjectField to the member and its setter. Replace
 * clears the field through Get before calling Set, so a dropped value leaves the field empty. Each
 * completeness check hands CheckFields a fixed list, which is tested in order with ClearIfBlank
 * and reports the Caption of the first blank field.
 */
#include "invoice/common/subject.h"

#include <initializer_list>

#include "framework/numbers/numbers.h"
#include "platform/text/text.h"

namespace kvad::invoice {
namespace {

// A code field takes a value of 1 to max_length characters, read as a number first (a warning
// only); any other value leaves the field as it was. The length is the code's, without the
// white space typed around it, which the documents leave out.
void SetCode(std::string& field, const std::string& value, int max_length,
             forms::FormHost* warnings) {
  // The limit counts the trimmed text, but the untrimmed value is stored: with max_length 9, "
  // 123456789 " passes with 9 characters and keeps its spaces. An empty value returns here, so
  // this setter never clears the field.
  if (value.empty() || text::Length(text::TrimWhiteSpace(value)) > max_length) return;
  std::string probe = value;  // MyDouble rewrites the separators of what it reads
  // The result is discarded, so a value that is no number still only warns through `warnings` and
  // is stored below.
  numbers::MyDouble(probe, warnings);
  field = value;
}

bool CheckFields(const Subject& party, std::initializer_list<SubjectField> fields,
                 std::string& missing_field_name) {
  for (SubjectField field : fields) {
    bool ok = true;
    // ok is reset for each field, so only this field's value decides the outcome.
    ClearIfBlank(ok, party.Get(field));
    if (!ok) {
      // The first blank field in list order is the one reported; the later ones are not examined.
      missing_field_name = std::string(Caption(field));
      return false;
    }
  }
  return true;
}

}  // namespace

bool IsCodeField(SubjectField field) {
  switch (field) {
    case SubjectField::kILN:
    case SubjectField::kTaxID:
    case SubjectField::kUtilizationRegisterNumber:
    case SubjectField::kCodeBySubject:
    case SubjectField::kPostalCode:
    case SubjectField::kCountry:
      return true;
    default:
      return false;
  }
}

std::string_view Caption(SubjectField field) {
  switch (field) {
    case SubjectField::kILN:
      return "GLN";
    case SubjectField::kTaxID:
      return "ИНН";
    case SubjectField::kUtilizationRegisterNumber:
      return "КПП";
    case SubjectField::kCodeBySubject:
      return "Код поставщика";
    case SubjectField::kNameStr:
      return "Название";
    case SubjectField::kManagingPerson:
      return "Руководитель организации";
    case SubjectField::kAccountingContact:
      return "Главный бухгалтер";
    case SubjectField::kStreetAndNumber:
      return "Улица";
    case SubjectField::kCityName:
      return "Город";
    case SubjectField::kPostalCode:
      return "почтовый индекс";
    case SubjectField::kCountry:
      return "Страна";
  }
  // Every enumerator returns above, so this is reached only for a value outside the enumeration.
  return "";
}

void Subject::SetILN(const std::string& value) { SetCode(iln_, value, 14, warnings_.host); }
void Subject::SetTaxID(const std::string& value) { SetCode(tax_id_, value, 12, warnings_.host); }
void Subject::SetUtilizationRegisterNumber(const std::string& value) {
  SetCode(utilization_register_number_, value, 9, warnings_.host);
}

void Subject::SetCodeBySubject(const std::string& value) {
  // Unlike SetCode, a value of white space alone is refused too, and no number reading or warning
  // takes place. The 17-character limit is measured on the trimmed text.
  if (text::IsBlankCode(value) || text::Length(text::TrimWhiteSpace(value)) > 17) return;
  code_by_subject_ = value;
}

const std::string& Subject::Get(SubjectField field) const {
  switch (field) {
    case SubjectField::kILN:
      return iln_;
    case SubjectField::kTaxID:
      return tax_id_;
    case SubjectField::kUtilizationRegisterNumber:
      return utilization_register_number_;
    case SubjectField::kCodeBySubject:
      return code_by_subject_;
    case SubjectField::kNameStr:
      return name_str_;
    case SubjectField::kManagingPerson:
      return managing_person_;
    case SubjectField::kAccountingContact:
      return accounting_contact_;
    case SubjectField::kStreetAndNumber:
      return street_and_number_;
    case SubjectField::kCityName:
      return city_name_;
    case SubjectField::kPostalCode:
      return postal_code_;
    case SubjectField::kCountry:
      return country_;
  }
  // Reached only for a value outside the enumeration, since each enumerator returns above.
  return country_;
}

void Subject::Set(SubjectField field, const std::string& value) {
  switch (field) {
    case SubjectField::kILN:
      return SetILN(value);
    case SubjectField::kTaxID:
      return SetTaxID(value);
    case SubjectField::kUtilizationRegisterNumber:
      return SetUtilizationRegisterNumber(value);
    case SubjectField::kCodeBySubject:
      return SetCodeBySubject(value);
    case SubjectField::kNameStr:
      return SetNameStr(value);
    case SubjectField::kManagingPerson:
      return SetManagingPerson(value);
    case SubjectField::kAccountingContact:
      return SetAccountingContact(value);
    case SubjectField::kStreetAndNumber:
      return SetStreetAndNumber(value);
    case SubjectField::kCityName:
      return SetCityName(value);
    case SubjectField::kPostalCode:
      return SetPostalCode(value);
    case SubjectField::kCountry:
      return SetCountry(value);
  }
}

void Subject::Replace(SubjectField field, const std::string& value) {
  // The field is cleared first because the code setters ignore an empty, blank or over-long value.
  // The const_cast writes a member of this non-const record, reached through the const Get.
  const_cast<std::string&>(Get(field)).clear();
  Set(field, value);
}

// This only ever sets ok to false and never sets it to true, so several calls can share one flag
// that ends false if any value was blank.
void ClearIfBlank(bool& ok, const std::string& value) {
  if (text::IsBlankCode(value)) ok = false;
}

bool CheckBuyerComplete(const Subject& buyer, std::string& missing_field_name) {
  using F = SubjectField;
  // The buyer must have KPP, but neither the code given by the other party nor the officers.
  return CheckFields(buyer,
                     {F::kILN, F::kTaxID, F::kUtilizationRegisterNumber, F::kNameStr,
                      F::kStreetAndNumber, F::kCityName, F::kPostalCode, F::kCountry},
                     missing_field_name);
}

bool CheckSellerComplete(const Subject& seller, std::string& missing_field_name) {
  using F = SubjectField;
  // The seller must have the code given by the other party and both officers, but not KPP.
  return CheckFields(
      seller,
      {F::kILN, F::kTaxID, F::kCodeBySubject, F::kNameStr, F::kManagingPerson,
       F::kAccountingContact, F::kStreetAndNumber, F::kCityName, F::kPostalCode, F::kCountry},
      missing_field_name);
}

bool CheckDeliveryPointComplete(const Subject& delivery_point, std::string& missing_field_name) {
  using F = SubjectField;
  // A delivery point needs only its GLN, its name and its address.
  return CheckFields(
      delivery_point,
      {F::kILN, F::kNameStr, F::kStreetAndNumber, F::kCityName, F::kPostalCode, F::kCountry},
      missing_field_name);
}

bool CheckConsignorComplete(const Subject& consignor, std::string& missing_field_name) {
  // The consignor is checked against the same six fields and captions as the delivery point.
  return CheckDeliveryPointComplete(consignor, missing_field_name);
}

}  // namespace kvad::invoice
