// The UI root's exit road through the state machine, the settings pop-up's
// certification refresh, the pop-up references, and the texts the frame
// shows before any bundle is loaded.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "src/core/built_in_resources.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/str_data_manager.h"
#include "src/ui/ui_root.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::Ui {
namespace {

using GameManager::GameStateMgr;
using zarvo::vrell::Common::Ui_Type;
using Journal = std::vector<std::string>;

// A state that notes its slots. The world-like one leaves for the lobby when
// its hub closes and closes every box on the way, as the world state does.
class RecordingState : public GameManager::GameStateBase {
 public:
  // Each slot runs the base's version first and then writes its line, so a journal line means that
  // the base call has already returned.
  void EnterState() override {
    GameStateBase::EnterState();
    Note("Enter");
  }
  void LeaveState() override {
    GameStateBase::LeaveState();
    Note("Leave");
  }
  // Stands in for both kinds of state. One with leavesOnClose false returns after its note and
  // leaves any switch to the caller. The other switches to the lobby from inside this call, so its
  // Leave line and the lobby's Enter line are written before the call returns.
  void OnClosedGameServer() override {
    // The log-out flag is read at the moment of the call, so the line also proves that the flag
    // was raised before the state heard of the close.
    Note(Data::GameDatas::Instance()._isLogOutEvent ? "Closed(log-out)" : "Closed");
    if (!leavesOnClose) return;
    GameStateMgr::Instance().SetGameState(GameManager::STATE_LOBBY);
    // Runs while the exit question that led here may still be open, which is how the test can tell
    // closing every box from pressing cancel.
    if (UiRoot::inst) UiRoot::inst->CloseAllUi();
  }

  std::string label;
  // Points at the fixture's journal, which all three states share, so lines from different states
  // keep their true order. With a null pointer nothing is noted.
  Journal* journal = nullptr;
  bool leavesOnClose = false;

 private:
  void Note(const char* slot) {
    if (journal) journal->push_back(label + ":" + slot);
  }
};

// Adds nothing to the base screen; these tests look at which screen the root holds and whether it
// is shown, not at its content.
class PlainScreen : public Common::UiBase {};

// A free function, because its result is handed to the base constructor before any member of the
// fixture exists.
std::vector<std::string> ScreenAssets() {
  std::vector<std::string> assets;
  for (Ui_Type type : {Ui_Type::Ui_Popup_Setting, Ui_Type::Ui_Pop_Mail}) {
    assets.emplace_back(zarvo::vrell::Common::FindUiTypeInfo(type)->asset);
  }
  return assets;
}

class UiRootServicesTest : public testing::UiTest {
 protected:
  // A screen needs both halves to open: its asset in a loaded bundle, done by the base
  // constructor, and a registered builder, done here. The builder runs when the root first makes
  // the screen, so registering after the bundle is loaded is early enough.
  UiRootServicesTest() : UiTest(ScreenAssets()) {
    for (Ui_Type type : {Ui_Type::Ui_Popup_Setting, Ui_Type::Ui_Pop_Mail}) {
      UiTemplates::RegisterUiScreen(type, [](engine::GameObject& screen) { screen.AddComponent<PlainScreen>(); });
    }
    SetText("Popup_Iayerback_Button_Confirm", "OK");
  }
  // Both actions are static and capture the test object or its locals by reference. This
  // destructor runs before the base's, so the actions are gone before the scene and the singletons
  // are taken down.
  ~UiRootServicesTest() override {
    UiRoot::SetCloseServerAction(nullptr);
    UiRoot::SetRefreshAuthGroupAction(nullptr);
  }

