/*
 * Maps an HTTP request's wire name to the path and server role it is posted to, using a table
 * fixed at compile time. GetUri takes the name from the request type's kTypeName and passes it to
 * Find, which scans kRequestPaths and returns a copy of the matching row's attribute, or nothing.
 * For Town_BuyReq that is Town/Buy with eServer::Login. A new request needs a row whose name
 * equals its kTypeName exactly, case included.
 */
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "src/net/e_server.h"

namespace Shared {

// Where an HTTP request type is posted: the path appended to its role's base
// address (no leading slash) and the role.
struct UriAttribute {
  // In the table rows this views a string literal, so it stays valid for the whole run, and a
  // copied attribute needs no storage of its own.
  std::string_view uri;
  eServer server = eServer::None;

  // The description of the request type of that name; none when it has none.
  static constexpr std::optional<UriAttribute> Find(std::string_view request);
  // TReq must be the concrete request type: ReliableRequestBase has a kTypeName too, but no row,
  // and would give nullopt.
  template <class TReq>
  static constexpr std::optional<UriAttribute> GetUri() {
    return Find(TReq::kTypeName);
  }
};

// The count in the array type goes with the rows. A row beyond 48 does not compile, while a count
// above the number of rows compiles and leaves blank rows at the end. Names need to be unique,
// since Find stops at the first match.
struct RequestPath {
  // The path has to be written out because it does not follow from the name: Friend_RequestReq
  // goes to Friend/RequestFriend, and Fishing_RankingReq to Ranking/FishRanking.
  std::string_view request;
  UriAttribute attribute;
};

// Every HTTP request type that carries a path, by its wire name. The paths are
// shared with the manager and login servers. LoginReq and LogoutReq share one.
inline constexpr std::array<RequestPath, 48> kRequestPaths{{
    {"Connect_InfoReq", {"Connect/ConnectInfo", eServer::Manager}},
    {"LoginReq", {"Account/Login", eServer::Login}},
    {"LogoutReq", {"Account/Login", eServer::Login}},
    {"ServerCheckReq", {"Account/ServerCheck", eServer::Login}},
    {"FirebaseTokenReq", {"Account/FirebaseToken", eServer::Login}},
    {"Intergration_NewPasswordReq", {"Account/IntergrationNewPassword", eServer::Login}},
    {"Intergration_NickSettingReq", {"Account/IntergrationNickSetting", eServer::Login}},
    {"Password_ChangeReq", {"Account/PasswordChange", eServer::Login}},
    {"UnregisterReq", {"Account/Unregister", eServer::Login}},
    {"Session_CheckReq", {"Session/Session_Check", eServer::Login}},
    {"AuthSMSReq", {"PlatformOAuth/AuthSMS", eServer::Login}},
    {"AuthSMSNumberReq", {"PlatformOAuth/AuthSMSNumber", eServer::Login}},
    {"AuthMailReq", {"PlatformOAuth/AuthMail", eServer::Login}},
    {"AuthMailNumberReq", {"PlatformOAuth/AuthMailNumber", eServer::Login}},
    {"KakaoReq", {"PlatformOAuth/Kakao", eServer::Login}},
    {"NaverReq", {"PlatformOAuth/Naver", eServer::Login}},
    {"ZubProposeNoReq", {"ZubRequest/GetProposeNo", eServer::Login}},
    {"HMac_InfoReq", {"Portal/HMacInfo", eServer::Login}},
    {"Friend_InfoReq", {"Friend/Info", eServer::Login}},
    {"Friend_ConnectReq", {"Friend/Connect", eServer::Login}},
    {"Friend_Renewal_InfoReq", {"Friend/Renewal_Info", eServer::Login}},
    {"Friend_ChatListReq", {"Friend/ChatList", eServer::Login}},
    {"Friend_NickSearchReq", {"Friend/NickSearch", eServer::Login}},
    {"Friend_RequestReq", {"Friend/RequestFriend", eServer::Login}},
    {"Friend_ConfirmReq", {"Friend/Confirm", eServer::Login}},
    {"Friend_RecReqDelReq", {"Friend/RecReqDel", eServer::Login}},
    {"Friend_DelReq", {"Friend/Del", eServer::Login}},
    {"Friend_TownReq", {"Friend/Town", eServer::Login}},
    {"Town_InfoReq", {"Town/Info", eServer::Login}},
    {"Town_AreaSellInfoReq", {"Town/AreaSellInfo", eServer::Login}},
    {"Town_BuyReq", {"Town/Buy", eServer::Login}},
    {"Town_MoreInfoReq", {"Town/MoreInfo", eServer::Login}},
    {"Town_RecommendListReq", {"Town/RecommendList", eServer::Login}},
    {"Town_AddFavoritesReq", {"Town/AddFavorites", eServer::Login}},
    {"Town_DelFavoritesReq", {"Town/DelFavorites", eServer::Login}},
    {"House_All_InfoReq", {"House/All_Info", eServer::Login}},
    {"House_HeartGiftReq", {"House/HeartGift", eServer::Login}},
    {"House_RankingReq", {"House/HouseRanking", eServer::Login}},
    {"House_InviteReq", {"House/Invite", eServer::Login}},
    {"House_InviteListReq", {"House/InviteList", eServer::Login}},
    {"House_InviteRefuseReq", {"House/InviteRefuse", eServer::Login}},
    {"House_UserBlockAddReq", {"House/UserBlockAdd", eServer::Login}},
    {"House_UserBlockDelReq", {"House/UserBlockDel", eServer::Login}},
    {"House_UserBlockListReq", {"House/UserBlockList", eServer::Login}},
    {"Fishing_RankingReq", {"Ranking/FishRanking", eServer::Login}},
    {"Fishing_Ranking_AllScoreReq", {"Ranking/FishRankingAllScore", eServer::Login}},
    {"Nft_IDCard_MakeReq", {"NftIDCard/Make", eServer::Login}},
    {"CheckNftProssessionReq", {"Nft/CheckNftProssession", eServer::Login}},
}};

// Defined after the table because it reads kRequestPaths, whose rows in turn need UriAttribute to
// be complete. Being constexpr, it lets a caller that knows the type resolve its path at compile
// time.
constexpr std::optional<UriAttribute> UriAttribute::Find(std::string_view request) {
  const auto* row = std::find_if(kRequestPaths.begin(), kRequestPaths.end(),
                                 [&](const RequestPath& r) { return r.request == request; });
  if (row == kRequestPaths.end()) return std::nullopt;
  return row->attribute;
}

}  // namespace Shared
