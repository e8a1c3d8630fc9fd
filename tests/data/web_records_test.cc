/*
 * Checks that the JSON reader and writer agree on a set of flat records, and that the writer's
 * text matches fixed strings. One typed suite fills each listed record with awkward values, writes
 * it, reads it back and compares the whole. That alone would miss a name misspelt the same way in
 * both directions, so a second test pins the exact text of default records. The remaining tests
 * feed the reader hand-written text: duplicates, unknown members, wrong kinds, numbers past the
 * range, deep nesting and bytes that are not UTF-8. A refused text shows as an empty optional from
 * FromJson.
 */
#include "src/data/web_records.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zarvo::vrell::Data {
namespace {

using Records = ::testing::Types<appGameStart, callAppLogIn, webSendUrl, callHmac, webPushReadPage, callWebBrowser,
                                 callReferralCode, callHideMenu, callAppLogOut, callAuthNumber, callAuthNumberCheck,
                                 setErrorPup, callSignUp, callPasswordChange, callBackMainUserLog, callBuyItem>;

// A record whose every field differs from its default and from the others,
// with texts that need escaping and integers at the ends of the range.
template <class T>
T Filled() {
  T record;
  int index = 0;
  // The field descriptors arrive as one pack, and the comma fold below visits them left to right,
  // so index is the field's position in T::Fields().
  MessagePack::AsFieldList(T::Fields()).Apply([&](const auto&... field) {
    const auto fill = [&](auto& member) {
      using M = std::remove_reference_t<decltype(member)>;
      // Assigning text to an optional also engages it, so the round trip covers the present case.
      // A field of any type not named here falls through to the integer branch.
      if constexpr (std::is_same_v<M, std::string> || std::is_same_v<M, std::optional<std::string>>) {
        member = "v" + std::to_string(index) + " \"q\" \\ é 한 \n";
      } else if constexpr (std::is_same_v<M, bool>) {
        member = true;
      } else {
        // Four integers in a row get -2147483648, 2147483646, -2147483646 and 2147483644, so a
        // swap or a narrowing changes the record.
        member = index % 2 == 0 ? std::numeric_limits<std::int32_t>::min() + index
                                : std::numeric_limits<std::int32_t>::max() - index;
      }
      ++index;
    };
    (fill(record.*(field.member)), ...);
  });
  return record;
}

template <class T>
class WebRecordTest : public ::testing::Test {};
// The tests below run once per type in Records; a new record type is covered only after it is
// added to that list.
TYPED_TEST_SUITE(WebRecordTest, Records);

TYPED_TEST(WebRecordTest, RoundTripsEveryField) {
  const TypeParam record = Filled<TypeParam>();
  const auto read = FromJson<TypeParam>(ToJson(record));
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, record);
  // An optional equals a plain value only when it holds one, so this line also fails if "{}" is
  // refused.
  EXPECT_EQ(FromJson<TypeParam>("{}"), TypeParam{}) << "missing members keep the defaults";
}

