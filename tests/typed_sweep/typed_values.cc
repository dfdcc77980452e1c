/*
 * Builds the forms a sweep puts into a box: the value shifted by one in its whole part, wrapped in
 * blanks, line breaks or tabs, pasted, with either decimal separator and past the bound, plus a
 * listed rate's forms, rate edges and white space alone. In each list the first form is the
 * baseline that callers run first and judge the others against, so its place matters.
 */
#include "tests/typed_sweep/typed_values.h"

#include "tests/sweep/value_changes.h"

namespace kvad::typed_sweep {
namespace {

// The number with its whole part one more ("120,000" is "121,000"), so that a box which drops
// what is typed into it does not pass for one that takes it.
std::string OneMore(std::string number) {
  // Only the first run of digits changes, so "120,000" moves in its whole part and its decimals
  // stay; a text with no digit comes back as it is.
  const std::size_t first = number.find_first_of("0123456789");
  if (first == std::string::npos) return number;
  std::size_t last = number.find_first_not_of("0123456789", first);
  last = (last == std::string::npos ? number.size() : last) - 1;
  // Walks from the run's last digit down, turning 9s into 0s until one digit can be raised: "99,5"
  // becomes "00,5" here and "100,5" after the insert below.
  for (std::size_t at = last + 1; at-- > first;) {
    if (number[at] != '9') {
      ++number[at];
      return number;
    }
    number[at] = '0';
  }
  return number.insert(first, "1");
}

// The number with its whole part one less, where that leaves it above zero ("120,000" is
// "119,000"); else as it is.
std::string OneLess(std::string number) {
  const std::size_t first = number.find_first_of("0123456789");
  if (first == std::string::npos) return number;
  std::size_t end = number.find_first_not_of("0123456789", first);
  if (end == std::string::npos) end = number.size();
  // A whole part of 0 or 1 ("1,5", "0,75", "001") would reach zero or less, so it is returned
  // unchanged.
  if (number.find_first_not_of('0', first) >= end - 1 && number[end - 1] < '2') return number;
  // Borrows from the right: "100" becomes "099".
  for (std::size_t at = end; at-- > first;) {
    if (number[at] != '0') {
      --number[at];
      break;
    }
    number[at] = '9';
  }
  // Drops one leading zero the borrow left, "099" to "99"; a single digit stays.
  if (number[first] == '0' && end - first > 1) number.erase(first, 1);
  return number;
}

std::string OtherSeparator(const std::string& separator) { return separator == "," ? "." : ","; }

bool IsWhole(const std::string& number) {
  // An optional leading minus, then at least one digit and nothing else: "-3" is whole, "-" and
  // "3,0" are not.
  const std::size_t first = number.rfind('-', 0) == 0 ? 1 : 0;
  return number.size() > first &&
         number.find_first_not_of("0123456789", first) == std::string::npos;
}

// The number with both separators: where it has the desktop's, with the other; where it is
// whole, with a zero decimal after each.
void AddSeparatorForms(const std::string& shown, const std::string& separator, bool taken,
                       std::vector<TypedForm>& forms) {
  const std::string other = OtherSeparator(separator);
  std::string swapped = shown;
  // Only the first separator is swapped; a number with just the other separator, or with none and
  // not whole, adds no forms.
  if (const std::size_t at = shown.find(separator); at != std::string::npos) {
    swapped.replace(at, separator.size(), other);
  } else if (IsWhole(shown)) {
    // On a "," desktop "12" adds "12,0", then "12.0" typed and pasted.
    forms.push_back({"typed separator and zero", shown + separator + "0"});
    forms.back().taken = taken;
    swapped = shown + other + "0";
  } else {
    return;
  }
  forms.push_back({"typed other separator", swapped});
  forms.back().taken = taken;
  forms.push_back({"pasted other separator", swapped, true});
  forms.back().taken = taken;
}

}  // namespace

std::vector<TypedForm> FormsOf(sweep::Kind kind, const std::string& value,
                               const std::string& separator, Shift shift, bool separators_taken) {
  const bool number = kind == sweep::Kind::kNumber;
  // Codes are never shifted; a number moves up or down so that a box which drops the typed value
  // cannot pass for one that takes it.
  const std::string shown = !number || shift == Shift::kNone ? value
                            : shift == Shift::kMore          ? OneMore(value)
                                                             : OneLess(value);
  std::vector<TypedForm> forms = {
      {"typed", shown},
      {"typed blanks", " " + shown + " ", false, false, "", true},
      {"pasted", shown, true},
      {"pasted blanks", " " + shown + " ", true, false, "", true},
      {"pasted line breaks", "\r\n" + shown + "\r\n", true, false, "", true},
      {"pasted tab and line feed", "\t" + shown + "\n", true, false, "", true}};
  if (!number) return forms;
  AddSeparatorForms(shown, separator, separators_taken, forms);
  // Past-bound forms come only with a shift.
  if (shift == Shift::kNone) return forms;
  std::string past = sweep::kPastBound;
  // kPastBound must hold a '.', else find gives npos and replace throws; its '.' form is kept
  // beside the typed one.
  past.replace(past.find('.'), 1, separator);
  forms.push_back({"typed past the bound", past, false, true, sweep::kPastBound});
  const std::string forty_digits(40, '9');
  forms.push_back({"typed forty digits", forty_digits, false, true, forty_digits});
  return forms;
}

std::vector<TypedForm> ListedForms(const std::string& listed, const std::string& separator) {
  std::vector<TypedForm> forms = {{"typed listed", listed}};
  AddSeparatorForms(listed, separator, true, forms);
  for (TypedForm& form : forms) {
    // Inserts " listed" before the first blank: "typed other separator" becomes "typed listed
    // other separator".
    if (&form != &forms[0]) form.name.replace(form.name.find(' '), 0, " listed");
  }
  return forms;
}

std::vector<TypedForm> RateEdgeForms(const std::string& separator) {
  std::vector<TypedForm> forms;
  for (const char* rate : {"18.005", "99.999", "0.004", "100.001", "100.004", "-0.001"}) {
    std::string typed = rate;
    // Each rate is typed with the desktop's separator, "18,005" on a "," desktop, with its '.'
    // form kept beside it.
    typed.replace(typed.find('.'), 1, separator);
    forms.push_back({"typed rate past its decimals or bounds", typed, false, true, rate});
  }
  return forms;
}

std::vector<TypedForm> WhiteSpaceAloneForms() {
  return {{"typed empty", ""},
          {"pasted line break alone", "\r\n", true},
          {"pasted tab alone", "\t", true},
          {"pasted blank and tab", " \t", true}};
}

}  // namespace kvad::typed_sweep
