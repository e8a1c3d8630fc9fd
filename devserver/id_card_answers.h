#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "devserver/dev_accounts.h"
#include "devserver/hub_server.h"
#include "devserver/post_server.h"
#include "devserver/world_hub.h"
#include "src/net/messages/economy_records.h"

namespace devserver {

// The residents' identity cards and their NFTs, and the withdrawal of an
// account, as the login server keeps them for the devserver's life. Every
// request speaks for the player of its session: a session key that is not a
// user number, or a request naming another user number, is refused. An NFT
// is requested inside the quest configuration's window; it stays requested
// ("01") until Issue finishes it. Safe from any thread.
class IdCardAnswers {
 public:
  // "NftIDCard/Make", "Nft/CheckNftProssession" and "Account/Unregister".
  void Install(PostServer& login, HubServer& world, WorldHub& hub, DevAccounts& accounts);

  // The card of a new resident, issued now; a held card stays as it is.
  Shared::IDCardData Grant(std::int64_t usn);
  // The card the world login reports; none for a traveller.
  std::optional<Shared::IDCardData> CardOf(std::int64_t usn) const;
  // Whether the account holds an NFT, requested or issued.
  bool HoldsNft(std::int64_t usn) const;
  // The requested NFT of the player's card is issued ("03"), and the player's
  // world connections are told. False when no NFT was requested.
  bool Issue(std::int64_t usn);

  // The keyword told to the player for the card's NFT.
  static std::string KeywordOf(std::int64_t usn);

 private:
  mutable std::mutex mutex_;
  std::map<std::int64_t, Shared::IDCardData> cards_;
  HubServer* world_ = nullptr;
  WorldHub* hub_ = nullptr;
};

}  // namespace devserver
