// The friend chat's day lines and message times, on the UI root without a
// server: the device's date form and time zone, the player's words.
#include "src/social/ui_friend_chat.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/device/services.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/rect_transform.h"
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

// A conversation longer than its view: its day line and messages stand one
// under another, in order, each clear of the next, the friend's on the left
// and the player's on the right, and the list scrolls to the rest.
TEST_F(FriendChatTest, TheConversationsLinesStandOneUnderAnother) {
  auto& history = PlayerData::Instance().friendchat_dic[kFriend];
  for (int i = 0; i < 8; ++i) {
    history.emplace_back(i % 2 == 0 ? kFriend : kMe, "line " + std::to_string(i),
                         DateTime(2026, 3, 5, 1, i, 0, 0, DateTimeKind::Utc));
  }
  auto* screen = root->GetOpenUi<Ui::Common::UIFriendChat>(Common::Ui_Type::UI_Friend_Chat);
  ASSERT_NE(screen, nullptr) << root->UiOpenError();
  screen->UpdateFriendChatSelect(kFriend);
  auto* found = screen->transform().Find("scrollFriendMsg/Viewport/Content");
  ASSERT_NE(found, nullptr) << "the conversation is a list with a view";
  auto& content = static_cast<engine::ui::RectTransform&>(*found);
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  const auto rect = [](engine::Transform& t) {
    const auto corners = static_cast<engine::ui::RectTransform&>(t).GetWorldCorners();
    return std::pair{corners[0], corners[2]};  // bottom left, top right
  };
  std::vector<engine::Transform*> shown;
  for (engine::Transform* row : content.children()) {
    if (row->gameObject().activeSelf()) shown.push_back(row);
  }
  ASSERT_EQ(shown.size(), 9u) << "one day line and eight messages";
  for (std::size_t i = 1; i < shown.size(); ++i) {
    EXPECT_LE(rect(*shown[i]).second.y, rect(*shown[i - 1]).first.y) << "line " << i << " overlaps the one above";
  }
  const auto view = rect(*screen->transform().Find("scrollFriendMsg/Viewport"));
  EXPECT_LT(rect(*shown.back()).first.y, view.first.y) << "the last lines lie past the view, to be scrolled to";
  const auto left = rect(*shown[1]->Find("obj_MsgLeftRoot"));
  const auto right = rect(*shown[2]->Find("obj_MsgRightRoot"));
  EXPECT_LT(left.first.x, right.first.x);
  EXPECT_LT(left.second.x, right.second.x);
  EXPECT_FLOAT_EQ(right.second.x, rect(*shown[2]).second.x) << "the player's line ends at the right";
}

}  // namespace
}  // namespace zarvo::vrell::testing
