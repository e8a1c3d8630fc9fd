/*
 * Defines the records exchanged between connecting and entering the world, plus the account calls
 * around them, and ties members to their serialized fields. Values flow from one exchange to the
 * next: the connect reply names the login server, the login reply supplies a session key and
 * access token, the world login request presents both, and the chat login adds the user id from
 * the world reply. HTTP requests end their field lists with ReliableRequestBase's fields, hub
 * requests with SignalrRequestBase's, replies and pushed notices with ActionResultBase's. Apart
 * from the questions Connect_InfoAck answers about itself, the records only hold data.
 */
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/messages/economy_records.h"
#include "src/net/messages/fishing_records.h"
#include "src/net/messages/game_table_all.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/messages/shared_records.h"
#include "src/net/messages/social_records.h"
#include "src/net/messages/town_records.h"
#include "src/net/messages/world_messages.h"
#include "src/net/ordered_dictionary_formatter.h"
#include "src/net/request_base.h"

// Messages of the session and account protocol: connect info, account login,
// session check, the hub logins, certification, account maintenance, the web
// pages' signature and the partner logins. A message's own fields are its
// members, and its Fields() lists them in wire order ahead of the base fields.
// Passwords, codes and tokens are secrets: they live in these records only as
// long as the exchange that carries them.
namespace Shared {

// Connect info, from the manager server.

struct Connect_InfoReq final : HttpRequestOf<"Connect_InfoReq", eProtocolType::Connect_InfoReq> {
  std::optional<std::string> version;  // the application's version text

  // Declaring the constructor below suppresses the implicit default one, so it is requested
  // explicitly. The same pairing recurs in the later requests that have a filling constructor.
  Connect_InfoReq() = default;
  // explicit keeps a bare string from turning silently into a request. The text is taken by value
  // and moved in, so a temporary is not copied.
  explicit Connect_InfoReq(std::optional<std::string> version_value) : version(std::move(version_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    // A member reaches the wire only through an entry here. The key text and the member pointer
    // are separate arguments: renaming the member leaves the key as it was, while a pointer to the
    // wrong member of the same type still compiles. Leaving out the second list would drop the
    // base fields.
    return MessagePack::Concat(MessagePack::FieldList{Field("version", &Connect_InfoReq::version)},
                               ReliableRequestBase::Fields());
  }
};

// The helpers are const and derive their answers from the raw fields, so they can be called
// repeatedly and in any order. They do not exclude each other: one reply may both demand an update
// and report a maintenance block, and the caller chooses which to handle first.
struct Connect_InfoAck final : ReplyOf<"Connect_InfoAck", eProtocolType::Connect_InfoAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::string> server_address;    // base address of the login server
  std::optional<std::string> server_block_msg;  // text key of the maintenance notice
  engine::DateTime server_block_begin;
  engine::DateTime server_block_end;
  // IsUpdateDemanded() accepts exactly 1. With error None, 0 and 2 both give false; with any other
  // error even 1 gives false, so a failed reply never forces an update.
  std::uint8_t recommended_update = 0;  // 1 demands an update
  std::optional<std::string> ios_bundle_addr;
  std::optional<std::string> aos_bundle_addr;  // every build but iOS
  std::optional<std::string> ios_store_addr;
  std::optional<std::string> aos_store_addr;
  // Overrides the window: when true, IsServerBlocked() returns false whatever the three instants
  // are.
  bool white_list_user = false;  // the maintenance window does not apply to this client
  // A snapshot carried by the reply, so IsServerBlocked() gives the same answer however long the
  // record is kept. Noticing that a window has since opened or closed takes a new reply. Because
  // the comparison uses this instant and not the device clock, a wrongly set device does not
  // change the result.
  engine::DateTime kr_time;      // the server's present moment
  std::optional<std::string> portal_addr;

  // A successful reply that asks for an update before the client may go on.
  bool IsUpdateDemanded() const { return error == eError::None && recommended_update == 1; }

  // Closed for maintenance for this client: kr_time strictly inside the
  // window, the three instants compared as they arrive.
  bool IsServerBlocked() const {
    // Both ends are excluded. With a window from 02:00 to 06:00, a kr_time of 04:00 is blocked,
    // while exactly 02:00 or 06:00 is not. If begin equals end, or lies after it, no instant
    // passes both comparisons and the window never blocks. Unlike IsUpdateDemanded(), this does
    // not look at error.
    return !white_list_user && kr_time > server_block_begin && kr_time < server_block_end;
  }

  // The maintenance notice to show, a text key or the text itself; a server
  // that sends none, or only blanks, still has the player told that the
  // service is in maintenance.
  std::string ServerBlockMessage() const {
    // Turning an absent message into an empty string lets the one test below cover absent, empty
    // and whitespace-only alike, without dereferencing an unset optional.
    const std::string message = server_block_msg.value_or(std::string());
    // npos means no character outside the four listed was found, which is also the result for an
    // empty string. For example " \n" is blank, while " a " is not, because the search stops at
    // index 1.
    const bool blank = message.find_first_not_of(" \t\r\n") == std::string::npos;
    // A message that is not blank is returned untrimmed, so " a " keeps its spaces. The result is
    // a separate string and stays valid after the reply is gone.
    return blank ? std::string(kMaintenanceTextKey) : message;
  }
  // A lookup key, not the sentence the player reads. ServerBlockMessage() above can use it before
  // its declaration because member function bodies are compiled as if the class were complete.
  static constexpr const char* kMaintenanceTextKey = "Server_Maintenace";

