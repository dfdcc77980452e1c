#pragma once
// The party record: one trading party of a document (buyer, seller, consignor, delivery point)
// with its identifiers, name, officers and address.
//
// The setters carry the record's only rules: the four code fields take a value only within
// their length limits (anything else, the empty text included, is dropped silently, so a setter
// never clears these fields; Replace and a new record do), and GLN, INN and KPP are read as a
// number first, which only warns (through MyDouble's error box, shown by the owning control's page)
// and stores the value all the same. Which fields a party must have is told by the completeness
// checks below and by the party dialogs.

#include <string>
#include <string_view>
#include <utility>

#include "platform/forms/form.h"

namespace kvad::invoice {

// The fields in their declaration order.
enum class SubjectField {
  kILN,
  kTaxID,
  kUtilizationRegisterNumber,
  kCodeBySubject,
  kNameStr,
  kManagingPerson,
  kAccountingContact,
  kStreetAndNumber,
  kCityName,
  kPostalCode,
  kCountry,
};

// The caption under which the dialogs and the completeness checks show a field ("GLN", "ИНН",
// "Название", ...).
std::string_view Caption(SubjectField field);

// The fields that hold codes (the GLN, the tax and registration numbers, the code given by the
// other party, the postal code and the country), read and written without the white space around
// them; the names and the address are texts.
bool IsCodeField(SubjectField field);

class Subject {
 public:
  // `warnings` shows the number warnings of the setters: the owning control's container. A record
  // assigned from another keeps its own host (the host belongs to the owner, not to the values).
  explicit Subject(forms::FormHost* warnings = nullptr) : warnings_(warnings) {}

  // Every field reads empty until it is first assigned.
  const std::string& ILN() const { return iln_; }
  const std::string& TaxID() const { return tax_id_; }
  const std::string& UtilizationRegisterNumber() const { return utilization_register_number_; }
  const std::string& CodeBySubject() const { return code_by_subject_; }
  const std::string& NameStr() const { return name_str_; }
  const std::string& ManagingPerson() const { return managing_person_; }
  const std::string& AccountingContact() const { return accounting_contact_; }
  const std::string& StreetAndNumber() const { return street_and_number_; }
  const std::string& CityName() const { return city_name_; }
  const std::string& PostalCode() const { return postal_code_; }
  const std::string& Country() const { return country_; }

  // 1 to 14 characters; 1 to 12; 1 to 9. Within the limit the value is read as a number by
  // MyDouble (which shows its box when it is none) and stored; outside it is dropped.
  void SetILN(const std::string& value);
  void SetTaxID(const std::string& value);
  void SetUtilizationRegisterNumber(const std::string& value);
  // Stored when it is not blank after trimming and has at most 17 characters (untrimmed).
  void SetCodeBySubject(const std::string& value);
  // Stored unchanged.
  void SetNameStr(std::string value) { name_str_ = std::move(value); }
  void SetManagingPerson(std::string value) { managing_person_ = std::move(value); }
  void SetAccountingContact(std::string value) { accounting_contact_ = std::move(value); }
  void SetStreetAndNumber(std::string value) { street_and_number_ = std::move(value); }
  void SetCityName(std::string value) { city_name_ = std::move(value); }
  void SetPostalCode(std::string value) { postal_code_ = std::move(value); }
  void SetCountry(std::string value) { country_ = std::move(value); }

  // The same, addressed by field (for dialogs that walk the fields in a table).
  const std::string& Get(SubjectField field) const;
  void Set(SubjectField field, const std::string& value);
  // The field becomes what the value gives under the setter's rules, from empty: a value the
  // setter drops (an empty or blank code, a code too long) leaves the field empty, not as it
  // was. A dialog's accepted box is taken so, so what the user emptied stays empty.
  void Replace(SubjectField field, const std::string& value);

 private:
  struct WarningHost {
    explicit WarningHost(forms::FormHost* owner) : host(owner) {}
    WarningHost(const WarningHost&) = default;
    WarningHost& operator=(const WarningHost&) { return *this; }  // stays with its owner
    forms::FormHost* host;
  };

  WarningHost warnings_;
  std::string iln_;
  std::string tax_id_;
  std::string utilization_register_number_;
  std::string code_by_subject_;
  std::string name_str_;
  std::string managing_person_;
  std::string accounting_contact_;
  std::string street_and_number_;
  std::string city_name_;
  std::string postal_code_;
  std::string country_;
};

// The blank test of the completeness checks: ok becomes false when the value, trimmed of
// blanks, is empty; otherwise ok keeps its value.
void ClearIfBlank(bool& ok, const std::string& value);

// Completeness of a party before a document leaves the control. Each tests its fields in a
// fixed order; at the first blank one it puts that field's caption into missing_field_name and
// returns false. When none is blank it returns true and leaves missing_field_name as it was.
bool CheckBuyerComplete(const Subject& buyer, std::string& missing_field_name);
bool CheckSellerComplete(const Subject& seller, std::string& missing_field_name);
bool CheckDeliveryPointComplete(const Subject& delivery_point, std::string& missing_field_name);
bool CheckConsignorComplete(const Subject& consignor, std::string& missing_field_name);

}  // namespace kvad::invoice
