// The cost of physics in a busy world: rays against many colliders, and the
// trigger contacts of many volumes and moving bodies per fixed step, each
// with the broad phase and without it (every collider tested in turn). After
// the table the program prints how many times faster the broad phase is.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/physics.h"
#include "platform/engine/rigidbody.h"

namespace engine {
namespace {

// Spread over a square grid two units apart, in a layer of depth.
Vector3 GridPoint(int index, int count, float depth) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  return Vector3(static_cast<float>(index % side) * 2.0f, static_cast<float>(index / side) * 2.0f, depth);
}

void AddShape(GameObject& object, int kind) {
  switch (kind % 3) {
    case 0:
      object.AddComponent<BoxCollider>();
      break;
    case 1:
      object.AddComponent<SphereCollider>();
      break;
    default:
      object.AddComponent<CapsuleCollider>();
      break;
  }
}

// Colliders of all three shapes across the rays' way, on a few layers; each
// ray looks for the nearest on one mask.
void BM_RaycastAmongColliders(benchmark::State& state) {
  Engine engine;
  Physics::set_useBroadPhase(state.range(1) != 0);
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject& object = GameObject::Create("collider");
    object.transform().set_position(GridPoint(i, count, 10.0f + static_cast<float>(i % 7)));
    object.set_layer(8 + i % 4);
    AddShape(object, i);
  }
  // Slanted rays from before the grid towards spread-out cells.
  std::vector<Ray> rays;
  for (int i = 0; i < 64; ++i) {
    const Vector3 target = GridPoint(i * 7919 % count, count, 12.0f);
    const Vector3 origin(target.x * 0.5f, target.y * 0.5f, 0.0f);
    rays.emplace_back(origin, target - origin);
  }
  std::size_t next = 0;
  int hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    hits += Physics::Raycast(rays[next++ % rays.size()], hit, 1000.0f, 1 << 8 | 1 << 9) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RaycastAmongColliders)
    ->ArgNames({"colliders", "broad"})
    ->ArgsProduct({{1000, 10000}, {0, 1}});

// Static trigger volumes on a grid and kinematic bodies that circle between
// them, so contacts keep beginning and ending; one frame of one fixed step.
void BM_TriggerStep(benchmark::State& state) {
  Engine engine;
  Physics::set_useBroadPhase(state.range(2) != 0);
  const auto volumes = static_cast<int>(state.range(0));
  const auto bodies = static_cast<int>(state.range(1));
  for (int i = 0; i < volumes; ++i) {
    GameObject& object = GameObject::Create("volume");
    object.transform().set_position(GridPoint(i, volumes, 0.0f) * 2.0f);
    object.AddComponent<BoxCollider>().set_isTrigger(true);
  }
  std::vector<Transform*> moving;
  for (int i = 0; i < bodies; ++i) {
    GameObject& object = GameObject::Create("body");
    object.AddComponent<SphereCollider>().set_isTrigger(true);
    object.AddComponent<Rigidbody>().set_isKinematic(true);
    moving.push_back(&object.transform());
  }
  float angle = 0.0f;
  for (auto _ : state) {
    angle += 0.3f;
    for (int i = 0; i < bodies; ++i) {
      const Vector3 home = GridPoint(i * volumes / bodies, volumes, 0.0f) * 2.0f;
      moving[static_cast<std::size_t>(i)]->set_position(home + Vector3(std::cos(angle), std::sin(angle), 0) * 2.0f);
    }
    engine.Tick(0.02f);
  }
  state.SetItemsProcessed(state.iterations() * (volumes + bodies));
}
BENCHMARK(BM_TriggerStep)
    ->ArgNames({"volumes", "bodies", "broad"})
    ->Args({1000, 100, 0})
    ->Args({1000, 100, 1})
    ->Args({10000, 1000, 0})
    ->Args({10000, 1000, 1});

// The console table, keeping each run's time to compare the pairs after.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> times;
};

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  engine::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nbroad phase against every collider in turn (times faster):\n");
  const std::string on = "broad:1";
  for (const auto& [name, time] : reporter.times) {
    const auto at = name.rfind(on);
    if (at == std::string::npos || time <= 0) continue;
    const std::string off = name.substr(0, at) + "broad:0" + name.substr(at + on.size());
    const auto without = reporter.times.find(off);
    if (without == reporter.times.end()) continue;
    std::printf("  %-50s %8.1fx\n", name.substr(0, at - 1).c_str(), without->second / time);
  }
  benchmark::Shutdown();
  return 0;
}