  // The asset-bundle base of the build's platform.
  const std::optional<std::string>& BundleAddress(bool ios_build) const {
    // Both branches are members of the same type, so the result refers into this reply and nothing
    // is copied. The reference must not outlive the reply, and the optional may be unset, so test
    // it before reading.
    return ios_build ? ios_bundle_addr : aos_bundle_addr;
  }

  // The base of the in-app web pages; the built-in one when the reply has none.
  std::string PortalAddress(std::string_view built_in) const {
    // The presence test has to come first, since dereferencing an unset optional is undefined. An
    // absent address and a zero-length one both select built_in. Returning a new string frees the
    // caller from the lifetime of either source.
    return portal_addr && !portal_addr->empty() ? *portal_addr : std::string(built_in);
  }

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Connect_InfoAck;
    // The instants IsServerBlocked() compares sit apart in this list, the window in the third and
    // fourth entries and kr_time near the end; all three must stay listed for the check to work on
    // received values.
    return MessagePack::Concat(
        MessagePack::FieldList{
            Field("server_address", &T::server_address), Field("server_block_msg", &T::server_block_msg),
            Field("server_block_begin", &T::server_block_begin), Field("server_block_end", &T::server_block_end),
            Field("recommended_update", &T::recommended_update), Field("ios_bundle_addr", &T::ios_bundle_addr),
            Field("aos_bundle_addr", &T::aos_bundle_addr), Field("ios_store_addr", &T::ios_store_addr),
            Field("aos_store_addr", &T::aos_store_addr), Field("white_list_user", &T::white_list_user),
            Field("kr_time", &T::kr_time), Field("portal_addr", &T::portal_addr)},
        ActionResultBase::Fields());
  }
};

// Account login, logout, server and session check, on the login server.

struct LoginReq final : HttpRequestOf<"LoginReq", eProtocolType::Account_LoginReq> {
  // One record covers sign-up and ordinary login; this flag tells the two apart. It starts false,
  // so a default-built request is a login.
  bool create_request_account = false;  // sign-up from this request
  ePlatform platform = ePlatform::None;
  std::optional<std::string> device_id;
  std::optional<std::string> id;
  // What this holds depends on provider, so the two have to be set as a pair. For ID_Pass it is
  // the password itself and must be treated as one, despite the name.
  std::optional<std::string> access_token;  // the password, for ID_Pass
  std::optional<std::string> nick;
  eProvider provider = eProvider::None;
  std::optional<std::string> nation_no;
  std::optional<std::string> mobile_no;
  std::optional<std::string> version;  // never filled by the client
  std::optional<std::string> recommender_code;
  // Not a constructor parameter. An automatic login builds the request and sets this afterwards,
  // with id and access_token filled from the id and pw of Session_CheckAck.
  bool auto_login = false;  // with the credentials of a session check

  LoginReq() = default;
  // Fills ten of the twelve own fields; version stays unset and auto_login false. Several
  // neighbouring parameters share a type, such as device_id, id, access_token and nick, so
  // arguments passed in the wrong order still compile.
  LoginReq(bool create_request_account_value, ePlatform platform_value, std::optional<std::string> device_id_value,
           std::optional<std::string> id_value, std::optional<std::string> access_token_value,
           std::optional<std::string> nick_value, eProvider provider_value, std::optional<std::string> nation_no_value,
           std::optional<std::string> mobile_no_value, std::optional<std::string> recommender_code_value)
      : create_request_account(create_request_account_value),
        platform(platform_value),
        device_id(std::move(device_id_value)),
        id(std::move(id_value)),
        access_token(std::move(access_token_value)),
        nick(std::move(nick_value)),
        provider(provider_value),
        nation_no(std::move(nation_no_value)),
        mobile_no(std::move(mobile_no_value)),
        recommender_code(std::move(recommender_code_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = LoginReq;
    // version keeps its entry although the client leaves it unset. Removing it would move
    // recommender_code and auto_login forward in the wire order.
    return MessagePack::Concat(
        MessagePack::FieldList{Field("create_request_account", &T::create_request_account),
                               Field("platform", &T::platform), Field("device_id", &T::device_id), Field("id", &T::id),
                               Field("access_token", &T::access_token), Field("nick", &T::nick),
                               Field("provider", &T::provider), Field("nation_no", &T::nation_no),
                               Field("mobile_no", &T::mobile_no), Field("version", &T::version),
                               Field("recommender_code", &T::recommender_code), Field("auto_login", &T::auto_login)},
        ReliableRequestBase::Fields());
  }
};

// The outcome of an account login. For what follows, session_key and session_access_token matter
// most: Player_LoginReq and Chat_LoginReq both present the pair to their hubs.
struct LoginAck final : ReplyOf<"LoginAck", eProtocolType::Account_LoginAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::string> session_key;  // also the user number, as decimal text
  std::optional<std::string> session_access_token;
  std::optional<std::string> generated_guest_pw;  // not read
  // Unset until a reply brings the tables, so test for presence before dereferencing.
  std::optional<GameTableAll> tables;
  std::optional<std::string> nick;
  eAuthState auth_mail = eAuthState::Wait;  // the world login's is the one read
  // The two addresses appear again in Player_LoginAck. Here they arrive with the account login,
  // before the world hub has answered anything.
  std::optional<ServerAddress> world_addr;
  std::optional<ServerAddress> chat_addr;
  std::int64_t version = 0;
  bool auth_brightwak = false;
  bool auth_vqhalwyn = false;
  std::optional<std::string> my_recommender_code;
  eLoginState login_state = eLoginState::None;
  // Session_CheckReq has a field of the same name to hand this token back, and Session_CheckAck
  // has one through which a replacement can arrive.
  std::optional<std::string> session_refresh_token;
  std::optional<std::string> nation_cd;
  std::optional<std::string> language_cd;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = LoginAck;
    // generated_guest_pw is listed although nothing reads it, so the fields after it keep their
    // places in the wire order.
    return MessagePack::Concat(
        MessagePack::FieldList{
            Field("session_key", &T::session_key), Field("session_access_token", &T::session_access_token),
            Field("generated_guest_pw", &T::generated_guest_pw), Field("tables", &T::tables), Field("nick", &T::nick),
            Field("auth_mail", &T::auth_mail), Field("world_addr", &T::world_addr), Field("chat_addr", &T::chat_addr),
            Field("version", &T::version), Field("auth_brightwak", &T::auth_brightwak),
            Field("auth_vqhalwyn", &T::auth_vqhalwyn), Field("my_recommender_code", &T::my_recommender_code),
            Field("login_state", &T::login_state), Field("session_refresh_token", &T::session_refresh_token),
            Field("nation_cd", &T::nation_cd), Field("language_cd", &T::language_cd)},
        ActionResultBase::Fields());
  }
};

