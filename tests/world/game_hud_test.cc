/*
 * Opens the main HUD in a test UI root and checks what it shows, what it stores and which commands
 * it puts on the bus. The base fixture prepares prefs, screens and texts, starts recording
 * commands and then opens the HUD; the tests press buttons by object path or call the HUD directly
 * and compare the result. Two fixtures build on it: one connects the HUD to a chat hub run by a
 * local server, the other swaps the chat panel's send callback for a recorder. Much of the state
 * lives in singletons such as the player data, the table manager and the prefs, so a test sets the
 * fields it depends on before it acts.
 */
#include "src/world/game_hud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/dev_server.h"
#include "platform/device/services.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/touch_screen.h"
#include "src/core/command_mgr.h"
#include "src/core/game_state_mgr.h"
#include "src/core/sound_manager.h"
#include "src/data/client_table.h"
#include "src/data/config_data.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/network_info.h"
#include "src/net/signalr_client.h"
#include "src/world/game_hud_item_target.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_assembly.h"
#include "tests/peers/frame_loop.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::Ui {
namespace {

using brenn::system::CommandInfo;
using brenn::system::CommandMgr;
using brenn::system::CommandType;
using Player::PlayerData;
using zarvo::vrell::Common::Ui_Type;

// Screens are found by object path, a parent layer followed by the screen's name, so renaming
// either object breaks the lookups built on these two.
constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";

// A screen standing in for the inventory: it counts the back keys it gets.
class BackCounter : public Common::UiBase {
 public:
  // The base handler is not called, so a back key leaves this screen open and a test has to close
  // it itself.
  void BackEvent() override { ++backs; }
  int backs = 0;
};

// The HUD opened in the world's UI root, with every command on the bus kept.
class GameHudTest : public testing::UiTest {
 protected:
  GameHudTest() : UiTest({"UI_Main_Hud_New", "UI_ChatLine", "UI_Inventory_new", "Item_TargetOn"}) {
    // The HUD reads the stored camera setting while it opens, so the prefs must be in place before
    // UiOpen below.
    prefs::PlayerPrefs::OpenInMemory();
    World::WorldAssembly::InstallHud();
    // Takes the place of the real inventory screen, so the back key test can fetch a BackCounter
    // under the inventory's type.
    UiTemplates::RegisterUiScreen(Ui_Type::Ui_Inven,
                                  [](engine::GameObject& screen) { screen.AddComponent<BackCounter>(); });
    // The tests compare against these short texts, which keeps the expectations independent of the
    // game's own wording.
    SetText("Toastmessage_Energyalarm", "Energy low");
    SetText("camera_auto_set", "Auto camera");
    SetText("Popup_Iayerback_Endgame", "Quit?");
    SetText("Popup_Common_Title", "Notice");
    SetText("Popup_Chat_Forbiddenword", "Mind your words");
    SetText("CommonHotel_NoEnter_Notice", "You have a home");
    // Listening starts before the HUD opens, so commands raised during the opening are kept too.
    // Tests that need exact numbers clear the list or compare its size before and after.
    CommandMgr::Instance().AddListener({this, this, [this](CommandInfo cmd) { commands.push_back(cmd); }});
    hud = root->UiOpen<Game_Hud>(Ui_Type::Ui_MainHud);
  }

  static std::string At(const std::string& part) { return std::string(kHud) + "/" + part; }
  // Takes a path relative to the HUD. The result tells whether the click happened, so callers
  // assert on it before they look at any effect.
  static bool Press(const std::string& part) { return Click(At(part)); }
  // A hidden toast reads as an empty string, so text left over from an earlier warning is not
  // taken for a new one.
  static std::string WarningToast() {
    constexpr const char* kToast = "uiParentToast/Ui_ToastLayerBack/objBack";
    return Shown(kToast) ? TextAt(std::string(kToast) + "/txtMessage") : "";
  }
  // An empty result means that no popup box is open, by the same rule as for the toast.
  static std::string ShownBox() { return Shown(kBox) ? TextAt(std::string(kBox) + "/txtMessage") : ""; }
  // Sends the update over the bus, as the HUD expects it: param_1 is the kind, param_3 the current
  // value and param_4 the maximum. Kind 1 sets both values, kind 0 just the current one, and kind
  // 2 changes neither.
  static void Energy(std::int64_t kind, float now, float max) {
    CommandInfo cmd;
    cmd.command_type = brenn::system::CMD_ENERGY_UPDATE;
    cmd.param_1 = kind;
    cmd.param_3 = now;
    cmd.param_4 = max;
    CommandMgr::Instance().Invoke(cmd);
  }
  // Returns copies in the order they were raised, counted since the fixture was built or since the
  // test last cleared the list.
  std::vector<CommandInfo> Raised(CommandType type) const {
    std::vector<CommandInfo> raised;
    for (const CommandInfo& cmd : commands) {
      if (cmd.command_type == type) raised.push_back(cmd);
    }
    return raised;
  }

