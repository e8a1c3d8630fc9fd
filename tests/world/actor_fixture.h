#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "src/data/game_table_manager_base.h"
#include "src/world/pawn_factory.h"
#include "src/world/world_pawn.h"

namespace world_test {

// Component-wise within 1e-4, with both vectors in the message.
inline ::testing::AssertionResult SameVector(const Shared::Vector3& actual, const Shared::Vector3& expected) {
  const auto near = [](float a, float b) { return std::fabs(a - b) <= 1e-4f; };
  if (near(actual.x, expected.x) && near(actual.y, expected.y) && near(actual.z, expected.z)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// An actor that records the state machine's hooks and position writes.
class RecordingActor : public Shared::WorldActor {
 public:
  void BeginMove() override { hooks.push_back("BeginMove"); }
  void EndMove() override { hooks.push_back("EndMove"); }
  void BeginAttack() override { hooks.push_back("BeginAttack"); }
  void EndAttack() override { hooks.push_back("EndAttack"); }
  void BeginFishing() override { hooks.push_back("BeginFishing"); }
  void EndFishing() override { hooks.push_back("EndFishing"); }
  void BeginLadder() override { hooks.push_back("BeginLadder"); }
  void EndLadder() override { hooks.push_back("EndLadder"); }
  void SetPosition(const Shared::Vector3& position) override {
    ++position_writes;
    WorldActor::SetPosition(position);
  }

  std::vector<std::string> hooks;
  int position_writes = 0;
};

// Builds player pawns around a recording actor, the way the shared factory
// builds them around a plain one.
class RecordingFactory : public Shared::PawnFactory {
 public:
  std::unique_ptr<Shared::WorldPawn> CreateWorldPawn(std::int64_t user_id, std::uint32_t avatar_id, std::uint16_t,
                                                     const Shared::GameTableManagerBase&,
                                                     std::shared_ptr<Shared::ActorStat> actor_stat) override {
    auto recording = std::make_unique<RecordingActor>();
    actor = recording.get();
    auto pawn = NewWorldPawn(std::move(recording), user_id, avatar_id, std::move(actor_stat));
    BindStateMachine(*pawn);
    return pawn;
  }

  RecordingActor* actor = nullptr;  // the last one made
};

// A pawn of user 7 with a recording actor, walking at 5 in the open field
// with energy 50 of 100, spending 1 and regaining 2 per second.
class PawnTest : public ::testing::Test {
 protected:
  PawnTest() {
    stat->max_energy = 100;
    stat->curr_energy = 50;
    stat->curr_speed = 5;
    stat->consume_energy = 1;
    stat->recover_energy = 2;
    stat->recover_energy_home = 4;
    stat->room_type = Shared::eRoomtype::Field;
    RecordingFactory factory;
    pawn = factory.CreateWorldPawn(7, 3, 1, Shared::GameTableManagerBase(), stat);
    actor = factory.actor;
  }

  void Step(float dt, int times = 1) {
    for (int i = 0; i < times; ++i) pawn->FrameUpdate(dt, nullptr);
  }

  // A move command along the points, as a move notification gives it.
  bool Move(const Shared::Vector3& from, const std::vector<Shared::Vector3>& points, std::int32_t progress) {
    std::vector<float> xs, ys, zs;
    for (const Shared::Vector3& point : points) {
      xs.push_back(point.x);
      ys.push_back(point.y);
      zs.push_back(point.z);
    }
    return pawn->fsmControl.OnEvent(Shared::COMMAND_EVENT::COMMAND_MOVE, from, xs, ys, zs, engine::DateTime(),
                                    progress);
  }

  bool Command(Shared::COMMAND_EVENT cmd) {
    return pawn->fsmControl.OnEvent(cmd, actor->curr_pos, {}, {}, {}, engine::DateTime(), 1);
  }

  std::shared_ptr<Shared::ActorStat> stat = std::make_shared<Shared::ActorStat>();
  RecordingActor* actor = nullptr;
  std::unique_ptr<Shared::WorldPawn> pawn;
};

}  // namespace world_test