// There is no filling constructor; callers build the request empty and assign. Left untouched it
// asks for type 0, a check of the kept session, with no refresh token.
struct Session_CheckReq final : HttpRequestOf<"Session_CheckReq", eProtocolType::Session_CheckReq> {
  std::int32_t token_req_type = 0;  // 0 check the kept session, 1 re-issue the access token
  std::optional<std::string> session_refresh_token;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("token_req_type", &Session_CheckReq::token_req_type),
                               Field("session_refresh_token", &Session_CheckReq::session_refresh_token)},
        ReliableRequestBase::Fields());
  }
};

// Tells a returning client how its kept session stands. For example, a check answered with
// token_state 1 can be followed by a Session_CheckReq whose token_req_type is 1, and that reply
// has room for the new access token in session_access_token.
struct Session_CheckAck final : ReplyOf<"Session_CheckAck", eProtocolType::Session_CheckAck> {
  using ReplyOf::ReplyOf;

  // 0 is also the starting value, so a record that never received the field looks like a valid
  // session. Look at error before trusting this number.
  std::int32_t token_state = 0;  // 0 valid, 1 access token expired, 2 session ended
  std::optional<std::string> session_access_token;
  std::optional<std::string> session_refresh_token;
  // Belongs with pw. For the automatic login the two become id and access_token of a LoginReq that
  // has auto_login set.
  std::optional<std::string> id;
  std::optional<std::string> pw;  // for the automatic login only; never stored

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Session_CheckAck;
    return MessagePack::Concat(MessagePack::FieldList{Field("token_state", &T::token_state),
                                                      Field("session_access_token", &T::session_access_token),
                                                      Field("session_refresh_token", &T::session_refresh_token),
                                                      Field("id", &T::id), Field("pw", &T::pw)},
                               ActionResultBase::Fields());
  }
};

// Names the account to log out. As LogoutAck is never decoded, the sender cannot wait for that
// record to learn the outcome.
struct LogoutReq final : HttpRequestOf<"LogoutReq", eProtocolType::Account_LogoutReq> {
  std::optional<std::string> id;

  LogoutReq() = default;
  explicit LogoutReq(std::optional<std::string> id_value) : id(std::move(id_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("id", &LogoutReq::id)}, ReliableRequestBase::Fields());
  }
};

// Has no union key, so it never arrives as a decoded reply.
struct LogoutAck final : ReplyOf<"LogoutAck", eProtocolType::Account_LogoutAck> {
  using ReplyOf::ReplyOf;
};

// Here the version is a 64-bit number, not text as in Connect_InfoReq and LoginReq, so the values
// are not interchangeable. A default-built request sends 0.
struct ServerCheckReq final : HttpRequestOf<"ServerCheckReq", eProtocolType::Server_CheckReq> {
  std::int64_t version = 0;

  ServerCheckReq() = default;
  // explicit prevents a plain integer from being accepted where a request is expected.
  explicit ServerCheckReq(std::int64_t version_value) : version(version_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("version", &ServerCheckReq::version)},
                               ReliableRequestBase::Fields());
  }
};

// passed starts false, so a reply that did not bring the field reads as not passed instead of as
// an approval. notice is optional and needs a presence test before it is shown.
struct ServerCheckAck final : ReplyOf<"ServerCheckAck", eProtocolType::Server_CheckAck> {
  using ReplyOf::ReplyOf;

  bool passed = false;
  std::optional<std::string> notice;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("passed", &ServerCheckAck::passed), Field("notice", &ServerCheckAck::notice)},
        ActionResultBase::Fields());
  }
};

// World-hub login.

struct Player_LoginReq final : HubRequestOf<"Player_LoginReq", eProtocolType::Player_LoginReq> {
  // The version of the protocol this client speaks.
  static constexpr std::int32_t kProtocolVersion = 83;

  // The constructor below takes neither id nor platform. Unless they are assigned afterwards, the
  // request goes out with id unset and platform None.
  std::optional<std::string> id;
  ePlatform platform = ePlatform::None;
  // Starts at 0, not at kProtocolVersion. The caller passes the constant as the first constructor
  // argument, or assigns it after default construction.
  std::int32_t protocol_version = 0;
  std::optional<std::string> device_model_name;
  std::optional<std::string> device_os_version;
  std::optional<std::string> session_key;
  std::optional<std::string> session_access_token;

