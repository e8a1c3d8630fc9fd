// The social screens as a player opens them: the mailbox with more mails
// than it shows at once, the e-mail certification on its address side and,
// the address sent from the settings, on its code side, the temple before and
// after a wish, the friend screen's four tabs with more friends and requests
// than they show, the chat with more friends and lines than it shows, and a
// stranger's small profile.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_road.h"
#include "devserver/dev_server.h"
#include "devserver/dev_tables.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"
#include "src/social/ui_bless_box.h"
#include "src/social/ui_friend.h"
#include "src/ui/ui_root.h"
#include "src/world/coll_form_type.h"
#include "src/world/friend_screens.h"
#include "src/world/world_templates.h"
#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {

namespace {

using Common::Ui_Type;
using engine::GameObject;
using From = ScreenCase::From;
using Player::PlayerData;
using Phase = Ui::Common::UIBlessBox::BlessBoxPhase;

const std::string kHud = app::road::kHud;
const std::string kSlides = "uiParentPopup/Pop_Slider";
const std::string kFriends = "uiParentTop/UI_Friend";
// More rows than each list shows at once.
constexpr int kRows = 9;
// Friends take usns 7000 to 7008, sent requests 7100 to 7108 and received ones 7200 to 7208. The
// steps of 100 keep the three groups apart as long as kRows stays at 100 or less. The first of
// them is also the friend whose conversation FriendChat writes.
constexpr std::int64_t kFirstUsn = 7000;

// Nothing waited for: no request out and no loading cover.
bool Settled() { return Idle() && !app::road::LoadingCoverUp(); }

GameObject* Opened(Ui_Type type) {
  // Null stands for three cases alike: no UI root yet, no such screen, or a screen that is there
  // but inactive. That lets the RunUntil conditions ask again and again from the moment a button
  // is tapped.
  Ui::UiBase* screen = Ui::UiRoot::inst ? Ui::UiRoot::inst->UiGet(type) : nullptr;
  return screen != nullptr && screen->gameObject().activeInHierarchy() ? &screen->gameObject() : nullptr;
}

// A HUD button tapped, then the screen it opens once nothing is waited for.
GameObject* FromTheHud(ScreenReachTest& test, const char* button, Ui_Type type) {
  if (!ScreenReachTest::Tap(kHud + "/" + button)) return nullptr;
  // Being active is not enough, since a screen can show while its request is still out or the
  // loading cover is up.
  if (!test.RunUntil([type] { return Opened(type) != nullptr && Settled(); })) return nullptr;
  // After this extra run the screen is looked up afresh, so one that closed itself in the meantime
  // counts as not opened.
  test.RunFor(2);
  return Opened(type);
}

// Mails with a gift each after the devserver's own, one of them taken.
void FillTheMailbox() {
  // A reference to the player's own list: the mails are appended to what is already there, and a
  // second call would append the same ids, 900 to 908, again.
  auto& mails = PlayerData::Instance().mail_list;
  const engine::DateTime now = engine::Engine::Current().clock().UtcNow();
  for (int i = 0; i < kRows; ++i) {
    Shared::MailList_Data mail;
    mail.id = 900 + i;
    mail.sender = "Vrell";
    mail.msg = "mail " + std::to_string(i);
    mail.gift_type1 = Shared::eGiftType::Goods;
    mail.index1 = devserver::kGoodsQel;
    // The first gift's count runs from 1 to 9 down the list, while the second gift's stays at 1.
    mail.count1 = i + 1;
    mail.gift_type2 = Shared::eGiftType::Goods;
    mail.index2 = devserver::kGoodsQel;
    mail.count2 = 1;
    // Only mail 900 is marked as received; the other eight still have their gifts to take.
    mail.is_receive = i == 0 ? 1 : 0;
    // Counted from the engine's clock, not the machine's, so the mails lie three days from
    // deletion whatever time the test has set.
    mail.delete_date = now.AddDays(3);
    mails.push_back(mail);
  }
}

std::vector<Shared::Friend_Info> People(std::int64_t first) {
  std::vector<Shared::Friend_Info> people;
  const engine::DateTime now = engine::Engine::Current().clock().UtcNow();
  for (int i = 0; i < kRows; ++i) {
    // The usn also makes the nick, so a row tells which list it came from: Friend7003 is a friend,
    // Friend7103 a sent request.
    Shared::Friend_Info info(first + i);
    info.nick = "Friend" + std::to_string(first + i);
    info.lv = 3;
    // The states alternate from 0, which gives five people with state 0 and four with state 1.
    info.state = static_cast<std::uint8_t>(i % 2);
    info.date_logout = now.AddHours(-2);
    info.reg_date = now;
    info.avatar_id = 1;
    people.push_back(info);
  }
  return people;
}

// Friends, sent and received requests, more of each than a list shows.
void FillTheFriends() {
  PlayerData& player = PlayerData::Instance();
  // The lists are replaced, not added to, so calling this again leaves nine people in each.
  player.friend_list = People(kFirstUsn);
  player.friend_request_list = People(kFirstUsn + 100);
  player.friend_receive_list = People(kFirstUsn + 200);
}

// The friend screen on one tab, its lists filled; the request tab after a
// search that finds the devserver's neighbour.
GameObject* FriendTab(ScreenReachTest& test, const char* tab) {
  if (!InTheWorld(test)) return nullptr;
  // The lists are in the player data before the tap that opens the screen.
  FillTheFriends();
  GameObject* screen = FromTheHud(test, "btn_Friend", Ui_Type::UI_Friend);
  if (screen == nullptr || !test.RunUntil([] { return Shown(kFriends + "/obj_Count") && Settled(); })) return nullptr;
  // The friend list is taken to be the tab the screen opens on, so it gets no tap. The tab is made
  // a std::string because comparing two char pointers would compare addresses, not letters.
  if (std::string(tab) != "toggle_Friend_List" && !ScreenReachTest::Tap(kFriends + "/Tabs/" + tab)) return nullptr;
  if (std::string(tab) == "toggle_Friend_Request") {
    auto* field = GameObject::Find(kFriends + "/obj_Friend_Request/input_ReqSearch");
    if (field == nullptr ||
        !ScreenReachTest::TypeInto(*field->GetComponent<engine::ui::InputField>(), devserver::kNeighbourNick)) {
      return nullptr;
    }
    if (!ScreenReachTest::Tap(kFriends + "/obj_Friend_Request/btn_ReqSearch")) return nullptr;
    // Settled holds this back until the search's request is no longer out, so the tab is not
    // handed over while the answer is still on its way.
    if (!test.RunUntil([] { return Shown(kFriends + "/obj_Friend_Request/scroll/Viewport/Content") && Settled(); })) {
      return nullptr;
    }
  }
  test.RunFor(2);
  return screen;
}

// Friends to chat with, the first with a conversation over two days.
GameObject* FriendChat(ScreenReachTest& test) {
  if (!InTheWorld(test)) return nullptr;
  FillTheFriends();
  PlayerData& player = PlayerData::Instance();
  const engine::DateTime now = engine::Engine::Current().clock().UtcNow();
  // The index operator creates the conversation if this friend has none yet.
  auto& history = player.friendchat_dic[kFirstUsn];
  for (int i = 0; i < kRows; ++i) {
    history.emplace_back(i % 2 == 0 ? kFirstUsn : player.id, "line " + std::to_string(i),
                         now.AddDays(-1).AddHours(i * 3));
  }
  return FromTheHud(test, "btn_FriendChat", Ui_Type::UI_Friend_Chat);
}

// Walked into the temple, its icon tapped.
Ui::Common::UIBlessBox* AtTheTemple(ScreenReachTest& test) {
  const auto* spot = World::WorldTemplates::FieldTriggerOf(World::CollFormType::Building, devserver::kTempleBuilding);
  // The spot is checked first, so a building without a trigger fails before the world is entered.
  if (spot == nullptr || !InTheWorld(test)) return nullptr;
  // Kept outside the condition because WalkInto gets it by reference on each pass and must find
  // there what an earlier pass left.
  std::optional<engine::Vector3> camera_was;
  if (!test.RunUntil([&] { return app::road::WalkInto(*spot, camera_was); })) return nullptr;
  if (!ScreenReachTest::Tap(std::string(app::road::kTargetIcon) + "/_btnAction")) return nullptr;
  if (!test.RunUntil([] { return Opened(Ui_Type::Ui_BlessBox) != nullptr && Settled(); })) return nullptr;
  return Ui::UiRoot::inst->UiGet<Ui::Common::UIBlessBox>(Ui_Type::Ui_BlessBox);
}

GameObject* Temple(ScreenReachTest& test, bool wished) {
  Ui::Common::UIBlessBox* temple = AtTheTemple(test);
  // A temple that opens in another phase has no wish to make, so the case fails here instead of at
  // a later tap.
  if (temple == nullptr || temple->phase() != Phase::UI_Wish) return nullptr;
  if (wished) {
    if (!ScreenReachTest::TypeInto(*temple->_inputField, "a calm sea") ||
        !ScreenReachTest::Tap(temple->transform().Path() + "/_panel_Wish/_btn_Bless")) return nullptr;
    // The phase changes on the way to the box, so both are waited for: the box phase itself and
    // the end of whatever the wish set off.
    if (!test.RunUntil([temple] { return temple->phase() == Phase::UI_BoxOpen && Settled(); })) return nullptr;
  }
  return &temple->gameObject();
}

// As the neighbour's nameplate opens it for a stranger: his request button
// shows, his plot comes from the login server.
GameObject* Profile(ScreenReachTest& test) {
  const auto neighbour = test.server().accounts.AccountById(devserver::kNeighbourId);
  // The conditions run from left to right, so the hook that opens the profile is looked at only
  // once the world is entered. An empty hook ends the case instead of being called.
  if (!InTheWorld(test) || !neighbour || !World::FriendScreens::openFriendPop) return nullptr;
  World::FriendScreens::openFriendPop(neighbour->usn, 1, devserver::kNeighbourNick, 4, 0);
  if (!test.RunUntil([] { return Opened(Ui_Type::UI_Friend_Pop) != nullptr && Settled(); })) return nullptr;
  return Opened(Ui_Type::UI_Friend_Pop);
}

}  // namespace

