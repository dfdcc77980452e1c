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

// A date element's text, white space around it aside: the date part of "yyyy-mm-dd" (or of the
// day-first forms the date fields read, "14.03.2024", "14-03-2024"), alone or followed by a time
// of day ("T09:00:00", " 09:00", fractions of a second) and a zone ("Z", "+03:00", "-0500").
// A dash date with a two-digit first part is read year first, as documents write dates:
// "32-03-15" is 2032-03-15, "30-02-24" 2030-02-24; one whose day-first reading names a day too
// ("15-03-24": 2015-03-24 or 15 March 2024) names none, and neither does "4-3-14".
// Anything else after the date makes it no date.
DocumentDate ReadDocumentDate(std::string_view text);

// The day a date element's text names (ReadDocumentDate); a text that names none, blank and
// missing included, is the run-time error "Type mismatch" that refuses the file holding it.
forms::DateTime ReadDocumentDay(std::string_view text);

// The same for an optional element: nothing when it is missing or blank.
std::optional<forms::DateTime> ReadOptionalDocumentDay(std::string_view text);

// A date element's text as a line's cell keeps it: "yyyy-mm-dd" of the day it names, whatever
// form, time or zone it was written with, so that the cell reads back as that day in any user's
// date form; a text that names no day stays as it is, without the white space around it, for the
// line check to name; a missing one is "".
std::string DocumentDateCell(std::string_view text);

struct DocumentTime {
  // The element has a value: it is neither missing, blank nor "-1".
  bool present = false;
  // The time of day it names, on the zero date; nothing when it names none.
  std::optional<forms::DateTime> time;
  // Present, but no time ("25:00", "1430").
  bool NoTime() const { return present && !time; }
};

// A time element's text ("hh:mm" or "hh:mm:ss", with a fraction of a second or a zone, white
// space around it aside): "10:00+03:00", "10:00:00Z" and "10:00:00.000" are all 10:00.
DocumentTime ReadTimeElement(std::string_view text);

// The time of day it names; nothing when it is missing, blank, "-1" or no time.
std::optional<forms::DateTime> ReadDocumentTime(std::string_view text);

// A time element's text as a line's cell keeps it: "hh:mm" ("hh:mm:ss" when it names seconds) of
// the time it names, whatever zone or fraction it was written with; a text that names no time
// stays as it is, without the white space around it; a missing one is "".
std::string DocumentTimeCell(std::string_view text);

// The same for a file's element: nothing when missing; a text that names no time is the run-time
// error "Type mismatch" that refuses the file holding it.
std::optional<forms::DateTime> ReadOptionalDocumentTime(std::string_view text);

}  // namespace kvad::numbers
