#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"

// The records that the in-app web pages and the client exchange. Each is one
// JSON object with one member per field, in the field order of its table.
namespace zarvo::vrell::Data {

// The JSON kinds a page record holds: text, truth value, 32-bit integer, and
// text that may be null (a server's nil passed on as it came).
template <class M>
concept WebValue = std::same_as<M, std::string> || std::same_as<M, bool> || std::same_as<M, std::int32_t> ||
                   std::same_as<M, std::optional<std::string>>;

// One field of a page record: its JSON member name and the member it lives
// in. A record lists its fields once, in JSON order, in a static `Fields()`;
// the writer and the reader both walk that list.
template <class C, WebValue M>
struct WebField {
  std::string_view name;
  M C::*member;
};

template <class C, WebValue M>
constexpr WebField<C, M> Field(std::string_view name, M C::*member) {
  return {name, member};
}

namespace detail {

// One JSON object being written, members in the order they are added.
class JsonObjectWriter {
 public:
  JsonObjectWriter();
  ~JsonObjectWriter();
  JsonObjectWriter(const JsonObjectWriter&) = delete;
  JsonObjectWriter& operator=(const JsonObjectWriter&) = delete;

  void Add(std::string_view name, const std::string& value);
  void Add(std::string_view name, bool value);
  void Add(std::string_view name, std::int32_t value);
  // Null when there is no text.
  void Add(std::string_view name, const std::optional<std::string>& value);
  // Bytes of a text that are not UTF-8 come out as U+FFFD, so writing never fails.
  std::string Text() const;

 private:
  std::unique_ptr<nlohmann::ordered_json> object_;
};

// A received JSON object. Each Read leaves the field alone when the member is
// missing and fails when the member holds another JSON kind (for an integer:
// anything but a whole number within 32 bits).
class JsonObjectReader {
 public:
  // None unless the whole text is one JSON object.
  static std::optional<JsonObjectReader> Parse(std::string_view text);

  JsonObjectReader(JsonObjectReader&&) noexcept;
  JsonObjectReader& operator=(JsonObjectReader&&) noexcept;
  ~JsonObjectReader();

  bool Read(std::string_view name, std::string& field) const;
  bool Read(std::string_view name, bool& field) const;
  bool Read(std::string_view name, std::int32_t& field) const;
  // Null reads as no text.
  bool Read(std::string_view name, std::optional<std::string>& field) const;

 private:
  explicit JsonObjectReader(std::unique_ptr<nlohmann::json> object);
  // The member of that name, or null.
  const nlohmann::json* Member(std::string_view name) const;

  std::unique_ptr<nlohmann::json> object_;
};

}  // namespace detail

// The record's JSON text: one object, members in field order.
template <class T>
std::string ToJson(const T& record) {
  detail::JsonObjectWriter writer;
  MessagePack::AsFieldList(T::Fields()).Apply(
      [&](const auto&... field) { (writer.Add(field.name, record.*(field.member)), ...); });
  return writer.Text();
}

// The record a page sent: none unless the text is a JSON object whose known
// members have their field's JSON kind. Missing members keep the record's
// defaults; unknown ones are ignored.
template <class T>
std::optional<T> FromJson(std::string_view text) {
  const std::optional<detail::JsonObjectReader> reader = detail::JsonObjectReader::Parse(text);
  if (!reader) return std::nullopt;
  T record;
  const bool read = MessagePack::AsFieldList(T::Fields()).Apply(
      [&](const auto&... field) { return (reader->Read(field.name, record.*(field.member)) && ...); });
  if (!read) return std::nullopt;
  return record;
}

// Each record names itself: page messages and page calls go by that name.

struct appGameStart {
  static constexpr std::string_view kTypeName = "appGameStart";
  std::string location;

  static constexpr auto Fields() { return MessagePack::FieldList{Field("location", &appGameStart::location)}; }
  bool operator==(const appGameStart&) const = default;
};

// The sign-in record: the page's sign-in request, the answer to it, and the
// client's record of the current sign-in. It carries the password, so it is
// only ever stored in the protected store.
struct callAppLogIn {
  static constexpr std::string_view kTypeName = "callAppLogIn";
  std::string id;
  std::string pw;
  std::string webFunName;
  bool isSuccess = false;
  std::string propose_no;
  bool is_new = false;
  std::string app_version;
  std::string nick;
  bool isLinkVQ = false;
  bool is_brightwa = false;
  bool is_First = false;
  bool isMove = false;
  std::int32_t loginState = 0;
  std::string language_cd;
  std::string nation_no;

  static constexpr auto Fields() {
    using T = callAppLogIn;
    return MessagePack::FieldList{Field("id", &T::id),
                                  Field("pw", &T::pw),
                                  Field("webFunName", &T::webFunName),
                                  Field("isSuccess", &T::isSuccess),
                                  Field("propose_no", &T::propose_no),
                                  Field("is_new", &T::is_new),
                                  Field("app_version", &T::app_version),
                                  Field("nick", &T::nick),
                                  Field("isLinkVQ", &T::isLinkVQ),
                                  Field("is_brightwa", &T::is_brightwa),
                                  Field("is_First", &T::is_First),
                                  Field("isMove", &T::isMove),
                                  Field("loginState", &T::loginState),
                                  Field("language_cd", &T::language_cd),
                                  Field("nation_no", &T::nation_no)};
  }
  bool operator==(const callAppLogIn&) const = default;
};

struct webSendUrl {
  static constexpr std::string_view kTypeName = "webSendUrl";
  std::string url;

