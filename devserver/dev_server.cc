/*
 * Ties the development servers into one game backend. The constructor installs the content, Start
 * and Stop run the six servers, and DefaultScript registers the request handlers. A client goes
 * from Connect/ConnectInfo to Account/Login, which opens a session in the shared DevAccounts, and
 * then shows that session's key and access token to the world and chat hubs. World handlers that
 * ask the hub for a player look it up by connection, so Player_LoginReq has to come first on that
 * connection. Handlers hold references to members of the DevServer, which must therefore outlive
 * them.
 */
#include "devserver/dev_server.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "devserver/dev_tables.h"
#include "devserver/ebike_answers.h"
#include "devserver/house_answers.h"
#include "devserver/post_answers.h"
#include "devserver/request_fields.h"
#include "devserver/town_answers.h"
#include "platform/engine/date_time.h"
#include "platform/ui/utf8_char.h"
#include "src/net/protocol_serializer.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/social_messages.h"
#include "src/net/messages/town_messages.h"
#include "src/net/messages/world_messages.h"

namespace devserver {

namespace {

engine::DateTime UtcNow() { return ServerNow(); }

template <class T>
T Stamped(T reply) {
  // The acks are built with an empty engine::DateTime() and get their time here, just before they
  // go out; a time set earlier is overwritten.
  reply.server_time = UtcNow();
  return reply;
}

// A code check: the typed code against the one the default script accepts.
template <class TReq, class TAck>
PostAnswer CodeCheck(const ReceivedPost& post) {
  // A body that cannot be decoded gets status 400, while a wrong code is an ordinary reply with an
  // error in it. The login handlers below that decode their request keep the same split.
  const auto req = Decoded<TReq>(post);
  if (!req) return PostAnswer::Status(400);
  const Shared::eError error = req->auth_no == kDevAuthCode ? Shared::eError::None : Shared::eError::Auth_Number_Different;
  return PostAnswer::Of(Stamped(TAck(engine::DateTime(), error)));
}

// The servers' own limits, counted in UTF-16 units: a password of 8 to 30,
// a nickname of 2 to 13 letters, digits and Hangul syllables.
bool IsPassword(const std::string& pw) {
  // Units are not bytes: eight Hangul syllables take 24 bytes in UTF-8 but count as 8 and pass,
  // and a character outside the basic plane counts as 2.
  const std::size_t length = engine::ui::Utf16Length(pw);
  return length >= 8 && length <= 30;
}

// The first rule broken decides the error, in the order empty, short, long, letters, so a
// one-letter nickname is called short even when that letter is not allowed.
Shared::eError NickError(const std::string& nick) {
  if (nick.empty()) return Shared::eError::Login_Empty_Nick;
  const std::size_t length = engine::ui::Utf16Length(nick);
  if (length < 2) return Shared::eError::Login_Nick_Is_Short;
  if (length > 13) return Shared::eError::Login_Nick_Is_Long;
  for (std::string_view rest = nick; !rest.empty();) {
    // PopUtf8Char cuts the character it returns off the front of rest, which is what ends the
    // loop.
    const char32_t c = engine::ui::PopUtf8Char(rest).code;
    const bool allowed = (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') ||
                         (c >= 0xAC00 && c <= 0xD7A3);
    if (!allowed) return Shared::eError::Login_Bad_Nick;
  }
  return Shared::eError::None;
}

// Whether the request's session is a live one of the account with that user number.
template <class TReq>
bool IsSessionOf(const DevAccounts& accounts, const TReq& req, std::int64_t usn) {
  // Both tests are needed: IsValid alone would let a live session name another account's user
  // number, and a matching key alone would prove no login. The key is compared as text, so it must
  // be written just as Account/Login gave it.
  const std::string key = req.session_key.value_or("");
  return key == std::to_string(usn) && accounts.IsValid(key, req.session_access_token.value_or(""));
}

// A password of 24 letters and digits drawn from the system's randomness.
std::string UnknownPassword() {
  static constexpr std::string_view kSigns = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  // Both bounds are included, so the upper one is the last index: 61 for the 62 signs.
  std::uniform_int_distribution<std::size_t> pick(0, kSigns.size() - 1);
  std::string pw(24, ' ');
  for (char& sign : pw) sign = kSigns[pick(random)];
  return pw;
}

// The neighbour signs up as a player would, picks the first normal avatar and
// leaves: its session ends with the sign-up.
void AddNeighbour(DevAccounts& accounts) {
  const auto session = accounts.SignUp(kNeighbourId, UnknownPassword(), kNeighbourNick);
  if (!session) return;  // there already
  const std::vector<Shared::avatar_price_spec> prices = DevAvatarPrices();
  const auto normal = std::ranges::find(prices, 0, &Shared::avatar_price_spec::special);
  // The first pick costs nothing, so the neighbour keeps its starting Qel. A price list with no
  // normal row leaves it without an avatar.
  if (normal != prices.end()) accounts.ChooseAvatar(session->usn, *normal);
  accounts.EndSession(session->usn);
}

}  // namespace

DevServer::DevServer(const std::filesystem::path& content_folder)
    : manager(Shared::eServer::Manager), login(Shared::eServer::Login), world_hub(world, chat) {
  // With no folder given there is nothing to install or mount, and the content server is left
  // without files.
  if (content_folder.empty()) return;
  // Installed before the folder is mounted: the mount takes the folder as it finds it.
  InstallContent(content_folder);
  content_.ServeFiles("", content_folder);
}

void DevServer::Start(const ServerPorts& ports) {
  manager.Start(ports.manager);
  login.Start(ports.login);
  world.Start(ports.world);
  chat.Start(ports.chat);
  content_.Start(ports.content);
  upload.Start(ports.upload);
}

void DevServer::Stop() {
  manager.Stop();
  login.Stop();
  world.Stop();
  chat.Stop();
  content_.Stop();
  upload.Stop();
}

std::string DevServer::StartUpFile(bool maintenance) const {
  // Gives three rows: "key,value", then for example "maintenance,1", then "manager," with the
  // manager's URL. The conditional picks a plain character pointer, which is made a std::string so
  // that + joins text.
  return "key,value\nmaintenance," + std::string(maintenance ? "1" : "0") + "\nmanager," + manager.url() + "\n";
}

void DefaultScript(DevServer& server) {
  // The URLs are read once, here, and copied into the handlers, so the servers' addresses must be
  // final by now; a later change would not be announced.
  const std::string login_url = server.login.url();
  const std::string bundle_url = server.bundle_url();
  const std::string world_url = server.world.url();
  const std::string chat_url = server.chat.url();

  server.manager.Script("Connect/ConnectInfo", [=](const ReceivedPost&) {
    Shared::Connect_InfoAck ack;
    ack.server_address = login_url;
    ack.aos_bundle_addr = bundle_url;
    ack.ios_bundle_addr = bundle_url;
    ack.kr_time = UtcNow();
    return PostAnswer::Of(Stamped(std::move(ack)));
  });

  DevAccounts& accounts = server.accounts;
  // Runs before Account/Login is registered, so no client can take the neighbour's id first. On
  // fresh accounts the neighbour gets user number 1000 and the first player 1001.
  AddNeighbour(accounts);
  // One path serves both sign-up and sign-in, told apart by create_request_account. Either way the
  // request's access_token field carries the password, and success leads to the same ack with the
  // session's tokens, the hub addresses and the tables.
  server.login.Script("Account/Login", [=, &accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::LoginReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto refuse = [](Shared::eError error) {
      return PostAnswer::Of(Stamped(Shared::LoginAck(engine::DateTime(), error)));
    };
    const std::string id = req->id.value_or("");
    std::optional<DevAccounts::Session> session;
    if (req->create_request_account) {
      // A sign-up names a number its client has just certified.
      const std::string nick = req->nick.value_or("");
      if (const Shared::eError error = NickError(nick); error != Shared::eError::None) return refuse(error);
      // The id of a signed-up account is its phone number, so the proof taken below is a proof for
      // the id itself.
      if (id.empty() || req->mobile_no.value_or("") != id || !IsPassword(req->access_token.value_or(""))) {
        return refuse(Shared::eError::Invalid_User_Set);
      }
      // Comes after the other checks on the request because it uses the proof up: a bad nickname
      // or password is refused above, and the client can try again with the same proof.
      if (!accounts.TakeProof(req->session_key.value_or(""), id)) return refuse(Shared::eError::Auth_No);
      session = accounts.SignUp(id, req->access_token.value_or(""), nick);
      if (!session) return refuse(Shared::eError::Already_Registered_User);
    } else {
      // An unknown id makes an account, so the one way to fail here is a wrong password.
      session = accounts.Login(id, req->access_token.value_or(""), req->auto_login);
      if (!session) return refuse(Shared::eError::Login_Invalid_Pw);
    }
    // The account is fetched under a separate lock from the login, so it could have been withdrawn
    // in between; the lines below therefore test it.
    const auto account = accounts.AccountById(id);
    Shared::LoginAck ack;
    // The session key is the user number as decimal text.
    ack.session_key = std::to_string(session->usn);
    ack.session_access_token = session->access_token;
    ack.session_refresh_token = session->refresh_token;
    ack.nick = account && !account->nick.empty() ? account->nick : id;
    if (account) ack.login_state = account->login_state;
    ack.world_addr = Shared::ServerAddress{world_url, 0};
    ack.chat_addr = Shared::ServerAddress{chat_url, 0};
    ack.tables = DevTables();
    return PostAnswer::Of(Stamped(std::move(ack)));
  });
  server.login.Script("Session/Session_Check", [&accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Session_CheckReq>(post);
    if (!req) return PostAnswer::Status(400);
    const std::string key = req->session_key.value_or("");
    const std::string refresh = req->session_refresh_token.value_or("");
    Shared::Session_CheckAck ack;
    std::optional<DevAccounts::Session> valid;
    // Type 1 asks for new tokens against the refresh token; any other value asks only how the
    // session stands. The state is 0 for valid, 1 for a stale access token and 2 for an ended
    // session. After ExpireAccess, for instance, a check answers 1, and a type 1 request with the
    // right refresh token then answers 0 with a new pair.
    if (req->token_req_type == 1) {
      valid = accounts.Reissue(key, refresh);
      ack.token_state = valid ? 0 : 2;
    } else {
      switch (accounts.CheckSession(key, req->session_access_token.value_or(""), refresh)) {
        case DevAccounts::Check::Valid: ack.token_state = 0; break;
        case DevAccounts::Check::AccessExpired: ack.token_state = 1; break;
        case DevAccounts::Check::Ended: ack.token_state = 2; break;
      }
    }
    if (ack.token_state == 0) {
      // Set only after a reissue; on a plain check the client already holds the current tokens, so
      // the token fields are left unset.
      if (valid) {
        ack.session_access_token = valid->access_token;
        ack.session_refresh_token = valid->refresh_token;
      }
      // The id and password go back only to a client whose tokens have just matched. It can use
      // them for an automatic login, which keeps this session open.
      if (const auto account = accounts.AccountOf(key)) {
        ack.id = account->id;
        ack.pw = account->pw;
      }
    }
    return PostAnswer::Of(Stamped(std::move(ack)));
  });
  // Codes arrive at once; the code that certifies is always kDevAuthCode. A
  // reset names an account and learns its kind.
  server.login.Script("PlatformOAuth/AuthSMS", [&accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::AuthSMSReq>(post);
    if (!req) return PostAnswer::Status(400);
    const std::string number = req->mobile_no.value_or("");
    if (number.empty()) return PostAnswer::Of(Stamped(Shared::AuthSMSAck(engine::DateTime(), Shared::eError::Auth_SMS_Req_Fail)));
    Shared::AuthSMSAck ack;
    // Only a reset needs an existing account; for the other request types any number that is not
    // empty is accepted, since a sign-up has no account yet.
    if (req->sms_req_type == Shared::eSMSReqType::Password_Forget) {
      const auto account = accounts.AccountById(number);
      if (!account) return PostAnswer::Of(Stamped(Shared::AuthSMSAck(engine::DateTime(), Shared::eError::Login_No_User)));
      ack.user_type = account->integration ? Shared::eUserTyep::Intergration : Shared::eUserTyep::None;
    }
    return PostAnswer::Of(Stamped(std::move(ack)));
  });
  // A confirmed code proves the number to the client that sent it, for a
  // sign-up or a password change that follows soon.
  server.login.Script("PlatformOAuth/AuthSMSNumber", [&accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::AuthSMSNumberReq>(post);
    if (!req) return PostAnswer::Status(400);
    const std::string number = req->mobile_no.value_or("");
    Shared::eError error = Shared::eError::None;
    if (number.empty()) {
      error = Shared::eError::Auth_No;
    } else if (req->auth_no != kDevAuthCode) {
      error = Shared::eError::Auth_Number_Different;
    } else {
      // The proof is filed under the session key exactly as sent, so the request that uses it has
      // to send the same key, or again none.
      accounts.ProveNumber(req->session_key.value_or(""), number);
    }
    return PostAnswer::Of(Stamped(Shared::AuthSMSNumberAck(engine::DateTime(), error)));
  });
  server.login.Script("Account/PasswordChange", [&accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Password_ChangeReq>(post);
    if (!req) return PostAnswer::Status(400);
    const std::string number = req->mobile_no.value_or("");
    Shared::eError error = Shared::eError::None;
    // The conditions do the work, and each runs only when the ones before it passed. The password
    // is tested first so that a bad one does not use up the proof; a number with no account is
    // found last, after the proof is spent.
    if (!IsPassword(req->password.value_or(""))) {
      error = Shared::eError::PasswordChange_Invalid_Pw;
    } else if (!accounts.TakeProof(req->session_key.value_or(""), number)) {
      error = Shared::eError::Auth_No;
    } else if (!accounts.ChangePassword(number, req->password.value_or(""))) {
      error = Shared::eError::Login_No_User;
    }
    return PostAnswer::Of(Stamped(Shared::Password_ChangeAck(engine::DateTime(), error)));
  });
  // The integration steps name the account by its user number, which must be
  // the signed-in session's own.
  server.login.Script("Account/IntergrationNewPassword", [&accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Intergration_NewPasswordReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto refuse = [](Shared::eError error) {
      return PostAnswer::Of(Stamped(Shared::Intergration_NewPasswordAck(engine::DateTime(), error)));
    };
    // Session first, then password, then proof: as in a sign-up, the checks that cost nothing come
    // before the one that uses up the proof.
    if (!IsSessionOf(accounts, *req, req->usn)) return refuse(Shared::eError::Invalid_SessionToken);
    if (!IsPassword(req->new_password.value_or(""))) return refuse(Shared::eError::PasswordChange_Invalid_Pw);
    // The number that must have been certified is the account's own id, taken from the account and
    // not from the request.
    const auto account = accounts.AccountOf(req->session_key.value_or(""));
    // The set-up proves the account's number first.
    if (!account || !accounts.TakeProof(req->session_key.value_or(""), account->id)) {
      return refuse(Shared::eError::Auth_No);
    }
    const auto next = accounts.SetNewPassword(req->usn, req->new_password.value_or(""));
    if (!next) return refuse(Shared::eError::Auth_State_Error);
    Shared::Intergration_NewPasswordAck ack;
    ack.login_state = *next;
    return PostAnswer::Of(Stamped(std::move(ack)));
  });
  server.login.Script("Account/IntergrationNickSetting", [&accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Intergration_NickSettingReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto refuse = [](Shared::eError error) {
      return PostAnswer::Of(Stamped(Shared::Intergration_NickSettingAck(engine::DateTime(), error)));
    };
    if (!IsSessionOf(accounts, *req, req->usn)) return refuse(Shared::eError::Invalid_SessionToken);
    const std::string nick = req->nick.value_or("");
    // The same rules as at sign-up, checked here because SetNick stores what it is given.
    if (const Shared::eError error = NickError(nick); error != Shared::eError::None) return refuse(error);
    const auto next = accounts.SetNick(req->usn, nick);
    if (!next) return refuse(Shared::eError::Auth_State_Error);
    Shared::Intergration_NickSettingAck ack;
    ack.login_state = *next;
    ack.nick = nick;
    return PostAnswer::Of(Stamped(std::move(ack)));
  });
  server.login.Script("PlatformOAuth/AuthMail",
                      [](const ReceivedPost&) { return PostAnswer::Of(Stamped(Shared::AuthMailAck())); });
  // Unlike AuthSMSNumber this records no proof, so a confirmed mail code does not open a sign-up
  // or a password change.
  server.login.Script("PlatformOAuth/AuthMailNumber", CodeCheck<Shared::AuthMailNumberReq, Shared::AuthMailNumberAck>);
  server.login.Script("Account/FirebaseToken",
                      [](const ReceivedPost&) { return PostAnswer::Of(Stamped(Shared::FirebaseTokenAck())); });

  // A reply to a request goes out once, through "common".
  HubServer& world = server.world;
  const auto answer = [](auto reply, devserver::Replies more = {}) {
    // The direct reply comes first and the extra ones follow in their order. Only the direct reply
    // is stamped here; callers stamp the extras themselves.
    reply.server_time = UtcNow();
    devserver::Replies replies = MakeReplies(std::move(reply));
    for (auto& extra : more) replies.push_back(std::move(extra));
    return replies;
  };
  // Both hubs take only the sessions the login server opened.
  const auto session_of = [&accounts](const HubCall& call) -> std::optional<std::string> {
    // The null default makes a missing field fail the is_string test below, as a field of the
    // wrong type does, instead of throwing.
    const auto key = call.request.value("session_key", nlohmann::json());
    const auto access = call.request.value("session_access_token", nlohmann::json());
    if (!key.is_string() || !access.is_string()) return std::nullopt;
    if (!accounts.IsValid(key.get<std::string>(), access.get<std::string>())) return std::nullopt;
    return key.get<std::string>();
  };
  // The players signed in on the world hub, their rooms and the items on the
  // ground; they last as long as the devserver.
  WorldHub& hub = server.world_hub;
  std::set<std::uint32_t> buildings;
  std::map<std::uint32_t, WorldHub::FieldArrival> arrivals;
  if (const auto tables = DevTables(); tables.building_info_table && tables.building_info_table->rows) {
    // Rooms are read first because a building names its room only by id, and the room's type
    // decides whether a portal leads into the field.
    std::set<std::uint32_t> field_rooms;
    if (tables.room_info_table && tables.room_info_table->rows) {
      for (const auto& room : *tables.room_info_table->rows) {
        if (room.type == Shared::eRoomtype::Field) field_rooms.insert(room.id);
      }
    }
    for (const auto& building : *tables.building_info_table->rows) {
      buildings.insert(building.id);
      // A portal into the field sets the player down where its row stands.
      if (building.type == Shared::eBuildingType::Portal && field_rooms.contains(building.room_id)) {
        arrivals[building.id] = {building.area_no, building.x, building.y, building.z};
      }
    }
  }
  hub.Install(std::move(buildings), std::move(arrivals));
  MailAnswers& mail = server.mail;
  FishingHub& fishing = server.fishing_hub;
  // What a player picks up goes into the bag the fishing hub keeps.
  hub.OnPickedUp([&fishing](std::int64_t usn, std::uint32_t item_id, std::int64_t count) {
    fishing.Give(usn, item_id, count);
  });
  hub.SpawnItem(WorldHub::kWorldBuilding, WorldHub::kFirstArea, EconomyAnswers::kTrash, kFieldItemX, 0, kFieldItemZ);
  fishing.Install();
  server.synthetic.Install();
  server.economy.Install();
  hub.CheckBag([&economy = server.economy](std::int64_t usn) { return economy.BagHasRoom(usn); });
  // The contest rankings, for the player of the request's session.
  const auto angler_of = [&accounts](const auto& req) -> std::optional<std::int64_t> {
    // Does for decoded HTTP requests what session_of does for hub calls, but gives the user
    // number. It is generic, so it works for any request type with the two session fields.
    const std::string key = req.session_key.value_or("");
    if (!accounts.IsValid(key, req.session_access_token.value_or(""))) return std::nullopt;
    const auto account = accounts.AccountOf(key);
    return account ? std::optional(account->usn) : std::nullopt;
  };
  server.login.Script("Ranking/FishRanking", [angler_of, &fishing](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Fishing_RankingReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto usn = angler_of(*req);
    if (!usn) return PostAnswer::Of(Stamped(Shared::Fishing_RankingAck(engine::DateTime(), Shared::eError::Invalid_SessionToken)));
    return PostAnswer::Of(Stamped(fishing.Ranking(*usn, req->fish_type)));
  });
  server.login.Script("Ranking/FishRankingAllScore", [angler_of, &fishing](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Fishing_Ranking_AllScoreReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto usn = angler_of(*req);
    if (!usn) {
      return PostAnswer::Of(
          Stamped(Shared::Fishing_Ranking_AllScoreAck(engine::DateTime(), Shared::eError::Invalid_SessionToken)));
    }
    return PostAnswer::Of(Stamped(fishing.AllScores(*usn)));
  });
  // The town's parcels and favourites, kept for the devserver's life.
  const auto town = std::make_shared<DevTown>();
  // The pointer held here goes when DefaultScript returns; the copy captured by Player_LoginReq
  // keeps the town alive.
  town->Install(server.login, world, hub, accounts);
  EconomyAnswers& economy = server.economy;
  IdCardAnswers& id_cards = server.id_cards;
  id_cards.Install(server.login, world, hub, accounts);
  world.Script("Player_LoginReq", [answer, session_of, &accounts, &hub, &fishing, &economy, &mail, town, &id_cards,
                                   &synthetic = server.synthetic](const HubCall& call) {
    const auto key = session_of(call);
    if (!key) return answer(Shared::Player_LoginAck(engine::DateTime(), Shared::eError::Invalid_SessionToken));
    const auto account = accounts.AccountOf(*key);
    if (!account) return answer(Shared::Player_LoginAck(engine::DateTime(), Shared::eError::Invalid_SessionToken));
    Shared::Player_LoginAck ack;
    ack.user_id = account->usn;
    ack.nick = account->id;
    // A new account has no avatar yet: the client lets the player pick one.
    auto& avatars = ack.avatars.emplace();
    // An account without an avatar sends an empty map rather than no map, since emplace() above
    // has already created it.
    if (account->avatar_id != 0) {
      avatars.emplace(account->avatar_id, Shared::AvatarData(0, account->avatar_id, 0, 1, 0, 0, 0, 0, 0));
    }
    // The balances kept with the account.
    auto& goods = ack.goods.emplace();
    for (const auto& [goods_id, count] : account->goods) {
      goods.emplace(goods_id, Shared::GoodsData(goods_id, count, UtcNow()));
    }
    ack.my_town = town->ParcelOf(account->usn);
    ack.idcard = id_cards.CardOf(account->usn);
    fishing.FillLogin(account->usn, ack);
    synthetic.FillLogin(account->usn, ack);
    economy.FillLogin(account->usn, ack);
    ack.mail_info = mail.Info(account->usn);
    ack.mail_list = mail.Mails(account->usn);
    ack.bless_box_state = mail.Boxes(account->usn);
    // From here PlayerOn finds the player by this connection, which the avatar, house, mail and
    // temple handlers rely on. Refused logins return above and never reach this line.
    hub.SignIn(call.connection_id, account->usn, account->id, account->avatar_id);
    return answer(std::move(ack));
  });
  // A portal purchase is booked only on a connection signed in for it.
  struct PortalShop {
    // Kept apart from the hub's players: signing in here does not put a player into the world, and
    // a world login does not allow a trade.
    std::map<std::string, std::int64_t> signed_in;  // connection -> user number
  };
  const auto portal = std::make_shared<PortalShop>();
  world.Script("Portal_Shop_LoginReq", [answer, session_of, &accounts, portal](const HubCall& call) {
    const auto key = session_of(call);
    const auto account = key ? accounts.AccountOf(*key) : std::nullopt;
    if (!account) {
      return answer(Shared::Portal_Shop_LoginAck(engine::DateTime(), Shared::eError::Invalid_SessionToken));
    }
    portal->signed_in[call.connection_id] = account->usn;
    return answer(Shared::Portal_Shop_LoginAck());
  });
  // The purchase is paid from the account's balance of that goods, as the
  // shops are paid: a count of zero or less, or one past the balance, is
  // refused and books nothing.
  world.Script("Portal_TradeReq", [answer, portal, &accounts](const HubCall& call) {
    const auto user = portal->signed_in.find(call.connection_id);
    if (user == portal->signed_in.end()) {
      return answer(Shared::Portal_TradeAck(engine::DateTime(), Shared::eError::Not_Logined));
    }
    const auto goods_id = NumberOf<std::uint32_t>(call.request, "goods_id");
    const auto count = call.request.value("count", nlohmann::json());
    // A fraction such as 5.0 or a number sent as text is not an integer and is refused.
    if (!goods_id || !count.is_number_integer()) {
      return answer(Shared::Portal_TradeAck(engine::DateTime(), Shared::eError::Invalid_Packet_data));
    }
    // A count past 63 bits is past any balance.
    if (count.is_number_unsigned() && count.get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max()) {
      return answer(Shared::Portal_TradeAck(engine::DateTime(), Shared::eError::Goods_NotEnough));
    }
    const auto amount = count.get<std::int64_t>();
    if (amount <= 0) {
      return answer(Shared::Portal_TradeAck(engine::DateTime(), Shared::eError::Invalid_Packet_data));
    }
    // Check and payment are one step under the accounts' lock, so two trades cannot spend the same
    // balance. With 77 Qel, a count of 50 leaves 27, and another 50 is refused.
    const auto left = accounts.Spend(user->second, *goods_id, amount);
    if (!left) return answer(Shared::Portal_TradeAck(engine::DateTime(), Shared::eError::Goods_NotEnough));
    return answer(Shared::Portal_TradeAck(*goods_id, *left, 0, 0));
  });
  // The road into the world: an avatar, a room, then walks. Each needs the
  // connection's world login.
  // An avatar on the price list, first free and never special, later paid
  // for; those who see the player hear of the change, the chooser after the reply.
  world.Script("Avatar_SelectReq", [answer, &hub, &accounts](const HubCall& call) {
    const auto refuse = [&](Shared::eError error) {
      return answer(Shared::Avatar_SelectAck(engine::DateTime(), error));
    };
    const auto player = hub.PlayerOn(call.connection_id);
    if (!player) return refuse(Shared::eError::Not_In_World);
    const std::int64_t usn = player->usn;
    const auto avatar_id = NumberOf<std::uint32_t>(call.request, "avatar_id");
    if (!avatar_id) return refuse(Shared::eError::Invalid_Packet_data);
    const std::vector<Shared::avatar_price_spec> prices = DevAvatarPrices();
    // The lookup also yields the row that ChooseAvatar charges from, so the price comes from the
    // server's table and not from the request.
    const auto price = std::ranges::find(prices, *avatar_id, &Shared::avatar_price_spec::avatar_id);
    if (price == prices.end()) return refuse(Shared::eError::Invalid_Avatar);
    if (const Shared::eError error = accounts.ChooseAvatar(usn, *price); error != Shared::eError::None) {
      return refuse(error);
    }
    // Comes after the payment, so a refused choice is never passed to the hub.
    hub.SetAvatar(call.connection_id, *avatar_id);
    Shared::Avatar_SelectNoti changed(*avatar_id);
    changed.user_id = usn;
    return answer(Shared::Avatar_SelectAck(), MakeReplies(Stamped(std::move(changed))));
  });
  InstallQuestAnswers(world, hub, server.quests, server.id_cards);
  // A yard-shop purchase, paid by the player signed in on the connection.
  world.Script("House_BuyReq", [&accounts, &hub](const HubCall& call) {
    const auto player = hub.PlayerOn(call.connection_id);
    HousePurchase purchase;
    if (!player) {
      purchase.error = Shared::eError::Not_In_World;
    } else {
      purchase = HousePurchase::Make(call.request, player->usn, accounts);
    }
    return MakeReplies(purchase.Ack(UtcNow()));
  });
  // The mailbox and the daily boxes of the player signed in on the connection;
  // a temple's wish is told to the room through the chat hub.
  const auto signed_in = [&hub](const HubCall& call) -> std::optional<std::int64_t> {
    // Needs an earlier Player_LoginReq on the same connection; without one it gives nothing and
    // the handlers answer Not_In_World.
    const auto player = hub.PlayerOn(call.connection_id);
    return player ? std::optional(player->usn) : std::nullopt;
  };
  world.Script("Mail_OpenReq", [answer, signed_in, &mail](const HubCall& call) {
    const auto usn = signed_in(call);
    if (!usn) return answer(Shared::Mail_OpenAck(engine::DateTime(), Shared::eError::Not_In_World));
    return answer(mail.Open(*usn));
  });
  // The replies that carry gifts go through "common" alone.
  world.Script("Mail_ConfirmReq", [signed_in, &mail, &accounts](const HubCall& call) {
    const auto usn = signed_in(call);
    if (!usn) return MakeReplies(Stamped(Shared::Mail_ConfirmAck(engine::DateTime(), Shared::eError::Not_In_World)));
    return MakeReplies(Stamped(mail.Confirm(*usn, call.request, accounts)));
  });
  world.Script("Mail_DelReq", [answer, signed_in, &mail](const HubCall& call) {
    const auto usn = signed_in(call);
    if (!usn) return answer(Shared::Mail_DelAck(engine::DateTime(), Shared::eError::Not_In_World));
    return answer(mail.Delete(*usn));
  });
  world.Script("Bless_TempleReq", [signed_in, &mail, &accounts, &hub, &server](const HubCall& call) {
    const auto usn = signed_in(call);
    if (!usn) return MakeReplies(Stamped(Shared::Bless_TempleAck(engine::DateTime(), Shared::eError::Not_In_World)));
    MailAnswers::Opening opening = mail.OpenBox(*usn, call.request, accounts);
    if (opening.wish) {
      Shared::Bless_TempleMsgNoti wish;
      wish.id = *usn;
      wish.nick = hub.PlayerOn(call.connection_id)->nick;
      wish.msg = *opening.wish;
      // The listeners are chat connections, not world ones, so the notice goes out through the
      // chat server. Stamped takes its argument by value, so wish stays whole for the next
      // listener.
      for (const std::string& listener : hub.ChatListenersAround(*usn)) {
        server.chat.Push(listener, MakeReplies(Stamped(wish)));
      }
    }
    return MakeReplies(Stamped(std::move(opening.ack)));
  });
  // The e-bike rides; their riders and the shared score last as long as the devserver.
  const auto rides = std::make_shared<EBikeRides>(world, hub, accounts);
  world.Script("EBike_EnterReq", [answer, rides](const HubCall& call) { return answer(rides->Enter(call)); });
  world.Script("EBike_StartReq", [answer, rides](const HubCall& call) {
    // The reply is built before Started runs, so it shows the ride as Start left it.
    Replies replies = answer(rides->Start(call));
    rides->Started(call.connection_id);
    return replies;
  });
  world.Script("EBike_ExitReq", [answer, rides](const HubCall& call) { return answer(rides->Exit(call)); });
  world.Script("EBike_EndReq", [rides](const HubCall& call) {
    const EBikeEnd end = rides->End(call);
    return MakeReplies(end.Ack(UtcNow()));
  });
  server.friends.Install(server.login);
  server.chat.Script("Chat_LoginReq", [session_of, &accounts, &hub](const HubCall& call) {
    // The chat hub asks for the same key and access token as the world hub, so a session that has
    // ended or been replaced is refused here too.
    const auto key = session_of(call);
    const auto account = key ? accounts.AccountOf(*key) : std::nullopt;
    if (!account) return MakeReplies(Stamped(Shared::Chat_LoginAck(engine::DateTime(), Shared::eError::Invalid_SessionToken)));
    hub.SignInChat(call.connection_id, account->usn);
    return MakeReplies(Stamped(Shared::Chat_LoginAck()));
  });
}

}  // namespace devserver
