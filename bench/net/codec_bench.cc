// Typed decoding and encoding of large and many small replies, beside
// msgpack-cxx unpacking (and packing) the same bytes and a plain copy of them.
// Prints how many times faster the typed codec is, and each figure's bytes
// per second beside the copy's, the limit of any codec.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <msgpack.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "src/net/codec_registry.h"
#include "src/net/protocol_serializer.h"

namespace {

using engine::DateTime;
using MessagePack::Field;
using Bytes = std::vector<std::uint8_t>;

// One record of the avatar list in LoginSized. Each Field ties a key text to a member pointer, and
// the key repeats the member's own name.
struct Avatar {
  static constexpr std::string_view kTypeName = "Avatar";
  std::uint32_t id = 0;
  std::uint8_t level = 0;
  std::int64_t exp = 0;
  float pos_x = 0, pos_y = 0, pos_z = 0;
  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("id", &Avatar::id),       Field("level", &Avatar::level),
                                  Field("exp", &Avatar::exp),     Field("pos_x", &Avatar::pos_x),
                                  Field("pos_y", &Avatar::pos_y), Field("pos_z", &Avatar::pos_z)};
  }
};

// The mapped value of LoginSized::goods. The DateTime member puts a date-time inside each of the
// nested records, beside the two numbers.
struct Goods {
  static constexpr std::string_view kTypeName = "Goods";
  std::uint32_t id = 0;
  std::int64_t count = 0;
  DateTime refresh_date;
  static constexpr auto Fields() {
    return MessagePack::FieldList{Field("id", &Goods::id), Field("count", &Goods::count),
                                  Field("refresh_date", &Goods::refresh_date)};
  }
};

// The size and shape of the world login reply: 46 keys, lists of records,
// maps, texts and date-times.
struct LoginSized final : Shared::ReplyOf<"LoginSized", Shared::eProtocolType::Player_LoginAck> {
  std::int64_t usn = 0;
  std::optional<std::string> nick;
  // The containers are optional and start out unset, so MakeLoginSized has to create each one
  // before it can add elements to it.
  std::optional<std::vector<Avatar>> avatars;
  std::optional<std::map<std::uint32_t, Goods>> goods;
  std::optional<std::vector<std::int32_t>> quests;
  std::optional<std::vector<std::uint32_t>> items;
  DateTime login_date;
  std::optional<DateTime> nft_date;
  std::int32_t v00 = 0, v01 = 0, v02 = 0, v03 = 0, v04 = 0, v05 = 0, v06 = 0, v07 = 0, v08 = 0, v09 = 0;
  std::int64_t w00 = 0, w01 = 0, w02 = 0, w03 = 0, w04 = 0, w05 = 0, w06 = 0, w07 = 0, w08 = 0, w09 = 0;
  float f00 = 0, f01 = 0, f02 = 0, f03 = 0, f04 = 0;
  bool b00 = false, b01 = false, b02 = false, b03 = false, b04 = false;
  std::optional<std::string> s00, s01, s02, s03, s04, s05;
  static constexpr auto Fields() {
    using T = LoginSized;
    // The lists hold 8, 10, 10 and 16 fields, 44 in all. The base class adds the remaining 2 of
    // the 46 that the assertion below expects.
    return MessagePack::Concat(
        MessagePack::FieldList{Field("usn", &T::usn), Field("nick", &T::nick), Field("avatars", &T::avatars),
                               Field("goods", &T::goods), Field("quests", &T::quests), Field("items", &T::items),
                               Field("login_date", &T::login_date), Field("nft_date", &T::nft_date)},
        MessagePack::FieldList{Field("v00", &T::v00), Field("v01", &T::v01), Field("v02", &T::v02),
                               Field("v03", &T::v03), Field("v04", &T::v04), Field("v05", &T::v05),
                               Field("v06", &T::v06), Field("v07", &T::v07), Field("v08", &T::v08),
                               Field("v09", &T::v09)},
        MessagePack::FieldList{Field("w00", &T::w00), Field("w01", &T::w01), Field("w02", &T::w02),
                               Field("w03", &T::w03), Field("w04", &T::w04), Field("w05", &T::w05),
                               Field("w06", &T::w06), Field("w07", &T::w07), Field("w08", &T::w08),
                               Field("w09", &T::w09)},
        MessagePack::FieldList{
            Field("f00", &T::f00), Field("f01", &T::f01), Field("f02", &T::f02), Field("f03", &T::f03),
            Field("f04", &T::f04), Field("b00", &T::b00), Field("b01", &T::b01), Field("b02", &T::b02),
            Field("b03", &T::b03), Field("b04", &T::b04), Field("s00", &T::s00), Field("s01", &T::s01),
            Field("s02", &T::s02), Field("s03", &T::s03), Field("s04", &T::s04), Field("s05", &T::s05)},
        Shared::ActionResultBase::Fields());
  }
};
// Stops the build when a field is added or dropped here or in the base class, so the reply cannot
// drift from the size it is meant to have while the figures go on being compared.
static_assert(MessagePack::RecordInfo<LoginSized>::kCount == 46);

