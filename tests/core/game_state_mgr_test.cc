/*
 * Runs GameStateMgr over three recording states hung on the title, lobby and world roots of
 * HierarchyMgr, and checks which state callbacks a switch, a tick or a close causes and in what
 * order. The states write to one shared journal, so the order between calls can be compared as a
 * single list, while ticks go to counters of each state. The last test stands apart and checks the
 * time window of GameStateBase without a scene.
 */
#include "src/core/game_state_mgr.h"

#include <string>
#include <vector>

#include "src/core/hierarchy_mgr.h"
#include "tests/core/core_fixture.h"

namespace zarvo::vrell::GameManager {
namespace {

// Outlives the single test, so the fixture's constructor empties it. Tests clear it again after
// their setup switches to compare just the later steps.
std::vector<std::string> journal;

// EnterState and LeaveState note themselves before calling the base, so whatever the base sets
// off, such as Init on the first activation, stands after them in the journal.
class RecordingState : public GameStateBase {
 public:
  explicit RecordingState(std::string label) : label_(std::move(label)) {}
  void Init() override { journal.push_back(label_ + ":Init"); }
  void EnterState() override {
    journal.push_back(label_ + ":Enter");
    GameStateBase::EnterState();
  }
  void LeaveState() override {
    journal.push_back(label_ + ":Leave");
    GameStateBase::LeaveState();
  }
  void StartState() override { journal.push_back(label_ + ":Start"); }
  // Counted instead of written to the journal, so engine ticks do not disturb the lists of steps.
  void StateUpdate(float dt) override { ++fixed_ticks; }
  void StateUpdate() override { ++frame_ticks; }
  void OnClosedGameServer() override { journal.push_back(label_ + ":Closed"); }

  int fixed_ticks = 0;
  int frame_ticks = 0;

 private:
  std::string label_;
};

class GameStateMgrTest : public testing::CoreTest {
 protected:
  GameStateMgrTest() {
    journal.clear();
    auto& hierarchy = system::HierarchyMgr::Instance();
    title = &AddState(hierarchy.objStateTitle, "Title", false);
    lobby = &AddState(hierarchy.objStateLobby, "Lobby", false);
    world = &AddState(hierarchy.objStateWorld, "World", false);
  }

  // Makes the root object, binds it to the given handle of HierarchyMgr and adds the state to it.
  RecordingState& AddState(engine::Handle<engine::GameObject>& root, const std::string& name, bool active) {
    engine::GameObject& object = engine::GameObject::Create("objState" + name);
    // Must come before AddComponent: on an inactive object the state is not woken yet, so its Init
    // waits for the first switch to it.
    object.SetActive(active);
    root = &object;
    return object.AddComponent<RecordingState>(name);
  }

  RecordingState* title;
  RecordingState* lobby;
  RecordingState* world;
};

using Steps = std::vector<std::string>;

TEST_F(GameStateMgrTest, FirstSwitchToTitleLeavesThenEntersAndStartsIt) {
  auto& machine = GameStateMgr::Instance();
  EXPECT_EQ(machine.game_state, STATE_TITLE);
  // The machine already stands at STATE_TITLE, yet the switch is carried out in full and reported
  // as done.
  EXPECT_TRUE(machine.SetGameState(STATE_TITLE));
  // Title was never active, so entering it runs its Init before Enter returns.
  EXPECT_EQ(journal, (Steps{"Title:Leave", "Title:Enter", "Title:Init", "Title:Start"}));
  EXPECT_TRUE(title->gameObject().activeSelf());
}

TEST_F(GameStateMgrTest, SwitchingToTheCurrentStateRunsAllThreeAgain) {
  auto& machine = GameStateMgr::Instance();
  machine.SetGameState(STATE_LOBBY);
  journal.clear();
  machine.SetGameState(STATE_LOBBY);
  // No Init this time, since the lobby was already woken by the first switch.
  EXPECT_EQ(journal, (Steps{"Lobby:Leave", "Lobby:Enter", "Lobby:Start"}));
  EXPECT_EQ(machine.game_state, STATE_LOBBY);
}

TEST_F(GameStateMgrTest, OnlyTheCurrentStateIsTicked) {
  auto& machine = GameStateMgr::Instance();
  machine.SetGameState(STATE_LOBBY);
  engine.Tick(0.02f);
  machine.SetGameState(STATE_WORLD);
  engine.Tick(0.02f);
  engine.Tick(0.02f);
  // One tick came before the switch and two after it, so the lobby stays at 1 while the world
  // reaches 2.
  EXPECT_EQ(lobby->fixed_ticks, 1);
  EXPECT_EQ(lobby->frame_ticks, 1);
  EXPECT_EQ(world->fixed_ticks, 2);
  EXPECT_FALSE(lobby->gameObject().activeSelf());
}

TEST_F(GameStateMgrTest, UnregisteredStatesAreRefusedAndCloseReachesTheCurrentState) {
  auto& machine = GameStateMgr::Instance();
  machine.SetGameState(STATE_WORLD);
  journal.clear();
  EXPECT_FALSE(machine.SetGameState(STATE_DUMMY));
  EXPECT_FALSE(machine.SetGameState(STATE_LOGIN));  // no login root in this scene
  // A refused switch leaves the current state alone. The journal below proves the rest: no Leave
  // or Enter was recorded for either refusal.
  EXPECT_EQ(machine.game_state, STATE_WORLD);
  machine.CloseSever();
  EXPECT_EQ(journal, (Steps{"World:Closed"}));
}

TEST(GameStateBaseTest, BlockWindowIsOpenOnlyStrictlyInside) {
  using engine::DateTime;
  using engine::DateTimeKind;
  DateTime start(2026, 5, 1, 10, 0, 0, 0, DateTimeKind::Utc);
  DateTime end(2026, 5, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  // The first argument is the time being checked. With a window from 10:00 to 12:00, both ends
  // give false, 10:00:01 and 11:59:59 give true, and 12:00:01 gives false.
  EXPECT_FALSE(GameStateBase::IsCheckBlock(start, start, end));
  EXPECT_FALSE(GameStateBase::IsCheckBlock(end, start, end));
  EXPECT_TRUE(GameStateBase::IsCheckBlock(start.AddSeconds(1), start, end));
  EXPECT_TRUE(GameStateBase::IsCheckBlock(end.AddSeconds(-1), start, end));
  EXPECT_FALSE(GameStateBase::IsCheckBlock(end.AddSeconds(1), start, end));
}

}  // namespace
}  // namespace zarvo::vrell::GameManager