  // Not owned here. Tests go on using it after the screen was closed and opened again, so the HUD
  // object has to survive a close.
  Game_Hud* hud = nullptr;
  std::vector<CommandInfo> commands;
};

TEST_F(GameHudTest, TheHudOpensByItsTypeAndIsTheInstance) {
  ASSERT_NE(hud, nullptr);
  EXPECT_TRUE(Shown(kHud));
  EXPECT_EQ(Game_Hud::inst.get(), hud);
  // Opening again keeps one listener on the bus.
  const std::size_t listeners = CommandMgr::Instance().ListenerCount();
  root->UiOpen(Ui_Type::Ui_MainHud);
  // A second registration would make the HUD handle one command twice.
  EXPECT_EQ(CommandMgr::Instance().ListenerCount(), listeners);
}

TEST_F(GameHudTest, AReopenedHudShowsNoQuestRowsOfItsLastOpening) {
  ASSERT_NE(hud, nullptr);
  // Row handles may be empty, so each is tested before it is asked whether it is shown.
  const auto shownRows = [&] {
    int shown = 0;
    for (const auto& row : hud->HUDQuests) shown += row && row->IsShown() ? 1 : 0;
    return shown;
  };
  ASSERT_EQ(shownRows(), 0);
  Shared::quest_spec quest;
  quest.quest_count = 3;
  // The two calls differ in the first argument alone, and each takes a row of its own, which gives
  // two shown rows.
  for (std::uint8_t qman : {1, 2}) hud->SetHUDQuest(quest, Shared::QuestMan_Data(qman, 7, 1, std::nullopt, 1, {}, 0));
  ASSERT_EQ(shownRows(), 2);

  root->CloseAllUi();
  root->UiOpen(Ui_Type::Ui_MainHud);
  EXPECT_EQ(shownRows(), 0);
  // The first row is free again for the next quest-man.
  hud->SetHUDQuest(quest, Shared::QuestMan_Data(3, 7, 1, std::nullopt, 0, {}, 0));
  EXPECT_TRUE(hud->HUDQuests.front()->IsShown());
  EXPECT_EQ(shownRows(), 1);
}

// Buttons that lead nowhere yet answer with the click and nothing else.
TEST_F(GameHudTest, TheButtonsWithoutAScreenOnlyClick) {
  ASSERT_NE(hud, nullptr);
  // Loads a clip under the click's name, so that a press has something to play and the one-shot
  // list can be read.
  engine::AssetBundleWriter sounds("hud_sounds");
  sounds.Add(engine::AudioClip(GameManager::SoundManager::Name_Click, 0.2f));
  ASSERT_TRUE(engine::AssetBundle::LoadFromMemory(sounds.Finish()));
  // Bound by reference, so its size after a press already includes the sound of that press.
  const auto& clicks = GameManager::SoundManager::Instance().audioOneShot().playedOneShots();
  for (const char* button : {"btn_MoneyShop", "btn_SettingViewOn", "btn_QuizViewOn", "btn_FriendsViewOn", "btn_Action"}) {
    SCOPED_TRACE(button);
    const std::size_t before = clicks.size();
    const std::size_t raised = commands.size();
    ASSERT_TRUE(Press(button));
    // Fatal on a mismatch, because back() on the next line needs an entry.
    ASSERT_EQ(clicks.size(), before + 1);
    EXPECT_EQ(clicks.back().clip->name(), GameManager::SoundManager::Name_Click);
    // Compared with the size before the press, since the list may already hold commands from the
    // opening.
    EXPECT_EQ(commands.size(), raised);
    EXPECT_EQ(ShownBox(), "");
    EXPECT_TRUE(Shown(kHud));
  }
}

TEST_F(GameHudTest, EnergyDrawsTheGaugeAndWarnsAtATenthInTheField) {
  ASSERT_NE(hud, nullptr);
  // The steps run in order on one HUD, so kind 0 keeps the 150.1 set by the step before it. Texts
  // round up (10.5 of 100 reads 11 / 100) while the fill uses the exact values (0.105), and -3 is
  // held at 0. The warning goes by the fill: 0.1 warns, 0.105 does not. With a maximum of 0 the
  // fill is 0, so 5 of 0 still warns in the Field, whereas Home never warns.
  const struct {
    std::int64_t kind;
    float now, max;
    Shared::eRoomtype room;
    std::string toast, text;
    float fill;
  } steps[] = {
      {1, 10, 100, Shared::eRoomtype::Field, "Energy low", "10 / 100", 0.1f},
      {1, 10.5f, 100, Shared::eRoomtype::Field, "", "11 / 100", 0.105f},
      {1, 5, 100, Shared::eRoomtype::Field, "Energy low", "5 / 100", 0.05f},
      {1, 5, 100, Shared::eRoomtype::Home, "", "5 / 100", 0.05f},
      {1, -3, 100, Shared::eRoomtype::Home, "", "0 / 100", 0},
      {1, 99.2f, 150.1f, Shared::eRoomtype::Field, "", "100 / 151", 99.2f / 150.1f},
      {0, 50, 999, Shared::eRoomtype::Field, "", "50 / 151", 50 / 150.1f},  // the maximum stays
      {2, 1, 1, Shared::eRoomtype::Field, "", "50 / 151", 50 / 150.1f},     // neither changes
      // No stats yet: an empty gauge, not NaN.
      {1, 0, 0, Shared::eRoomtype::Home, "", "0 / 0", 0},
      {1, 5, 0, Shared::eRoomtype::Field, "Energy low", "5 / 0", 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.text);
    // Set before the update, because whether to warn is decided while the command is being
    // handled.
    PlayerData::Instance().actor_stat.room_type = step.room;
    Energy(step.kind, step.now, step.max);
    EXPECT_EQ(WarningToast(), step.toast);
    EXPECT_EQ(TextAt(At("_txtPowEnergy")), step.text);
    EXPECT_FLOAT_EQ(hud->_imgPowEnergy->fillAmount(), step.fill);
  }
}

TEST_F(GameHudTest, EmoteButtonsRaiseTheirAnimationAndThePanelsShutEachOther) {
  using World::ActorAni;
  // The steps share one HUD, so the open panel carries over. Sending an emote leaves its panel
  // open, opening the faces shuts the animations, and a second press on the same panel button
  // shuts it again. The Nor and Smile faces both send SMILE.
  const struct {
    std::string press;
    bool faces, animations;
    ActorAni sent;  // NONE: a panel button, nothing raised
  } steps[] = {
      {"btn_OnOffAnimation", false, true, ActorAni::NONE},
      {"_objAnimationLayer/btn_AniDance2", false, true, ActorAni::DANCE2},
      {"_objAnimationLayer/btn_Ani_Nod", false, true, ActorAni::NOD},
      {"_objAnimationLayer/btn_Ani_Surprise", false, true, ActorAni::SURPRISE},
      {"btn_OnOffEmotion", true, false, ActorAni::NONE},
      {"_objFaceEmotionsLayer/btn_Face_Nor", true, false, ActorAni::SMILE},
      {"_objFaceEmotionsLayer/btn_Face_Smile", true, false, ActorAni::SMILE},
      {"_objFaceEmotionsLayer/btn_Face_Sad", true, false, ActorAni::TEARS},
      {"_objFaceEmotionsLayer/btn_Face_Suspicion", true, false, ActorAni::SUSPICTION},
      {"btn_OnOffEmotion", false, false, ActorAni::NONE},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.press);
    // Drops the commands of earlier steps, so that Raised below sees those of this press alone.
    commands.clear();
    ASSERT_TRUE(Press(step.press));
    EXPECT_EQ(Shown(At("_objFaceEmotionsLayer")), step.faces);
    EXPECT_EQ(Shown(At("_objAnimationLayer")), step.animations);
    const auto sent = Raised(brenn::system::CMD_ANIMATION_PLAY);
    if (step.sent == ActorAni::NONE) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    ASSERT_EQ(sent.size(), 1u);
    CommandInfo expected;
    expected.command_type = brenn::system::CMD_ANIMATION_PLAY;
    expected.param_1 = static_cast<std::int64_t>(step.sent);
    expected.param_2 = -1;
    // Compares whole commands, so a field set beyond the three filled in above would fail as well.
    EXPECT_EQ(sent[0], expected);
  }
}

