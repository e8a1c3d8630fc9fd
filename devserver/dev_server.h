#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "devserver/content_install.h"
#include "devserver/dev_accounts.h"
#include "devserver/economy_answers.h"
#include "devserver/friend_answers.h"
#include "devserver/id_card_answers.h"
#include "devserver/hub_server.h"
#include "devserver/mail_answers.h"
#include "devserver/net/http_server.h"
#include "devserver/post_server.h"
#include "devserver/recording_upload_server.h"
#include "devserver/fishing_hub.h"
#include "devserver/quest_answers.h"
#include "devserver/synthetic_answers.h"
#include "devserver/world_hub.h"

namespace devserver {

// The client's servers on loopback, each on its own port: the manager and
// login servers, the world and chat hubs, the content server and the
// recording-upload service. Tests script them per case; the program runs them
// with DefaultScript.
struct ServerPorts {
  std::uint16_t manager = 0;  // 0 picks a free port
  std::uint16_t login = 0;
  std::uint16_t world = 0;
  std::uint16_t chat = 0;
  std::uint16_t content = 0;
  std::uint16_t upload = 0;
};

class DevServer {
 public:
  // Files of `content_folder` are served under "/" by the content server;
  // the packed content set is installed into its folder "bundles" first
  // (InstallContent, which throws when it cannot).
  explicit DevServer(const std::filesystem::path& content_folder = {});
  // Stops every server before the scripts' state (the accounts) goes.
  ~DevServer() { Stop(); }

  void Start(const ServerPorts& ports = {});
  void Stop();

  std::string content_url() const { return content_.url() + "/"; }
  // The bundle folder's address, without a closing "/": the client fetches
  // <address>/asset_list.xml and <address>/<bundle name>.
  std::string bundle_url() const { return content_url() + kBundleFolder; }

  // The content server's start-up file "CDN_GameData/cdn_game_data.csv": a
  // header line, the maintenance flag (1: closed) and this manager server's
  // address, each in its second field.
  std::string StartUpFile(bool maintenance = false) const;

  PostServer manager;
  PostServer login;
  HubServer world;
  HubServer chat;
  RecordingUploadServer upload;
  // The accounts and sessions of the default script.
  DevAccounts accounts;
  // The shared world of the default script.
  WorldHub world_hub;
  // Fishing and the centre's trades on that world.
  FishingHub fishing_hub{world, world_hub, accounts};
  // Fish synthesis, sale and minting on that world; a mint takes a clip the
  // upload service stored.
  SyntheticAnswers synthetic{world, world_hub, accounts, fishing_hub, upload};
  // The bag's levels, random boxes and the roulette on that world.
  EconomyAnswers economy{world, world_hub, accounts, fishing_hub};
  // The players' mailboxes and daily boxes of the default script.
  MailAnswers mail;
  // The quest-men and quests of the default script.
  DevQuests quests{accounts};
  // The residents' identity cards, their NFTs and withdrawals.
  IdCardAnswers id_cards;
  // Its friends and one-to-one chat.
  FriendAnswers friends{accounts, world_hub, world, chat};

 private:
  HttpServer content_;
};

// The SMS and e-mail code that the default script accepts.
inline constexpr const char* kDevAuthCode = "123456";

// The player the default script's world holds before anyone signs in: an
// account that signed up earlier with this nickname and picked an avatar, and
// whose session has ended. Its password is drawn at each start and known to
// no one, so no client signs in as it.
inline constexpr const char* kNeighbourId = "01000000001";
inline constexpr const char* kNeighbourNick = "Neighbour";

// The answers of a plain session: connect info pointing at this login server
// and the content server's bundle folder, account logins (an unknown id makes its account),
// session checks and token re-issues, SMS and e-mail codes, the push token,
// both hub logins for the sessions it opened, and for a player signed in on
// the world hub the avatar choice and the shared world of WorldHub: rooms,
// walks, emotes, items and chat among the players of a room; the accounts
// start with the neighbour's (kNeighbourNick). Set after
// Start, since the answers carry the bound addresses.
void DefaultScript(DevServer& server);

}  // namespace devserver
