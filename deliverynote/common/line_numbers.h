#pragma once
// The numbers of a line as the recalculation takes them: whether its rounding can take an
// amount, what its rate text stands for, and whether its quantity leaves it out of the note.

#include <optional>
#include <string>

namespace kvad::deliverynote {

// True when a × b, rounded at that many decimals as the line amounts are, is a finite amount the
// rounding can take (about 92 thousand million with 3 decimals, 922 million with 5).
bool AmountFits(double a, double b, int decimals);

// The rate a line's rate text stands for: 0 for the untaxed entry, the number otherwise;
// nothing for an empty text, one that is no number, or a negative number (no rate at all).
std::optional<double> RateValue(const std::string& text);

// True when the quantity is one the gross-price note does not write (it reads as 0.000).
bool IsUnwrittenQuantity(const std::string& quantity);

}  // namespace kvad::deliverynote