  Player_LoginReq() = default;
  // The session key and token are the values LoginAck delivered under the same names, so the
  // account login has to come first. The last four parameters are all optional strings, and only
  // their order keeps device details and session secrets apart.
  Player_LoginReq(std::int32_t protocol_version_value, std::optional<std::string> device_model_name_value,
                  std::optional<std::string> device_os_version_value, std::optional<std::string> session_key_value,
                  std::optional<std::string> session_access_token_value)
      : protocol_version(protocol_version_value),
        device_model_name(std::move(device_model_name_value)),
        device_os_version(std::move(device_os_version_value)),
        session_key(std::move(session_key_value)),
        session_access_token(std::move(session_access_token_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Player_LoginReq;
    // This request travels over a hub, so the list ends with SignalrRequestBase's fields where the
    // HTTP requests use ReliableRequestBase's. Exchanging the two would attach the wrong set of
    // shared fields.
    return MessagePack::Concat(
        MessagePack::FieldList{
            Field("id", &T::id), Field("platform", &T::platform), Field("protocol_version", &T::protocol_version),
            Field("device_model_name", &T::device_model_name), Field("device_os_version", &T::device_os_version),
            Field("session_key", &T::session_key), Field("session_access_token", &T::session_access_token)},
        SignalrRequestBase::Fields());
  }
};

// The player's whole state at world entry.
struct Player_LoginAck final : ReplyOf<"Player_LoginAck", eProtocolType::Player_LoginAck> {
  using ReplyOf::ReplyOf;

  // The three coordinates read 0 until decoded, so the origin alone does not tell a real position
  // from a reply that brought none.
  float pos_x = 0;
  float pos_y = 0;
  float pos_z = 0;
  // Chat_LoginReq takes this number, which is why the chat login follows a successful world login.
  // 0 is the value before decoding.
  std::int64_t user_id = 0;
  // Starts as a present but empty list, while the collections below start unset and need a
  // presence test before use. The type is still optional, so it can also be unset.
  std::optional<std::vector<Player_EnterNoti>> player_action = std::vector<Player_EnterNoti>{};
  // The std::map members hold one entry per key and iterate in ascending key order, so the order
  // of sending is lost. avatars, where order carries meaning, uses an ordered dictionary for that
  // reason and should not become a std::map.
  std::optional<std::map<std::uint32_t, GoodsData>> goods;
  std::optional<std::map<std::uint32_t, ItemData>> items;
  // In the server's order: the first is the current avatar. Empty: avatar selection first.
  std::optional<zarvo::vrell::Data::OrderedDictionary<std::uint32_t, AvatarData>> avatars;
  std::optional<IDCardData> idcard;
  std::optional<std::string> nick;
  std::optional<ActorStat> actor_stat;
  eAuthState auth_mail = eAuthState::Wait;
  std::optional<ServerAddress> world_addr;
  std::optional<ServerAddress> chat_addr;
  std::int64_t version = 0;
  // None is the starting value, so a record that never received the field looks unblocked; check
  // error before relying on it.
  eBlockType block_type = eBlockType::None;
  engine::DateTime block_date;
  std::optional<MailInfo_Data> mail_info;
  std::optional<std::vector<MailList_Data>> mail_list;
  std::optional<std::map<std::uint32_t, Bless_BoxStateData>> bless_box_state;  // by building id
  bool auth_pass = false;
  bool auth_brightwak = false;
  bool auth_vqhalwyn = false;
  std::optional<std::vector<std::int32_t>> vq_event;
  std::uint8_t inventory_level = 0;
  std::uint32_t inventory_size = 0;
  // Membership is the whole information: a number is either in the set or not, and a repeated one
  // collapses into a single entry.
  std::optional<std::set<std::uint32_t>> fish_book;
  std::optional<AchievementData> achievement;
  std::optional<Town_Position> my_town;
  std::optional<std::string> my_recommender_code;
  std::optional<std::map<std::uint32_t, Fishing_StateData>> fishing_state;  // by fishing hole
  std::optional<std::map<std::int32_t, EventStateData>> event_state;
  std::optional<std::map<std::int32_t, Event_RewardData>> event_reward;
  eLoginState login_state = eLoginState::None;
  std::optional<std::map<std::uint32_t, EBike_StateData>> ebike_state;  // by e-bike building
  std::optional<std::map<std::uint32_t, Roulette_Data>> roulette;
  // Has the same type as house_interior further down, but is a separate field with its own key.
  // Having one says nothing about the other.
  std::optional<House_InteriorData> interior_data;
  // LoginAck has a field of this name too; this one arrives later, with the world login. It is a
  // secret like the access token.
  std::optional<std::string> session_refresh_token;
  std::optional<std::vector<SyntheticFish_Data>> synthetic_fish;
  std::optional<std::vector<House_BeanData>> house_bean;
  std::optional<House_InfoData> house_info;
  std::optional<House_InteriorData> house_interior;
  std::optional<std::string> nation_cd;
  std::optional<std::string> language_cd;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Player_LoginAck;
    // The entries follow the order of the member declarations, so an omission shows when the two
    // are read side by side. Types repeat often here: exchanging the pointers of interior_data and
    // house_interior, for instance, would compile and put each value in the other member.
    return MessagePack::Concat(MessagePack::FieldList{Field("pos_x", &T::pos_x),
                                                      Field("pos_y", &T::pos_y),
                                                      Field("pos_z", &T::pos_z),
                                                      Field("user_id", &T::user_id),
                                                      Field("player_action", &T::player_action),
                                                      Field("goods", &T::goods),
                                                      Field("items", &T::items),
                                                      Field("avatars", &T::avatars),
                                                      Field("idcard", &T::idcard),
                                                      Field("nick", &T::nick),
                                                      Field("actor_stat", &T::actor_stat),
                                                      Field("auth_mail", &T::auth_mail),
                                                      Field("world_addr", &T::world_addr),
                                                      Field("chat_addr", &T::chat_addr),
                                                      Field("version", &T::version),
                                                      Field("block_type", &T::block_type),
                                                      Field("block_date", &T::block_date),
                                                      Field("mail_info", &T::mail_info),
                                                      Field("mail_list", &T::mail_list),
                                                      Field("bless_box_state", &T::bless_box_state),
                                                      Field("auth_pass", &T::auth_pass),
                                                      Field("auth_brightwak", &T::auth_brightwak),
                                                      Field("auth_vqhalwyn", &T::auth_vqhalwyn),
                                                      Field("vq_event", &T::vq_event),
                                                      Field("inventory_level", &T::inventory_level),
                                                      Field("inventory_size", &T::inventory_size),
                                                      Field("fish_book", &T::fish_book),
                                                      Field("achievement", &T::achievement),
                                                      Field("my_town", &T::my_town),
                                                      Field("my_recommender_code", &T::my_recommender_code),
                                                      Field("fishing_state", &T::fishing_state),
                                                      Field("event_state", &T::event_state),
                                                      Field("event_reward", &T::event_reward),
                                                      Field("login_state", &T::login_state),
                                                      Field("ebike_state", &T::ebike_state),
                                                      Field("roulette", &T::roulette),
                                                      Field("interior_data", &T::interior_data),
                                                      Field("session_refresh_token", &T::session_refresh_token),
                                                      Field("synthetic_fish", &T::synthetic_fish),
                                                      Field("house_bean", &T::house_bean),
                                                      Field("house_info", &T::house_info),
                                                      Field("house_interior", &T::house_interior),
                                                      Field("nation_cd", &T::nation_cd),
                                                      Field("language_cd", &T::language_cd)},
                               ActionResultBase::Fields());
  }
};

