/*
 * Checks EscapeAddress against a table of addresses and the text each should go out as: blanks,
 * tabs, quotes, angle brackets and non-ASCII letters become percent escapes of their UTF-8 bytes,
 * while well-formed escapes and the query and fragment marks pass unchanged.
 */
#include "platform/http/address_escape.h"

#include <gtest/gtest.h>

namespace kvad::http {
namespace {

TEST(EscapeAddressTest, EscapesWhatARequestLineCannotCarryAsABrowserDoes) {
  struct Case {
    const char* address;
    const char* sent;
  };
  // A "%" not followed by two hex digits is escaped to %25, so "a%2" and "a%zz" become "a%252" and
  // "a%25zz".
  const Case cases[] = {
      {"https://h/app/Partner 1/Upload.aspx", "https://h/app/Partner%201/Upload.aspx"},
      {"https://h/app/Ping.aspx?x=a b", "https://h/app/Ping.aspx?x=a%20b"},
      {"https://h/app/a%20b/x", "https://h/app/a%20b/x"},  // already escaped: kept
      {"https://h/app/a%2fb%C3%B3", "https://h/app/a%2fb%C3%B3"},
      {"https://h/app/100%/x", "https://h/app/100%25/x"},  // a stray "%" is escaped
      {"https://h/app/a%2", "https://h/app/a%252"},
      {"https://h/app/a%zz", "https://h/app/a%25zz"},
      {"https://h/app/Łódź", "https://h/app/%C5%81%C3%B3d%C5%BA"},
      {"https://h/app/a\tb\"<>", "https://h/app/a%09b%22%3C%3E"},
      {"https://h/app/P.aspx?a=1&b=2#f", "https://h/app/P.aspx?a=1&b=2#f"},
      {"", ""},
  };
  // The address is streamed into the failure message so a failing row names itself.
  for (const Case& c : cases) EXPECT_EQ(EscapeAddress(c.address), c.sent) << c.address;
}

}  // namespace
}  // namespace kvad::http
