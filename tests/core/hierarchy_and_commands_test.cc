/*
 * Checks two singletons of the core: HierarchyMgr, which finds scene objects by fixed path or by
 * key and remembers them, and CommandMgr, which hands a CommandInfo to its registered listeners.
 * The hierarchy tests build small object trees below the world root and change them after a lookup
 * to tell a cached answer from a new search. The command tests change the listener list, one of
 * them in the middle of a delivery, and count who is still called.
 */
#include <string>
#include <vector>

#include "src/core/command_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "tests/core/core_fixture.h"

namespace zarvo::vrell {
namespace {

using brenn::system::CommandInfo;
using brenn::system::CommandMgr;
using brenn::system::CommandType;
using system::HierarchyMgr;

class HierarchyMgrTest : public testing::CoreTest {};

TEST_F(HierarchyMgrTest, SingletonComponentIsMadeOnceOnAnObjectNamedAfterItsType) {
  HierarchyMgr& first = HierarchyMgr::Instance();
  EXPECT_EQ(first.gameObject().name(), "zarvo.vrell.system.HierarchyMgr");
  EXPECT_EQ(&HierarchyMgr::Instance(), &first);
  EXPECT_EQ(engine.FindObjectsOfType<HierarchyMgr>().size(), 1u);
}

TEST_F(HierarchyMgrTest, FixedPlacesAreFoundUnderTheirRootAndCached) {
  HierarchyMgr& hierarchy = HierarchyMgr::Instance();
  engine::GameObject& world = engine::GameObject::Create("objStateWorld");
  // Lookups start from this root, so it has to be set before a place is asked for. The bank room
  // is then found by the path World/BuildingRoom/BankRoom below it.
  hierarchy.objStateWorld = &world;
  EXPECT_EQ(hierarchy.bank_room(), nullptr);  // not there yet: searched again next time

  engine::GameObject& w = engine::GameObject::Create("World", &world.transform());
  engine::GameObject& rooms = engine::GameObject::Create("BuildingRoom", &w.transform());
  engine::GameObject& bank = engine::GameObject::Create("BankRoom", &rooms.transform());
  EXPECT_EQ(hierarchy.bank_room(), &bank);

  // The cached object stays even when another takes its path.
  bank.set_name("Old");
  engine::GameObject::Create("BankRoom", &rooms.transform());
  EXPECT_EQ(hierarchy.bank_room(), &bank);
  EXPECT_EQ(hierarchy.world_building_room(), &rooms);
}

TEST_F(HierarchyMgrTest, KeyLookupCachesOnlyConfiguredFoundPlaces) {
  HierarchyMgr& hierarchy = HierarchyMgr::Instance();
  engine::GameObject& world = engine::GameObject::Create("objStateWorld");
  hierarchy.objStateWorld = &world;
  engine::GameObject& spot = engine::GameObject::Create("Spot", &world.transform());
  int asked = 0;
  // The source turns a key into a path below the world root, and the counter shows when it is
  // asked.
  hierarchy.SetScenePathSource([&](const std::string& key) -> std::optional<std::string> {
    ++asked;
    if (key == "spot") return "Spot";
    return std::nullopt;
  });
  EXPECT_EQ(hierarchy.GetObjectOfKey("missing"), nullptr);
  EXPECT_EQ(hierarchy.GetObjectOfKey("spot"), &spot);
  EXPECT_EQ(hierarchy.GetObjectOfKey("spot"), &spot);
  // Three lookups but two questions: one for the missing key and one for the first spot. The
  // second spot came from the cache.
  EXPECT_EQ(asked, 2);
}

class CommandMgrTest : public testing::CoreTest {};

TEST_F(CommandMgrTest, DeliversCopiesToASnapshotOfListenersInOrder) {
  auto& bus = CommandMgr::Instance();
  std::vector<std::string> calls;
  // These integers serve only as addresses. Owner and op together identify a listener; all three
  // share op, so removing b by its own owner leaves the others registered.
  int owner_a = 0;
  int owner_b = 0;
  int owner_late = 0;
  int op = 0;
  bus.AddListener({&owner_a, &op, [&](CommandInfo info) {
                     calls.push_back("a" + std::to_string(info.param_1));
                     info.param_1 = 99;  // a copy: later listeners do not see it
                     // True just for the first delivery, where param_2 is 0. The second passes 1,
                     // so the late listener is not added twice.
                     if (info.param_2 == 0) {
                       bus.AddListener({&owner_late, &op, [&](CommandInfo) { calls.push_back("late"); }});
                       bus.RemoveListener(&owner_b, &op);
                     }
                   }});
  bus.AddListener({&owner_b, &op, [&](CommandInfo info) { calls.push_back("b" + std::to_string(info.param_1)); }});

  bus.Invoke(CommandInfo{CommandType::CMD_GO_TOWN, 7, 0, 0, 0, 0, 0});
  // b, removed during the delivery, still gets it; the late one waits.
  EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
  calls.clear();
  bus.Invoke(CommandInfo{CommandType::CMD_GO_TOWN, 8, 1, 0, 0, 0, 0});
  // The changes made during the first delivery show now: b is gone and the late listener follows
  // a.
  EXPECT_EQ(calls, (std::vector<std::string>{"a8", "late"}));
}

TEST_F(CommandMgrTest, RemovingATwiceRegisteredListenerLeavesOne) {
  auto& bus = CommandMgr::Instance();
  int owner = 0;
  int op = 0;
  int calls = 0;
  auto listener = [&](CommandInfo) { ++calls; };
  bus.AddListener({&owner, &op, listener});
  bus.AddListener({&owner, &op, listener});
  bus.Invoke({});
  // Takes out one of the two equal registrations: the first Invoke counted 2, the next adds 1,
  // which makes 3.
  bus.RemoveListener(&owner, &op);
  bus.Invoke({});
  EXPECT_EQ(calls, 3);
  bus.RemoveListenerAll();
  // With the list empty an Invoke does nothing, so the count stays at 3.
  bus.Invoke({});
  EXPECT_EQ(calls, 3);
}

}  // namespace
}  // namespace zarvo::vrell