// Pushed by the world hub; the client reads none of it.
struct Player_LoginNoti final : NotiOf<"Player_LoginNoti", eProtocolType::Player_LoginNoti> {
  using NotiOf::NotiOf;

  // These five fields have the same names, types and order as the first five of Player_LoginAck.
  float pos_x = 0;
  float pos_y = 0;
  float pos_z = 0;
  std::int64_t user_id = 0;
  std::optional<std::vector<Player_EnterNoti>> player_action = std::vector<Player_EnterNoti>{};

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Player_LoginNoti;
    // A pushed notice ends with ActionResultBase's fields just as a reply does, although no
    // request of this client asked for it.
    return MessagePack::Concat(
        MessagePack::FieldList{Field("pos_x", &T::pos_x), Field("pos_y", &T::pos_y), Field("pos_z", &T::pos_z),
                               Field("user_id", &T::user_id), Field("player_action", &T::player_action)},
        ActionResultBase::Fields());
  }
};

// Chat-hub login.

struct Chat_LoginReq final : HubRequestOf<"Chat_LoginReq", eProtocolType::Chat_LoginReq> {
  // Fixes the order of the hub logins: the value comes from Player_LoginAck, so this request is
  // built after the world login has answered. A default-built request carries 0.
  std::int64_t user_id = 0;  // as the world login reply gave it
  // The session pair is presented to the chat hub as well, under the same names as in
  // Player_LoginReq; the user id does not replace it.
  std::optional<std::string> session_key;
  std::optional<std::string> session_access_token;

  Chat_LoginReq() = default;
  Chat_LoginReq(std::int64_t user_id_value, std::optional<std::string> session_key_value,
                std::optional<std::string> session_access_token_value)
      : user_id(user_id_value),
        session_key(std::move(session_key_value)),
        session_access_token(std::move(session_access_token_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("user_id", &Chat_LoginReq::user_id),
                               Field("session_key", &Chat_LoginReq::session_key),
                               Field("session_access_token", &Chat_LoginReq::session_access_token)},
        SignalrRequestBase::Fields());
  }
};

// Adds no field, so the outcome of the chat login is read from the inherited result, such as
// error.
struct Chat_LoginAck final : ReplyOf<"Chat_LoginAck", eProtocolType::Chat_LoginAck> {
  using ReplyOf::ReplyOf;
};

// Certification of a phone number or an e-mail address with a one-time code,
// and of the certifications done on outside pages.

struct AuthSMSReq final : HttpRequestOf<"AuthSMSReq", eProtocolType::PlatformOAuth_AuthSMSReq> {
  // For example, +82 is passed as 82. The record stores the text as given and strips nothing, so
  // the caller has to leave the plus sign out.
  std::optional<std::string> nation_no;  // calling code without the plus sign
  // Text, not a number, so a leading zero survives: 010 stays 010. AuthSMSNumberReq names the
  // number again together with the code.
  std::optional<std::string> mobile_no;  // as typed
  // States what the code is wanted for. Login is the default, so a request for another purpose has
  // to set it.
  eSMSReqType sms_req_type = eSMSReqType::Login;