// Each red dot is a red picture in the top right corner of its button while
// its rule holds; it only decorates, so a tap on the button still presses it.
TEST_F(GameHudTest, EachRedDotIsAPictureOnItsButtonsCornerWhileItsRuleHolds) {
  // A fixed resolution keeps the pixel limits below meaningful.
  engine::Screen::SetResolution(1920, 1080, true);
  const auto screenRect = [](engine::GameObject& part) {
    const auto corners = static_cast<engine::ui::RectTransform&>(part.transform()).GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, which is enough for an upright
    // rectangle.
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  };
  // Pairs a button with its dot and with the call that switches it. The mail dot takes no flag:
  // SetMailBoxReddot reads the player's mail info, so its entry writes 1 or 0 there first.
  const struct {
    const char* button;
    engine::GameObject* dot;
    std::function<void(bool)> rule;
  } dots[] = {
      {"btn_QuestViewOn", hud->_obj_Quest_Reddot.get(), [&](bool on) { hud->SetQuestReddot(on); }},
      {"btn_FriendChat", hud->_obj_FriendChat_Reddot.get(), [&](bool on) { hud->SetFriendChatReddot(on); }},
      {"btn_Friend", hud->_obj_Friend_Reddot.get(), [&](bool on) { hud->ActivationFriendReddot(on); }},
      {"btn_MailBox", hud->_obj_MailBox_Reddot.get(),
       [&](bool on) {
         PlayerData::Instance().mail_info = Shared::MailInfo_Data(on ? 1 : 0);
         hud->SetMailBoxReddot();
       }},
  };
  for (const auto& case_ : dots) {
    SCOPED_TRACE(case_.button);
    ASSERT_NE(case_.dot, nullptr);
    engine::GameObject& button = *engine::GameObject::Find(At(case_.button));
    // The dot must be off before its rule is first applied, otherwise the check after rule(true)
    // would prove nothing.
    EXPECT_FALSE(case_.dot->activeInHierarchy());
    case_.rule(true);
    Run(0.04f);
    ASSERT_TRUE(case_.dot->activeInHierarchy());
    const auto* picture = case_.dot->GetComponent<engine::ui::Image>();
    ASSERT_NE(picture, nullptr);
    // Red above one half, green below it and alpha above it make the picture visibly red without
    // fixing an exact shade.
    EXPECT_GT(picture->color().r, 0.5f);
    EXPECT_LT(picture->color().g, 0.5f);
    EXPECT_GT(picture->color().a, 0.5f);
    const engine::Rect on = screenRect(*case_.dot);
    const engine::Rect of = screenRect(button);
    // Wide enough to be seen, yet at most half the button: on a button 80 wide, a dot of 11 to 40
    // passes.
    EXPECT_GT(on.width, 10.0f);
    EXPECT_LE(on.width, of.width / 2);
    EXPECT_NEAR(on.xMax(), of.xMax(), 6.0f) << "at the button's right edge";
    EXPECT_NEAR(on.yMax(), of.yMax(), 6.0f) << "at the button's top edge";
    EXPECT_TRUE(on.xMin() >= of.xMin() && on.yMin() >= of.yMin()) << "inside the button";
    // Asks whether a touch aimed at the button arrives there while the dot is showing; a dot that
    // caught touches would make this fail.
    const engine::ui::TouchProbe probe = engine::ui::EventSystem::current().Probe(button);
    EXPECT_TRUE(probe.reaches()) << probe.miss;
    case_.rule(false);
    EXPECT_FALSE(case_.dot->activeInHierarchy());
  }
}

