/*
 * Checks the scenario language without starting a game: the parser that reads scripts, and the two
 * state queries behind an expectation. ParseScenario turns a script into commands or a single
 * error text, LookupPath finds a value in a JSON state by a dotted path, and CompareValues decides
 * whether an operator holds for it. The tests share no state, and most are tables of cases run in
 * one loop.
 */
#include <gtest/gtest.h>

#include "app/harness/Scenario.h"
#include "app/harness/StatePath.h"

namespace {

using app::ParseScenario;

TEST(ScenarioParserTest, ReadsCommandsCommentsAndQuotedValues) {
  const auto parse = ParseScenario(
      "# setup\n"
      "frames 3   # a comment after a command\n"
      "\n"
      "expect popups.open contains \"Popup Shop\"\n"
      "until money >= 100 5\r\n"
      "log \"quoted\" and # not a comment inside quotes? no: a comment\n"
      "drag 0 0 1.5 -2\n");
  ASSERT_TRUE(parse.error.empty()) << parse.error;
  ASSERT_EQ(parse.commands.size(), 5u);
  EXPECT_EQ(parse.commands[0].line, 2);
  EXPECT_EQ(parse.commands[1].args[2].text, "Popup Shop");
  EXPECT_TRUE(parse.commands[1].args[2].quoted);
  EXPECT_EQ(parse.commands[2].args.size(), 4u);
  // The raw rest keeps its quotes, and ends before the # without the space that stood there.
  EXPECT_EQ(parse.commands[3].rest, "\"quoted\" and");
  EXPECT_EQ(parse.commands[4].name, "drag");
}

struct BadLine {
  const char* script;
  // A fragment looked for anywhere in the error, so a case pins only the words it is about.
  const char* message;
};

TEST(ScenarioParserTest, BadLinesNameTheLineAndWhatWasExpected) {
  const BadLine cases[] = {
      {"frames", "line 1: expected: frames N"},
      {"frames 2.5", "line 1: 'frames' expects a whole number"},
      {"frames -1", "a whole number of 0 or more"},
      {"\n\nwait soon", "line 3: 'wait' expects a number of 0 or more"},
      {"expect money ~= 3", "one of == != < <= > >= contains"},
      {"expect money == ", "line 1: expected: expect PATH OP VALUE"},
      {"expect .money == 1", "a state path"},
      {"tap 1", "expected: tap X X (got 1 arguments)"},
      {"drag 0 0 1 1 0.3 9", "expected: drag X X X X [S]"},
      {"fly 1 2", "line 1: unknown command 'fly'"},
      {"log", "expected: log TEXT"},
      {"expect name == \"open", "a quoted value is not closed"},
      {"restart now", "expected: restart"},
      {"wheel 0 0", "expected: wheel X X CLICKS (got 2 arguments)"},
      {"wheel 0 0 1.5", "line 1: 'wheel' expects a whole number of notches as argument 3"},
      {"wheel 0 0 \"2\"", "'wheel' expects a whole number of notches"},
  };
  for (const BadLine& c : cases) {
    const auto parse = ParseScenario(c.script);
    // An accepted script fails here too, since its empty error cannot contain the message.
    EXPECT_NE(parse.error.find(c.message), std::string::npos) << c.script << " -> " << parse.error;
  }
}

TEST(StatePathTest, PathsReachIntoObjectsArraysAndLengths) {
  const auto state = nlohmann::json::parse(
      R"({"places": [{"bird": "Bird1_2"}, {"bird": null}], "popups": {"open": ["Shop"]}, "name": "abc"})");
  EXPECT_EQ(*app::LookupPath(state, "places.0.bird"), "Bird1_2");
  // A null that is present is found as a null, unlike the missing paths below, which give an empty
  // result.
  EXPECT_TRUE(app::LookupPath(state, "places.1.bird")->is_null());
  EXPECT_EQ(*app::LookupPath(state, "places.length"), 2);
  EXPECT_EQ(*app::LookupPath(state, "popups.open.length"), 1);
  EXPECT_EQ(*app::LookupPath(state, "name.length"), 3);
  // The array holds two places, so index 2 is just past its end.
  EXPECT_FALSE(app::LookupPath(state, "places.2.bird"));
  EXPECT_FALSE(app::LookupPath(state, "money"));
}

struct CompareCase {
  // Parsed as JSON, so a text needs its own quotes inside the raw string.
  const char* actualJson;
  const char* op;
  const char* expected;
  bool quoted;
  bool holds;
};

// The 30-digit cases differ by one in the last digit, which a double could not tell apart; the
// exponent form is the same number written another way.
TEST(StatePathTest, ComparisonsAreExactForDecimalsAndPlainForTexts) {
  const CompareCase cases[] = {
      {R"("123456789012345678901234567890")", ">", "123456789012345678901234567889", false, true},
      {R"("123456789012345678901234567890")", "==", "1.2345678901234567890123456789e29", false, true},
      {R"("0.10")", "==", "0.1", false, true},
      {R"("-5")", "<", "-4.99", false, true},
      {"2.5", ">=", "2.5", false, true},
      {"0.1", "==", "0.1", false, true},  // a float in the dump compares by its shortest form
      {"3", "!=", "3", false, false},
      {R"("Bird1_3")", "==", "Bird1_3", false, true},
      {"12", "==", "12", true, false},  // a quoted value is a text, and the number 12 is not that text
      {R"("12")", "==", "12", true, true},
      {"true", "==", "true", false, true},
      {"null", "==", "null", false, true},
      {R"(["Shop","Album"])", "contains", "Album", false, true},
      {R"("Popup Shop")", "contains", "Shop", false, true},
      {R"("abc")", "<", "3", false, false},
  };
  for (const CompareCase& c : cases) {
    std::string why;
    const bool holds = app::CompareValues(nlohmann::json::parse(c.actualJson), c.op, {c.expected, c.quoted}, why);
    EXPECT_EQ(holds, c.holds) << c.actualJson << " " << c.op << " " << c.expected << ": " << why;
  }
}

}  // namespace
