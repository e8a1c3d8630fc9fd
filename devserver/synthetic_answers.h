#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <vector>

#include "devserver/dev_accounts.h"
#include "devserver/fishing_hub.h"
#include "devserver/hub_server.h"
#include "devserver/recording_upload_server.h"
#include "devserver/world_hub.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/game_table_all.h"
#include "src/net/messages/session_messages.h"

namespace devserver {

// The synthesis tools, bought at the tool shop for Qel, and the free passes.
inline constexpr std::uint32_t kSyntheticCommonTool = 30001;
inline constexpr std::uint32_t kSyntheticGoldTool = 30002;
inline constexpr std::int64_t kSyntheticCommonToolPrice = 5;
inline constexpr std::int64_t kSyntheticGoldToolPrice = 15;
inline constexpr std::uint32_t kProPass = 10014;
inline constexpr std::uint32_t kMasterPass = 10015;
// The synthesis buildings on the square: the facility, the shop of the
// synthetic fish (their 3D view) and the pass office.
inline constexpr std::uint32_t kSynthesisBuilding = 50;
inline constexpr std::uint32_t kSyntheticShopBuilding = 51;
inline constexpr std::uint32_t kSynthesisPassBuilding = 52;

// Fish synthesis on the devserver's world hub, always for the connection's
// player: a synthesis spends the grade's distinct fish, its tools, the pass
// when one is named and the Qel price, and makes one synthetic fish whose
// parts it draws in turn; a sale pays the fish's price; a mint charges its
// price and takes a clip that the upload service stored, signed, for the same
// player and not minted before. The fish kept last the devserver's life.
class SyntheticAnswers {
 public:
  static constexpr std::uint32_t kFirstSyntheticFish = 50001;  // the kinds 50001 and 50002
  static constexpr std::uint32_t kSyntheticKinds = 2;
  static constexpr std::int32_t kFishPrice = 5;   // the synthesis price of each fish put in, in Qel
  static constexpr std::int32_t kToolPrice = 10;  // and of each tool
  static constexpr std::int64_t kSalePrice = 40;  // a synthetic fish sold, in Qel
  static constexpr std::int64_t kNftPrice = 30;   // one mint, in Qel
  static constexpr std::int32_t kProStat = 100;   // the fish stat PRO needs
  static constexpr std::int32_t kMasterStat = 300;
  // The part numbers of the shipped parts list, per part: the first number
  // and how many there are.
  static constexpr std::uint16_t kParts[10][2] = {{1, 2},   {11, 2}, {21, 2}, {31, 2}, {41, 2},
                                                  {51, 2},  {51, 2}, {61, 3}, {71, 2}, {81, 2}};

  SyntheticAnswers(HubServer& world, WorldHub& hub, DevAccounts& accounts, FishingHub& fishing,
                   const RecordingUploadServer& upload)
      : world_(world), hub_(hub), accounts_(accounts), fishing_(fishing), upload_(upload) {}

  void Install();
  void FillLogin(std::int64_t usn, Shared::Player_LoginAck& ack) const;
  // The fish a player owns, oldest first.
  std::vector<Shared::SyntheticFish_Data> Owned(std::int64_t usn) const;

  Shared::Fish_SyntheticAck Make(const HubCall& call);
  Shared::Fish_Synthetic_SellAck Sell(const HubCall& call);
  Shared::Fish_Synthetic_NftAck Mint(const HubCall& call);

 private:
  // The owned fish named by the request's (fish_id, reg_date), with the lock held.
  std::vector<Shared::SyntheticFish_Data>::iterator Find(std::int64_t usn, const nlohmann::json& request);

  HubServer& world_;
  WorldHub& hub_;
  DevAccounts& accounts_;
  FishingHub& fishing_;
  const RecordingUploadServer& upload_;
  mutable std::mutex mutex_;
  std::map<std::int64_t, std::vector<Shared::SyntheticFish_Data>> owned_;
  std::set<std::int64_t> minted_clips_;
  std::uint32_t draws_ = 0;
};

// The synthesis rows of the dev tables: the settings, the fish and tools a
// synthesis takes, the tools, passes and synthetic fish as items with prices,
// and the three synthesis buildings.
void AddSyntheticTables(Shared::GameTableAll& set);

}  // namespace devserver
