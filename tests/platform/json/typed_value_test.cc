/*
 * Checks how JSON values are read as C++ types. As gives a value only when the requested type can
 * take it and an empty optional otherwise, and MemberAs does the same for a named key of an
 * object. One table reads parsed numbers as several types, so that a row shows both which types
 * take a number and which refuse it. Values built in code add what the parser does not produce,
 * such as infinities and positive numbers stored as signed.
 */
#include "platform/json/typed_value.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace json_read {
namespace {

// Each text is read as every type; the expected reads are listed per type,
// none where the type is left out.
struct Case {
  // The rows fill these fields by position, so their order must match the columns of the table. In
  // a row, {} is an empty optional, meaning that the read is refused.
  const char* json;
  std::optional<std::int32_t> int32;
  std::optional<std::int64_t> int64;
  std::optional<std::uint8_t> uint8;
  std::optional<std::uint32_t> uint32;
  std::optional<std::uint64_t> uint64;
  std::optional<float> single;
  std::optional<double> twice;
};

// Integer types take only whole numbers in their range, and the written form counts: 5 is read,
// while 5.0 and 5e0 are not. The floating types may round, so 2147483647 read as float gives
// 2147483648. A number past float's range, such as 3.5e38, gives nothing instead of infinity.
TEST(TypedValueTest, ANumberIsReadOnlyAsATypeThatHoldsIt) {
  constexpr std::uint64_t kU64Max = UINT64_MAX;
  const std::vector<Case> cases = {
      {"5", 5, 5, 5, 5, 5, 5.0f, 5.0},
      {"0", 0, 0, 0, 0, 0, 0.0f, 0.0},
      {"-1", -1, -1, {}, {}, {}, -1.0f, -1.0},
      {"255", 255, 255, 255, 255, 255, 255.0f, 255.0},
      {"256", 256, 256, {}, 256, 256, 256.0f, 256.0},
      {"2147483647", INT32_MAX, INT32_MAX, {}, INT32_MAX, INT32_MAX, 2147483647.0f, 2147483647.0},
      {"2147483648", {}, 2147483648LL, {}, 2147483648u, 2147483648u, 2147483648.0f, 2147483648.0},
      {"-2147483648", INT32_MIN, INT32_MIN, {}, {}, {}, -2147483648.0f, -2147483648.0},
      {"-2147483649", {}, -2147483649LL, {}, {}, {}, -2147483649.0f, -2147483649.0},
      {"4294967296", {}, 4294967296LL, {}, {}, 4294967296u, 4294967296.0f, 4294967296.0},
      {"9223372036854775807", {}, INT64_MAX, {}, {}, 9223372036854775807u, 9223372036854775807.0f,
       9223372036854775807.0},
      // Past the signed range: no wrap into a negative number.
      {"9223372036854775808", {}, {}, {}, {}, 9223372036854775808u, 9223372036854775808.0f, 9223372036854775808.0},
      {"18446744073709551615", {}, {}, {}, {}, kU64Max, 18446744073709551615.0f, 18446744073709551615.0},
      {"-9223372036854775808", {}, INT64_MIN, {}, {}, {},
       -9223372036854775808.0f, -9223372036854775808.0},
      // Past 64 bits, a fraction or an exponent: a float, read by the floating types only.
      {"18446744073709551616", {}, {}, {}, {}, {}, 18446744073709551616.0f, 18446744073709551616.0},
      {"5.6e20", {}, {}, {}, {}, {}, 5.6e20f, 5.6e20},
      {"-5.6e20", {}, {}, {}, {}, {}, -5.6e20f, -5.6e20},
      {"5.0", {}, {}, {}, {}, {}, 5.0f, 5.0},
      {"5e0", {}, {}, {}, {}, {}, 5.0f, 5.0},
      {"2.5", {}, {}, {}, {}, {}, 2.5f, 2.5},
      {"-0.0", {}, {}, {}, {}, {}, -0.0f, -0.0},
      // Past float's range.
      {"3.5e38", {}, {}, {}, {}, {}, {}, 3.5e38},
      {"-3.5e38", {}, {}, {}, {}, {}, {}, -3.5e38},
      // Other kinds.
      {"true", {}, {}, {}, {}, {}, {}, {}},
      {"null", {}, {}, {}, {}, {}, {}, {}},
      {R"("5")", {}, {}, {}, {}, {}, {}, {}},
      {"[5]", {}, {}, {}, {}, {}, {}, {}},
      {R"({"a": 5})", {}, {}, {}, {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    // With exceptions turned off, bad text yields a discarded value, which the next line turns
    // into a failure naming the row.
    const nlohmann::json value = nlohmann::json::parse(c.json, nullptr, false);
    ASSERT_FALSE(value.is_discarded()) << c.json;
    EXPECT_EQ(As<std::int32_t>(value), c.int32) << c.json;
    EXPECT_EQ(As<std::int64_t>(value), c.int64) << c.json;
    EXPECT_EQ(As<std::uint8_t>(value), c.uint8) << c.json;
    EXPECT_EQ(As<std::uint32_t>(value), c.uint32) << c.json;
    EXPECT_EQ(As<std::uint64_t>(value), c.uint64) << c.json;
    EXPECT_EQ(As<float>(value), c.single) << c.json;
    EXPECT_EQ(As<double>(value), c.twice) << c.json;
  }
}

// Values made in code, not parsed: a signed whole number is read by its
// value, and no infinity or NaN is read as a number.
TEST(TypedValueTest, AStoredNumberIsReadByItsValue) {
  for (const double odd : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
    // JSON text cannot express these values, but a json object made from a double can hold them.
    const nlohmann::json value(odd);
    EXPECT_EQ(As<double>(value), std::nullopt) << odd;
    EXPECT_EQ(As<float>(value), std::nullopt) << odd;
    EXPECT_EQ(As<std::int64_t>(value), std::nullopt) << odd;
  }
  // The parser stores 200 as unsigned, while this value is stored as signed. It is read all the
  // same, since 200 lies within 0 to 255.
  EXPECT_EQ(As<std::uint8_t>(nlohmann::json(std::int64_t{200})), 200);
  EXPECT_EQ(As<std::uint8_t>(nlohmann::json(std::int64_t{300})), std::nullopt);
  // A wrapped -1 would read as the largest 64-bit number.
  EXPECT_EQ(As<std::uint64_t>(nlohmann::json(std::int64_t{-1})), std::nullopt);
  EXPECT_EQ(As<std::int16_t>(nlohmann::json(std::int64_t{-32768})), -32768);
  EXPECT_EQ(As<std::int16_t>(nlohmann::json(std::int64_t{-32769})), std::nullopt);
}

// No kind is converted into another: true is not read as 1, nor 1 as true. The values are
// ordered_json, so As is used here with nlohmann's other object type as well.
TEST(TypedValueTest, TextAndTruthValuesAreReadOnlyAsTheirOwnKind) {
  const nlohmann::ordered_json text = "five";
  const nlohmann::ordered_json truth = true;
  const nlohmann::ordered_json one = 1;
  EXPECT_EQ(As<std::string>(text), "five");
  EXPECT_EQ(As<std::string>(one), std::nullopt);
  EXPECT_EQ(As<bool>(truth), true);
  EXPECT_EQ(As<bool>(one), std::nullopt);
  EXPECT_EQ(As<bool>(text), std::nullopt);
  EXPECT_EQ(As<int>(truth), std::nullopt);
}

// A missing key, a value that does not fit and a container that is not an object give the same
// empty result, so the caller cannot tell them apart.
TEST(TypedValueTest, AMemberIsReadWhenPresentAndOfItsType) {
  const nlohmann::json object = nlohmann::json::parse(R"({"count": 7, "big": 5.6e20, "name": "lot"})");
  EXPECT_EQ(MemberAs<int>(object, "count"), 7);
  EXPECT_EQ(MemberAs<int>(object, "big"), std::nullopt);
  EXPECT_EQ(MemberAs<int>(object, "missing"), std::nullopt);
  EXPECT_EQ(MemberAs<std::string>(object, "name"), "lot");
  EXPECT_EQ(MemberAs<int>(nlohmann::json::array({7}), "count"), std::nullopt);
}

}  // namespace
}  // namespace json_read
