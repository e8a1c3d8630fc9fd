// The assembled client in the world against the local servers: the commands
// the avatar's volumes and the HUD raise become world-hub requests and room
// changes, and the scene shows the place entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/dev_tables.h"
#include "platform/device/services.h"
#include "src/core/command_mgr.h"
#include "src/core/sound_manager.h"
#include "src/data/player_data.h"
#include "src/world/actor_ani.h"
#include "src/world/coll_form_type.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell {
namespace {

using brenn::system::CommandInfo;
using brenn::system::CommandType;
using Player::PlayerData;
using World::CollFormType;

// Each test raises a command or taps the HUD, runs frames until the local hub has recorded the
// request, then checks the request's fields and the client's state.
class WorldCommandsTest : public testing::ClientRoadTest {
 protected:
  // Signed in, in the world, with the room entered and the town read.
  bool ReachLoadedWorld() {
    // The steps run in this order and stop at the first that fails, so a test asserting on this
    // never goes on from a half-reached world.
    if (!ReachLobby() || !SignInOnPage() || !ReachWorld()) return false;
    // The post alone is not enough: the loading cover must also be down before the greeting is put
    // away.
    return RunUntil([&] { return Posts("Town/Info") >= 1 && !Ui::UiRoot::inst->objLoading()->activeSelf(); }) &&
           WorldLoadEnded() && PutTheGreetingAway();
  }
  // The kind travels in param_6, and what the first two parameters mean depends on it: a Building
  // or Gate carries its building id second, an Area_Gate its room id first.
  static void Raise(CommandType type, std::int64_t p1, std::int64_t p2, CollFormType kind) {
    CommandInfo cmd;
    cmd.command_type = type;
    cmd.param_1 = p1;
    cmd.param_2 = p2;
    cmd.param_6 = static_cast<std::int64_t>(kind);
    brenn::system::CommandMgr::Instance().Invoke(cmd);
  }
  // Counts since the server started, including requests made on the way into the world, so a test
  // compares with an earlier count where its request may already have been sent.
  std::size_t Calls(const char* name) { return server().world.Calls(name).size(); }
  // Empty when nothing plays or no clip is set, so a silent client matches no expected track.
  static std::string Music() {
    const auto& bgm = GameManager::SoundManager::Instance().audioBGM();
    return bgm.isPlaying() && bgm.clip() ? bgm.clip()->name() : std::string();
  }
  // Looks at the whole chain of parents: an object that is itself on under a parent that is off
  // counts as not shown.
  static bool Part(engine::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
};

TEST_F(WorldCommandsTest, EnteringTheBankAsksTheHubThenShowsTheBankWithItsMusicAndTheGateLeadsBack) {
  ASSERT_TRUE(ReachLoadedWorld());
  // Coming into the world already sent a room request, so only the growth from here is checked.
  const std::size_t before = Calls("Room_EnterRoomReq");
  Raise(CommandType::CMD_BUILDING_ENTER, 0, devserver::kBankBuilding, CollFormType::Building);
  // No frame has run since the command, so the music changes within the call itself, ahead of the
  // hub's reply.
  EXPECT_EQ(Music(), GameManager::SoundManager::Name_Bank_BGM);
  std::vector<std::string> raised;
  for (const auto& event : device::Services::Headless().analytics.events()) raised.push_back(event.name);
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "Enter_To_Bank"), 1);
  EXPECT_EQ(std::count(raised.begin(), raised.end(), "Enter_To_Bank_Uniq"), 1);
  auto& scene = system::HierarchyMgr::Instance();
  // The bank room showing marks the room change as done; the player's state is read only after it.
  ASSERT_TRUE(RunUntil([&] { return Part(scene.bank_room()); }));
  const auto requests = server().world.Calls("Room_EnterRoomReq");
  ASSERT_EQ(requests.size(), before + 1);
  EXPECT_EQ(requests.back().request["building_id"], devserver::kBankBuilding);
  EXPECT_TRUE(requests.back().request["town_Position"].is_null());
  const PlayerData& player = PlayerData::Instance();
  EXPECT_EQ(player.building_id, devserver::kBankBuilding);
  EXPECT_EQ(player.actor_stat.room_type, Shared::eRoomtype::Building);
  EXPECT_FALSE(Part(scene.world_field()));
  EXPECT_EQ(Music(), GameManager::SoundManager::Name_Bank_BGM);

  // The bank's door: a gate to the open world.
  Raise(CommandType::CMD_EVENTOBJ_TRIGGEROFF, 0, 11, CollFormType::Gate);
  // As on the way in, the music switches at once while the scene follows some frames later.
  EXPECT_EQ(Music(), GameManager::SoundManager::Name_World_BGM);
  ASSERT_TRUE(RunUntil([&] { return Part(scene.world_field()); }));
  EXPECT_EQ(server().world.Calls("Room_EnterRoomReq").back().request["building_id"], 11);
  EXPECT_FALSE(Part(scene.bank_room()));
  EXPECT_EQ(player.actor_stat.room_type, Shared::eRoomtype::Field);
}

