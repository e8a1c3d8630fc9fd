// What other players wrote, shown in the labels that read rich-text tags:
// every such field shows the text as written and opens no tag of its own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/core/localization_mgr.h"
#include "src/core/singleton.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/fishing/ui_fish_ranking.h"
#include "src/social/friend_scroll_item.h"
#include "src/social/ui_friend_chat.h"
#include "src/social/ui_friend_pop.h"
#include "src/town/favorites_scroll_item.h"
#include "src/town/ui_town.h"
#include "src/world/actor_form_ui.h"
#include "src/world/friend_screens.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell {
namespace {

using Data::GameDatas;
using Player::PlayerData;

// Three '<' stand in it: an opening tag, a closing tag and a second opening tag that is never
// closed. A label that breaks up only the first one, or only matched pairs, therefore still
// differs from kShown.
constexpr const char* kMarkup = "<color=red>Kim</color><size=90>!";
// A zero-width space after each '<': the same text, and no tag opens.
constexpr const char* kShown = "<\u200Bcolor=red>Kim<\u200B/color><\u200Bsize=90>!";

// Each test builds a screen or row with Root, feeds it through the component that Part finds, and
// compares what Label reads back. The singletons and the friend search hook outlive a test, so the
// destructor resets them for the next one.
class RemoteTextTest : public ::testing::Test {
 protected:
  RemoteTextTest() { prefs::PlayerPrefs::OpenInMemory(); }
  ~RemoteTextTest() override {
    // The profile test leaves a lambda here that refers to its own local vector. That vector is
    // gone by now, so the hook must not survive into another test.
    World::FriendScreens::openFriendUI = nullptr;
    // Drops what a test put into singletons, such as sold parcels. The engine member is still
    // alive here, since members are destroyed after the destructor's body.
    Util::SingletonRegistry::ReleaseAll();
  }

  // A fresh root built by `build`, a UI object as the screens' and rows'
  // roots are, and the text of the label at `path` below it.
  static engine::GameObject& Root(const std::string& name, void (*build)(engine::GameObject&)) {
    engine::GameObject& root = engine::ui::CreateUiObject(name);
    build(root);
    return root;
  }
  static std::string Label(const engine::GameObject& root, const std::string& path) {
    const engine::Transform* found = root.transform().Find(path);
    const auto* text = found ? found->gameObject().GetComponent<engine::ui::Text>() : nullptr;
    // A wrong path gives, say, "<no label txt_Nick>", so the comparison fails and prints the path
    // instead of dereferencing null.
    return text ? text->text() : "<no label " + path + ">";
  }
  template <class T>
  static T& Part(const engine::GameObject& root, const std::string& path = "") {
    // An empty path means the root itself. The path must exist and its object must hold a T, as
    // neither lookup is checked for null.
    const engine::Transform* found = path.empty() ? &root.transform() : root.transform().Find(path);
    return *found->gameObject().GetComponent<T>();
  }
  static Shared::Friend_Info Friend(const std::string& nick) {
    Shared::Friend_Info info(7);
    info.nick = nick;
    // The friend list case expects this level in front of the nickname, as "Lv.12 ".
    info.lv = 12;
    return info;
  }
  // A sold parcel of area 2 at (3, 4) that the town data names.
  static void SellParcel(const std::string& nick) {
    GameDatas& datas = GameDatas::Instance();
    datas._dicTileMapsDraws[2][GameDatas::TilePos(3, 4)] = GameDatas::kTileGround;
    // The area comes third here but first in OpenHomeInformation(2, 3, 4) and Town_Position(2, 3,
    // 4); all three must name the same parcel.
    datas.SetAddSoldTown(Shared::Town_Data(3, 4, 2, 1, nick));
  }