  // Title, lobby and world roots with recording states; the machine is made
  // from them, TITLE current.
  void MakeStates() {
    auto& hierarchy = system::HierarchyMgr::Instance();
    // Holds pointers to the hierarchy's handles, so the loop can fill in the object it makes for
    // each state.
    const std::pair<engine::Handle<engine::GameObject>*, const char*> roots[] = {
        {&hierarchy.objStateTitle, "title"}, {&hierarchy.objStateLobby, "lobby"}, {&hierarchy.objStateWorld, "world"}};
    for (const auto& [root, label] : roots) {
      engine::GameObject& object = engine::GameObject::Create(label);
      // The roots start inactive, before the state component is added.
      object.SetActive(false);
      auto& state = object.AddComponent<RecordingState>();
      state.label = label;
      state.journal = &journal;
      *root = &object;
    }
    // Must follow the loop, since world() looks its state up through the handle the loop fills.
    world().leavesOnClose = true;
    // Called for its side effect and kept last: the machine takes its states from the hierarchy,
    // so all three roots have to be there first.
    GameStateMgr::Instance();
  }
  static RecordingState& world() {
    return *system::HierarchyMgr::Instance().objStateWorld->GetComponent<RecordingState>();
  }

  Journal journal;
};

// The three cases run in one scene, one after the other, and each ends in the lobby with the
// log-out flag down. A flag left up by one case fails that case's last check.
TEST_F(UiRootServicesTest, TheConfirmedExitQuestionClosesTheServersAndEndsInTheLobbyFromAnyState) {
  MakeStates();
  UiRoot::SetCloseServerAction([this] {
    // Notes the flag as the server close sees it, which fixes the order: flag up, servers closed,
    // state told, state switched.
    journal.push_back(Data::GameDatas::Instance()._isLogOutEvent ? "close(log-out)" : "close");
  });
  const struct {
    GameManager::GameState from;
    Journal road;
  } cases[] = {
      // A state that stays put is switched.
      {GameManager::STATE_TITLE, {"close(log-out)", "title:Closed(log-out)", "title:Leave", "lobby:Enter"}},
      // The world leaves by itself, once.
      {GameManager::STATE_WORLD, {"close(log-out)", "world:Closed(log-out)", "world:Leave", "lobby:Enter"}},
      // The lobby only hears of the close.
      {GameManager::STATE_LOBBY, {"close(log-out)", "lobby:Closed(log-out)"}},
  };
  for (const auto& c : cases) {
    // The title case asks for the state that is already current, and so does the lobby case, as
    // the world case before it ended there. The call has to return true for those too.
    ASSERT_TRUE(GameStateMgr::Instance().SetGameState(c.from));
    int cancels = 0;
    root->ShowExitPop([&cancels] { ++cancels; });
    // Cleared after the switch to the starting state, whose own Leave and Enter lines would
    // otherwise stand at the head of the road.
    journal.clear();
    ASSERT_TRUE(Click("uiParentPopup/Ui_PopupLayerBack/btnDoubleOk"));
    // In the world case the state has already switched when its slot returns. A second switch by
    // the root would add another Leave and Enter pair and fail here.
    EXPECT_EQ(journal, c.road) << c.from;
    EXPECT_EQ(GameStateMgr::Instance().game_state, GameManager::STATE_LOBBY) << c.from;
    EXPECT_EQ(cancels, 0) << "closing every box on the way does not run the exit's cancel, from " << c.from;
    EXPECT_FALSE(root->uiRootPopup()->IsOpen());
    EXPECT_FALSE(Data::GameDatas::Instance()._isLogOutEvent) << "a later loss of the hub is a fault again";
  }
}

// Takes the pop-up through its three stages: not made yet, shown, and made but hidden. The refresh
// action may run in the middle one alone, so the count goes 0, 1, 1.
TEST_F(UiRootServicesTest, TheSettingsPopUpRefreshesItsCertificationsOnlyWhileShown) {
  int refreshed = 0;
  Common::UiBase* refreshedPop = nullptr;
  UiRoot::SetRefreshAuthGroupAction([&](Common::UiBase& pop) {
    ++refreshed;
    refreshedPop = &pop;
  });
  EXPECT_EQ(root->GetSettingPop(), nullptr);
  root->SetOptionPopupAuthActivation();
  EXPECT_EQ(refreshed, 0) << "no settings pop-up yet";

  Common::UiBase* setting = root->GetOpenUi(Ui_Type::Ui_Popup_Setting);
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(root->GetSettingPop(), setting);
  root->SetOptionPopupAuthActivation();
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(refreshedPop, setting);

  // Closing hides the screen and keeps the object, so the root's reference stays valid for the
  // last check.
  setting->CloseLayer();
  root->SetOptionPopupAuthActivation();
  EXPECT_EQ(refreshed, 1) << "a hidden pop-up refreshes when it opens again";
  EXPECT_EQ(root->GetSettingPop(), setting) << "still the root's screen while hidden";
}

// The getters must not create anything: they return null until the screen has been opened, then
// the same object the root caches, and null again once the root has destroyed its screens.
TEST_F(UiRootServicesTest, ThePopUpReferencesAreTheScreensTheRootMade) {
  EXPECT_EQ(root->GetPopCertifiedMail(), nullptr);
  EXPECT_EQ(root->GetPopReward(), nullptr);
  Common::UiBase* mail = root->GetOpenUi(Ui_Type::Ui_Pop_Mail);
  ASSERT_NE(mail, nullptr);
  EXPECT_EQ(root->GetPopCertifiedMail(), mail);
  // An empty reward list, an empty text and no callback are enough to make the screen. Its builder
  // is not registered in this fixture, so it comes with the frame's templates.
  root->ShowRewardPopup({}, "", nullptr);
  ASSERT_NE(root->GetPopReward(), nullptr);
  EXPECT_EQ(root->GetPopReward(), root->UiGet(Ui_Type::Ui_PopReward));
  root->DestroyUi();
  EXPECT_EQ(root->GetPopCertifiedMail(), nullptr);
  EXPECT_EQ(root->GetPopReward(), nullptr);
}

// Before any bundle: the title's warnings and prompt, the exit question and
// the error box read the built-in tables only.
TEST_F(UiRootServicesTest, TheFramesTextsBeforeAnyBundleAreBuiltInInEachLanguage) {
  Util::BuiltInResources::Register();
  Data::StrDataManager& strings = Data::StrDataManager::Instance();
  auto& texts = zarvo::vrell::Common::LocalizationMgr::Instance();
  const char* const screenKeys[] = {
      "Popup_Iayerback_Common_Title", "Popup_Iayerback_Button_Confirm", "Popup_Iayerback_Button_Cancel",
      "Popup_Iayerback_Endgame",      "Popup_Network_Error_2",          "Version_Check",
      "Page_Version_Up_Download",     "Server_Maintenace",              "Popup_Alarm_title",
      "Popup_Alarm_text",             "Popup_Alarm_check",              "Popup_Alarm_check_yes",
      "Popup_Alarm_check_no",         "Popup_Alarm_button_ok",          "Popup_Alarm_button_go",
  };
  const struct {
    engine::SystemLanguage language;
    const char* notice;
  } languages[] = {{engine::SystemLanguage::Korean, "알림"},
                   {engine::SystemLanguage::English, "Notice"},
                   {engine::SystemLanguage::Japanese, "お知らせ"}};
  // The field is written directly, so no Enter or Leave slot runs; this test makes no state roots.
  GameStateMgr::Instance().game_state = GameManager::STATE_TITLE;
  for (const auto& [language, notice] : languages) {
    // The language is chosen anew on each pass, and the local table is read after it.
    texts.InitData(language);
    strings.ReadLocalFileCSV();
    for (const char* key : screenKeys) {
      const std::string text = texts.GetTextOfId(key);
      // A missing text can show up as an empty string or as the key itself, so both count as a
      // failure.
      EXPECT_FALSE(text.empty() || text == key) << key << " in language " << static_cast<int>(language);
    }
    // Looked up among the error texts, which are kept apart from the screen texts checked above.
    EXPECT_EQ(texts.GetErrorTextOfId("Popup_Common_Title"), notice);

    ASSERT_TRUE(root->IsErrorPopOn(Shared::eError::Net_500));
    EXPECT_EQ(TextAt("uiParentPopup/Ui_PopupLayerBack/objTitle/txtTitle"), notice)
        << "the error box is titled as a notice, not with the network error";
    // Closes the box so that the next language has to open it afresh and set its title again.
    root->UiAllClosePop();
  }
}

}  // namespace
}  // namespace zarvo::vrell::Ui