TEST_F(GameHudTest, TheRandomDanceIsOneOfTheThreeDances) {
  ASSERT_NE(hud, nullptr);
  // With even odds, one given dance is missed in 60 draws with a chance of (2/3)^60, about 3 in
  // 100 billion, so a failure here points to the code and not to bad luck.
  for (int i = 0; i < 60; ++i) hud->OnClickRandomDance();
  std::set<std::int64_t> dances;
  for (const CommandInfo& cmd : Raised(brenn::system::CMD_ANIMATION_PLAY)) dances.insert(cmd.param_1);
  // Equality of the sets checks both directions: none of the three is missing and no other
  // animation was sent.
  EXPECT_EQ(dances, (std::set<std::int64_t>{7, 8, 9}));
}

TEST_F(GameHudTest, TheCameraSettingDefaultsToManualAndIsStoredWhenSwitched) {
  ASSERT_NE(hud, nullptr);
  // On stands for manual control, and the HUD copies the toggle into the player data when it
  // opens.
  EXPECT_TRUE(hud->zoom_Toggle->isOn());
  EXPECT_TRUE(PlayerData::Instance().allow_Zoom_View);

  ASSERT_TRUE(Press("zoom_Toggle"));
  // The fallback of -1 tells a stored 0 apart from a setting that was never written.
  EXPECT_EQ(prefs::PlayerPrefs::GetInt("PlayerPrefs_CameraSet", -1), 0);
  EXPECT_FALSE(PlayerData::Instance().allow_Zoom_View);
  EXPECT_EQ(TextAt("uiParentToast/Ui_ToastLayerBack/objBack/txtMessage"), "Auto camera");

  // Reopening reads the stored setting back without switching it again.
  PlayerData::Instance().allow_Zoom_View = true;
  root->UiOpen(Ui_Type::Ui_MainHud);
  EXPECT_FALSE(hud->zoom_Toggle->isOn());
  // The flag was set to true just before the reopening, so false can only come from the stored 0.
  EXPECT_FALSE(PlayerData::Instance().allow_Zoom_View);
  EXPECT_EQ(prefs::PlayerPrefs::GetInt("PlayerPrefs_CameraSet", -1), 0);
}

TEST_F(GameHudTest, TheBackKeyGoesToTheInventoryThenTheFullMapThenAsksToQuit) {
  ASSERT_NE(hud, nullptr);
  hud->OnClickInventoryViewOn();
  auto* inventory = root->UiGet<BackCounter>(Ui_Type::Ui_Inven);
  ASSERT_NE(inventory, nullptr);
  hud->ShowFullMap();
  // The inventory is open above the full map, so it gets this key and the map has to stay open.
  hud->BackEvent();
  EXPECT_EQ(inventory->backs, 1);
  EXPECT_TRUE(Shown(At("_objFullMap")));

  // BackCounter does not close itself on a back key, so it is closed here to let the next key
  // reach the map.
  root->UiClose(Ui_Type::Ui_Inven);
  root->UiBackEvent();
  EXPECT_FALSE(Shown(At("_objFullMap")));
  // One key does one thing: the press that shuts the map must not also ask about quitting.
  EXPECT_EQ(ShownBox(), "");
  root->UiBackEvent();
  EXPECT_EQ(ShownBox(), "Quit?");
  // Still 1, as a closed inventory receives no further keys.
  EXPECT_EQ(inventory->backs, 1);
}

TEST_F(GameHudTest, TheProfileShortensLongNicknamesAndTheGoodsShowTicketsWithoutSeparators) {
  ASSERT_NE(hud, nullptr);
  PlayerData& player = PlayerData::Instance();
  // Five characters fit; a longer name is cut to five and gets two dots. Characters are counted,
  // not bytes: five Hangul syllables take 15 bytes in UTF-8 and still count as five.
  const std::pair<const char*, const char*> nicks[] = {
      {"Minae", "Minae"}, {"Minaes", "Minae.."}, {"미나미나미나", "미나미나미.."}};
  for (const auto& [nick, shown] : nicks) {
    player.nick = nick;
    hud->SetData();
    EXPECT_EQ(TextAt(At("Game_Hud_Profile/Txt_Nick")), shown);
  }
  player.AddQel(1234567);
  EXPECT_EQ(TextAt(At("Game_Hud_Profile/Txt_Money")), "1,234,567") << "a goods change redraws the profile";
  // Both items hold the same amount, so the two formats differ by slot alone: slot 2 shows 12,345
  // and slot 4 shows 12345. Goods the player has none of show 0.
  player.items[10014] = Shared::ItemData(10014, 12345);
  player.items[10009] = Shared::ItemData(10009, 12345);
  // The items were written straight into the map, so the popup is opened after them and reads them
  // as it opens.
  ASSERT_TRUE(Press("_img_GoodsButton"));
  const char* expected[] = {"1,234,567", "0", "12,345", "0", "12345", "0"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(TextAt(At("_obj_GoodsPopup/Game_Hud_Goods/txt_Goods_" + std::to_string(i))), expected[i]) << i;
  }
  ASSERT_TRUE(Press("_obj_GoodsPopup/btn_GoodsBg"));
  EXPECT_FALSE(Shown(At("_obj_GoodsPopup")));
}