// Each opener returns the root object of its screen, or null as soon as one step fails, and the
// caller reports that null as a screen that did not open. The listed types are what the coverage
// check counts, so a screen opened only in passing, like the settings here, is not covered by
// these cases.
std::vector<ScreenCase> SocialScreenCases() {
  return {
      {"Social_MailBox", {Ui_Type::Ui_MailBox}, From::World, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         FillTheMailbox();
         return FromTheHud(test, "btn_MailBox", Ui_Type::Ui_MailBox);
       }},
      {"Social_CertifiedMail", {Ui_Type::Ui_Pop_Mail}, From::World, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         return ScreenReachTest::OpenUi(Ui_Type::Ui_Pop_Mail);
       }},
      {"Social_CertifiedMailCode", {Ui_Type::Ui_Pop_Mail}, From::World, false,
       [](ScreenReachTest& test) -> GameObject* {
         const std::string setting = "uiParentPopup/Pop_Option";
         if (!InTheWorld(test) || !ScreenReachTest::Tap(kHud + "/btn_Setting") ||
             !test.RunUntil([&] { return Shown(setting + "/obj_Auth/btn_Email") && Settled(); }) ||
             !ScreenReachTest::Tap(setting + "/obj_Auth/btn_Email")) {
           return nullptr;
         }
         // Looked up without a wait: the popup has to be open by the time the tap returns.
         GameObject* pop = Opened(Ui_Type::Ui_Pop_Mail);
         engine::Transform* address = pop != nullptr ? pop->transform().Find("inputMail") : nullptr;
         if (address == nullptr) return nullptr;
         app::road::TypeInto(*address->gameObject().GetComponent<engine::ui::InputField>(), "reach.player@example.com");
         if (!ScreenReachTest::Tap(pop->transform().Path() + "/btnSendMail")) return nullptr;
         // The button for the code becoming usable is the sign that the address was accepted and
         // the popup is on its code side.
         const auto* send = pop->transform().Find("btnSendCertified")->gameObject().GetComponent<engine::ui::Button>();
         return test.RunUntil([send] { return send->interactable() && Settled(); }) ? pop : nullptr;
       }},
      {"Social_Temple", {Ui_Type::Ui_BlessBox}, From::World, false,
       [](ScreenReachTest& test) { return Temple(test, false); }},
      {"Social_TempleBoxOpen", {Ui_Type::Ui_BlessBox}, From::World, false,
       [](ScreenReachTest& test) { return Temple(test, true); }},
      {"Social_FriendList", {Ui_Type::UI_Friend}, From::World, false,
       [](ScreenReachTest& test) { return FriendTab(test, "toggle_Friend_List"); }},
      {"Social_FriendRequest", {Ui_Type::UI_Friend}, From::World, false,
       [](ScreenReachTest& test) { return FriendTab(test, "toggle_Friend_Request"); }},
      {"Social_FriendSent", {Ui_Type::UI_Friend}, From::World, false,
       [](ScreenReachTest& test) { return FriendTab(test, "toggle_Friend_Request_Done"); }},
      {"Social_FriendReceived", {Ui_Type::UI_Friend}, From::World, false,
       [](ScreenReachTest& test) { return FriendTab(test, "toggle_Friend_Received"); }},
      {"Social_FriendChat", {Ui_Type::UI_Friend_Chat}, From::World, false, &FriendChat},
      {"Social_FriendProfile", {Ui_Type::UI_Friend_Pop}, From::World, false, &Profile},
  };
}

