#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "src/data/check_string.h"
#include "src/data/tuple_key_converter.h"

namespace Shared {
namespace {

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
  const std::vector<Case> cases = {
      {"two pairs", R"j({"(1, 2)": 5, "(3, 4)": 6})j", {{{1, 2}, 5}, {{3, 4}, 6}}},
      {"a plain name ends the reading", R"j({"(1, 2)": 5, "plain": 7, "(3, 4)": 6})j", {{{1, 2}, 5}}},
      {"a third piece is ignored", R"j({"(1, 2, 9)": 5})j", {{{1, 2}, 5}}},
      {"a name without a comma is passed over", R"j({"(1)": 5, "(3,4)": 6})j", {{{3, 4}, 6}}},
      {"an empty object", R"j({})j", {}},
  };
  for (const Case& c : cases) {
    const auto read = IntPairs::Read(nlohmann::ordered_json::parse(c.json));
    ASSERT_TRUE(read) << c.name;
    EXPECT_EQ(*read, c.read) << c.name;
  }
}

TEST(TupleKeyConverterTest, ABadKeyARepeatedPairOrAWrongValueGivesNothing) {
  for (const char* json : {R"j({"(x, 2)": 5})j", R"j({"(1, 2)": 5, "( 1,2 )": 6})j", R"j({"(1, 2)": "five"})j", "[1]"}) {
    EXPECT_FALSE(IntPairs::Read(nlohmann::ordered_json::parse(json))) << json;
  }
}

TEST(TupleKeyConverterTest, TextPiecesAreTrimmedAndWrittenBackInPairForm) {
  const auto read = TupleKeyConverter<std::string, int, std::string>::Read(
      nlohmann::ordered_json::parse(R"j({"( town , 7)": "lot"})j"));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->at({"town", 7}), "lot");
  EXPECT_EQ(IntPairs::Write({{{1, 2}, 5}}).dump(), R"j({"(1, 2)":5})j");
}

TEST(TupleKeyConverterTest, ConvertTupleSplitsBetweenTheParentheses) {
  EXPECT_EQ(IntPairs::ConvertTuple("(1, 2)"), (std::vector<std::string>{"1", " 2"}));
  EXPECT_EQ(IntPairs::ConvertTuple("(1)"), std::nullopt);
  EXPECT_EQ(IntPairs::ConvertTuple("1, 2"), std::nullopt) << "no opening parenthesis, no pieces";
}

}  // namespace
}  // namespace Shared