TEST_F(GameHudTest, TheHotelIsRefusedToAPlotOwnerAndEnteredOtherwise) {
  GameManager::GameStateMgr::Instance().game_state = GameManager::STATE_WORLD;
  Shared::BuildingInfoTableInfo buildings;
  // Building 31 is a hotel and 32 a bank, which lets the cases show that the refusal depends on
  // the building's type as well as on the plot.
  buildings.rows = std::vector<Shared::building_info_spec>{{31, 0, Shared::eBuildingType::Hotel, 7},
                                                           {32, 0, Shared::eBuildingType::Bank, 2}};
  Table::TableMgr::Instance().game_table_mgr->AddTable_ForClient(
      std::make_shared<Table::BuildingInfoTable>(std::move(buildings)));
  constexpr const char* kIcon = "uiTargetItem/Item_TargetOn";
  // A plot owner is refused at the hotel (31), a player without a plot enters it, and a plot owner
  // still enters the bank (32).
  const struct {
    std::int64_t building;
    bool plot;
    bool entered;
  } cases[] = {{31, true, false}, {31, false, true}, {32, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.building);
    commands.clear();
    // Owning a plot is expressed by the optional town data being present, so the other case has to
    // reset what an earlier one set.
    if (c.plot) {
      PlayerData::Instance()._tonw_Data = Shared::Town_Data(1, 1, 1, 1, "Mina");
    } else {
      PlayerData::Instance()._tonw_Data.reset();
    }
    CommandInfo cmd;
    cmd.command_type = brenn::system::CMD_BUILDING_TARGET_ON;
    // The HUD passes 900 through unchanged to the enter command, while param_2 is the id looked up
    // in the building table.
    cmd.param_1 = 900;
    cmd.param_2 = c.building;
    root->ShowBuildTarget(cmd);
    ASSERT_TRUE(Shown(kIcon));
    ASSERT_TRUE(Click(std::string(kIcon) + "/_btnAction"));
    const auto entered = Raised(brenn::system::CMD_BUILDING_ENTER);
    EXPECT_EQ(entered.size(), c.entered ? 1u : 0u);
    // A refusal leaves the target icon up with the box over it; entering takes the icon away and
    // opens no box.
    EXPECT_EQ(Shown(kIcon), !c.entered);
    EXPECT_EQ(ShownBox(), c.entered ? "" : "You have a home");
    if (c.entered) {
      EXPECT_EQ(entered[0].param_1, 900);
      EXPECT_EQ(entered[0].param_2, c.building);
    }
    // Shuts the refusal box. Left open after the first case, it would make the second one find a
    // text where it expects none.
    root->UiAllClosePop();
  }
  root->CloseTargetICon();
  // An id of -1 marks the icon as having no target.
  EXPECT_EQ(root->uiRoot3D()->targetICon()->targetItemId, -1);
}

// With no table registry (before the tables come, or once they went) the
// target icon and the profile read nothing and show their defaults.
TEST_F(GameHudTest, WithoutTheTablesTheBuildingIconAndTheExperienceShowDefaults) {
  ASSERT_NE(hud, nullptr);
  GameManager::GameStateMgr::Instance().game_state = GameManager::STATE_WORLD;
  // Leaves a null registry, so the code behind both calls below has to check for it before looking
  // up a row.
  Table::TableMgr::Instance().game_table_mgr.reset();
  CommandInfo cmd;
  cmd.command_type = brenn::system::CMD_BUILDING_TARGET_ON;
  cmd.param_1 = 900;
  cmd.param_2 = 31;
  root->ShowBuildTarget(cmd);
  EXPECT_TRUE(Shown("uiTargetItem/Item_TargetOn"));
  hud->ChangeExp(0, false);
  EXPECT_EQ(hud->_Gamem_Hud_Profile->Txt_Exp->text(), "0 / 0");
}

TEST_F(GameHudTest, TheCommunityButtonOpensTheAddressOfTheSettings) {
  // No settings object exists yet, so this press falls back to the default address.
  ASSERT_TRUE(Press("btn_Cafe"));
  auto& settings = engine::GameObject::Create("GameSetMgr").AddComponent<Data::GameSetMgr>();
  settings.cafeUrl = "https://community.test/board";
  // The same button now gives the new address, so it is looked up at each press and not kept from
  // the first.
  ASSERT_TRUE(Press("btn_Cafe"));
  // The headless browser records addresses in the order they were opened, so one comparison covers
  // both presses.
  EXPECT_EQ(device::Services::Headless().browser.opened(),
            (std::vector<std::string>{Data::GameSetMgr::kDefaultCafeUrl, "https://community.test/board"}));
}

