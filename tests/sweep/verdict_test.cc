// The sweep's judgement of a value left out against the document without its element.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/sweep/verdict.h"

namespace kvad::sweep {
namespace {

// Only saved, saved_bytes and save_words are set; every other field keeps its default, so two such
// outcomes can differ only where Differences checks save boxes, saved and saved bytes.
Outcome Went(bool saved, const std::string& bytes, std::vector<std::string> save_words = {}) {
  Outcome outcome;
  outcome.saved = saved;
  outcome.saved_bytes = bytes;
  outcome.save_words = std::move(save_words);
  return outcome;
}

// Each case must give a fault that starts with its prefix and is empty exactly when the prefix is;
// "other bytes" saves both, so the first check to fail is the saved bytes.
TEST(LeftOutVerdict, AnythingButTheDocumentWithoutTheElementIsAFault) {
  const std::string word = "Exclamation OK \"KVAD\" \"Позиция номер 1\" -> OK";
  const struct {
    const char* name;
    Outcome without;
    Outcome changed;
    const char* fault;  // how the fault starts; "" when it holds
  } cases[] = {
      {"the same bytes", Went(true, "<A/>"), Went(true, "<A/>"), ""},
      {"both refused alike", Went(false, "", {word}), Went(false, "", {word}), ""},
      {"refused where the other is saved", Went(true, "<A/>"), Went(false, ""), "not saved"},
      {"saved where the other is refused", Went(false, ""), Went(true, "<A/>"), "saved"},
      {"other bytes", Went(true, "<A/>"), Went(true, "<A>-1</A>"), "file saved differs"},
      {"a box the other does not show", Went(true, "<A/>"), Went(true, "<A/>", {word}),
       "save boxes differ"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string fault = AsWithout(k.without, k.changed);
    // rfind(prefix, 0) is 0 only when the fault starts with the prefix; an empty prefix matches
    // any fault, which the next check rules out.
    EXPECT_EQ(fault.rfind(k.fault, 0), 0u) << fault;
    EXPECT_EQ(fault.empty(), std::string(k.fault).empty()) << fault;
  }
}

// A file saved otherwise than without the element passes, identical outcomes pass only when
// read_as_given is true, and fail otherwise.
TEST(LeftOutVerdict, ADeclaredValueIsKeptOrReadAsGiven) {
  const Outcome without = Went(true, "<L></L>");
  EXPECT_EQ(KeptAsDeclared(without, Went(true, "<L><T>-1</T></L>"), false), "");
  EXPECT_EQ(KeptAsDeclared(without, without, true), "");
  EXPECT_NE(KeptAsDeclared(without, without, false), "");
}

}  // namespace
}  // namespace kvad::sweep
