#pragma once

#include "src/net/action_result_base.h"
#include "src/net/request_base.h"

// Replies and notifications of the session and account protocol.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return std::tuple_cat(std::tuple{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

struct LoginAck final : ReplyOf<"LoginAck", eProtocolType::Account_LoginAck> {
  using ReplyOf::ReplyOf;
};
struct ServerCheckAck final : ReplyOf<"ServerCheckAck", eProtocolType::Server_CheckAck> {
  using ReplyOf::ReplyOf;
};
struct Session_CheckAck final : ReplyOf<"Session_CheckAck", eProtocolType::Session_CheckAck> {
  using ReplyOf::ReplyOf;
};
struct Player_LoginNoti final : NotiOf<"Player_LoginNoti", eProtocolType::Player_LoginNoti> {
  using NotiOf::NotiOf;
};
struct Auth_InfoNoti final : NotiOf<"Auth_InfoNoti", eProtocolType::Auth_InfoNoti> {
  using NotiOf::NotiOf;
};
struct Player_LoginAck final : ReplyOf<"Player_LoginAck", eProtocolType::Player_LoginAck> {
  using ReplyOf::ReplyOf;
};
struct Chat_LoginAck final : ReplyOf<"Chat_LoginAck", eProtocolType::Chat_LoginAck> {
  using ReplyOf::ReplyOf;
};
struct KakaoAck final : ReplyOf<"KakaoAck", eProtocolType::PlatformOAuth_KakaoAck> {
  using ReplyOf::ReplyOf;
};
struct NaverAck final : ReplyOf<"NaverAck", eProtocolType::PlatformOAuth_NaverAck> {
  using ReplyOf::ReplyOf;
};
struct AuthMailAck final : ReplyOf<"AuthMailAck", eProtocolType::PlatformOAuth_AuthMailAck> {
  using ReplyOf::ReplyOf;
};
struct AuthMailNumberAck final : ReplyOf<"AuthMailNumberAck", eProtocolType::PlatformOAuth_AuthMailNumberAck> {
  using ReplyOf::ReplyOf;
};
struct AuthSMSAck final : ReplyOf<"AuthSMSAck", eProtocolType::PlatformOAuth_AuthSMSAck> {
  using ReplyOf::ReplyOf;
};
struct AuthSMSNumberAck final : ReplyOf<"AuthSMSNumberAck", eProtocolType::PlatformOAuth_AuthSMSNumberAck> {
  using ReplyOf::ReplyOf;
};
struct Password_ChangeAck final : ReplyOf<"Password_ChangeAck", eProtocolType::Account_PasswordChangeAck> {
  using ReplyOf::ReplyOf;
};
struct UnregisterAck final : ReplyOf<"UnregisterAck", eProtocolType::Account_UnregisterAck> {
  using ReplyOf::ReplyOf;
};
struct Connect_InfoAck final : ReplyOf<"Connect_InfoAck", eProtocolType::Connect_InfoAck> {
  using ReplyOf::ReplyOf;
};
struct FirebaseTokenAck final : ReplyOf<"FirebaseTokenAck", eProtocolType::Firebase_TokenAck> {
  using ReplyOf::ReplyOf;
};
struct Intergration_NewPasswordAck final
    : ReplyOf<"Intergration_NewPasswordAck", eProtocolType::Intergration_NewPasswordAck> {
  using ReplyOf::ReplyOf;
};
struct Intergration_NickSettingAck final
    : ReplyOf<"Intergration_NickSettingAck", eProtocolType::Intergration_NickSettingAck> {
  using ReplyOf::ReplyOf;
};
struct HMac_InfoAck final : ReplyOf<"HMac_InfoAck", eProtocolType::HMac_InfoAck> {
  using ReplyOf::ReplyOf;
};
struct ZubProposeNoAck final : ReplyOf<"ZubProposeNoAck", eProtocolType::Zub_ProposeNoAck> {
  using ReplyOf::ReplyOf;
};
struct LogoutAck final : ReplyOf<"LogoutAck", eProtocolType::Account_LogoutAck> {
  using ReplyOf::ReplyOf;
};

// Requests that the request unions carry.
struct LoginReq final : HttpRequestOf<"LoginReq", eProtocolType::Account_LoginReq> {};
struct Player_LoginReq final : HubRequestOf<"Player_LoginReq", eProtocolType::Player_LoginReq> {};

}  // namespace Shared