  AuthSMSReq() = default;
  AuthSMSReq(std::optional<std::string> nation_no_value, std::optional<std::string> mobile_no_value,
             eSMSReqType sms_req_type_value)
      : nation_no(std::move(nation_no_value)),
        mobile_no(std::move(mobile_no_value)),
        sms_req_type(sms_req_type_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("nation_no", &AuthSMSReq::nation_no), Field("mobile_no", &AuthSMSReq::mobile_no),
                               Field("sms_req_type", &AuthSMSReq::sms_req_type)},
        ReliableRequestBase::Fields());
  }
};

struct AuthSMSAck final : ReplyOf<"AuthSMSAck", eProtocolType::PlatformOAuth_AuthSMSAck> {
  using ReplyOf::ReplyOf;

  // None is also the starting value, so on its own it does not show that the request succeeded;
  // error does.
  eUserTyep user_type = eUserTyep::None;  // the account registered under the number

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("user_type", &AuthSMSAck::user_type)},
                               ActionResultBase::Fields());
  }
};

// The second step of the phone check, possible only after AuthSMSReq has had a code sent. It
// repeats nation_no and mobile_no, so the caller keeps both from the first step until the code has
// been typed.
struct AuthSMSNumberReq final : HttpRequestOf<"AuthSMSNumberReq", eProtocolType::PlatformOAuth_AuthSMSNumberReq> {
  std::optional<std::string> nation_no;
  std::optional<std::string> mobile_no;  // the number the code went to
  // Kept as text so that leading zeros survive: a typed 0042 is sent as 0042, where an integer
  // would turn it into 42.
  std::optional<std::string> auth_no;    // the code as typed

  AuthSMSNumberReq() = default;
  AuthSMSNumberReq(std::optional<std::string> nation_no_value, std::optional<std::string> mobile_no_value,
                   std::optional<std::string> auth_no_value)
      : nation_no(std::move(nation_no_value)),
        mobile_no(std::move(mobile_no_value)),
        auth_no(std::move(auth_no_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("nation_no", &AuthSMSNumberReq::nation_no),
                                                      Field("mobile_no", &AuthSMSNumberReq::mobile_no),
                                                      Field("auth_no", &AuthSMSNumberReq::auth_no)},
                               ReliableRequestBase::Fields());
  }
};

// Brings no data of its own; whether the code was accepted is told by the inherited error.
struct AuthSMSNumberAck final : ReplyOf<"AuthSMSNumberAck", eProtocolType::PlatformOAuth_AuthSMSNumberAck> {
  using ReplyOf::ReplyOf;
};

// The first step of the e-mail check. Unlike AuthSMSReq it carries usn beside the address and
// states no purpose for the code.
struct AuthMailReq final : HttpRequestOf<"AuthMailReq", eProtocolType::PlatformOAuth_AuthMailReq> {
  std::optional<std::string> mail;
  std::int64_t usn = 0;

  AuthMailReq() = default;
  AuthMailReq(std::optional<std::string> mail_value, std::int64_t usn_value)
      : mail(std::move(mail_value)), usn(usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("mail", &AuthMailReq::mail), Field("usn", &AuthMailReq::usn)},
        ReliableRequestBase::Fields());
  }
};

// Reports only the outcome of the request, through the inherited result.
struct AuthMailAck final : ReplyOf<"AuthMailAck", eProtocolType::PlatformOAuth_AuthMailAck> {
  using ReplyOf::ReplyOf;
};

// The second step of the e-mail check. It sends the code and usn but not the address, whereas
// AuthSMSNumberReq repeats the phone number. The address is given in AuthMailReq alone, so that
// request has to come first, and both steps should carry the same usn.
struct AuthMailNumberReq final : HttpRequestOf<"AuthMailNumberReq", eProtocolType::PlatformOAuth_AuthMailNumberReq> {
  std::optional<std::string> auth_no;
  std::int64_t usn = 0;

  AuthMailNumberReq() = default;
  AuthMailNumberReq(std::optional<std::string> auth_no_value, std::int64_t usn_value)
      : auth_no(std::move(auth_no_value)), usn(usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("auth_no", &AuthMailNumberReq::auth_no), Field("usn", &AuthMailNumberReq::usn)},
        ReliableRequestBase::Fields());
  }
};

// Like AuthSMSNumberAck, it adds no field: error carries the verdict on the code.
struct AuthMailNumberAck final : ReplyOf<"AuthMailNumberAck", eProtocolType::PlatformOAuth_AuthMailNumberAck> {
  using ReplyOf::ReplyOf;
};

// Announces an outside certification page just before it opens; the world
// hub answers later with Auth_InfoNoti.
struct Auth_InfoNotiReq final : HubRequestOf<"Auth_InfoNotiReq", eProtocolType::Auth_InfoNotiReq> {
  // Starts with a default Auth_Data in place, so a caller can fill its members through info
  // directly. Were it unset, that access would be undefined until a value had been assigned.
  std::optional<Auth_Data> info = Auth_Data{};

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("info", &Auth_InfoNotiReq::info)},
                               SignalrRequestBase::Fields());
  }
};

// A push and not the reply to Auth_InfoNotiReq: it derives from NotiOf and comes once the hub has
// something to report, which may be well after the request. The receiver cannot count on it
// following at once.
struct Auth_InfoNoti final : NotiOf<"Auth_InfoNoti", eProtocolType::Auth_InfoNoti> {
  using NotiOf::NotiOf;

  // Present by default as in the request, but the type still allows an unset value, so test it
  // after decoding.
  std::optional<Auth_Data> info = Auth_Data{};

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("info", &Auth_InfoNoti::info)}, ActionResultBase::Fields());
  }
};

// Account maintenance.

