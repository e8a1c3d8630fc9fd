/*
 * Drives the assembled game world through its video adverts, NPC talk, the bank quest-man's box
 * and the opening pop-ups, and checks what shows and plays after each step. The fixture builds the
 * scene for every test; a test then calls Game_World::_inst or sends a trigger-off command through
 * CommandMgr, and steps time with Run. Checks on either side of a Run bracket the moment a change
 * is due. The static hooks startDialog and checkBankQuestMan outlive a test body, so they are set
 * back to null before the locals they capture are gone.
 */
#include "src/world/game_world.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "src/core/sound_manager.h"
#include "src/data/game_set_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_state.h"
#include "src/core/command_mgr.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "platform/ui/text.h"
#include "src/ui/ui_root_popup.h"
#include "src/world/coll_form_type.h"
#include "src/world/ui_youtube_count.h"
#include "src/world/world_assembly.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell {
namespace {

using GameManager::SoundManager;
using World::Game_World;

// The world as the client's scene assembles it, with its music in a bundle and
// an advert of 2 seconds.
class GameWorldAdTest : public testing::UiTest {
 protected:
  // The player is read through Game_World::_inst, so Assemble has to come first, and the music
  // clip is in a loaded bundle before PlayBGM asks for it by name. The bundle check is an EXPECT
  // because the ASSERT macros return from the function, which a constructor does not allow.
  GameWorldAdTest() : UiTest({"UI_YoutubeCount"}) {
    engine::GameObject& root = engine::GameObject::Create("objStateWorld");
    root.SetActive(false);
    system::HierarchyMgr::Instance().objStateWorld = &root;
    engine::AssetBundleWriter writer("sound");
    writer.Add(engine::AudioClip(SoundManager::Name_World_BGM, 60.0f));
    EXPECT_TRUE(engine::AssetBundle::LoadFromMemory(writer.Finish()));
    World::WorldAssembly::Assemble();
    camera = engine::Camera::main();
    player = Game_World::_inst->_adYoutubeCtr.get();
    // Tests that need a longer video, a slow start or one that stalls call set_headless again
    // before they show it.
    player->set_headless({.length = 2.0});
    sound.PlayBGM(Common::SoundType_BGM, SoundManager::Name_World_BGM);
  }

  bool MusicPlays() const { return sound.audioBGM().isPlaying(); }
  bool CameraOn() const { return camera->gameObject().activeSelf(); }
  // Shown is not the same as playing: after an advert ends, the player's object stays active for
  // another half second.
  bool PlayerShown() const { return player->gameObject().activeSelf(); }

  SoundManager& sound = SoundManager::Instance();
  engine::Camera* camera = nullptr;
  engine::VideoPlayer* player = nullptr;
};

TEST_F(GameWorldAdTest, TheAssembledWorldKeepsItsPlayerAwayAndTheCameraOn) {
  ASSERT_TRUE(Game_World::_inst);
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(CameraOn());
  EXPECT_FALSE(PlayerShown());
}

TEST_F(GameWorldAdTest, TheAdvertTakesTheScreenUntilItEndsThenRunsTheEndActionOnce) {
  // An open box gives the advert something to close; it is asserted active first, so that finding
  // it inactive later means something.
  Ui::PopupLayer* box = root->ShowSingleWarringPop("title", "message");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->gameObject().activeSelf());
  int ends = 0;
  // The camera check sits inside the action because only there does it see the order. A camera
  // switched on just after the action would still pass the checks further down.
  Game_World::_inst->ShowYouTubeAd([&] {
    ++ends;
    EXPECT_TRUE(CameraOn()) << "the world is back when the action runs";
  });

  EXPECT_FALSE(box->gameObject().activeSelf()) << "every screen closes";
  EXPECT_FALSE(CameraOn());
  EXPECT_TRUE(PlayerShown());
  EXPECT_EQ(player->url(), Data::GameSetMgr::kDefaultAdVideoUrl) << "the setting's default";
  EXPECT_EQ(root->uiState(), Ui::UiState_ADVideoPlay);
  EXPECT_FALSE(MusicPlays());
  // The advert lasts 2.0 s: 1.9 s is just short of its end, and the next 0.2 s make 2.1 s, just
  // past it.
  Run(1.9f);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(ends, 0);

