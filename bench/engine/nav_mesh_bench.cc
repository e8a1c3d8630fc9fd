// The cost of one tap's route: a path across a large ground of square cells,
// with walls of another area that the route has to find the gaps in.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/nav_mesh.h"

namespace engine {
namespace {

constexpr int kWall = 3;

void BM_CalculatePathAcrossAGrid(benchmark::State& state) {
  Engine engine;
  const auto side = static_cast<int>(state.range(0));
  for (int x = 0; x < side; ++x) {
    for (int z = 0; z < side; ++z) {
      const auto fx = static_cast<float>(x);
      const auto fz = static_cast<float>(z);
      const std::vector<Vector3> cell = {{fx, 0, fz}, {fx + 1, 0, fz}, {fx + 1, 0, fz + 1}, {fx, 0, fz + 1}};
      const bool wall = x % 4 == 2 && (z + x) % 16 != 0;
      NavMesh::AddPolygon(cell, wall ? kWall : 0);
    }
  }
  const Vector3 from(0.5f, 0, 0.5f);
  const Vector3 to(static_cast<float>(side) - 0.5f, 0, static_cast<float>(side) - 0.5f);
  NavMeshPath path;
  NavMesh::CalculatePath(from, to, ~(1 << kWall), path);  // joins the cells once
  for (auto _ : state) {
    NavMesh::CalculatePath(from, to, ~(1 << kWall), path);
    benchmark::DoNotOptimize(path.corners().data());
  }
  state.counters["corners"] = static_cast<double>(path.corners().size());
}
BENCHMARK(BM_CalculatePathAcrossAGrid)->Arg(32)->Arg(100);

}  // namespace
}  // namespace engine
