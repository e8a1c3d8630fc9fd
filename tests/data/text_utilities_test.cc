/*
 * Checks two text helpers: a character filter for names, and a converter between JSON objects with
 * "(a, b)" member names and maps keyed by pairs. Reading a member can go four ways: it is stored,
 * it is passed over, it ends the reading with what was gathered so far, or it spoils the whole
 * result. The tests tell these apart by comparing the optional map that Read returns.
 * ConvertTuple, the splitting step, is also tested alone, and Write is checked for the form of the
 * names it produces.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/data/check_string.h"
#include "src/data/tuple_key_converter.h"

namespace Shared {
namespace {

// Blanks, tabs, commas, dots, quotes, backticks, backslashes and letters outside ASCII are
// refused, and so is an empty text.
TEST(CheckStringTest, OnlyLettersDigitsAndTheListedSymbolsPass) {
  struct Case {
    const char* text;
    bool passes;
  };
  const std::vector<Case> cases = {
      {"abc123", true}, {"A1!", true},  {"[]{}", true},   {"~!@#$%^&*()_-+={}[]|;:<>?/", true},
      {"", false},      {"a b", false}, {"a,b", false},   {"a.b", false},
      {"a\"b", false},  {"a'b", false}, {"a`b", false},   {"a\\b", false},
      {"abc가", false}, {"é", false},   {"a\tb", false},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckString::CheckEnglishNumber(c.text), c.passes) << c.text;
}

using IntPairs = TupleKeyConverter<int, int, int>;

TEST(TupleKeyConverterTest, ReadsPairKeyedMembersInOrderUntilAPlainName) {
  struct Case {
    const char* name;
    const char* json;
    std::map<std::pair<int, int>, int> read;
  };
  // The raw strings need the delimiter j because a member name such as "(1, 2)" contains a
  // parenthesis followed by a quote, which would end an undelimited raw string.
  const std::vector<Case> cases = {
      {"two pairs", R"j({"(1, 2)": 5, "(3, 4)": 6})j", {{{1, 2}, 5}, {{3, 4}, 6}}},
      {"a plain name ends the reading", R"j({"(1, 2)": 5, "plain": 7, "(3, 4)": 6})j", {{{1, 2}, 5}}},
      {"a third piece is ignored", R"j({"(1, 2, 9)": 5})j", {{{1, 2}, 5}}},
      {"a name without a comma is passed over", R"j({"(1)": 5, "(3,4)": 6})j", {{{3, 4}, 6}}},
      {"an empty object", R"j({})j", {}},
  };
  for (const Case& c : cases) {
    // ordered_json keeps members in the order of the text. A sorting object would put "(3, 4)"
    // ahead of "plain", and the second case would then read both pairs.
    const auto read = IntPairs::Read(nlohmann::ordered_json::parse(c.json));
    ASSERT_TRUE(read) << c.name;
    EXPECT_EQ(*read, c.read) << c.name;
  }
}

TEST(TupleKeyConverterTest, ABadKeyARepeatedPairOrAWrongValueGivesNothing) {
  // In turn: a piece that is no number, two names that are the same pair once trimmed, a text
  // where a number is due, and an array instead of an object.
  for (const char* json : {R"j({"(x, 2)": 5})j", R"j({"(1, 2)": 5, "( 1,2 )": 6})j", R"j({"(1, 2)": "five"})j", "[1]"}) {
    EXPECT_FALSE(IntPairs::Read(nlohmann::ordered_json::parse(json))) << json;
  }
}

// A value is taken only when it is of the value's kind and its type holds it;
// any other spoils the dictionary, as a bad key piece does.
TEST(TupleKeyConverterTest, AValueOutOfItsTypeOrOfAnotherKindGivesNothing) {
  using Map = std::map<std::pair<int, int>, int>;
  struct Case {
    const char* json;
    std::optional<Map> read;
  };
  // The first case sits exactly on both limits of a 32-bit int, and 2147483648 and -2147483649 lie
  // one step beyond. 5.0 is refused for its kind although its value would fit. Where a good pair
  // comes first, it is discarded together with the bad one.
  const std::vector<Case> cases = {
      {R"j({"(1,2)": 2147483647, "(3,4)": -2147483648})j", Map{{{1, 2}, INT32_MAX}, {{3, 4}, INT32_MIN}}},
      {R"j({"(1,2)": 5.6e20})j", std::nullopt},
      {R"j({"(1,2)": -5.6e20})j", std::nullopt},
      {R"j({"(1,2)": 5, "(3,4)": 5.6e20})j", std::nullopt},
      {R"j({"(1,2)": 2147483648})j", std::nullopt},
      {R"j({"(1,2)": -2147483649})j", std::nullopt},
      {R"j({"(1,2)": 18446744073709551615})j", std::nullopt},
      {R"j({"(1,2)": 18446744073709551616})j", std::nullopt},
      {R"j({"(1,2)": 5.0})j", std::nullopt},
      {R"j({"(1,2)": 2.5})j", std::nullopt},
      {R"j({"(1,2)": true})j", std::nullopt},
      {R"j({"(1,2)": null})j", std::nullopt},
      {R"j({"(1,2)": "5"})j", std::nullopt},
      {R"j({"(1,2)": [5]})j", std::nullopt},
      {R"j({"(1,2)": {"v": 5}})j", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(IntPairs::Read(nlohmann::ordered_json::parse(c.json)), c.read) << c.json;

  // Integers are accepted for a floating-point value type, so 5 is read as 5.0; the reverse does
  // not hold.
  const auto numbers = nlohmann::ordered_json::parse(R"j({"(1,2)": 5, "(3,4)": 2.5})j");
  EXPECT_EQ((TupleKeyConverter<int, int, double>::Read(numbers)),
            (std::map<std::pair<int, int>, double>{{{1, 2}, 5.0}, {{3, 4}, 2.5}}));
  // The range is that of the value type: 1e39 is finite as a double but exceeds a float, and 256
  // is one more than a std::uint8_t holds. Numbers are not converted to text or to bool either.
  EXPECT_FALSE((TupleKeyConverter<int, int, float>::Read(nlohmann::ordered_json::parse(R"j({"(1,2)": 1e39})j"))));
  EXPECT_FALSE((TupleKeyConverter<int, int, std::uint8_t>::Read(nlohmann::ordered_json::parse(R"j({"(1,2)": 256})j"))));
  EXPECT_FALSE((TupleKeyConverter<int, int, std::string>::Read(nlohmann::ordered_json::parse(R"j({"(1,2)": 5})j"))));
  EXPECT_FALSE((TupleKeyConverter<int, int, bool>::Read(nlohmann::ordered_json::parse(R"j({"(1,2)": 1})j"))));
}

TEST(TupleKeyConverterTest, TextPiecesAreTrimmedAndWrittenBackInPairForm) {
  const auto read = TupleKeyConverter<std::string, int, std::string>::Read(
      nlohmann::ordered_json::parse(R"j({"( town , 7)": "lot"})j"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->at({"town", 7}), "lot");
  // A name is written with one blank after the comma, whatever spacing it was read with.
  EXPECT_EQ(IntPairs::Write({{{1, 2}, 5}}).dump(), R"j({"(1, 2)":5})j");
}

TEST(TupleKeyConverterTest, ConvertTupleSplitsBetweenTheParentheses) {
  using Pieces = std::optional<std::vector<std::string>>;
  struct Case {
    const char* name;
    Pieces pieces;
  };
  // Pieces keep their blanks, as in " 2"; trimming comes later. A missing closing parenthesis is
  // accepted here, although Read stops at such a name.
  const std::vector<Case> cases = {
      {"(1, 2)", std::vector<std::string>{"1", " 2"}},
      {"(1,2,)", std::vector<std::string>{"1", "2", ""}},
      {"(,", std::vector<std::string>{"", ""}},
      {"(1,2", std::vector<std::string>{"1", "2"}},
      {"(1)", std::nullopt},
      {"1, 2", std::nullopt},
      {"(", std::nullopt},
      {"", std::nullopt},
      // A comma only in a character that is cut off leaves nothing to split.
      {"( o 7w)(n,", std::nullopt},
      {"(1),", std::nullopt},
      {",(1)", std::nullopt},
      {"(,)", std::vector<std::string>{"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(IntPairs::ConvertTuple(c.name), c.pieces) << c.name;
}

// Each name is read ahead of a good member: whether that member is still read
// shows whether the name ended the reading, was passed over or spoiled it.
TEST(TupleKeyConverterTest, NamesOnTheEdgesOfTheRulesAreNeverReadPastTheirPieces) {
  using Read = std::optional<std::map<std::pair<int, std::int64_t>, int>>;
  using Map = Read::value_type;
  struct Case {
    const char* name;
    Read read;
  };
  // The result when the tested name is passed over. An empty map means that the name ended the
  // reading, and no map that it spoiled it.
  const Map after_only = {{{3, 4}, 6}};
  const std::vector<Case> cases = {
      // Passed over: no comma between the parentheses.
      {"( o 7w)(n,", after_only},
      {"(1),", after_only},
      {",(1)", after_only},
      {"(),", after_only},
      {"()", after_only},
      {")(", after_only},
      // Ends the reading: a parenthesis missing.
      {"(1,2", Map{}},
      {"1,2)", Map{}},
      {",", Map{}},
      {"", Map{}},
      // Pieces after the second are ignored.
      {"(1,2,)", Map{{{1, 2}, 5}, {{3, 4}, 6}}},
      {"(1,2,x,)", Map{{{1, 2}, 5}, {{3, 4}, 6}}},
      // A piece that does not read gives nothing.
      {"(1,)", std::nullopt},
      {"(,2)", std::nullopt},
      {"(,)", std::nullopt},
      {"(1,,2)", std::nullopt},
      {"x(1,2)", std::nullopt},
      {"(1,2)x", std::nullopt},
  };
  for (const Case& c : cases) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    // Inserted first, so the good member below is reached only if this name lets the reading go
    // on.
    object[c.name] = 5;
    object["(3, 4)"] = 6;
    EXPECT_EQ((TupleKeyConverter<int, std::int64_t, int>::Read(object)), c.read) << c.name;
  }
}

}  // namespace
}  // namespace Shared
