#pragma once
// The partners whose GLN switches a rule of the delivery note (the page's PartnerILN, compared
// as exact text).

namespace kvad::deliverynote {

// Delivery date, taxable bases, 5 decimals, order date locked, no ordered-quantity limit.
inline constexpr char kTorvaneIln[] = "2940273568150";
// The catalogue's rate is not taken over; the net price follows the order's gross price.
inline constexpr char kSolmarIln[] = "2951740836139";

}  // namespace kvad::deliverynote