// Uses fixed values only, so each call gives the same reply and the typed and generic runs work on
// equal content. nft_date, s01 to s05 and the v, w, f and b members keep their defaults, so the
// message also carries unset optionals and zeros.
LoginSized MakeLoginSized() {
  LoginSized ack;
  ack.usn = 1234567890123;
  ack.nick = "traveller";
  // The optional must hold a vector before the loop, since push_back through an unset optional is
  // undefined behaviour. The loop then adds ids 1000 to 1039.
  ack.avatars.emplace();
  for (std::uint32_t i = 0; i < 40; ++i) ack.avatars->push_back(Avatar{1000 + i, 12, 40000 + i, 1.5f, 0, -3.25f});
  ack.goods.emplace();
  // The map key repeats the record's id, 4000 to 4019, so emplace never meets a duplicate and all
  // 20 records stay.
  for (std::uint32_t i = 0; i < 20; ++i) ack.goods->emplace(4000 + i, Goods{4000 + i, 999999, DateTime(2024, 1, 1)});
  // Parentheses matter here: they make 200 elements of value 70001, where braces would make a list
  // of just two numbers. The same holds for the 300 items below.
  ack.quests = std::vector<std::int32_t>(200, 70001);
  ack.items = std::vector<std::uint32_t>(300, 500123);
  ack.login_date = DateTime(2024, 5, 1, 12, 0, 0, 250, engine::DateTimeKind::Utc);
  ack.s00 = "a longer text of a few words";
  ack.server_time = ack.login_date;
  return ack;
}

// Has the signature Bytes() that GenericUnpack, GenericPack and PlainCopy take as a function
// pointer, so they work on exactly the bytes the typed codec writes.
Bytes LoginSizedBytes() {
  Bytes bytes;
  pack::Writer writer(bytes);
  MessagePack::Formatter<LoginSized>::Serialize(writer, MakeLoginSized());
  return bytes;
}

// Builds 500 replies, 250 of each of two types in turn, so the concrete type changes from one
// element to the next. Their times lie one second apart, from 0 to 499 seconds after the start of
// 2024.
Shared::HttpActionResult MakeManySmall() {
  Shared::HttpActionResult result;
  for (int i = 0; i < 500; ++i) {
    const DateTime at = DateTime(2024, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc).AddSeconds(i);
    if (i % 2 == 0) {
      result.AddAck(std::make_unique<Shared::ErrorAck>(at, Shared::eError::Net_500));
    } else {
      result.AddAck(std::make_unique<Shared::Player_MoveNoti>(at, Shared::eError::None));
    }
  }
  return result;
}

// Goes through ProtocolSerializer rather than a bare Formatter, so the bytes have the form
// TypedDecodeManySmall hands back to the same class.
Bytes ManySmallBytes() {
  return Shared::ProtocolSerializer::Serialize<Shared::HttpActionResult>(MakeManySmall()).value();
}