// Account limits shared with the servers.
struct AccountDefine {
  // The constructors in this header store ids, nicknames and tokens as given and do not consult
  // these limits. The numbers take effect only where code compares against them, and because the
  // servers share them, a change on one side alone makes the two disagree.
  static constexpr std::int32_t GUEST_ACCESS_TOKEN_LEN = 25;
  static constexpr std::int32_t NICK_LENGTH_MIN = 2;
  static constexpr std::int32_t NICK_LENGTH_MAX = 11;
  static constexpr std::int32_t ID_LENGTH_MIN = 3;
  static constexpr std::int32_t ID_LENGTH_MAX = 32;
};

// Names the account by nation_no and mobile_no, where Intergration_NewPasswordReq names it by usn.
// The message name and the enumerator are spelled differently here, and both are needed as
// template arguments.
struct Password_ChangeReq final : HttpRequestOf<"Password_ChangeReq", eProtocolType::Account_PasswordChangeReq> {
  std::optional<std::string> nation_no;
  std::optional<std::string> mobile_no;  // the login id
  // The record has room for a single password, not for an old and a new one.
  std::optional<std::string> password;

  Password_ChangeReq() = default;
  Password_ChangeReq(std::optional<std::string> nation_no_value, std::optional<std::string> mobile_no_value,
                     std::optional<std::string> password_value)
      : nation_no(std::move(nation_no_value)),
        mobile_no(std::move(mobile_no_value)),
        password(std::move(password_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("nation_no", &Password_ChangeReq::nation_no),
                                                      Field("mobile_no", &Password_ChangeReq::mobile_no),
                                                      Field("password", &Password_ChangeReq::password)},
                               ReliableRequestBase::Fields());
  }
};

// Carries no field of its own; success or failure is in the inherited error.
struct Password_ChangeAck final : ReplyOf<"Password_ChangeAck", eProtocolType::Account_PasswordChangeAck> {
  using ReplyOf::ReplyOf;
};

// Asks for the account to be removed. The constructor takes password and nft_burn as two
// neighbouring optional strings, so swapping them compiles and would send the password in the
// place of the confirmation phrase.
struct UnregisterReq final : HttpRequestOf<"UnregisterReq", eProtocolType::Account_UnregisterReq> {
  std::optional<std::string> password;
  std::optional<std::string> nft_burn;  // the confirmation phrase of an NFT holder, else empty
  std::int64_t usn = 0;

  UnregisterReq() = default;
  UnregisterReq(std::optional<std::string> password_value, std::optional<std::string> nft_burn_value,
                std::int64_t usn_value)
      : password(std::move(password_value)), nft_burn(std::move(nft_burn_value)), usn(usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("password", &UnregisterReq::password), Field("nft_burn", &UnregisterReq::nft_burn),
                               Field("usn", &UnregisterReq::usn)},
        ReliableRequestBase::Fields());
  }
};

// Adds nothing to the inherited result, so read error before treating the account as gone.
struct UnregisterAck final : ReplyOf<"UnregisterAck", eProtocolType::Account_UnregisterAck> {
  using ReplyOf::ReplyOf;
};

// Sends the token together with usn, so that it can be attached to one user. Firebase may replace
// a registration token during the life of an installation, and the new one then needs another
// request.
struct FirebaseTokenReq final : HttpRequestOf<"FirebaseTokenReq", eProtocolType::Firebase_TokenReq> {
  std::optional<std::string> token;  // the device's push registration token
  std::int64_t usn = 0;

  FirebaseTokenReq() = default;
  FirebaseTokenReq(std::optional<std::string> token_value, std::int64_t usn_value)
      : token(std::move(token_value)), usn(usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("token", &FirebaseTokenReq::token), Field("usn", &FirebaseTokenReq::usn)},
        ReliableRequestBase::Fields());
  }
};

// Confirms or refuses the token through the inherited result only.
struct FirebaseTokenAck final : ReplyOf<"FirebaseTokenAck", eProtocolType::Firebase_TokenAck> {
  using ReplyOf::ReplyOf;
};

// usn is the first constructor parameter here but the last in FirebaseTokenReq and AuthMailReq. A
// mix-up does not compile, because neither an integer nor an optional string converts to the
// other.
struct Intergration_NewPasswordReq final
    : HttpRequestOf<"Intergration_NewPasswordReq", eProtocolType::Intergration_NewPasswordReq> {
  std::int64_t usn = 0;
  std::optional<std::string> new_password;

  Intergration_NewPasswordReq() = default;
  Intergration_NewPasswordReq(std::int64_t usn_value, std::optional<std::string> new_password_value)
      : usn(usn_value), new_password(std::move(new_password_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("usn", &Intergration_NewPasswordReq::usn),
                               Field("new_password", &Intergration_NewPasswordReq::new_password)},
        ReliableRequestBase::Fields());
  }
};

struct Intergration_NewPasswordAck final
    : ReplyOf<"Intergration_NewPasswordAck", eProtocolType::Intergration_NewPasswordAck> {
  using ReplyOf::ReplyOf;

  // The caller continues from this value instead of assuming a fixed next step. It has the type of
  // login_state in LoginAck and Player_LoginAck. None is also what an undecoded record holds, so
  // check error first.
  eLoginState login_state = eLoginState::None;  // the next login step

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("login_state", &Intergration_NewPasswordAck::login_state)},
                               ActionResultBase::Fields());
  }
};