// The badge follows the level band and the identity card through every call
// that refreshes it; the HUD's card update does nothing without a card.
TEST_F(GameHudTest, TheLevelBadgeFollowsTheLevelBandAndTheIdentityCard) {
  ASSERT_NE(hud, nullptr);
  auto config = std::make_shared<Data::ConfigData>();
  // The config holds sprite names: 01 to 03 are the low, middle and top bands without an identity
  // card, 11 to 13 the same bands with one.
  config->Profile_Bg01_String = "lv_plain_low";
  config->Profile_Bg02_String = "lv_plain_mid";
  config->Profile_Bg03_String = "lv_plain_top";
  config->Profile_Bg11_String = "lv_card_low";
  config->Profile_Bg12_String = "lv_card_mid";
  config->Profile_Bg13_String = "lv_card_top";
  Table::TableMgr::Instance().configData = config;
  // The six sprites share one small texture, as the test tells them apart by name and not by
  // picture.
  auto atlas = std::make_shared<engine::Texture2D>("badges", 16, 16);
  engine::AssetBundleWriter writer("badges");
  writer.Add(*atlas);
  for (const char* name :
       {"lv_plain_low", "lv_plain_mid", "lv_plain_top", "lv_card_low", "lv_card_mid", "lv_card_top"}) {
    writer.Add(engine::Sprite(name, atlas, engine::Rect(0, 0, 4, 4)));
  }
  ASSERT_TRUE(engine::AssetBundle::LoadFromMemory(writer.Finish()));

  PlayerData& player = PlayerData::Instance();
  player.avatars[3].id = 3;
  Game_Hud_Profile& profile = *hud->_Gamem_Hud_Profile;
  // The five calls that redraw the badge. They run for all eight cases below, and the last one is
  // expected to leave the badge alone when there is no card.
  const struct {
    const char* call;
    std::function<void()> refresh;
    bool onlyWithCard;
  } refreshes[] = {
      {"SetData", [&] { hud->SetData(); }, false},
      {"ChangeExp", [&] { hud->ChangeExp(0, false); }, false},
      {"ChangeLv", [&] { hud->ChangeLv(player.avatars[3].level); }, false},
      {"ChangeProfile", [&] { hud->ChangeProfile(); }, false},
      {"SetEventQuestState", [&] { hud->SetEventQuestState(); }, true},
  };
  // Levels below 80 are low, 80 to 89 middle, and 90 and up top. Testing 79, 80, 89 and 90 pins
  // both sides of each border.
  const struct {
    std::uint16_t level;
    bool card;
    std::string badge;
  } cases[] = {
      {79, false, "lv_plain_low"}, {80, false, "lv_plain_mid"}, {89, false, "lv_plain_mid"},
      {90, false, "lv_plain_top"}, {79, true, "lv_card_low"},   {80, true, "lv_card_mid"},
      {89, true, "lv_card_mid"},   {90, true, "lv_card_top"},
  };
  for (const auto& c : cases) {
    player.avatars[3].level = c.level;
    if (c.card) {
      player._myIDCard = Shared::IDCardData();
    } else {
      player._myIDCard.reset();
    }
    for (const auto& r : refreshes) {
      SCOPED_TRACE(std::to_string(c.level) + (c.card ? " with a card, " : " without a card, ") + r.call);
      // Cleared before each call, because a badge left by the previous one would hide a refresh
      // that did nothing.
      profile.img_LvBack->set_sprite(nullptr);
      r.refresh();
      const auto& sprite = profile.img_LvBack->sprite();
      if (r.onlyWithCard && !c.card) {
        EXPECT_EQ(sprite, nullptr);
        continue;
      }
      ASSERT_NE(sprite, nullptr);
      EXPECT_EQ(sprite->name(), c.badge);
    }
  }
}

// The HUD's send action against the chat hub on loopback.
class ChatHubTest : public GameHudTest {
 protected:
  ChatHubTest() {
    prefs::ProtectedPrefs::OpenInMemory();
    // The server runs first and its addresses are handed over before NetStart, which opens the
    // connection to them.
    server.Start();
    auto& network = Network::NetworkInfo::Instance();
    network.SetServerURl(server.world.url(), server.chat.url());
    network.chat_server->NetStart();
    // Waits for both ends: the client may report Connected before the server lists it, and a line
    // sent too early could be lost. EXPECT is used because gtest's ASSERT macros cannot be used in
    // a constructor.
    EXPECT_TRUE(RunUntil([&] {
      return network.chat_server->signalRConnection->state() == hub::Connection::State::Connected &&
             server.chat.Connections().size() == 1;
    }));
    PlayerData& player = PlayerData::Instance();
    player.id = 42;
    player.nick = "Mina";
  }
  ~ChatHubTest() override {
    // The actor lives on the test body's stack and is gone by now, so the manager's pointer is
    // cleared before a later test can follow it.
    GameManager::WorldActorMgr::Instance().world_user_actor = nullptr;
    server.Stop();
  }

  bool RunUntil(const std::function<bool()>& done) { return peers::RunUntil(engine, done); }
  // Ending the edit is what sends the line, so no send button is pressed. An empty text would send
  // nothing.
  void Type(const std::string& text) const {
    engine::ui::InputField& input = *hud->_chatLayer->_inputMessage;
    input.ActivateInputField();
    input.TypeText(text);
    input.DeactivateInputField();
  }

  devserver::DevServer server;
};