// The message is encoded once before the loop and stays out of the timing. Reader and reply are
// new in each pass, so creating and freeing the reply's strings, lists and map is part of the
// measured cost.
void TypedDecodeLoginSized(benchmark::State& state) {
  const Bytes bytes = LoginSizedBytes();
  for (auto _ : state) {
    pack::Reader reader(bytes);
    LoginSized ack;
    if (!MessagePack::Formatter<LoginSized>::Deserialize(reader, ack)) state.SkipWithError("decode failed");
    // Makes the result count as used; without it the compiler could drop decoding work whose
    // outcome nobody reads.
    benchmark::DoNotOptimize(ack);
  }
  // From this total the library derives the counter "bytes_per_second", which RatioReporter looks
  // up by that name. A benchmark that does not set it gets no rate at the end.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void TypedEncodeLoginSized(benchmark::State& state) {
  const LoginSized ack = MakeLoginSized();
  Bytes bytes;
  for (auto _ : state) {
    // clear() keeps the capacity, so once the first pass has grown the buffer, later passes
    // measure encoding rather than allocation.
    bytes.clear();
    pack::Writer writer(bytes);
    MessagePack::Formatter<LoginSized>::Serialize(writer, ack);
    benchmark::DoNotOptimize(bytes.data());
  }
  // The buffer still holds the last pass's message, so its size is that of one message and the
  // product is the total written.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Decodes the whole list of 500 replies in each pass, so a reported time is for the list and not
// for one reply.
void TypedDecodeManySmall(benchmark::State& state) {
  const Bytes bytes = ManySmallBytes();
  for (auto _ : state) {
    auto result = Shared::ProtocolSerializer::Deserialize<Shared::HttpActionResult>(bytes);
    if (!result.ok()) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void TypedEncodeManySmall(benchmark::State& state) {
  const Shared::HttpActionResult result = MakeManySmall();
  // The encoded bytes live only inside one pass, so their size is carried out of the loop here for
  // the byte total.
  std::size_t size = 0;
  for (auto _ : state) {
    auto bytes = Shared::ProtocolSerializer::Serialize<Shared::HttpActionResult>(result);
    size = bytes.value().size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

// The function pointer chooses the payload, which lets one body serve both messages. It is called
// once, before timing starts.
void GenericUnpack(benchmark::State& state, Bytes (*make)()) {
  const Bytes bytes = make();
  for (auto _ : state) {
    // The handle owns the memory of the unpacked tree, so each pass pays for building the tree and
    // for freeing it at the end of the pass.
    msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    benchmark::DoNotOptimize(handle.get());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void GenericPack(benchmark::State& state, Bytes (*make)()) {
  const Bytes bytes = make();
  // Unpacked once outside the loop, so only packing is timed. The handle must outlive the loop
  // because the objects being packed lie in memory it owns.
  const msgpack::object_handle handle = msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (auto _ : state) {
    // A new buffer in each pass, so its allocation and growth are inside the measured time.
    msgpack::sbuffer buffer;
    msgpack::pack(buffer, handle.get());
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// The bytes copied into a buffer of their size, nothing read.
void PlainCopy(benchmark::State& state, Bytes (*make)()) {
  const Bytes bytes = make();
  // Allocated at full size beforehand, which leaves nothing but the memcpy in the loop.
  Bytes copy(bytes.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
    // Together with the line above it makes the copied bytes count as read, so the compiler cannot
    // remove a copy that repeats the one before it.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Keeps each benchmark's best time per iteration over its repetitions, which
// on a busy machine is the steadiest figure, for the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // The library calls this with finished runs. With repetitions of 120, 110 and 115 ns the map
  // holds 120, then 110, and stays at 110.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& run : runs) {
      // Repeated runs also yield aggregates such as mean and standard deviation; letting those in
      // would mix a spread into the best times.
      if (run.run_type != Run::RT_Iteration) continue;
      // The repetitions of a benchmark share this name, so emplace stores the first time and
      // leaves later ones to the min below. The time is in the benchmark's unit, nanoseconds by
      // default, as PrintRatio's text assumes.
      const auto [it, added] = times_.emplace(run.run_name.str(), run.GetAdjustedRealTime());
      if (!added) it->second = std::min(it->second, run.GetAdjustedRealTime());
      if (const auto rate = run.counters.find("bytes_per_second"); rate != run.counters.end()) {
        // A new entry starts at 0, so the first rate reported replaces it. Rates keep the largest
        // value where times keep the smallest.
        double& best = rates_[run.run_name.str()];
        best = std::max(best, static_cast<double>(rate->second));
      }
    }
    // Hands the runs on unchanged, so the usual console table still appears.
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio(const char* label, const std::string& generic, const std::string& typed) const {
    const auto g = times_.find(generic);
    const auto t = times_.find(typed);
    // A filter on the command line can leave either benchmark out; the line is then not printed.
    // The last test keeps the division below from meeting zero.
    if (g == times_.end() || t == times_.end() || t->second <= 0) return;
    std::printf("%-34s %6.2fx (msgpack-cxx %.0f ns, typed %.0f ns)\n", label, g->second / t->second, g->second,
                t->second);
  }
  // Needs the typed and copy rates, and prints 0.0 for msgpack-cxx when only that one did not run.
  // A typed rate of 500 MB/s beside a copy of 10000 MB/s gives 5.0%.
  void PrintRates(const char* label, const std::string& generic, const std::string& typed,
                  const std::string& copy) const {
    const double t = Rate(typed);
    const double c = Rate(copy);
    if (t <= 0 || c <= 0) return;
    std::printf("%-34s typed %8.1f MB/s  msgpack-cxx %8.1f MB/s  copy %9.1f MB/s  (typed at %4.1f%% of the copy)\n",
                label, t / 1e6, Rate(generic) / 1e6, c / 1e6, 100 * t / c);
  }

 private:
  // Gives 0 for a benchmark that reported no rate, which PrintRates takes as absent.
  double Rate(const std::string& name) const {
    const auto it = rates_.find(name);
    return it == rates_.end() ? 0 : it->second;
  }

  std::map<std::string, double> times_;
  std::map<std::string, double> rates_;  // best bytes per second
};

}  // namespace

BENCHMARK(TypedDecodeLoginSized);
// The captured name becomes part of the benchmark's name, here "GenericUnpack/LoginSized". main
// looks results up by these exact texts, so a rename here must be repeated there or the line
// silently vanishes.
BENCHMARK_CAPTURE(GenericUnpack, LoginSized, &LoginSizedBytes);
BENCHMARK(TypedEncodeLoginSized);
BENCHMARK_CAPTURE(GenericPack, LoginSized, &LoginSizedBytes);
BENCHMARK(TypedDecodeManySmall);
BENCHMARK_CAPTURE(GenericUnpack, ManySmall, &ManySmallBytes);
BENCHMARK(TypedEncodeManySmall);
BENCHMARK_CAPTURE(GenericPack, ManySmall, &ManySmallBytes);
BENCHMARK_CAPTURE(PlainCopy, LoginSized, &LoginSizedBytes);
BENCHMARK_CAPTURE(PlainCopy, ManySmall, &ManySmallBytes);

int main(int argc, char** argv) {
  // Comes before the benchmarks because they use the codec; when it fails nothing is measured and
  // the exit code is 1.
  if (!MessagePack::MessagePackInitializer::Init()) return 1;
  // Interleaved repetitions unless the command line says otherwise.
  std::vector<char*> args{argv[0], const_cast<char*>("--benchmark_repetitions=5"),
                          const_cast<char*>("--benchmark_enable_random_interleaving=true")};
  // The user's arguments follow the defaults, and flags are read in order, so
  // --benchmark_repetitions=1 on the command line replaces the 5 above.
  args.insert(args.end(), argv + 1, argv + argc);
  int count = static_cast<int>(args.size());
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter;
  // Must finish before the printing below, since the reporter's maps are filled only while the
  // benchmarks run.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::printf("\nTyped codec against msgpack-cxx on the same bytes (higher is faster):\n");
  reporter.PrintRatio("decode, login-sized reply", "GenericUnpack/LoginSized", "TypedDecodeLoginSized");
  reporter.PrintRatio("decode, 500 small replies", "GenericUnpack/ManySmall", "TypedDecodeManySmall");
  reporter.PrintRatio("encode, login-sized reply", "GenericPack/LoginSized", "TypedEncodeLoginSized");
  reporter.PrintRatio("encode, 500 small replies", "GenericPack/ManySmall", "TypedEncodeManySmall");
  std::printf("\nBytes per second, best run, beside a plain copy of the same bytes:\n");
  reporter.PrintRates("decode, login-sized reply", "GenericUnpack/LoginSized", "TypedDecodeLoginSized",
                      "PlainCopy/LoginSized");
  reporter.PrintRates("decode, 500 small replies", "GenericUnpack/ManySmall", "TypedDecodeManySmall",
                      "PlainCopy/ManySmall");
  reporter.PrintRates("encode, login-sized reply", "GenericPack/LoginSized", "TypedEncodeLoginSized",
                      "PlainCopy/LoginSized");
  reporter.PrintRates("encode, 500 small replies", "GenericPack/ManySmall", "TypedEncodeManySmall",
                      "PlainCopy/ManySmall");
  benchmark::Shutdown();
  return 0;
}
