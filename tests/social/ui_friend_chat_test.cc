// The friend chat's day lines and message times, on the UI root without a
// server: the device's date form and time zone, the player's words.
#include "src/social/ui_friend_chat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/services.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/text.h"
#include "src/data/player_data.h"
#include "src/net/messages/friend_messages.h"
#include "src/social/friend_assembly.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Player::PlayerData;

constexpr std::int64_t kMe = 42;
constexpr std::int64_t kFriend = 7;

class FriendChatTest : public UiTest {
 protected:
  FriendChatTest() : UiTest({"UI_Friend_Chat"}) {
    prefs::PlayerPrefs::OpenInMemory();
    Ui::FriendAssembly::Assemble();
    engine.clock().SetTimeZone(engine::TimeSpan::FromHours(9));
    PlayerData& player = PlayerData::Instance();
    player.id = kMe;
    Shared::Friend_Info buddy(kFriend);
    buddy.nick = "Ari";
    player.friend_list = std::vector<Shared::Friend_Info>{buddy};
  }
  ~FriendChatTest() override { device::Services::Reset(); }

  // The texts of the conversation's shown lines, in order: a day line as it
  // reads, a message as its time.
  static std::vector<std::string> Lines(const Ui::Common::UIFriendChat& screen) {
    std::vector<std::string> lines;
    const engine::Transform* content = screen.transform().Find("scrollFriendMsg/Viewport/Content");
    if (content == nullptr) return {"<no conversation>"};
    for (const engine::Transform* row : content->children()) {
      if (!row->gameObject().activeSelf()) continue;
      for (const char* part :
           {"obj_MsgTimeRoot/text_Time", "obj_MsgLeftRoot/text_TimeLeft", "obj_MsgRightRoot/text_TimeRight"}) {
        const engine::Transform* label = row->Find(part);
        if (label != nullptr && label->gameObject().activeInHierarchy()) {
          lines.push_back(label->gameObject().GetComponent<engine::ui::Text>()->text());
        }
      }
    }
    return lines;
  }
};

// Two messages either side of local midnight (one UTC day): two day lines,
// each written in the device's form with the player's names.
TEST_F(FriendChatTest, DayLinesAndTimesFollowTheDevicesFormInThePlayersWords) {
  device::Services::Headless().android.SetDefaultDateForm({"yyyy'年'M'月'd'日' dddd", "yyyy/MM/dd", "tt h:mm:ss"});
  SetText("Date_Day_Thursday", "木曜日");
  SetText("Date_Day_Friday", "金曜日");
  SetText("Date_AM", "午前");
  SetText("Date_PM", "午後");
  PlayerData::Instance().friendchat_dic[kFriend] = {
      Shared::Friend_DbWriteChatData(kFriend, "late", DateTime(2026, 3, 5, 14, 50, 5, 0, DateTimeKind::Utc)),
      Shared::Friend_DbWriteChatData(kMe, "early", DateTime(2026, 3, 5, 15, 10, 0, 0, DateTimeKind::Utc))};

  auto* screen = root->GetOpenUi<Ui::Common::UIFriendChat>(Common::Ui_Type::UI_Friend_Chat);
  ASSERT_NE(screen, nullptr) << root->UiOpenError();
  screen->UpdateFriendChatSelect(kFriend);
  EXPECT_EQ(Lines(*screen), (std::vector<std::string>{"2026年3月5日 木曜日", "[午後 11:50:05]", "2026年3月6日 金曜日",
                                                      "[午前 12:10:00]"}));
}

}  // namespace
}  // namespace zarvo::vrell::testing
