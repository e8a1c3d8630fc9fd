// Many load-test bots in one process against the devserver on loopback: each
// logs in over HTTP, walks the road into the world on its own hub connection
// and wanders: ten seconds of play to spread out from the way in, then thirty
// measured seconds, at the pace of play. Reports the client
// thread's CPU time per bot for each second of play (the servers run on
// threads of their own and are not counted), the
// moves the bots sent and the move notifications they handled per second of
// wall time, and the resident memory each bot added (the servers' side of its
// session included): once all are in the world, and what they keep after the
// play, when what the room sent each newcomer has been read. The bots log
// nothing of their own. At the end it prints the client's CPU per 20 ms frame,
// the CPU per bot per second of play and the memory per bot for each count,
// and how they stand against the targets: the frame within 10 ms at 1,000
// bots, the cost per bot at 1,000 within 1.3 times that at 100, and 200 KB a
// bot; and the world hub's records each bot was sent per second of play, with
// the client's CPU per record.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdint>
#include <cstdio>
#include <map>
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

// The CPU time of the calling thread: the bots' frames, not the servers'.
double ThreadCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Figures {
  double frame_ms = 0;            // the client's CPU per 20 ms frame
  double spread_frame_ms = 0;     // the same while the bots spread out from the way in
  double cpu_us_per_bot_s = 0;    // CPU per bot per second of play
  double bytes_per_bot = 0;       // resident memory each bot added, all in the world
  double kept_per_bot = 0;        // the same after the play
  double records_per_bot_s = 0;   // hub records each bot received per second of play
  double kb_per_bot_s = 0;        // their MessagePack bytes
  double cpu_us_per_record = 0;   // the client's CPU per record received
};
std::map<int, Figures> results;  // by bot count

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

  // Memory that earlier runs freed goes back first, so that reusing it does
  // not hide what these bots take.
  malloc_trim(0);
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
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(300);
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

  constexpr float kFrame = 0.02f;
  // Every bot entered at the field's one way in, in sight of all who came
  // before it. Ten seconds of play, longer than the longest wander pause,
  // take each one out into the town and let the rush of the entry be read;
  // then the play is measured.
  constexpr int kSpreadFrames = 500;
  const double spread_cpu_before = ThreadCpuSeconds();
  auto next_frame = std::chrono::steady_clock::now();
  for (int frame = 0; frame < kSpreadFrames; ++frame) {
    engine.Tick(kFrame);
    next_frame += std::chrono::milliseconds(20);
    std::this_thread::sleep_until(next_frame);
  }
  const double spread_frame_ms = (ThreadCpuSeconds() - spread_cpu_before) * 1e3 / kSpreadFrames;

  const auto pushed = server.world.pushed();
  const std::int64_t moves = world.moves_sent;
  const std::int64_t handled = world.moves_handled;
  std::int64_t frames = 0;
  const double cpu_before = ThreadCpuSeconds();
  // Frames at the pace of play, so the hub's answers arrive as they would;
  // the thread's CPU time leaves the waits out.
  next_frame = std::chrono::steady_clock::now();
  for (auto _ : state) {
    engine.Tick(kFrame);
    ++frames;
    next_frame += std::chrono::milliseconds(20);
    std::this_thread::sleep_until(next_frame);
  }
  const double cpu = ThreadCpuSeconds() - cpu_before;
  malloc_trim(0);
  const std::int64_t kept = ResidentBytes();
  const double played = static_cast<double>(frames) * kFrame;
  const auto pushed_after = server.world.pushed();
  const auto records = static_cast<double>(pushed_after.elements - pushed.elements);
  const auto record_bytes = static_cast<double>(pushed_after.bytes - pushed.bytes);

  state.counters["moves_sent"] = benchmark::Counter(static_cast<double>(world.moves_sent - moves),
                                                    benchmark::Counter::kIsRate);
  state.counters["notifications"] = benchmark::Counter(static_cast<double>(world.moves_handled - handled),
                                                       benchmark::Counter::kIsRate);
  state.counters["bytes_per_bot"] = static_cast<double>(after - before) / count;
  state.counters["kept_per_bot"] = static_cast<double>(kept - before) / count;
  state.counters["cpu_us_per_bot_per_play_s"] = played > 0 ? cpu * 1e6 / (count * played) : 0;
  state.counters["frame_cpu_ms"] = frames > 0 ? cpu * 1e3 / static_cast<double>(frames) : 0;
  state.counters["records"] = benchmark::Counter(records, benchmark::Counter::kIsRate);
  results[count] = Figures{static_cast<double>(state.counters["frame_cpu_ms"]), spread_frame_ms,
                           static_cast<double>(state.counters["cpu_us_per_bot_per_play_s"]),
                           static_cast<double>(after - before) / count,
                           static_cast<double>(kept - before) / count,
                           played > 0 ? records / (count * played) : 0,
                           played > 0 ? record_bytes / 1024 / (count * played) : 0,
                           records > 0 ? cpu * 1e6 / records : 0};
  bots.bot_list.clear();
  zarvo::vrell::Util::SingletonRegistry::ReleaseAll();
}

BENCHMARK(BM_Bots)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Iterations(1500)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n%8s %22s %28s %26s %26s\n", "bots", "client frame (CPU ms)", "CPU per bot per play s (us)",
              "memory per bot, in (KB)", "kept after play (KB)");
  for (const auto& [count, f] : results) {
    std::printf("%8d %22.2f %28.1f %26.1f %26.1f\n", count, f.frame_ms, f.cpu_us_per_bot_s, f.bytes_per_bot / 1024,
                f.kept_per_bot / 1024);
  }
  // What each bot is sent grows with the players it sees; the CPU per record
  // shows whether the client's own cost grows faster than that.
  std::printf("\n%8s %28s %28s %26s\n", "bots", "records per bot per play s", "KB per bot per play s",
              "CPU per record (us)");
  for (const auto& [count, f] : results) {
    std::printf("%8d %28.1f %28.2f %26.2f\n", count, f.records_per_bot_s, f.kb_per_bot_s, f.cpu_us_per_record);
  }
  const auto hundred = results.find(100);
  const auto thousand = results.find(1000);
  std::printf("\n%8s %40s\n", "bots", "frame while spreading out (CPU ms)");
  for (const auto& [count, f] : results) std::printf("%8d %40.2f\n", count, f.spread_frame_ms);
  if (thousand != results.end()) {
    std::printf("\nframe at 1,000 bots: %.2f ms of the 10 ms allowed\n", thousand->second.frame_ms);
  }
  if (hundred != results.end() && thousand != results.end() && hundred->second.cpu_us_per_bot_s > 0) {
    std::printf("CPU per bot, 1,000 against 100: %.2fx (at most 1.3x)\n",
                thousand->second.cpu_us_per_bot_s / hundred->second.cpu_us_per_bot_s);
  }
  for (const auto& [count, f] : results) {
    std::printf("memory per bot at %d: %.1f KB once in, %.1f KB kept after the play, of the 200 KB allowed\n",
                count, f.bytes_per_bot / 1024, f.kept_per_bot / 1024);
  }
  // What is made once for all bots (the table registry, the heap's arenas)
  // weighs on the few; the difference between two counts is what a bot adds.
  if (hundred != results.end() && thousand != results.end()) {
    const double added = (thousand->second.kept_per_bot * 1000 - hundred->second.kept_per_bot * 100) / 900;
    std::printf("memory each bot past 100 adds, kept after the play: %.1f KB\n", added / 1024);
  }
  benchmark::Shutdown();
  return 0;
}