TEST_F(ChatHubTest, ALineGoesToTheChatHubWithThePlayerAndTheAvatarsPosition) {
  Type("lost");  // no avatar yet: no position, nothing sent
  World::WorldActorClient actor;
  // These coordinates are exact in binary, so the JSON numbers can be compared for equality.
  actor.SetPosition({1.5f, 0.25f, -3});
  GameManager::WorldActorMgr::Instance().world_user_actor = &actor;
  Type("hello there");
  ASSERT_TRUE(RunUntil([&] { return !server.chat.Calls("Chat_MsgReq").empty(); }));
  // Gives a late second call, such as the line typed without an avatar, time to arrive before the
  // calls are counted.
  peers::RunFrames(engine, 10);

  const auto calls = server.chat.Calls("Chat_MsgReq");
  ASSERT_EQ(calls.size(), 1u);
  const nlohmann::json& req = calls[0].request;
  EXPECT_EQ(req["protocol_type"], "Chat_MsgReq");
  EXPECT_EQ(req["user_id"], 42);
  EXPECT_EQ(req["name"], "Mina");
  EXPECT_EQ(req["msg"], "hello there");
  EXPECT_EQ(req["pos_x"], 1.5);
  EXPECT_EQ(req["pos_y"], 0.25);
  EXPECT_EQ(req["pos_z"], -3.0);
  EXPECT_EQ(hud->_chatLayer->_inputMessage->text(), "");
  EXPECT_TRUE(hud->_chatLayer->m_queueChatData.empty()) << "a line shows only when the hub relays it";
}

// The chat panel with its sends recorded instead of reaching the chat hub.
class ChatLayerTest : public GameHudTest {
 protected:
  ChatLayerTest() {
    chat = hud->_chatLayer.get();
    // Replaces the callback that leads to the chat hub. The panel's own checks for empty text, bad
    // words and flooding still run before it, so sent holds what passed them.
    chat->Setint([this](const std::string& msg) { sent.push_back(msg); });
  }
  // The reject button is the cover laid over the input during a block, so its being shown stands
  // for the block.
  bool Blocked() const { return Shown(At("Game_Hud_ChatLayer/_btnReject")); }

  Game_Hud_ChatLayer* chat = nullptr;
  std::vector<std::string> sent;
};

TEST_F(ChatLayerTest, FourMessagesPassInFourSecondsAndAFifthBlocksForTen) {
  // The messages go out at 0, 0.5, 1, 1.5 and 2 s, so the fifth is refused at 2 s. The loop's last
  // half second already counts toward the block, hence 0.5 + 9.3 = 9.8 s further down.
  for (int i = 1; i <= 5; ++i) {
    chat->OnClickSendMessage("m" + std::to_string(i));
    Run(0.5f);
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"m1", "m2", "m3", "m4"}));
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(chat->_inputMessage->IsInteractable()) << "the input under the cover takes no touch";
  Run(9.3f);  // 9.8 s after the refusal
  EXPECT_TRUE(Blocked());
  Run(0.4f);
  EXPECT_FALSE(Blocked()) << "ten seconds after the refusal";
  EXPECT_TRUE(chat->_inputMessage->IsInteractable());
  // The count starts afresh after the block, otherwise this message would be refused again.
  chat->OnClickSendMessage("m6");
  EXPECT_EQ(sent.back(), "m6");
}

TEST_F(ChatLayerTest, AMessageFourSecondsAfterTheFirstOpensANewWindow) {
  for (const char* msg : {"a", "b", "c"}) chat->OnClickSendMessage(msg);
  // Just past four seconds after the first message, so d starts a new count. If a, b and c still
  // counted, e would be the fifth and be refused; instead 3 + 4 = 7 messages pass.
  Run(4.02f);
  for (const char* msg : {"d", "e", "f", "g"}) chat->OnClickSendMessage(msg);
  EXPECT_EQ(sent.size(), 7u);
  EXPECT_FALSE(Blocked());
  // The fifth message of the new window, so it is refused and the total stays at 7.
  chat->OnClickSendMessage("h");
  EXPECT_EQ(sent.size(), 7u);
  EXPECT_TRUE(Blocked());
}

// The size button steps the panel up, the down button brings it back to its
// smallest, and a touch on the input opens it at its largest to read while
// typing.
TEST_F(ChatLayerTest, TheSizeButtonsStepThePanelAndATouchOnTheInputOpensItWhole) {
  const auto height = [this] { return chat->_rectTransformScrollview->sizeDelta().y; };
  // Taps the screen at the part instead of calling its handler, so something lying over it would
  // make the touch miss.
  const auto touch = [](const std::string& part) {
    return engine::ui::TouchScreen::Tap(*engine::GameObject::Find(At("Game_Hud_ChatLayer/" + part))).reaches();
  };
  EXPECT_EQ(chat->_chat_Size, Chat_Size::Chat_Size_Small);
  EXPECT_FLOAT_EQ(height(), 48);
  ASSERT_TRUE(touch("_btnUp"));
  EXPECT_EQ(chat->_chat_Size, Chat_Size::Chat_Size_Middle);
  EXPECT_FLOAT_EQ(height(), 180);

  // Goes from the middle size straight to the largest; there, no further step is left and the up
  // button is hidden.
  ASSERT_TRUE(touch("_inputMessage"));
  EXPECT_EQ(chat->_chat_Size, Chat_Size::Chat_Size_Large);
  EXPECT_FLOAT_EQ(height(), 370);
  EXPECT_FALSE(Shown(At("Game_Hud_ChatLayer/_btnUp")));
  EXPECT_TRUE(chat->_inputMessage->isFocused()) << "the touch also starts the typing";
  // Skips the middle size on the way down, unlike the up button, which goes one step at a time.
  ASSERT_TRUE(touch("_btnDown"));
  EXPECT_EQ(chat->_chat_Size, Chat_Size::Chat_Size_Small);
  EXPECT_FLOAT_EQ(height(), 48);
  EXPECT_TRUE(Shown(At("Game_Hud_ChatLayer/_btnUp")));
}