// The page reads these member names, kinds and order.
TEST(WebRecords, DefaultRecordsWriteEveryMemberInOrder) {
  // The two callHmac rows tell an absent optional, written as null, from an empty text, written as
  // "".
  const std::pair<std::string, std::string> cases[] = {
      {ToJson(appGameStart{}), R"({"location":""})"},
      {ToJson(callAppLogIn{}),
       R"({"id":"","pw":"","webFunName":"","isSuccess":false,"propose_no":"","is_new":false,"app_version":"",)"
       R"("nick":"","isLinkVQ":false,"is_brightwa":false,"is_First":false,"isMove":false,"loginState":0,)"
       R"("language_cd":"","nation_no":""})"},
      {ToJson(webSendUrl{}), R"({"url":""})"},
      {ToJson(callHmac{}), R"({"webFunName":"","hmac":null,"nonce":null,"date":null})"},
      {ToJson(callHmac{.webFunName = "f", .hmac = "h", .nonce = "", .date = std::nullopt}),
       R"({"webFunName":"f","hmac":"h","nonce":"","date":null})"},
      {ToJson(webPushReadPage{}), R"({"url":"","param":""})"},
      {ToJson(callWebBrowser{}), R"({"url":""})"},
      {ToJson(callReferralCode{}), R"({"webFunName":"","propose_no":""})"},
      {ToJson(callHideMenu{}), R"({"isHide":false})"},
      {ToJson(callAppLogOut{}), R"({"is_logOut":false,"webFunName":""})"},
      {ToJson(callAuthNumber{}), R"({"phoneNum":"","webFunName":"","reqType":0,"isSuccess":false})"},
      {ToJson(callAuthNumberCheck{}),
       R"({"authNum":"","reqType":0,"webFunName":"","isSuccess":false,"propose_no":""})"},
      {ToJson(setErrorPup{}), R"({"msg":"","isUpdate":false})"},
      {ToJson(callSignUp{}), R"({"nickName":""})"},
      {ToJson(callPasswordChange{}), R"({"id":"","pw":""})"},
      {ToJson(callBackMainUserLog{}), R"({"fcm":""})"},
      {ToJson(callBuyItem{}), R"({"item_id1":0,"item_count1":0,"item_id2":0,"item_count2":0})"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);
}

TEST(WebRecords, ReadsKnownMembersAndIgnoresTheRest) {
  // The repeated "nick" shows that the last value wins, and "extra" that an unknown member is
  // skipped together with everything nested in it.
  const auto read = FromJson<callAppLogIn>(
      R"( {"nick":"ari","extra":{"x":[1,2]},"isMove":true,"loginState":-2147483648,"id":"010","nick":"last"} )");
  ASSERT_TRUE(read.has_value());
  // Starting from the defaults makes the whole-record comparison also prove that unmentioned
  // members were left alone.
  callAppLogIn expected;
  expected.id = "010";
  expected.nick = "last";
  expected.isMove = true;
  expected.loginState = std::numeric_limits<std::int32_t>::min();
  EXPECT_EQ(*read, expected);

  const auto top = FromJson<callBuyItem>(R"({"item_id1":2147483647,"item_count2":-1})");
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->item_id1, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(top->item_count2, -1);
}

TEST(WebRecords, RefusesTextThatIsNoObjectOrHasAMemberOfTheWrongKind) {
  // Whole values such as 2.0 and 1e2 are refused because of how they are spelt. 2147483648 and
  // -2147483649 lie one past each end of the range.
  const char* const cases[] = {
      "",
      "   ",
      "callAppLogIn",
      "null",
      "[]",
      R"(["id"])",
      R"("{}")",
      "1",
      "{",
      R"({"id":"a")",
      R"({"id":"a"} {})",
      R"({"id":"a"},)",
      R"({id:"a"})",
      R"({'id':'a'})",
      "{\"id\":\"\xff\"}",  // not UTF-8
      R"({"id":7})",
      R"({"id":null})",
      R"({"id":["a"]})",
      R"({"pw":{"x":"a"}})",
      R"({"isSuccess":1})",
      R"({"isSuccess":"true"})",
      R"({"isSuccess":null})",
      R"({"loginState":"3"})",
      R"({"loginState":true})",
      R"({"loginState":1.5})",
      R"({"loginState":2.0})",
      R"({"loginState":1e2})",
      R"({"loginState":2147483648})",
      R"({"loginState":-2147483649})",
      R"({"loginState":18446744073709551616})",
      R"({"loginState":1e400})",
      R"({"loginState":null})",
  };
  // One bad member refuses the whole record; no partly filled one is returned.
  for (const char* text : cases) EXPECT_FALSE(FromJson<callAppLogIn>(text).has_value()) << text;
}

TEST(WebRecords, DeepNestingIsReadWithoutRecursion) {
  // A reader that called itself once per bracket would risk exhausting the call stack at this
  // depth.
  constexpr std::size_t kDepth = 200000;
  const std::string nested = std::string(kDepth, '[') + std::string(kDepth, ']');
  // The brackets balance, but the outermost value is an array, so it is refused. Below, the same
  // text is an unknown member to step over before "url".
  EXPECT_FALSE(FromJson<webSendUrl>(nested).has_value());
  const auto read = FromJson<webSendUrl>(R"({"skip":)" + nested + R"(,"url":"u"})");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->url, "u");
}

TEST(WebRecords, TextThatIsNotUtf8IsWrittenAsReplacementCharacters) {
  webSendUrl record;
  // The byte 0xFF never occurs in UTF-8. The writer replaces it with U+FFFD, the bytes EF BF BD,
  // so the original byte is lost and reading back gives the replacement.
  record.url = "a\xff/";
  const std::string written = ToJson(record);
  EXPECT_EQ(written, "{\"url\":\"a\xEF\xBF\xBD/\"}");
  EXPECT_EQ(FromJson<webSendUrl>(written)->url, "a\xEF\xBF\xBD/");
}

}  // namespace
}  // namespace zarvo::vrell::Data