  // Constructed before the fixture's constructor body runs, so it exists before any object is
  // created.
  engine::Engine engine;
};

TEST_F(RemoteTextTest, EveryFieldOfAnotherPlayersTextShowsItAsWrittenAndOpensNoTag) {
  using namespace Ui::Common;
  // {0} takes the level and {1} the nickname, so the friend row should read "Lv.12 " followed by
  // kShown. Set before the table's functions run.
  zarvo::vrell::Common::LocalizationMgr::Instance().SetText({"UI_Friends_popup_usn_info", "Lv.{0} {1}", {}});
  struct Case {
    const char* field;
    // Runs only in the loop at the end, not while the table is built.
    std::function<std::string()> shown;  // feeds kMarkup to the field and reads its label
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"friend chat: a friend's nickname",
       [] {
         engine::GameObject& root = Root("chat friend", &FriendChatScrollItem::Build);
         Part<FriendChatScrollItem>(root).SetDatas(Friend(kMarkup), {});
         return Label(root, "txt_Nick");
       },
       kShown},
      {"friend chat: a line received",
       [] {
         engine::GameObject& root = Root("chat line in", &FriendChatScrollMsg::Build);
         Part<FriendChatScrollMsg>(root).SetReceiveMessage(kMarkup, "10:00");
         return Label(root, "obj_MsgLeftRoot/text_MsgLeft");
       },
       kShown},
      {"friend chat: a line sent, as the server echoes it",
       [] {
         engine::GameObject& root = Root("chat line out", &FriendChatScrollMsg::Build);
         // The same row type as for a received line, but this call fills the right-hand label, so
         // each direction needs its own case.
         Part<FriendChatScrollMsg>(root).SetSendMessage(kMarkup, "10:00");
         return Label(root, "obj_MsgRightRoot/text_MsgRight");
       },
       kShown},
      {"friend list: a nickname inside the level line",
       [] {
         engine::GameObject& root = Root("friend row", &FriendScrollItem::Build);
         Part<FriendScrollItem>(root).SetDatas(Friend(kMarkup), nullptr, Friend_Tab::Friend_List);
         return Label(root, "txt_Nick");
       },
       std::string("Lv.12 ") + kShown},
      {"a player's small profile",
       [] {
         engine::GameObject& root = Root("profile", &UIFriendPop::Build);
         Part<UIFriendPop>(root).OpenFriendPop(7, 1, kMarkup, 12, eFriendUIType::Request);
         return Label(root, "txt_Nick");
       },
       kShown},
      {"fish ranking: a row of the board and the own line",
       [] {
         engine::GameObject& root = Root("ranking", &UIFishRanking::Build);
         Shared::Fishing_RankingAck board;
         board.ranking_list = std::vector<Shared::Fishing_RankingInfo>{{9, kMarkup, 500, 1}};
         // The added "2" tells the own line from the board's row, so swapping the two labels would
         // fail the comparison.
         board.my_ranking = Shared::Fishing_RankingInfo(5, std::string(kMarkup) + "2", 20, 4);
         auto& screen = Part<UIFishRanking>(root);
         screen.SetBoardData(board);
         return Label(*screen._list_Board, "Row_0/_text_Nick") + "|" + screen._txt_MyNick->text();
       },
       std::string(kShown) + "|" + kShown + "2"},
      {"nameplate: the nickname above an avatar",
       [this] {
         // Must come before the lookup below, whose result is dereferenced unchecked.
         World::WorldTemplates::Register();
         engine::GameObject& plate = engine.Instantiate(*engine::TemplateRegistry::Instance().Find("WorldActorUI"));
         auto stat = std::make_shared<Shared::ActorStat>();
         stat->nick = kMarkup;
         Part<World::ActorFormUi_NickUi>(plate, "Profile/NickUi").SetData(stat, 7, 1);
         return Label(plate, "Profile/NickUi/txtNick");
       },
       kShown},
      {"town map: the owner of a sold parcel",
       [] {
         SellParcel(kMarkup);
         engine::GameObject& root = Root("town", &UITown::Build);
         Part<UITown>(root).OpenHomeInformation(2, 3, 4);
         return Label(root, "_Information_Group/_txt_HomeInfo_Title");
       },
       kShown},
      {"town map: a favourite's owner",
       [] {
         // Sells the parcel again so that this case does not depend on the town map case before
         // it.
         SellParcel(kMarkup);
         engine::GameObject& list = engine::GameObject::Create("favourites");
         FavoritesScrollItem::Build(list, "row").SetData(Shared::Town_Position(2, 3, 4), [] {});
         return Label(list, "row/_txt_Favorites_Name");
       },
       kShown},
  };
  // EXPECT_EQ lets the remaining fields run after a failure, and the field's name says which one
  // failed.
  for (const Case& c : cases) EXPECT_EQ(c.shown(), c.expected) << c.field;
}

// The profile's request button opens the friend search with the nickname as
// the server gave it, not as its label shows it.
TEST_F(RemoteTextTest, TheProfileSearchesForTheNicknameAsWritten) {
  // A list rather than one string, so that a missing call or a second one also fails the test.
  std::vector<std::string> searched;
  World::FriendScreens::openFriendUI = [&](const std::string& nick) { searched.push_back(nick); };
  engine::GameObject& root = Root("profile", &Ui::Common::UIFriendPop::Build);
  auto& pop = Part<Ui::Common::UIFriendPop>(root);
  pop.OpenFriendPop(7, 1, kMarkup, 12, Ui::Common::eFriendUIType::Request);
  pop.OnClickFriendRequest();
  // Had the profile kept only its label's text, the search would carry the zero-width spaces and
  // differ from kMarkup.
  EXPECT_EQ(searched, std::vector<std::string>{kMarkup});
}

}  // namespace
}  // namespace zarvo::vrell