TEST_F(ChatLayerTest, EmptyAndForbiddenTextsAreNotSent) {
  // A list of one word. The text holds more than that word, so a match inside a sentence is enough
  // to refuse it.
  Table::TableMgr::Instance().listBadWords = std::make_shared<std::vector<std::string>>(1, "darn");
  // Fills the field as typing would, so the check further down can see that a refused text is also
  // removed from it.
  chat->_inputMessage->set_text("darn it");
  chat->OnClickSendMessage("darn it");
  chat->OnClickSendMessage("");
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(ShownBox(), "Mind your words");
  EXPECT_EQ(chat->_inputMessage->text(), "");
  // The end of editing sends what was typed.
  chat->_inputMessage->ActivateInputField();
  chat->_inputMessage->TypeText("hello");
  chat->_inputMessage->DeactivateInputField();
  EXPECT_EQ(sent, std::vector<std::string>{"hello"});
}

// The chat's lines and the quest rows are read one by one: each stands
// under the one before, the newest line last, just over the input.
TEST_F(ChatLayerTest, TheLinesAndTheQuestRowsStandOneUnderTheOther) {
  engine::Screen::SetResolution(1920, 1080, true);
  const auto screenRect = [](engine::Component& part) {
    const auto corners = static_cast<engine::ui::RectTransform&>(part.transform()).GetWorldCorners();
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  };
  // World y grows upward, so a row lies below its neighbour when its top edge is not above the
  // neighbour's bottom edge.
  const auto stacked = [](const std::vector<engine::Rect>& rows, float height) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_FLOAT_EQ(rows[i].height, height);
      if (i == 0) continue;
      EXPECT_FLOAT_EQ(rows[i].x, rows[0].x);
      EXPECT_LE(rows[i].yMax(), rows[i - 1].yMin()) << "under the row before, clear of it";
    }
  };
  for (int i = 0; i < 3; ++i) hud->SendChatMessage(Chat_Msg(8, "n", std::to_string(i)));
  Shared::quest_spec quest;
  quest.quest_count = 3;
  for (std::uint8_t qman : {1, 2, 3}) hud->SetHUDQuest(quest, Shared::QuestMan_Data(qman, 7, 1, std::nullopt, 1, {}, 0));
  Run(0.1f);

  std::vector<engine::Rect> lines;
  // The queue runs from the oldest line to the newest, which is the order stacked expects from top
  // to bottom.
  for (const engine::Handle<ChatLine>& line : chat->m_queueChatData) lines.push_back(screenRect(*line));
  stacked(lines, Game_Hud_ChatLayer::kLineHeight);
  const engine::Rect input = screenRect(*chat->_inputMessage);
  EXPECT_FLOAT_EQ(lines.back().yMin(), input.yMax() + Game_Hud_ChatLayer::kGap) << "the newest just over the input";

  std::vector<engine::Rect> rows;
  for (const engine::Handle<HUDQuestItem>& row : hud->HUDQuests) rows.push_back(screenRect(*row));
  stacked(rows, HUDQuestItem::kSize.y);
}

TEST_F(ChatLayerTest, LinesPastTheHundredthAreReusedAndThePlayerDataKeepsTwentyOne) {
  PlayerData::Instance().id = 7;
  // The first line carries the player's own id 7 and is drawn in green; the others come from 8 and
  // are white. The 101st pushes the first out of the shown queue into the ready one.
  for (int i = 1; i <= 101; ++i) hud->SendChatMessage(Chat_Msg(i == 1 ? 7 : 8, "n", std::to_string(i)));
  ASSERT_EQ(chat->m_queueChatData.size(), 100u);
  ASSERT_EQ(chat->m_readyChatData.size(), 1u);
  const engine::Handle<ChatLine> first = chat->m_readyChatData.front();
  EXPECT_EQ(first->txtMsg->text(), "<color=#00ff60>n:1</color>") << "kept in place until reused";
  hud->SendChatMessage(Chat_Msg(8, "n", "102"));
  // The new line took over the waiting object instead of making another: its text and colour are
  // replaced, and it becomes the last sibling so that it stands at the bottom.
  EXPECT_EQ(chat->m_queueChatData.back(), first);
  EXPECT_EQ(first->txtMsg->text(), "<color=#FFFFFF>n:102</color>");
  EXPECT_EQ(first->transform().GetSiblingIndex(), first->transform().parent()->childCount() - 1);

  const auto& list = PlayerData::Instance().chat_list;
  // The player data trims separately from the panel and keeps the newest 21, which after 102
  // messages are 82 to 102.
  ASSERT_EQ(list.size(), 21u);
  EXPECT_EQ(list.front().msg, "82");
  EXPECT_EQ(list.back().msg, "102");
}

}  // namespace
}  // namespace zarvo::vrell::Ui