// Sends the nickname as given; the length limits in AccountDefine are not applied by the
// constructor.
struct Intergration_NickSettingReq final
    : HttpRequestOf<"Intergration_NickSettingReq", eProtocolType::Intergration_NickSettingReq> {
  std::int64_t usn = 0;
  std::optional<std::string> nick;

  Intergration_NickSettingReq() = default;
  Intergration_NickSettingReq(std::int64_t usn_value, std::optional<std::string> nick_value)
      : usn(usn_value), nick(std::move(nick_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &Intergration_NickSettingReq::usn),
                                                      Field("nick", &Intergration_NickSettingReq::nick)},
                               ReliableRequestBase::Fields());
  }
};

struct Intergration_NickSettingAck final
    : ReplyOf<"Intergration_NickSettingAck", eProtocolType::Intergration_NickSettingAck> {
  using ReplyOf::ReplyOf;

  // Read as in Intergration_NewPasswordAck, with None as the value before decoding.
  eLoginState login_state = eLoginState::None;
  // Take this over the text that was sent, since it is what the account now holds. It is optional,
  // so test for presence first.
  std::optional<std::string> nick;  // as the server stored it

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("login_state", &Intergration_NickSettingAck::login_state),
                                                      Field("nick", &Intergration_NickSettingAck::nick)},
                               ActionResultBase::Fields());
  }
};

// The web pages' signature, made by the server, and the partner logins.

struct HMac_InfoReq final : HttpRequestOf<"HMac_InfoReq", eProtocolType::HMac_InfoReq> {};

// The three texts go to the page unchanged.
struct HMac_InfoAck final : ReplyOf<"HMac_InfoAck", eProtocolType::HMac_InfoAck> {
  using ReplyOf::ReplyOf;

  // The three values belong to one answer and should not be mixed with those of another reply.
  // date_str is text and not engine::DateTime as in Connect_InfoAck, so its exact characters are
  // kept; parsing and printing it again could change them.
  std::optional<std::string> nonce;
  std::optional<std::string> date_str;
  std::optional<std::string> hmac;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("nonce", &HMac_InfoAck::nonce), Field("date_str", &HMac_InfoAck::date_str),
                               Field("hmac", &HMac_InfoAck::hmac)},
        ActionResultBase::Fields());
  }
};

// Has no filling constructor: build it, then assign usn, because an untouched request sends 0.
struct ZubProposeNoReq final : HttpRequestOf<"ZubProposeNoReq", eProtocolType::Zub_ProposeNoReq> {
  std::int64_t usn = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &ZubProposeNoReq::usn)},
                               ReliableRequestBase::Fields());
  }
};

struct ZubProposeNoAck final : ReplyOf<"ZubProposeNoAck", eProtocolType::Zub_ProposeNoAck> {
  using ReplyOf::ReplyOf;

  // Unset until a reply brings it, so test for presence as well as for error before using the
  // number.
  std::optional<std::string> proposeNo;

  static constexpr auto Fields() {
    using MessagePack::Field;
    // The key has the mixed case of its member, unlike the lower-case keys with underscores in the
    // other lists. Bringing it into line with them would change the key.
    return MessagePack::Concat(MessagePack::FieldList{Field("proposeNo", &ZubProposeNoAck::proposeNo)},
                               ActionResultBase::Fields());
  }
};

// The result of a partner's authorization-code sign-in, handed to the server.
template <MessagePack::FixedName Name, eProtocolType Number>
struct OAuthCodeReqOf : HttpRequestOf<Name, Number> {
  // In an authorization-code sign-in the code is a short-lived credential, and state is the value
  // that ties the partner's answer to the sign-in that was started. The constructor stores both as
  // given, without decoding or checking them.
  std::optional<std::string> code;
  std::optional<std::string> state;
  // False unless the caller says otherwise.
  bool redirect = false;

  OAuthCodeReqOf() = default;
  // code and state are both optional strings, so their order in the call is the only thing that
  // tells them apart.
  OAuthCodeReqOf(std::optional<std::string> code_value, std::optional<std::string> state_value, bool redirect_value)
      : code(std::move(code_value)), state(std::move(state_value)), redirect(redirect_value) {}

  // Written once for the partner requests built on this template. They inherit it, and pointers to
  // members of this base also work on the derived objects. A field added here therefore appears in
  // KakaoReq and NaverReq alike.
  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("code", &OAuthCodeReqOf::code), Field("state", &OAuthCodeReqOf::state),
                               Field("redirect", &OAuthCodeReqOf::redirect)},
        ReliableRequestBase::Fields());
  }
};

// Supplies only the name and protocol number; the members and Fields() come from the template. The
// using line is needed because constructors are not inherited by themselves, and without it the
// three-argument form would be unavailable.
struct KakaoReq final : OAuthCodeReqOf<"KakaoReq", eProtocolType::PlatformOAuth_KakaoReq> {
  using OAuthCodeReqOf::OAuthCodeReqOf;
};
// Brings no session data: only the inherited result tells how the sign-in went.
struct KakaoAck final : ReplyOf<"KakaoAck", eProtocolType::PlatformOAuth_KakaoAck> {
  using ReplyOf::ReplyOf;
};
// Differs from KakaoReq in name and protocol number alone, yet is an unrelated type, because the
// two template instantiations share no conversion.
struct NaverReq final : OAuthCodeReqOf<"NaverReq", eProtocolType::PlatformOAuth_NaverReq> {
  using OAuthCodeReqOf::OAuthCodeReqOf;
};
// Like KakaoAck, it reports through the inherited result and adds no field.
struct NaverAck final : ReplyOf<"NaverAck", eProtocolType::PlatformOAuth_NaverAck> {
  using ReplyOf::ReplyOf;
};

}  // namespace Shared