  static constexpr auto Fields() { return MessagePack::FieldList{Field("url", &webSendUrl::url)}; }
  bool operator==(const webSendUrl&) const = default;
};

// The signature texts are the server's as they came: nil ones go to the page as null.
struct callHmac {
  static constexpr std::string_view kTypeName = "callHmac";
  std::string webFunName;
  std::optional<std::string> hmac;
  std::optional<std::string> nonce;
  std::optional<std::string> date;

  static constexpr auto Fields() {
    using T = callHmac;
    return MessagePack::FieldList{Field("webFunName", &T::webFunName), Field("hmac", &T::hmac),
                                  Field("nonce", &T::nonce), Field("date", &T::date)};
  }
  bool operator==(const callHmac&) const = default;
};

struct webPushReadPage {
  static constexpr std::string_view kTypeName = "webPushReadPage";
  std::string url;
  std::string param;

  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("url", &webPushReadPage::url), Field("param", &webPushReadPage::param)};
  }
  bool operator==(const webPushReadPage&) const = default;
};

struct callWebBrowser {
  static constexpr std::string_view kTypeName = "callWebBrowser";
  std::string url;

  static constexpr auto Fields() { return MessagePack::FieldList{Field("url", &callWebBrowser::url)}; }
  bool operator==(const callWebBrowser&) const = default;
};

struct callReferralCode {
  static constexpr std::string_view kTypeName = "callReferralCode";
  std::string webFunName;
  std::string propose_no;

  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("webFunName", &callReferralCode::webFunName),
                                  Field("propose_no", &callReferralCode::propose_no)};
  }
  bool operator==(const callReferralCode&) const = default;
};

struct callHideMenu {
  static constexpr std::string_view kTypeName = "callHideMenu";
  bool isHide = false;

  static constexpr auto Fields() { return MessagePack::FieldList{Field("isHide", &callHideMenu::isHide)}; }
  bool operator==(const callHideMenu&) const = default;
};

struct callAppLogOut {
  static constexpr std::string_view kTypeName = "callAppLogOut";
  bool is_logOut = false;
  std::string webFunName;

  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("is_logOut", &callAppLogOut::is_logOut),
                                  Field("webFunName", &callAppLogOut::webFunName)};
  }
  bool operator==(const callAppLogOut&) const = default;
};

// An SMS request; reqType is the eSMSReqType of the purpose.
struct callAuthNumber {
  static constexpr std::string_view kTypeName = "callAuthNumber";
  std::string phoneNum;
  std::string webFunName;
  std::int32_t reqType = 0;
  bool isSuccess = false;

  static constexpr auto Fields() {
    using T = callAuthNumber;
    return MessagePack::FieldList{Field("phoneNum", &T::phoneNum), Field("webFunName", &T::webFunName),
                                  Field("reqType", &T::reqType), Field("isSuccess", &T::isSuccess)};
  }
  bool operator==(const callAuthNumber&) const = default;
};

struct callAuthNumberCheck {
  static constexpr std::string_view kTypeName = "callAuthNumberCheck";
  std::string authNum;
  std::int32_t reqType = 0;
  std::string webFunName;
  bool isSuccess = false;
  std::string propose_no;

  static constexpr auto Fields() {
    using T = callAuthNumberCheck;
    return MessagePack::FieldList{Field("authNum", &T::authNum), Field("reqType", &T::reqType),
                                  Field("webFunName", &T::webFunName), Field("isSuccess", &T::isSuccess),
                                  Field("propose_no", &T::propose_no)};
  }
  bool operator==(const callAuthNumberCheck&) const = default;
};

struct setErrorPup {
  static constexpr std::string_view kTypeName = "setErrorPup";
  std::string msg;
  bool isUpdate = false;

  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("msg", &setErrorPup::msg), Field("isUpdate", &setErrorPup::isUpdate)};
  }
  bool operator==(const setErrorPup&) const = default;
};

struct callSignUp {
  static constexpr std::string_view kTypeName = "callSignUp";
  std::string nickName;

  static constexpr auto Fields() { return MessagePack::FieldList{Field("nickName", &callSignUp::nickName)}; }
  bool operator==(const callSignUp&) const = default;
};

struct callPasswordChange {
  static constexpr std::string_view kTypeName = "callPasswordChange";
  std::string id;
  std::string pw;

  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("id", &callPasswordChange::id), Field("pw", &callPasswordChange::pw)};
  }
  bool operator==(const callPasswordChange&) const = default;
};

struct callBackMainUserLog {
  static constexpr std::string_view kTypeName = "callBackMainUserLog";
  std::string fcm;

  static constexpr auto Fields() { return MessagePack::FieldList{Field("fcm", &callBackMainUserLog::fcm)}; }
  bool operator==(const callBackMainUserLog&) const = default;
};

struct callBuyItem {
  static constexpr std::string_view kTypeName = "callBuyItem";
  std::int32_t item_id1 = 0;
  std::int32_t item_count1 = 0;
  std::int32_t item_id2 = 0;
  std::int32_t item_count2 = 0;

  static constexpr auto Fields() {
    using T = callBuyItem;
    return MessagePack::FieldList{Field("item_id1", &T::item_id1), Field("item_count1", &T::item_count1),
                                  Field("item_id2", &T::item_id2), Field("item_count2", &T::item_count2)};
  }
  bool operator==(const callBuyItem&) const = default;
};

}  // namespace zarvo::vrell::Data
