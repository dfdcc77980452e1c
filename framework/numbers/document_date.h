#pragma once
// A date or time element of a document as a reader meets it. Documents carry "yyyy-mm-dd" and
// "hh:mm"; a partner's system may add a time of day or a zone ("2024-03-10T09:00:00Z",
// "2024-03-20+03:00"), which say nothing more about the day. A value that is there but names
// no day ("2027-02-30", "0000-00-00") is told apart from a missing one, so that a reader can
// refuse a file holding it, or take in an order without that date.

#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/date_picker.h"

namespace kvad::numbers {

struct DocumentDate {
  // The element has a value: it is neither missing, blank nor the "-1" of a missing one.
  bool present = false;
  // The day it names, without a time of day; nothing when it names none.
  std::optional<forms::DateTime> date;
  // Present, but no date.
  bool NoDate() const { return present && !date; }
};

// A date element's text: the date part of "yyyy-mm-dd" (also with a two-digit year, in the same
// order: "24-03-14" is 2024-03-14; or of the day-first forms with dots or slashes the date fields
// read), alone or followed by a time of day ("T09:00:00", " 09:00", fractions of a second) and a
// zone ("Z", "+03:00", "-0500"). Anything else after the date makes it no date, and so does a
// dash date in any other order with a short year ("4-3-14").
DocumentDate ReadDocumentDate(std::string_view text);

// The day a date element's text names (ReadDocumentDate); a text that names none, blank and
// missing included, is the run-time error "Type mismatch" that refuses the file holding it.
forms::DateTime ReadDocumentDay(std::string_view text);

// The same for an optional element: nothing when it is missing or blank.
std::optional<forms::DateTime> ReadOptionalDocumentDay(std::string_view text);

// A date element's text as a line's cell keeps it: "yyyy-mm-dd" of the day it names, whatever
// form, time or zone it was written with, so that the cell reads back as that day in any user's
// date form; a text that names no day stays as it is, for the line check to name; a missing one
// is "".
std::string DocumentDateCell(std::string_view text);

// A time element's text ("hh:mm" or "hh:mm:ss", with a fraction of a second or a zone) as a time
// of day on the zero date; nothing when it is missing, blank, "-1" or no time.
std::optional<forms::DateTime> ReadDocumentTime(std::string_view text);

}  // namespace kvad::numbers
