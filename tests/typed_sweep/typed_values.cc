#include "tests/typed_sweep/typed_values.h"

#include "tests/sweep/value_changes.h"

namespace kvad::typed_sweep {
namespace {

// The number with its whole part one more ("120,000" is "121,000"), so that a box which drops
// what is typed into it does not pass for one that takes it.
std::string OneMore(std::string number) {
  const std::size_t first = number.find_first_of("0123456789");
  if (first == std::string::npos) return number;
  std::size_t last = number.find_first_not_of("0123456789", first);
  last = (last == std::string::npos ? number.size() : last) - 1;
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
  if (number.find_first_not_of('0', first) >= end - 1 && number[end - 1] < '2') return number;
  for (std::size_t at = end; at-- > first;) {
    if (number[at] != '0') {
      --number[at];
      break;
    }
    number[at] = '9';
  }
  if (number[first] == '0' && end - first > 1) number.erase(first, 1);
  return number;
}

}  // namespace

std::vector<TypedForm> FormsOf(sweep::Kind kind, const std::string& value,
                               const std::string& separator, bool more) {
  const std::string shown = kind != sweep::Kind::kNumber ? value
                            : more                       ? OneMore(value)
                                                         : OneLess(value);
  std::vector<TypedForm> forms = {
      {"typed", shown},
      {"typed blanks", " " + shown + " ", false, false, "", true},
      {"pasted", shown, true},
      {"pasted blanks", " " + shown + " ", true, false, "", true},
      {"pasted line breaks", "\r\n" + shown + "\r\n", true, false, "", true},
      {"pasted tab and line feed", "\t" + shown + "\n", true, false, "", true}};
  if (kind != sweep::Kind::kNumber) return forms;
  const std::string other = separator == "," ? "." : ",";
  if (const std::size_t at = shown.find(separator); at != std::string::npos) {
    std::string swapped = shown;
    swapped.replace(at, separator.size(), other);
    forms.push_back({"typed other separator", swapped});
    forms.push_back({"pasted other separator", swapped, true});
  }
  std::string past = sweep::kPastBound;
  past.replace(past.find('.'), 1, separator);
  forms.push_back({"typed past the bound", past, false, true, sweep::kPastBound});
  const std::string forty_digits(40, '9');
  forms.push_back({"typed forty digits", forty_digits, false, true, forty_digits});
  return forms;
}

}  // namespace kvad::typed_sweep
