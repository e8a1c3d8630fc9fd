/*
 * Checks TableMgr::CheckBadWords, which returns true when a text contains a listed word. The word
 * is looked for in the text as typed and in two reduced forms of it, so spacing out the letters
 * does not hide a word. The list lives in the TableMgr singleton; the fixture swaps it for each
 * case and releases the singletons after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/core/singleton.h"
#include "src/data/table_mgr.h"

namespace zarvo::vrell::Table {
namespace {

class CheckBadWordsTest : public ::testing::Test {
 protected:
  ~CheckBadWordsTest() override { Util::SingletonRegistry::ReleaseAll(); }

  bool Check(std::vector<std::string> words, const std::string& input) {
    TableMgr& mgr = TableMgr::Instance();
    // Replaces the whole list, so words of an earlier case cannot match in a later one.
    mgr.listBadWords = std::make_shared<std::vector<std::string>>(std::move(words));
    return mgr.CheckBadWords(input);
  }
};

TEST_F(CheckBadWordsTest, EveryTextPassesBeforeTheWordsAreLoaded) {
  TableMgr& mgr = TableMgr::Instance();
  // A null list means nothing was loaded yet, and the check then answers false instead of reading
  // it.
  ASSERT_EQ(mgr.listBadWords, nullptr);
  EXPECT_FALSE(mgr.CheckBadWords(""));
  EXPECT_FALSE(mgr.CheckBadWords("abc"));
}

TEST_F(CheckBadWordsTest, FindsAWordInTheTextOrInEitherReducedText) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    const char* input;
    bool caught;
  };
  // "a.b 1c" loses dot, space and digit and becomes "abc". The Hangul form also drops Latin
  // letters but keeps syllables, so x between two consonants does not hide the word while 바 does.
  // Digits are dropped from the reduced text, so "a1" is not found in "a 1".
  const std::vector<Case> cases = {
      {"as typed, among other characters", {"abc"}, "12abc!?", true},
      {"spaced out by dots, spaces and digits", {"abc"}, "a.b 1c", true},
      {"spaced out by a character outside the basic plane",
       {"abc"},
       "a\xF0\x9F\x98\x80"
       "bc",
       true},
      {"case matters", {"abc"}, "aBc", false},
      {"case matters when spaced out", {"abc"}, "A b c", false},
      {"letters that are not all there", {"abc"}, "ab", false},
      {"Hangul syllables spaced out", {"바보"}, "바 1 보", true},
      {"Hangul consonants spaced out", {"ㅅㅂ"}, "ㅅ ㅂ", true},
      {"Hangul consonants split by a digit", {"ㅅㅂ"}, "ㅅ1ㅂ", true},
      {"Hangul consonants split by a Latin letter", {"ㅅㅂ"}, "ㅅxㅂ", true},
      {"Hangul consonants split by a syllable", {"ㅅㅂ"}, "ㅅ바ㅂ", false},
      {"consonants with a hyphen, spaced out", {"ㅅ-ㅂ"}, "ㅅ - ㅂ", true},
      {"a word with a digit only as typed", {"a1"}, "xa1y", true},
      {"a word with a digit spaced out", {"a1"}, "a 1", false},
      {"a word with a space only as typed", {"a b"}, "a.b", false},
      {"Latin letters with a hyphen only as typed", {"a-b"}, "a - b", false},
      {"Latin letters with a hyphen as typed", {"a-b"}, "xa-b", true},
      {"a character outside the basic plane", {"\xF0\x9F\x98\x80"}, "x\xF0\x9F\x98\x80", true},
      {"the second word of the list", {"zzz", "abc"}, "abc", true},
      {"an empty word matches nothing", {""}, "", false},
      {"an empty word beside a real one", {"", "abc"}, "xyz", false},
      {"a real word beside an empty one", {"", "abc"}, "abc", true},
      {"an empty list", {}, "abc", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Check(c.words, c.input), c.caught) << c.name;
  }
}

}  // namespace
}  // namespace zarvo::vrell::Table
