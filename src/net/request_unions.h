#pragma once

#include <string_view>
#include <tuple>

#include "src/net/codec.h"
#include "src/net/messages/session_messages.h"
#include "src/net/request_base.h"

// The request unions. Nothing in the client encodes a request through them
// (HTTP requests go under their own type, hub requests as JSON), but their
// keys are part of the shared contract.
namespace MessagePack {

template <>
struct UnionTable<Shared::ReliableRequestBase> {
  static constexpr std::string_view kName = "ReliableRequestBase";
  using Members = std::tuple<UnionMember<0, Shared::LoginReq>>;
};

template <>
struct UnionTable<Shared::SignalrReliableRequestBase> {
  static constexpr std::string_view kName = "SignalrReliableRequestBase";
  using Members = std::tuple<UnionMember<43, Shared::Player_LoginReq>>;
};

// Key 1100's body is itself a SignalrReliableRequestBase union value.
template <>
struct UnionTable<Shared::SignalrRequestBase> {
  static constexpr std::string_view kName = "SignalrRequestBase";
  using Members =
      std::tuple<UnionMember<43, Shared::Player_LoginReq>, UnionMember<1100, Shared::SignalrReliableRequestBase>>;
};

}  // namespace MessagePack