namespace {

// The social screens open over the HUD: a touch meant for the HUD behind one
// goes to the screen, never through it.
TEST_F(ScreenReachTest, TheSocialScreensTakeTheTouchesMeantForTheHudBehindThem) {
  ASSERT_TRUE(Reach(From::World) && InTheWorld(*this));
  FillTheFriends();
  GameObject* behind = GameObject::Find(kHud + "/btn_Friend");
  ASSERT_TRUE(behind != nullptr && behind->activeInHierarchy());
  // The baseline for the checks below: if something covered the button already, each screen would
  // seem to block the touch without doing so.
  ASSERT_TRUE(engine::ui::EventSystem::current().Probe(*behind).reaches()) << "nothing covers the HUD at first";
  // The close member is a child's name, joined to the screen's own path once it is open.
  struct Over {
    const char* name;
    std::function<GameObject*(ScreenReachTest&)> open;
    const char* close;
  };
  const std::vector<Over> screens = {
      {"the mailbox", [](ScreenReachTest& test) { return FromTheHud(test, "btn_MailBox", Ui_Type::Ui_MailBox); },
       "_btn_Close"},
      {"the e-mail certification", [](ScreenReachTest&) { return OpenUi(Ui_Type::Ui_Pop_Mail); }, "btnClose"},
      {"the friend screen", [](ScreenReachTest& test) { return FromTheHud(test, "btn_Friend", Ui_Type::UI_Friend); },
       "btn_Close"},
      {"the chat", [](ScreenReachTest& test) { return FromTheHud(test, "btn_FriendChat", Ui_Type::UI_Friend_Chat); },
       "btn_Close"},
      {"the profile", &Profile, "btn_Close"},
  };
  // The screens share one world and open in turn, so each must be closed again before the next HUD
  // button can be tapped.
  for (const Over& over : screens) {
    GameObject* screen = over.open(*this);
    ASSERT_NE(screen, nullptr) << over.name << " did not open";
    const std::string path = screen->transform().Path();
    const engine::ui::TouchProbe probe = engine::ui::EventSystem::current().Probe(*behind);
    EXPECT_FALSE(probe.reaches()) << "the HUD's friend button is reached through " << over.name;
    ASSERT_TRUE(probe.took) << over.name;
    // The touch may land on the screen itself or on anything under it. The slash keeps out a
    // sibling whose name merely starts the same: UI_FriendX would match the path of UI_Friend
    // without it.
    EXPECT_TRUE(probe.took.get() == screen || probe.took->transform().Path().rfind(path + "/", 0) == 0)
        << over.name << ": " << probe.took->transform().Path() << " takes the touch";
    ASSERT_TRUE(Tap(path + "/" + over.close)) << over.name;
    ASSERT_TRUE(RunUntil([screen] { return !screen->activeInHierarchy() && Settled(); })) << over.name << " stays open";
  }
}

}  // namespace

}  // namespace zarvo::vrell::testing
