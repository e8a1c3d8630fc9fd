/*
 * Checks StringFormat, which fills numbered items such as {0:N0} from a list of arguments. Two
 * tables of cases go through FormatWith: one for items that can be filled, one for broken items
 * and missing arguments, which must come out unchanged. Format takes the arguments directly
 * instead of as a list.
 */
#include "src/core/string_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zarvo::vrell::Util {
namespace {

struct Case {
  const char* format;
  std::vector<FormatArg> args;
  const char* expected;
};

TEST(StringFormatTest, FormatsTheItemsTheTextsUse) {
  // Halves round away from zero, so -1234.5 under N0 gives -1,235. A # shows no needless zero,
  // which turns 0.5 into .5, while 0 forces a digit. Doubled braces stand for one: in {{{0}}} the
  // outer pairs become braces around the filled item, giving {7}.
  const std::vector<Case> cases = {
      {"{0}:{1}", {2, "05"}, "2:05"},
      {"{1} {0} {1}", {"a", "b"}, "b a b"},
      {"{0:N0}", {1234567}, "1,234,567"},
      {"{0:N0}", {-1234.5}, "-1,235"},
      {"{0:N2}", {1234.5}, "1,234.50"},
      {"{0:#,0}", {1234}, "1,234"},
      {"{0:#,0}", {0}, "0"},
      {"{0:#,0}", {std::uint64_t{18446744073709551615u}}, "18,446,744,073,709,551,615"},
      {"{0:##.##} {1}", {1.5, "KB"}, "1.5 KB"},
      {"{0:##.##}", {1024.0}, "1024"},
      {"{0:##.##}", {1.005}, "1.01"},  // halves away from zero, on 15 digits
      {"{0:##.##}", {0.5}, ".5"},
      {"{0:0.00}", {2.0}, "2.00"},
      {"{0:D2}", {5}, "05"},
      {"{0:D2}", {-5}, "-05"},
      {"{0:X}", {255}, "FF"},
      {"{0:x4}", {255}, "00ff"},
      {"{0:F1}", {83.333333f}, "83.3"},
      {"{0}", {0.1}, "0.1"},
      {"{0}", {true}, "True"},
      {"{0:N0}", {"text"}, "text"},  // texts ignore the format
      {"{{0}} {{{0}}}", {7}, "{0} {7}"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringFormat::FormatWith(c.format, c.args), c.expected) << c.format;
  }
}

// A missing argument or a broken item never fails: it stays as written.
TEST(StringFormatTest, ItemsThatCannotBeFilledStayAsWritten) {
  // One bad item does not spoil the others: {0} of {1} with the single argument 3 gives 3 of {1}.
  // D2 takes whole numbers, so 1.5 leaves the item standing, as does the unknown format Q.
  const std::vector<Case> cases = {
      {"Level{0}", {}, "Level{0}"},
      {"{0} of {1}", {3}, "3 of {1}"},
      {"{1:N0}", {3}, "{1:N0}"},
      {"{x} {} {-1}", {3}, "{x} {} {-1}"},
      {"{0:D2}", {1.5}, "{0:D2}"},
      {"{0:Q}", {1}, "{0:Q}"},
      {"open {0", {1}, "open {0"},
      {"lone } brace", {}, "lone } brace"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StringFormat::FormatWith(c.format, c.args), c.expected) << c.format;
  }
  EXPECT_EQ(StringFormat::Format("{0}-{1}", 1), "1-{1}");
}

}  // namespace
}  // namespace zarvo::vrell::Util
