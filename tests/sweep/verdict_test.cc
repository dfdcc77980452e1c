// The sweep's judgement of a missing value against the document without its element.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/sweep/verdict.h"

namespace kvad::sweep {
namespace {

Outcome Went(bool saved, bool sent, std::vector<std::string> save_words = {}) {
  Outcome outcome;
  outcome.saved = saved;
  outcome.sent = sent;
  outcome.save_words = std::move(save_words);
  return outcome;
}

TEST(MissingValueVerdict, FallingShortOfTheDocumentWithoutTheElementIsAFault) {
  const std::string word = "Exclamation OK \"KVAD\" \"Позиция номер 1\" -> OK";
  const struct {
    const char* name;
    Outcome without;
    Outcome changed;
    const char* fault;  // how the fault starts; "" when it holds
  } cases[] = {
      {"both taken", Went(true, true), Went(true, true), ""},
      {"refused where the other is saved", Went(true, true), Went(false, false), "not saved"},
      {"saved, not sent", Went(true, true), Went(true, false), "not sent"},
      {"a word the other does not show", Went(true, true), Went(true, true, {word}), "a box"},
      {"both refused", Went(false, false, {word}), Went(false, false, {word}), ""},
      {"taken where the other is refused", Went(false, false), Went(true, true), ""},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(AsWithout(k.without, k.changed).rfind(k.fault, 0), 0u)
        << AsWithout(k.without, k.changed);
    EXPECT_EQ(AsWithout(k.without, k.changed).empty(), std::string(k.fault).empty());
  }
}

}  // namespace
}  // namespace kvad::sweep