  Run(0.2f);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(CameraOn());
  EXPECT_EQ(root->uiState(), Ui::UiState_HUD);
  EXPECT_TRUE(MusicPlays());
  EXPECT_EQ(sound.audioBGM().clip()->name(), SoundManager::Name_World_BGM);
  EXPECT_EQ(sound.audioBGM().volume(), 1.0f);
  EXPECT_TRUE(PlayerShown()) << "put away half a second later";
  // The end fell at about 2.0 s, so the player is due away at about 2.5 s; this step reaches 2.6
  // s.
  Run(0.5f);
  EXPECT_FALSE(PlayerShown());
  // Longer than the whole advert, so an action that ran a second time would show in the count.
  Run(3.0f);
  EXPECT_EQ(ends, 1);
}

TEST_F(GameWorldAdTest, WithoutAnEndActionTheAdvertStillReturnsToTheWorldAtTheMusicSwitchVolume) {
  // The switch acts on the volume, not on playback: the music source runs again after the advert,
  // but at volume 0.
  sound.isSoundOnoff_Music = false;
  Game_World::_inst->ShowYouTubeAd(nullptr);
  Run(2.1f);
  EXPECT_TRUE(CameraOn());
  EXPECT_EQ(root->uiState(), Ui::UiState_HUD);
  EXPECT_TRUE(MusicPlays());
  EXPECT_EQ(sound.audioBGM().volume(), 0.0f) << "the music switch is off";
  Run(0.5f);
  EXPECT_FALSE(PlayerShown());
}

TEST_F(GameWorldAdTest, SetInitPutsAPlayingAdvertAwayAndForgetsItsEndAction) {
  int ends = 0;
  Game_World::_inst->ShowYouTubeAd([&] { ++ends; });
  Run(0.5f);
  Game_World::_inst->SetInit();
  EXPECT_FALSE(PlayerShown());
  EXPECT_FALSE(player->isPlaying());
  // Calls the finish path by hand. Had SetInit kept the stored action, this call would run it and
  // ends would be 1.
  Game_World::_inst->OnFinishYoutube();
  EXPECT_EQ(ends, 0);
}

// A quest video: the loading cover stays until playback starts, then the
// count screen holds its button for the counted seconds.
TEST_F(GameWorldAdTest, ACountedVideoUnlocksItsButtonAfterTheCountAndThenGivesTheWorldBack) {
  player->set_headless({.length = 60.0, .prepareSeconds = 1.0});
  int ends = 0;
  Game_World::_inst->ShowYouTubeAd("https://video.test/quest", 5, [&] { ++ends; }, true);
  EXPECT_TRUE(root->objLoading()->activeSelf());
  EXPECT_FALSE(CameraOn());
  EXPECT_EQ(player->url(), "https://video.test/quest");
  // Playback starts after 1.0 s of preparing, so 1.1 s is just past the moment the loading cover
  // goes.
  Run(1.1f);
  EXPECT_FALSE(root->objLoading()->activeSelf()) << "playback started";
  auto* count = root->UiGet<Ui::UIYoutubeCount>(Common::Ui_Type::Ui_YoutubeCount);
  ASSERT_NE(count, nullptr);
  ASSERT_TRUE(root->UiIsOpen(Common::Ui_Type::Ui_YoutubeCount));
  EXPECT_FALSE(count->_btn_Reward->interactable());
  // Calling the handler directly goes past the disabled button, so this proves that OnClickReward
  // itself refuses while the count runs.
  count->OnClickReward();
  EXPECT_EQ(ends, 0) << "locked";
  // Five seconds shown, 5 down to 0, and freed a second after the 0.
  Run(5.0f);
  // The count began about 0.1 s before the screen was looked up, so this is about 5.1 s into it.
  // The next step reaches about 6.1 s, past the sixth second that frees the button.
  EXPECT_FALSE(count->_btn_Reward->interactable());
  Run(1.0f);
  EXPECT_TRUE(count->_btn_Reward->interactable());
  count->OnClickReward();
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(CameraOn());
  EXPECT_EQ(root->uiState(), Ui::UiState_HUD);
  EXPECT_TRUE(MusicPlays());
}

