// The cost of a frame in a busy scene: many live components with a trivial
// per-frame tick, one fixed step per frame.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"

namespace engine {
namespace {

class Counter : public Component {
 public:
  int updates = 0;

 protected:
  void Update() override { ++updates; }
};

void BM_FrameWithManyComponents(benchmark::State& state) {
  Engine engine;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) GameObject::Create("counter").AddComponent<Counter>();
  engine.Tick(0.02f);  // the Start steps
  for (auto _ : state) engine.Tick(0.02f);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithManyComponents)->Arg(1000)->Arg(10000);

}  // namespace
}  // namespace engine
