/*
 * Gives request types their common fields, wire name and protocol number along two separate lines,
 * one for HTTP and one for the hub. HttpRequestOf and HubRequestOf turn a name and a number given
 * as template arguments into the base of a concrete request. A sender can then read the name from
 * the static type and fill the shared fields through a base reference, as SignalrClient::Send does
 * for hub requests.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/date_time.h"
#include "src/net/e_protocol_type.h"
#include "src/net/field.h"

namespace Shared {

// Base of every HTTP request; the HTTP client stamps these fields as it sends.
struct ReliableRequestBase {
  static constexpr std::string_view kTypeName = "ReliableRequestBase";

  std::int32_t seq = 0;
  std::optional<std::string> session_key;
  std::optional<std::string> session_access_token;
  std::optional<engine::DateTime> server_now;

  virtual ~ReliableRequestBase() = default;
  virtual eProtocolType protocol_type() const = 0;

  // Pairs wire names with member pointers. A member added to the struct but not here stays unknown
  // to code that works from this list.
  static constexpr auto Fields() {
    return MessagePack::FieldList{
        MessagePack::Field("seq", &ReliableRequestBase::seq),
        MessagePack::Field("session_key", &ReliableRequestBase::session_key),
        MessagePack::Field("session_access_token", &ReliableRequestBase::session_access_token),
        MessagePack::Field("server_now", &ReliableRequestBase::server_now)};
  }
};

// Base of every hub request.
struct SignalrRequestBase {
  static constexpr std::string_view kTypeName = "SignalrRequestBase";

  std::int32_t seq = 0;
  std::optional<engine::DateTime> server_now;

  virtual ~SignalrRequestBase() = default;
  virtual eProtocolType protocol_type() const = 0;

  static constexpr auto Fields() {
    return MessagePack::FieldList{MessagePack::Field("seq", &SignalrRequestBase::seq),
                                  MessagePack::Field("server_now", &SignalrRequestBase::server_now)};
  }
};

// Direct base of every concrete hub request.
struct SignalrReliableRequestBase : SignalrRequestBase {
  static constexpr std::string_view kTypeName = "SignalrReliableRequestBase";
};

template <MessagePack::FixedName Name, eProtocolType Number>
struct HttpRequestOf : ReliableRequestBase {
  // Hides the base's kTypeName. Static members are looked up by static type, so code holding a
  // ReliableRequestBase reference sees the base name, while protocol_type() still gives the
  // concrete number.
  static constexpr std::string_view kTypeName = Name.view();
  eProtocolType protocol_type() const override { return Number; }
};

template <MessagePack::FixedName Name, eProtocolType Number>
struct HubRequestOf : SignalrReliableRequestBase {
  static constexpr std::string_view kTypeName = Name.view();
  eProtocolType protocol_type() const override { return Number; }
};

}  // namespace Shared