TEST_F(GameWorldAdTest, AVideoThatNeverStartsGivesTheWorldBackAfterTheTimeOut) {
  player->set_headless({.stalled = true});
  int ends = 0;
  Game_World::_inst->ShowYouTubeAd("https://video.test/stuck", 5, [&] { ++ends; }, true);
  Run(Game_World::kVideoStartTimeOutSeconds - 0.1f);
  EXPECT_TRUE(root->objLoading()->activeSelf());
  EXPECT_FALSE(CameraOn());
  EXPECT_EQ(ends, 0);
  Run(0.2f);
  EXPECT_EQ(ends, 1) << "through the finish path";
  EXPECT_FALSE(root->objLoading()->activeSelf());
  EXPECT_TRUE(CameraOn());
  EXPECT_EQ(root->uiState(), Ui::UiState_HUD);
  EXPECT_TRUE(MusicPlays());
  // A second full time-out passes, to show that the give-up happens once and leaves no timer
  // behind that fires again.
  Run(Game_World::kVideoStartTimeOutSeconds);
  EXPECT_EQ(ends, 1);
}

TEST_F(GameWorldAdTest, AStartedVideoIsNotCutOffByTheTimeOut) {
  // The length has to stay above the time-out plus one second; a shorter video would end by itself
  // and run the action.
  player->set_headless({.length = 60.0});
  int ends = 0;
  Game_World::_inst->ShowYouTubeAd("https://video.test/long", 0, [&] { ++ends; }, true);
  Run(Game_World::kVideoStartTimeOutSeconds + 1.0f);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(CameraOn());
  EXPECT_TRUE(Game_World::_inst->_is_Playing_Video);
}

// The number in an NPC's row sets how many keys it says, with one as the least: 3 gives 7_0 to
// 7_2, 1 gives 8_0, and 0 still gives 9_0. NPC 10 has no row, so the hook is not called for it.
TEST_F(GameWorldAdTest, AnNpcTalksTheKeysOfItsTalkCount) {
  std::vector<std::vector<std::string>> dialogs;
  Game_World::startDialog = [&](const std::vector<std::string>& keys) { dialogs.push_back(keys); };
  auto& talks = Table::TableMgr::Instance().dicNpcTalk;
  talks.clear();
  talks.try_emplace("7", 3);
  talks.try_emplace("8", 1);
  talks.try_emplace("9", 0);
  for (const std::int64_t npc : {7, 8, 9, 10}) {
    brenn::system::CommandInfo cmd;
    cmd.command_type = brenn::system::CommandType::CMD_EVENTOBJ_TRIGGEROFF;
    cmd.param_2 = npc;
    cmd.param_6 = static_cast<std::int64_t>(World::CollFormType::Npc);
    brenn::system::CommandMgr::Instance().Invoke(cmd);
  }
  // The hook holds a reference to the local dialogs, so it must not outlive this test.
  Game_World::startDialog = nullptr;
  EXPECT_EQ(dialogs, (std::vector<std::vector<std::string>>{{"7_0", "7_1", "7_2"}, {"8_0"}, {"9_0"}}))
      << "an NPC without a row says nothing";
  EXPECT_EQ(root->uiState(), Ui::UiState_Quest);
}

