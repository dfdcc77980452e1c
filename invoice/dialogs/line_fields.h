#pragma once
// The rules of an invoice line's text fields as the lines grid keeps them, one rule a field. The
// line dialog judges the values it is about to write into the grid with them, and the line check
// of a save or send judges the grid's cells with them: a line the dialog takes is a line the save
// takes, and the reverse, whichever road the line came by.

#include <string>

namespace kvad::invoice {

// Each code's length is that of the code, without the white space typed around it.
// The EAN: a number of at most 14 characters.
bool IsLineEan(const std::string& ean);
// The product name: not blank, at most 70 characters.
bool IsLineName(const std::string& name);
// The buyer's item code: at most 18 characters; it may be empty.
bool IsBuyerItemCode(const std::string& code);
// The supplier's item code: not blank, at most 18 characters.
bool IsSupplierItemCode(const std::string& code);
// The unit of measure's code: not blank, at most 3 characters.
bool IsLineUnit(const std::string& code);

// True for a text that is empty or only blanks, or "-1", the documents' mark of no value (a
// dictionary's product without a name lists it so): a field its rule refuses then is missing
// rather than wrong. Saved, such a required field would be read back as missing.
bool IsBlankField(const std::string& text);

}  // namespace kvad::invoice
