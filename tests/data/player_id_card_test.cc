// The identity card's player data: the NFT issue window in UTC, the town
// letter, the partner-bank link marker and what a withdrawal forgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_manager.h"
#include "src/core/singleton.h"
#include "src/data/player_data.h"
#include "src/net/network_info.h"

namespace zarvo::vrell::Player {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using Shared::eAuthState;

class PlayerIdCardTest : public ::testing::Test {
 protected:
  PlayerIdCardTest() {
    prefs::PlayerPrefs::OpenInMemory();
    prefs::ProtectedPrefs::OpenInMemory();
    engine.clock().SetTimeZone(TimeSpan::FromHours(9));
    // The callback writes into this fixture, so the model must not outlive it.
    player.callCustomEvent = [this](const std::string& name) { raised.push_back(name); };
  }
  // Releases the model, and the callback with it, before the list of raised events is destroyed.
  ~PlayerIdCardTest() override { Util::SingletonRegistry::ReleaseAll(); }

  engine::Engine engine;
  PlayerData& player = PlayerData::Instance();
  std::vector<std::string> raised;
};

TEST_F(PlayerIdCardTest, TheIssueWindowIsComparedInUtcWhateverTheDevicesZone) {
  player.NFT_start_date = DateTime(2026, 3, 1, 10, 0, 0, 0, DateTimeKind::Utc);
  player.NFT_end_date = DateTime(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  struct Case {
    DateTime utc;
    bool open;
  };
  // The start belongs to the window and the end does not: 10:00:00 is open, 11:59:59 is still open
  // and 12:00:00 is closed.
  const Case cases[] = {
      {DateTime(2026, 3, 1, 9, 30, 0, 0, DateTimeKind::Utc), false},  // 18:30 on the device
      {DateTime(2026, 3, 1, 10, 0, 0, 0, DateTimeKind::Utc), true},
      {DateTime(2026, 3, 1, 11, 59, 59, 0, DateTimeKind::Utc), true},  // 20:59 on the device
      {DateTime(2026, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc.ToIso8601());
    engine.clock().SetUtcNow(c.utc);
    // The same instant is asked for twice, in local time and in UTC. Compared without conversion,
    // 20:59:59 on the device would already lie past the 12:00 end.
    EXPECT_EQ(player.IsNFTIssueTime(engine.clock().Now()), c.open) << "the device's local time";
    EXPECT_EQ(player.IsNFTIssueTime(engine.clock().UtcNow()), c.open) << "a server time";
  }
}

TEST_F(PlayerIdCardTest, TheOwnPlotsTownLetter) {
  EXPECT_EQ(player.GetTownName(), "없음") << "no plot";
  // Letters count up from area 0, so 4 gives E and 7 gives H. Area 8 is past the last letter and
  // gets the same text as having no plot.
  const std::pair<std::uint16_t, const char*> cases[] = {{0, "A"}, {4, "E"}, {7, "H"}, {8, "없음"}};
  for (const auto& [area, letter] : cases) {
    SCOPED_TRACE(area);
    player._tonw_Data = Shared::Town_Data(1, 2, area, 1, "me");
    EXPECT_EQ(player.GetTownName(), letter);
  }
}

// Each login stores the link state as 1 or 0, and the event depends on the value stored by the
// login before: it is raised on the step from 0 to 1.
TEST_F(PlayerIdCardTest, CompleteHalwynIsRaisedOnlyWhenTheLinkWasLastSeenWaiting) {
  const auto login = [&](bool linked) {
    Shared::Player_LoginAck ack;
    ack.auth_vqhalwyn = linked;
    player.SetPlayerData(ack);
  };
  login(true);  // the first login already linked: nothing to compare with
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerData::VQHalwyn_KEY), 1);

  // Losing the link raises nothing but stores 0, which is what lets the next linked login raise
  // the event.
  login(false);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerData::VQHalwyn_KEY), 0);

  login(true);
  EXPECT_EQ(raised, std::vector<std::string>{"Complete_Halwyn"});
  login(true);
  EXPECT_EQ(raised.size(), 1u) << "not again while it stays linked";
}

TEST_F(PlayerIdCardTest, AWithdrawalForgetsTheAccountsSecretsAndPreferencesButNotTheDevices) {
  using Root = GameManager::GameManager;
  // These live in the protected store. The password key is also written to the plain store below,
  // and the withdrawal has to clear both places.
  for (const char* key : {Root::KEY_Session, Root::KEY_Session_access_token, Root::KEY_Session_refresh_access_token,
                          PlayerData::KEY_PW, PlayerData::KEY_LOGIN}) {
    prefs::ProtectedPrefs::Set(key, "sealed");
  }
  prefs::PlayerPrefs::SetString(PlayerData::KEY_ID, "01012345678");
  prefs::PlayerPrefs::SetString(PlayerData::KEY_PW, "old clear copy");
  prefs::PlayerPrefs::SetInt(PlayerData::VQHalwyn_KEY, 1);
  prefs::PlayerPrefs::SetInt(PlayerData::UIFRIEND_LIST_REDDOT_KEY, 3);
  prefs::PlayerPrefs::SetString(PlayerData::FRIEND_SHOW_KEY, "Show_None");
  prefs::PlayerPrefs::SetString(PlayerData::FriendChatKey(4242), "marker");
  // The chat marker's key is built from the friend's id, so the friend is listed in the model too,
  // as it would be with a chat in use.
  player.friendchat_dic[4242] = {};
  // The push token and this popup setting belong to the device rather than the account, so both
  // must survive.
  prefs::PlayerPrefs::SetString(PlayerData::KEY_FCM, "device-token");
  prefs::PlayerPrefs::SetInt(PlayerData::KEY_WEBLINK_POP, 1);
  player.webLoginData.pw = "secret";
  Network::NetworkInfo::Instance().session_key = "1001";

  player.SetDeleteAccountData();

  for (const char* key : {Root::KEY_Session, Root::KEY_Session_access_token, Root::KEY_Session_refresh_access_token,
                          PlayerData::KEY_PW, PlayerData::KEY_LOGIN}) {
    EXPECT_FALSE(prefs::ProtectedPrefs::Has(key)) << key;
  }
  for (const std::string& key : std::vector<std::string>{PlayerData::KEY_ID, PlayerData::KEY_PW, PlayerData::VQHalwyn_KEY,
                                PlayerData::UIFRIEND_LIST_REDDOT_KEY, PlayerData::FRIEND_SHOW_KEY,
                                PlayerData::FriendChatKey(4242)}) {
    EXPECT_FALSE(prefs::PlayerPrefs::HasKey(key)) << key;
  }
  EXPECT_EQ(prefs::PlayerPrefs::GetString(PlayerData::KEY_FCM), "device-token");
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerData::KEY_WEBLINK_POP), 1);
  // Clearing the stores is not enough: the password and session key held in memory have to go as
  // well.
  EXPECT_EQ(player.webLoginData.pw, "");
  EXPECT_EQ(Network::NetworkInfo::Instance().session_key, "");
}

}  // namespace
}  // namespace zarvo::vrell::Player
