// Many load-test bots in one process against the devserver on loopback: each
// logs in over HTTP, walks the road into the world on its own hub connection
// and wanders. Reports the moves the bots sent and the move notifications they
// handled per second of wall time, and the resident memory each bot added
// (the servers' side of its session included).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <thread>

#include "devserver/dev_server.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/singleton.h"
#include "src/net/game_state_dummy.h"
#include "tests/net/flat_world.h"

namespace {

using zarvo::vrell::GameManager::GameStateDummy;
using zarvo::vrell::World::UserClient;

std::int64_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::int64_t size = 0;
  std::int64_t resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

void BM_Bots(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  engine::Engine engine;
  prefs::ProtectedPrefs::OpenInMemory();
  devserver::DevServer server;
  server.Start();
  devserver::DefaultScript(server);
  server.world.KeepCalls(false);
  net_test::FlatWorld world;
  auto& bots = engine::GameObject::Create("objStateDummy").AddComponent<GameStateDummy>();
  bots.SetWorld(world);

  const std::int64_t before = ResidentBytes();
  for (int i = 0; i < count; ++i) {
    UserClient& bot = bots.OnClicUser();
    bot.client.road.SetAddress({Shared::eServer::Login, server.login.url()});
    // One account per bot: a second login of an account ends its first session.
    Shared::LoginReq login;
    login.id = "bot" + std::to_string(i);
    bot.client.Post<Shared::LoginReq, Shared::LoginAck>(
        bots, std::move(login), [&bot](const std::string& error, Shared::LoginAck& ack, Shared::HttpActionResult& rest) {
          bot.OnLoginComplete(error, ack, rest);
        });
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  auto in_room = [&] {
    for (const auto& bot : bots.bot_list) {
      if (bot->net_state != UserClient::kInRoom) return false;
    }
    return true;
  };
  while (!in_room()) {
    if (std::chrono::steady_clock::now() > deadline) {
      state.SkipWithError("the bots did not all reach their room");
      return;
    }
    engine.Tick(0.02f);
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const std::int64_t after = ResidentBytes();

  const std::int64_t moves = world.moves_sent;
  const std::int64_t handled = world.moves_handled;
  for (auto _ : state) engine.Tick(0.02f);  // one frame of 20 ms of game time, as fast as it goes

  state.counters["moves_sent"] = benchmark::Counter(static_cast<double>(world.moves_sent - moves),
                                                    benchmark::Counter::kIsRate);
  state.counters["notifications"] = benchmark::Counter(static_cast<double>(world.moves_handled - handled),
                                                       benchmark::Counter::kIsRate);
  state.counters["bytes_per_bot"] = static_cast<double>(after - before) / count;
  bots.bot_list.clear();
  zarvo::vrell::Util::SingletonRegistry::ReleaseAll();
}

BENCHMARK(BM_Bots)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond)->MinTime(3.0)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