TEST_F(WorldCommandsTest, AFullBagWarnsAndSendsNothingWhileARoomyOneAsksForTheItem) {
  ASSERT_TRUE(ReachLoadedWorld());
  PlayerData& player = PlayerData::Instance();
  // With a size of zero the bag has no room for even one item.
  player.inventory_Size = 0;
  Raise(CommandType::CMD_ITEM_TARGET_GET, 9001, 500, CollFormType::Item);
  EXPECT_EQ(OpenBoxText(), Text("Toastmessage_Inventoryfull"));
  // These frames give a wrongly sent request time to arrive; a count taken at once would prove
  // nothing.
  RunFor(10);
  EXPECT_EQ(Calls("Item_PickupReq"), 0u);

  ASSERT_TRUE(TapInBox("btnSingle"));
  // Room for more than what a new player already holds.
  player.inventory_Size = static_cast<std::uint32_t>(player.GetCurrentCapacity()) + 20;
  // An object id past 32 bits reaches the hub whole.
  constexpr std::int64_t kObject = 9'000'000'001;
  // Cut to 32 bits, 9000000001 would arrive as 410065409 and fail the comparison below.
  Raise(CommandType::CMD_ITEM_TARGET_GET, kObject, 500, CollFormType::Item);
  // Exactly one also confirms that the refused pick-up was not sent late.
  ASSERT_TRUE(RunUntil([&] { return Calls("Item_PickupReq") == 1; }));
  EXPECT_EQ(server().world.Calls("Item_PickupReq")[0].request["obj_id"], kObject);
}

TEST_F(WorldCommandsTest, AnEmoteGoesToTheHubUnderTheOwnUserNumber) {
  ASSERT_TRUE(ReachLoadedWorld());
  Raise(CommandType::CMD_ANIMATION_PLAY, 12, 0, CollFormType::None);
  ASSERT_TRUE(RunUntil([&] { return Calls("Player_AniReq") == 1; }));
  const auto call = server().world.Calls("Player_AniReq")[0];
  EXPECT_EQ(call.request["ani_id"], 12);
  // The command carried only the emote's number; the user number is filled in on the way to the
  // hub.
  EXPECT_EQ(call.request["user_id"], PlayerData::Instance().id);
}

// Emotes tapped on the HUD while the hub waits for a reply each go once it
// is free, in the order tapped.
TEST_F(WorldCommandsTest, AnEmoteTappedBehindAnotherWhileTheHubWaitsGoesAfterIt) {
  ASSERT_TRUE(ReachLoadedWorld());
  ASSERT_TRUE(HoldWorldHub());
  const std::string hud = "uiParentTop/UI_Main_Hud_New/";
  ASSERT_TRUE(Tap(hud + "btn_OnOffAnimation"));
  ASSERT_TRUE(Tap(hud + "_objAnimationLayer/btn_Ani_Nod"));
  ASSERT_TRUE(Tap(hud + "_objAnimationLayer/btn_Ani_Surprise"));
  // Both taps are made while the hub is held, and these frames show that neither slips through
  // before the release.
  RunFor(5);
  EXPECT_EQ(Calls("Player_AniReq"), 0u);
  ReleaseWorldHub();
  ASSERT_TRUE(RunUntil([&] { return Calls("Player_AniReq") == 2; }));
  const auto calls = server().world.Calls("Player_AniReq");
  EXPECT_EQ(calls[0].request["ani_id"], static_cast<int>(World::ActorAni::NOD));
  EXPECT_EQ(calls[1].request["ani_id"], static_cast<int>(World::ActorAni::SURPRISE));
}

TEST_F(WorldCommandsTest, AnAreaGateMovesOnlyIntoAnotherAreaAndTheServersReturnHomeNeedsNoRequest) {
  ASSERT_TRUE(ReachLoadedWorld());
  PlayerData& player = PlayerData::Instance();
  // A copy, since the player's own field may change once the move to the next area goes through.
  const std::uint32_t here = player.room_id;
  Raise(CommandType::CMD_EVENTOBJ_TRIGGEROFF, here, 0, CollFormType::Area_Gate);
  RunFor(10);
  EXPECT_EQ(Calls("Room_MoveAreaReq"), 0u) << "already in that area";

  Raise(CommandType::CMD_EVENTOBJ_TRIGGEROFF, here + 1, 0, CollFormType::Area_Gate);
  ASSERT_TRUE(RunUntil([&] { return Calls("Room_MoveAreaReq") == 1; }));
  EXPECT_EQ(server().world.Calls("Room_MoveAreaReq")[0].request["room_id"], here + 1);
  EXPECT_TRUE(player.isCameraSetting);

  // Taken after the area move, so that only a request caused by the return home could raise it.
  const std::size_t rooms = Calls("Room_EnterRoomReq");
  Raise(CommandType::CMD_RETURN_HOME, 0, devserver::kBankBuilding, CollFormType::None);
  // Checked without running a frame: the return home changes the player's place and the scene
  // within the call.
  EXPECT_EQ(player.building_id, devserver::kBankBuilding);
  EXPECT_EQ(player.actor_stat.room_type, Shared::eRoomtype::Building);
  EXPECT_TRUE(Part(system::HierarchyMgr::Instance().bank_room()));
  // The count is compared only after some frames, so a request queued by the return would show.
  RunFor(10);
  EXPECT_EQ(Calls("Room_EnterRoomReq"), rooms);
}

}  // namespace
}  // namespace zarvo::vrell
