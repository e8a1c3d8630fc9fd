/*
 * Checks the root game manager and the state machine it starts: the switch to the title, the
 * announcement of a resume in the lobby, and the path of page messages from raw text to a
 * registered sink. The fixture puts two small state objects into the hierarchy before the manager
 * exists; frames and pause events then drive the manager. The singleton base is checked separately
 * with a component that counts its initializations.
 */
#include "src/core/game_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "tests/core/core_fixture.h"

namespace zarvo::vrell::GameManager {
namespace {

// Writes each callback's name into a journal, so that a test can compare their order. EnterState
// and LeaveState also call the base to keep its part of a switch, and they record first, so
// anything the base sets off is journaled later.
class JournalState : public GameStateBase {
 public:
  explicit JournalState(std::vector<std::string>& journal) : journal_(journal) {}
  void Init() override { journal_.push_back("Init"); }
  void EnterState() override {
    journal_.push_back("Enter");
    GameStateBase::EnterState();
  }
  void LeaveState() override {
    journal_.push_back("Leave");
    GameStateBase::LeaveState();
  }
  void StartState() override { journal_.push_back("Start"); }

 private:
  std::vector<std::string>& journal_;
};

class GameManagerTest : public testing::CoreTest {
 protected:
  GameManagerTest() {
    auto& hierarchy = system::HierarchyMgr::Instance();
    engine::GameObject& title = engine::GameObject::Create("objStateTitle");
    // Made inactive before the component is added: the journal must stay empty until the manager
    // switches to this state.
    title.SetActive(false);
    hierarchy.objStateTitle = &title;
    title.AddComponent<JournalState>(journal);
    engine::GameObject& lobby = engine::GameObject::Create("objStateLobby");
    lobby.SetActive(false);
    hierarchy.objStateLobby = &lobby;
    // The lobby needs no journal; a plain state is enough as a target for SetGameState.
    lobby.AddComponent<GameStateBase>();
  }

  std::vector<std::string> journal;
};

TEST_F(GameManagerTest, TheRootSwitchesToTitleBeforeItsFirstFrame) {
  GameManager& root = GameManager::Instance();
  EXPECT_EQ(root.gameObject().name(), "zarvo.vrell.GameManager.GameManager");
  EXPECT_TRUE(journal.empty());
  engine.Tick(0.02f);
  // Leave comes first although the title was never entered, and Init follows Enter because the
  // object was inactive until the switch.
  EXPECT_EQ(journal, (std::vector<std::string>{"Leave", "Enter", "Init", "Start"}));
  engine.Tick(0.02f);
  EXPECT_EQ(journal.size(), 4u);  // once only
  EXPECT_TRUE(system::HierarchyMgr::Instance().objStateTitle->activeSelf());
}

TEST_F(GameManagerTest, ResumingInTheLobbyOutsideTheEditorIsAnnounced) {
  GameManager& root = GameManager::Instance();
  engine.Tick(0.02f);
  int resumed = 0;
  root.resumedInLobby.Add([&] { ++resumed; });
  // A resume in the title must not be announced, and neither must the pause in the lobby below;
  // resumed is still 0 after both.
  engine.SetApplicationPaused(false);  // TITLE
  GameStateMgr::Instance().SetGameState(STATE_LOBBY);
  engine.SetApplicationPaused(true);
  EXPECT_EQ(resumed, 0);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(resumed, 1);
  // The state is still the lobby, so the platform alone keeps this resume from being counted.
  engine::Application::set_platform(engine::RuntimePlatform::WindowsEditor);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(resumed, 1);
}

// Splitting is a static function of the text, so this test needs no engine or fixture.
TEST(GameManagerPageMessageTest, SplitsOnceAtTheFirstSeparator) {
  struct Case {
    const char* text;
    const char* name;
    const char* param;
  };
  // Only the first "://?" splits; later ones stay in the parameter, even inside its JSON. Without
  // a separator the whole text is the name, and a separator alone gives two empty strings.
  const Case cases[] = {
      {R"(callAppLogIn://?{"id":"a"})", "callAppLogIn", R"({"id":"a"})"},
      {"first://?middle://?last", "first", "middle://?last"},
      {R"(callAppLogIn://?{"pw":"a://?b"})", "callAppLogIn", R"({"pw":"a://?b"})"},
      {"callHmac", "callHmac", ""},
      {"://?", "", ""},
  };
  for (const Case& c : cases) {
    auto [name, param] = GameManager::SplitPageMessage(c.text);
    EXPECT_EQ(name, c.name) << c.text;
    EXPECT_EQ(param, c.param) << c.text;
  }
}

TEST_F(GameManagerTest, PageMessagesReachTheRegisteredSink) {
  std::vector<std::string> received;
  // Starts empty, so a sink that is never called cannot pass for one that received an origin.
  std::optional<PageOrigin> from;
  GameManager::Instance().SetPageMessageSink([&](PageOrigin origin, const std::string& name, const std::string& param) {
    from = origin;
    received = {name, param};
  });
  // The text is split before it reaches the sink, which gets callPasswordChange and {} as separate
  // arguments.
  GameManager::Instance().OnResWebviewMessage("callPasswordChange://?{}", PageOrigin::Exchange);
  EXPECT_EQ(received, (std::vector<std::string>{"callPasswordChange", "{}"}));
  EXPECT_EQ(from, PageOrigin::Exchange) << "the view it came from goes with it";
}

TEST(GameManagerCallbackNameTest, NamesTheAnswerFunctionOfTheTwoLoginCalls) {
  // The answers differ in case, callBack here and callback for the logout, and both spellings must
  // be kept. The lookup is case-sensitive too: callapplogin finds nothing.
  EXPECT_EQ(GameManager::GetWebCallBackFuncName("callAppLogIn"), "callBackAppLogIn");
  EXPECT_EQ(GameManager::GetWebCallBackFuncName("callAppLogOut"), "callbackAppLogOut");
  EXPECT_EQ(GameManager::GetWebCallBackFuncName("callapplogin"), std::nullopt);
  EXPECT_EQ(GameManager::GetWebCallBackFuncName(""), std::nullopt);
}

}  // namespace
}  // namespace zarvo::vrell::GameManager

namespace zarvo::vrell::testing {
namespace {

class CountingSingleton : public Util::SingletonMono<CountingSingleton> {
 public:
  // Instance() gives this name to the object that it creates.
  static constexpr const char* kTypeName = "zarvo.vrell.testing.CountingSingleton";
  void Initialize() override { ++initialized; }
  // Counts per object, so the second instance below starts again from 0.
  int initialized = 0;
};

class SingletonMonoTest : public CoreTest {};

TEST_F(SingletonMonoTest, InitializesOncePerInstance) {
  CountingSingleton& first = CountingSingleton::Instance();
  EXPECT_EQ(first.gameObject().name(), "zarvo.vrell.testing.CountingSingleton");
  engine.Tick(0.02f);  // its start step reads the instance again
  EXPECT_EQ(&CountingSingleton::Instance(), &first);
  EXPECT_EQ(first.initialized, 1);

  // A component already in the scene is taken as it is.
  engine.DestroyImmediate(first.gameObject());
  CountingSingleton& placed = engine::GameObject::Create("Managers").AddComponent<CountingSingleton>();
  // Instance() must adopt the component placed on Managers instead of creating a second object,
  // and that component is initialized once as well.
  EXPECT_EQ(&CountingSingleton::Instance(), &placed);
  EXPECT_EQ(placed.initialized, 1);
}

}  // namespace
}  // namespace zarvo::vrell::testing
