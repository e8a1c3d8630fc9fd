#include <cstdint>
#include <set>
#include <string>

#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/data/player_data.h"

namespace zarvo::vrell::Player {

namespace {

// The server's dates travel in UTC; a local or unspecified value is taken
// from the device's zone first.
engine::DateTime AsUtc(engine::DateTime value) { return value.ToUniversalTime(); }

}  // namespace

std::string PlayerData::GetTownName() const {
  if (!_tonw_Data || _tonw_Data->area > 7) return "없음";
  return std::string(1, static_cast<char>('A' + _tonw_Data->area));
}

bool PlayerData::IsNFTIssueTime(engine::DateTime now) const {
  const engine::DateTime at = AsUtc(now);
  return AsUtc(NFT_start_date) <= at && at < AsUtc(NFT_end_date);
}

void PlayerData::CheckVQHalwyn() {
  if (auth_qvHalwyn == Shared::eAuthState::Complete) {
    // A first login already linked has nothing to compare with, so raises nothing.
    if (prefs::PlayerPrefs::HasKey(VQHalwyn_KEY) && prefs::PlayerPrefs::GetInt(VQHalwyn_KEY, -1) == 0 &&
        callCustomEvent) {
      callCustomEvent("Complete_Halwyn");
    }
    prefs::PlayerPrefs::SetInt(VQHalwyn_KEY, 1);
  } else if (auth_qvHalwyn == Shared::eAuthState::Wait) {
    prefs::PlayerPrefs::SetInt(VQHalwyn_KEY, 0);
  }
}

void PlayerData::SetDeleteAccountData() {
  SetInitLoginData();
  prefs::ProtectedPrefs::DeleteAll();
  // The friends' last-read chat markers are keyed by their user numbers.
  std::set<std::int64_t> friends;
  for (const auto& [usn, chat] : friendchat_dic) friends.insert(usn);
  for (const auto* list : {&friend_list, &friend_request_list, &friend_receive_list}) {
    if (!*list) continue;
    for (const Shared::Friend_Info& info : **list) friends.insert(info.usn);
  }
  for (const std::int64_t usn : friends) prefs::PlayerPrefs::DeleteKey(FriendChatKey(usn));
  // KEY_PW and KEY_LOGIN are deleted here too: earlier installations kept them in clear.
  for (const char* key : {KEY_ID, KEY_PW, KEY_LOGIN, UIFRIEND_LIST_REDDOT_KEY, UIFRIEND_Receive_REDDOT_KEY,
                          FRIEND_SHOW_KEY, VQHalwyn_KEY}) {
    prefs::PlayerPrefs::DeleteKey(key);
  }
  prefs::PlayerPrefs::Save();
}

}  // namespace zarvo::vrell::Player