// The bank's quest-man asks: the left button starts its quiz, the right one
// its talk; closing the box, by its button or the back key, starts neither.
TEST_F(GameWorldAdTest, TheBankQuestMansBoxStartsTheQuizOrTheTalkAndClosingItNeither) {
  SetText("VQ_Bank_Npc_Quiz_Button_1", "Quiz");
  SetText("VQ_Bank_Npc_Quiz_Button_2", "Talk");
  int quizzes = 0;
  std::vector<std::vector<std::string>> dialogs;
  Game_World::checkBankQuestMan = [&] { ++quizzes; };
  Game_World::startDialog = [&](const std::vector<std::string>& keys) { dialogs.push_back(keys); };
  constexpr const char* kBox = "uiParentPopup/UI_Popup_CloseAction";
  const auto at = [&](const char* part) { return std::string(kBox) + "/" + part; };
  // The two numbers are running totals, since the counters are not reset between cases. The right
  // button's row expects 1 quiz because the left button's case ran before it, so a changed order
  // needs new numbers.
  const struct {
    const char* way;
    std::function<void()> close;
    int quizzes;
    std::size_t dialogs;
  } cases[] = {
      {"the close button", [&] { ASSERT_TRUE(Click(at("btn_Close"))); }, 0, 0},
      {"the back key", [&] { root->UiBackEvent(); }, 0, 0},
      {"the left button", [&] { ASSERT_TRUE(Click(at("obj_LeftButton"))); }, 1, 0},
      {"the right button", [&] { ASSERT_TRUE(Click(at("obj_RightButton"))); }, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.way);
    brenn::system::CommandInfo cmd;
    cmd.command_type = brenn::system::CommandType::CMD_EVENTOBJ_TRIGGEROFF;
    cmd.param_2 = 100;
    cmd.param_6 = static_cast<std::int64_t>(World::CollFormType::Npc);
    brenn::system::CommandMgr::Instance().Invoke(cmd);
    ASSERT_TRUE(Shown(kBox));
    EXPECT_EQ(TextAt(at("obj_LeftButton/txt_LeftBtn")), "Quiz");
    EXPECT_EQ(TextAt(at("obj_RightButton/txt_RightBtn")), "Talk");
    // An ASSERT that fails in here leaves only the lambda, so the checks below still run for that
    // case.
    c.close();
    EXPECT_FALSE(Shown(kBox));
    EXPECT_EQ(quizzes, c.quizzes);
    EXPECT_EQ(dialogs.size(), c.dialogs);
  }
  Game_World::checkBankQuestMan = nullptr;
  Game_World::startDialog = nullptr;
  EXPECT_EQ(dialogs, (std::vector<std::vector<std::string>>{{"100_0"}}));
}

TEST_F(GameWorldAdTest, TheLoginEventGreetsInsideItsWindowAndTheReCertificationAsksForTheEmail) {
  // The table manager gets this same object, so a later change to the window's end through config
  // is what OpeningPopup reads.
  auto config = std::make_shared<Data::ConfigData>();
  const engine::DateTime now = engine.clock().Now();
  config->timeLoginEventPopStart = now - engine::TimeSpan::FromHours(1);
  config->timeLoginEventPopEnd = now + engine::TimeSpan::FromHours(1);
  config->strLoginEventPopStringKey = "event_text";
  config->strLoginEventPopStringFontSize = 30;
  Table::TableMgr::Instance().configData = config;
  // Gives an empty string both when no box is open and when the box has no txtMessage child.
  const auto message = [&] {
    const auto* box = root->uiRootPopup()->GetOpenPop();
    const engine::Transform* text = box ? box->transform().Find("txtMessage") : nullptr;
    return text ? text->gameObject().GetComponent<engine::ui::Text>()->text() : std::string();
  };
  Game_World::_inst->OpeningPopup();
  EXPECT_EQ(message(), "<size=30>event_text</size>");
  root->UiAllClosePop();

  // This local is the account's data and hides the fixture's video player of the same name.
  Player::PlayerData& player = Player::PlayerData::Instance();
  player.loginState = Shared::eLoginState::Intergration_Login_Email_ReCerti;
  player.emaile_State = Player::E_Email_State::Email_LoginState_ReCerti;
  Game_World::_inst->OpeningPopup();
  EXPECT_EQ(message(), "UILoginType_Zub_emailset_text") << "the key shows while no text table has it";

  root->UiAllClosePop();
  config->timeLoginEventPopEnd = now;
  // Only loginState goes back; emaile_State still asks for the re-certification, which alone opens
  // no box.
  player.loginState = Shared::eLoginState::None;
  Game_World::_inst->OpeningPopup();
  EXPECT_EQ(message(), "") << "the window has closed";
}

}  // namespace
}  // namespace zarvo::vrell
