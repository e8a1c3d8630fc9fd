/*
 * Drives a clip recorder and its signed upload end to end, with an in-process engine, a headless
 * screen recorder and a local upload service in place of the real ones. The first fixture wires
 * these together, and its handler turns each notice into a short string, so most tests compare a
 * list of strings. Requests go into a slot that the next engine tick carries out, while uploads
 * run over several frames and must be pumped until their outcome appears. The usual order is to
 * start an attempt, record, clear the reports and then upload. A second fixture swaps the upload
 * service for a scripted server, to examine the request as sent and to try replies of many shapes.
 */
#include "src/fishing/game_rec_mgr.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "devserver/net/http_server.h"
#include "devserver/recording_upload_server.h"
#include "platform/device/services.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/http/client.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/singleton.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "tests/peers/frame_loop.h"

namespace zarvo::vrell::GameManager {
namespace {

using RecState = GameRecMgr::RecState;
using devserver::RecordingUploadServer;

// Uploaded files are named after this number, which is why the tests look for names beginning with
// "1234567_".
constexpr std::int64_t kUsn = 1234567;
// Keys of the forms the service issues; they exist only in this test.
constexpr const char* kApiKey = "k3p9y5b7e6r2g1g8o9r";
constexpr const char* kHmacKey = "6f1d2c3b-4a59-4e8f-9a7b-0c1d2e3f4a5b";
constexpr const char* kDevApiKey = "Dev7Key2Test9X";
constexpr const char* kDevHmacKey = "DevHmac0Key1Abcd";

// Takes the real clock, cut to whole milliseconds, because the upload service judges dates by its
// own clock unless a test replaces it.
engine::DateTime SystemUtcNow() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return engine::DateTime::FromUnixTimeMilliseconds(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count());
}

// Gives an empty string when the file cannot be opened, so a caller comparing contents should
// first check that the result is not empty.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The address of a port that nothing listens on.
std::string DeadAddress() {
  // Starting the server obtains a real port. The address must be read before the stop, and
  // afterwards a connection to it finds no listener.
  devserver::HttpServer closed;
  closed.Start();
  const std::string url = closed.url() + "/upload";
  closed.Stop();
  return url;
}

// Each test gets a fresh engine, recorder factory, service and manager. The manager and the
// service hold matching live keys, so an upload fails only when a test changes something.
class GameRecMgrTest : public testing::Test {
 protected:
  GameRecMgrTest() {
    prefs::PlayerPrefs::OpenInMemory();
    // The service takes a signing date only within a day of its own clock.
    engine.clock().SetUtcNow(SystemUtcNow());
    std::filesystem::create_directories(folder);
    // Ownership moves to the device services, so the plain pointer has to be taken before the
    // move; afterwards the local pointer is empty.
    auto factory = std::make_unique<device::HeadlessScreenRecorderFactory>(folder);
    recorders = factory.get();
    device::Services::Replace<device::ScreenRecorderFactory>(std::move(factory));
    Player::PlayerData::Instance().id = kUsn;
    // The build's settings choose the key set; a new one starts live.
    EXPECT_TRUE(settings.IsGameLive());

    // Both sides get the same live keys, while the development address leads nowhere. An upload
    // that picked the development set by mistake would therefore fail instead of passing
    // unnoticed.
    service.SetKeys(kApiKey, kHmacKey);
    service.Start();
    rec.nftFileUpLoadUrl = service.url();
    rec.nftFileUpLoadApiKey = kApiKey;
    rec.nftFileUpLoadHmacKey = kHmacKey;
    rec.nftFileUpLoadUrl_Dev = DeadAddress();
  }
  ~GameRecMgrTest() override {
    // This body runs before the members are destroyed, so the services and singletons are let go
    // while the engine still exists. The folder goes last, after the recorder services that were
    // given it.
    device::Services::Reset();
    Util::SingletonRegistry::ReleaseAll();
    std::filesystem::remove_all(folder);
  }

  // A new attempt whose reports read "<state> ok" or "<state> failed: <error>".
  void Init() {
    // The leading number is the state passed to the handler, not the request: 0 start, 1 stop, 3
    // upload exchange ended, 4 upload outcome, 5 discard, 6 open, 7 force stop. Reports only
    // accumulate here; whoever needs a clean list must clear it.
    rec.SetInit(std::to_string(kUsn), nullptr,
                [this](GameRecState state, bool success, const std::optional<device::RecorderError>& error) {
                  reports.push_back(std::to_string(static_cast<int>(state)) + (success ? " ok" : " failed") +
                                    (error ? ": " + error->description : ""));
                });
  }
  // Carries out `request` in the next frame and returns what it reported.
  std::vector<std::string> Step(RecState request) {
    // Clearing first means the result holds only what this one frame reported. An empty result is
    // meaningful: the request was carried out silently or not at all.
    reports.clear();
    rec.SetChangeState(request);
    engine.Tick(0.02f);
    return reports;
  }
  // A finished clip, as the minting screen records it.
  void Record() {
    // A failed ASSERT leaves only this helper, and the calling test goes on. The final clear drops
    // the start and stop reports, so an upload test's list begins with the upload's own.
    Init();
    ASSERT_EQ(Step(RecState::RecState_RecStart), std::vector<std::string>{"0 ok"});
    ASSERT_EQ(Step(RecState::RecState_RecStop), std::vector<std::string>{"1 ok"});
    reports.clear();
  }
  // Runs frames until the upload has reported its outcome.
  bool UploadEnds() {
    // The space in "4 " pins the match to the outcome state. The "3 ok" that comes earlier does
    // not end the wait, and a false result means no outcome arrived.
    return peers::RunUntil(engine, [&] {
      return std::any_of(reports.begin(), reports.end(), [](const std::string& r) { return r.starts_with("4 "); });
    });
  }
  // Refers to the newest attempt's recorder, so Init must have run at least once; back() on an
  // empty list is undefined.
  device::HeadlessScreenRecorder& recorder() { return *recorders->Recorders().back(); }
  // The device's form of a signing date, yyyyMMddHHmmss.
  static std::string SigningDate(const engine::DateTime& t) {
    // The fields fill exactly 14 characters, and the extra byte given to snprintf is the string's
    // own terminator. For 4 March 2026, 20:06:07, the text is 20260304200607.
    std::string text(14, '0');
    std::snprintf(text.data(), text.size() + 1, "%04d%02d%02d%02d%02d%02d", t.Year(), t.Month(), t.Day(), t.Hour(),
                  t.Minute(), t.Second());
    return text;
  }
  // A small clip posted straight to the service, signed with this nonce and
  // date; the text of its answer.
  std::string PostSigned(const std::string& nonce, const std::string& date) {
    // The signed message is the API key, the nonce and the date joined without separators, in that
    // order. The same nonce and date must also go out as headers, or the service computes another
    // signature.
    const http::Headers headers{{"x-vrell-apikey", kApiKey},
                                {"x-vrell-nonce", nonce},
                                {"x-vrell-hmac", GameRecMgr::GenerateHMAC(kHmacKey, kApiKey + nonce + date)},
                                {"x-vrell-date", date}};
    http::Client client;
    std::optional<std::string> answer;
    client.PostForm(service.url(),
                    {http::FormPart::File("vrellfile", "1_x.mp4", {1, 2}), http::FormPart::Text("usn", "1")}, headers,
                    [&](http::Response response) { answer = response.Text(); });
    // This client is separate from the manager's, so the wait has to poll it on its own for the
    // callback to run. Without an answer the check fails and the caller gets an empty string.
    EXPECT_TRUE(peers::RunUntil(
        engine, [&] { return answer.has_value(); }, [&] { client.Poll(); }));
    return answer.value_or("");
  }

  // Members are built in the order they are declared, so the engine exists before the components
  // below are created and is destroyed after the members that follow it.
  engine::Engine engine;
  Data::GameSetMgr& settings = engine::GameObject::Create("GameSetMgr").AddComponent<Data::GameSetMgr>();
  // The process number keeps test processes that run at the same time out of each other's folders.
  std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / ("rec-" + std::to_string(getpid()));
  // Does not own the factory; valid until the destructor resets the device services.
  device::HeadlessScreenRecorderFactory* recorders = nullptr;
  RecordingUploadServer service;
  GameRecMgr& rec = engine::GameObject::Create("GameRecMgr").AddComponent<GameRecMgr>();
  std::vector<std::string> reports;
};

TEST_F(GameRecMgrTest, RecordingPhasesRunOnTheFrameStepAndReportThroughTheHandler) {
  Init();
  EXPECT_FALSE(recorder().state().microphone_enabled);
  rec.SetChangeState(RecState::RecState_RecStart);
  EXPECT_TRUE(reports.empty()) << "requests wait for the frame step";
  engine.Tick(0.02f);
  EXPECT_EQ(reports, std::vector<std::string>{"0 ok"});
  EXPECT_TRUE(recorder().IsRecording());

  EXPECT_EQ(Step(RecState::RecState_RecStop), std::vector<std::string>{"1 ok"});
  EXPECT_TRUE(rec.IsCheckPath());
  EXPECT_TRUE(recorder().state().holds_memory) << "a stop keeps the recorder's memory";
  EXPECT_EQ(Step(RecState::RecState_RecOpen), std::vector<std::string>{"6 ok"});
  EXPECT_EQ(recorder().state().opened, 1);
  // These states are accepted as requests but do nothing visible: no report of success or failure
  // comes from the frame step.
  for (RecState idle : {RecState::RecState_RecSave, RecState::RecState_RecSaveComplete,
                        RecState::RecState_RecFileUploadFailed, RecState::noen}) {
    EXPECT_TRUE(Step(idle).empty()) << static_cast<int>(idle);
  }
  // Discard comes last because it forgets the clip's path, which the open request above depends
  // on.
  EXPECT_EQ(Step(RecState::RecState_RecDiscard), std::vector<std::string>{"5 ok"});
  EXPECT_FALSE(rec.IsCheckPath());
}

TEST_F(GameRecMgrTest, OnlyTheLastRequestOfAFrameIsCarriedOut) {
  Init();
  rec.SetChangeState(RecState::RecState_RecStart);
  // The open replaces the start in the slot. Its failure for want of a recording, and a recorder
  // that was not even prepared, show that the start was dropped and not merely delayed.
  rec.SetChangeState(RecState::RecState_RecOpen);
  engine.Tick(0.02f);
  EXPECT_EQ(reports, std::vector<std::string>{"6 failed: no recording"});
  EXPECT_FALSE(recorder().state().prepared);

  reports.clear();
  rec.SetChangeState(RecState::RecState_RecStart);
  rec.SetChangeState(RecState::noen);
  engine.Tick(0.02f);
  EXPECT_TRUE(reports.empty()) << "noen withdraws the request";
}

TEST_F(GameRecMgrTest, RecorderFailuresReachTheHandlerUnchanged) {
  struct Case {
    const char* name;
    bool recording;           // started before the request
    const char* failure;      // the recorder's next operation fails so, when set
    RecState request;
    const char* report;
  };
  const Case cases[] = {
      {"prepare fails", false, "camera busy", RecState::RecState_RecStart, "0 failed: camera busy"},
      {"stop without a recording", false, nullptr, RecState::RecState_RecStop, "1 failed: not recording"},
      {"stop fails", true, "encoder lost", RecState::RecState_RecStop, "1 failed: encoder lost"},
      {"force stop", true, nullptr, RecState::RecState_RecForceStop, "7 ok"},
      {"force stop fails", true, "encoder lost", RecState::RecState_RecForceStop, "7 failed: encoder lost"},
      {"discard without a recording", false, nullptr, RecState::RecState_RecDiscard, "5 failed: no recording"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new attempt per case keeps a recording left running by a failed stop out of the next case.
    Init();
    if (c.recording) {
      ASSERT_EQ(Step(RecState::RecState_RecStart), std::vector<std::string>{"0 ok"});
    }
    // The failure is armed after the start above, since it strikes the recorder's next operation
    // and would otherwise spoil the start.
    if (c.failure) recorder().FailNext(c.failure);
    EXPECT_EQ(Step(c.request), std::vector<std::string>{c.report});
    // Still recording is expected only where a started recording met a failing operation. "stop
    // fails" gives true, "force stop" gives false, and "prepare fails" gives false because nothing
    // had started.
    EXPECT_EQ(recorder().IsRecording(), c.recording && c.failure != nullptr) << "a failed operation changes nothing";
  }
}

TEST_F(GameRecMgrTest, CleanupEndsTheAttemptAndANewOneSeesNothingOfTheOld) {
  Init();
  ASSERT_EQ(Step(RecState::RecState_RecStart), std::vector<std::string>{"0 ok"});
  // Sharing ownership keeps the old recorder alive after the manager lets go of it, so its final
  // state can be examined and it can be driven again below.
  const std::shared_ptr<device::HeadlessScreenRecorder> old = recorders->Recorders().back();
  // Any value other than zero will do; it makes the reset visible.
  rec.uploadFileSeq = 41;

  rec.Cleanup();
  EXPECT_FALSE(old->IsRecording()) << "stopped";
  EXPECT_FALSE(old->state().holds_memory) << "flushed";
  EXPECT_EQ(rec.uploadFileSeq, 0);
  EXPECT_FALSE(rec.IsCheckPath()) << "the stop's recording is forgotten";
  EXPECT_TRUE(Step(RecState::RecState_RecStart).empty()) << "no recorder, no handler";
  EXPECT_EQ(recorders->Recorders().size(), 1u) << "only the test still holds the old one";

  // The old recorder's notices no longer reach the manager.
  Init();
  // Runs a whole recording on the old recorder by hand. Were the manager still listening, the stop
  // would give it a clip path and IsCheckPath would turn true.
  old->Prepare(nullptr);
  old->Start(nullptr);
  old->Stop(false, nullptr);
  EXPECT_FALSE(rec.IsCheckPath());
  EXPECT_NE(&recorder(), old.get());
}

TEST_F(GameRecMgrTest, FileNameIsTheBaseAndTheLocalTimeNow) {
  // The hour is chosen to cross midnight: 20:06:07 UTC plus nine hours is 05:06:07 on the 5th, so
  // a name built from UTC would differ in both day and hour.
  engine.clock().SetUtcNow(engine::DateTime(2026, 3, 4, 20, 6, 7, 0, engine::DateTimeKind::Utc));
  engine.clock().SetTimeZone(engine::TimeSpan::FromHours(9));
  Init();
  EXPECT_EQ(rec.GetFileName(), "1234567_20260305050607.mp4");
  rec.SetInit("base", nullptr);
  EXPECT_EQ(rec.GetFileName(), "base_20260305050607.mp4") << "the short form names the file after its argument";
}

TEST_F(GameRecMgrTest, HmacIsBase64OfHmacSha256) {
  // RFC 4231, test case 2.
  EXPECT_EQ(GameRecMgr::GenerateHMAC("Jefe", "what do ya want for nothing?"),
            "W9zBRr9gdU5qBCQmCJV1x1oAPwidJzmDnexYuWTsOEM=");
  // A SHA-256 digest has 32 bytes, which Base64 writes as 11 groups of four characters, 44 with
  // padding. An empty key and text must still yield a full digest.
  EXPECT_EQ(GameRecMgr::GenerateHMAC("", "").size(), 44u);
}

TEST_F(GameRecMgrTest, SignedUploadIsStoredAndItsSequenceNumberReportedAFrameLater) {
  Record();
  const std::string clip = ReadFile(recorder().state().file);
  ASSERT_FALSE(clip.empty());
  rec.SetChangeState(RecState::RecState_RecFileUpload);
  // Stops at the first report and not at the outcome, so the single tick below can show that the
  // outcome takes one more frame.
  ASSERT_TRUE(peers::RunUntil(engine, [&] { return !reports.empty(); }));
  EXPECT_EQ(reports, std::vector<std::string>{"3 ok"}) << "the exchange ended; the record is read next";
  EXPECT_EQ(rec.uploadFileSeq, 1);
  engine.Tick(0.02f);
  EXPECT_EQ(reports, (std::vector<std::string>{"3 ok", "4 ok"}));

  const auto stored = service.Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].bytes, clip);
  EXPECT_EQ(stored[0].usn, std::to_string(kUsn));
  EXPECT_TRUE(std::regex_match(stored[0].file_name, std::regex("1234567_[0-9]{14}\\.mp4"))) << stored[0].file_name;
}

TEST_F(GameRecMgrTest, TheServiceRefusesWhatItCannotVerify) {
  struct Case {
    const char* name;
    std::string api_key;
    std::string hmac_key;
    double clock_days;  // the device's clock against the service's
    const char* report;
  };
  // The wrong keys differ from the right ones only in their last character. Three days back lies
  // well outside the one day the service allows. In all three the exchange itself succeeds, so "3
  // ok" comes before the refusal.
  const Case cases[] = {
      {"another HMAC key", kApiKey, "6f1d2c3b-4a59-4e8f-9a7b-0c1d2e3f4a5c", 0,
       "4 failed: Error invalid signature \n [1004]"},
      {"another API key", "k3i9r6s1p4s3w8e7z5r", kHmacKey, 0, "4 failed: Error unknown api key \n [1002]"},
      {"a stale date", kApiKey, kHmacKey, -3, "4 failed: Error invalid date \n [1003]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for every case, so an earlier offset does not linger. The service keeps its own
    // clock, which makes the offset a real disagreement between the two.
    engine.clock().SetUtcNow(SystemUtcNow().AddDays(c.clock_days));
    Record();
    rec.nftFileUpLoadApiKey = c.api_key;
    rec.nftFileUpLoadHmacKey = c.hmac_key;
    rec.OnUpLoadFile();
    ASSERT_TRUE(UploadEnds());
    EXPECT_EQ(reports, (std::vector<std::string>{"3 ok", c.report}));
    EXPECT_EQ(rec.uploadFileSeq, 0);
  }
  EXPECT_TRUE(service.Stored().empty());
}

TEST_F(GameRecMgrTest, ASignedRequestCannotBeReplayed) {
  const std::string now = SigningDate(SystemUtcNow());
  // The second request repeats nonce, date and signature exactly. Everything about it still
  // verifies, so the used nonce alone causes the refusal.
  const std::string first = PostSigned("2.5E+12", now);
  EXPECT_NE(first.find("\"resultCode\":\"0\""), std::string::npos) << first;
  const std::string again = PostSigned("2.5E+12", now);
  EXPECT_NE(again.find("\"resultCode\":\"1005\""), std::string::npos) << again;
}

// The service keeps a nonce only while its date could still be taken.
TEST_F(GameRecMgrTest, TheServiceForgetsANonceOnceItsDateIsStale) {
  const engine::DateTime start = SystemUtcNow();
  // Atomic, so the test can move the time forward even if the service reads it from another
  // thread.
  std::atomic<std::int64_t> now_ticks = start.Ticks();
  service.SetClock([&now_ticks] { return engine::DateTime(now_ticks.load(), engine::DateTimeKind::Utc); });
  const auto accepted = [](const std::string& answer) {
    return answer.find("\"resultCode\":\"0\"") != std::string::npos;
  };
  EXPECT_TRUE(accepted(PostSigned("1", SigningDate(start))));
  EXPECT_TRUE(accepted(PostSigned("2", SigningDate(start.AddHours(1)))));
  EXPECT_EQ(service.RememberedNonces(), 2u);

  // At 24.5 hours the first date is past the one-day limit, while the second, dated an hour later,
  // is 23.5 hours old. The first nonce is dropped and the third added, which keeps the count at 2.
  const engine::DateTime later = start.AddHours(24.5);
  now_ticks = later.Ticks();
  EXPECT_TRUE(accepted(PostSigned("3", SigningDate(later))));
  EXPECT_EQ(service.RememberedNonces(), 2u) << "the first date is stale, the second still fresh";
  const std::string replay = PostSigned("1", SigningDate(start));
  EXPECT_NE(replay.find("\"resultCode\":\"1003\""), std::string::npos) << "its date alone refuses it: " << replay;
  const std::string second = PostSigned("2", SigningDate(start.AddHours(1)));
  EXPECT_NE(second.find("\"resultCode\":\"1005\""), std::string::npos) << second;
}

TEST_F(GameRecMgrTest, NoServiceIsAClearFailureWithoutTheExchangeReport) {
  Record();
  rec.nftFileUpLoadUrl = DeadAddress();
  rec.OnUpLoadFile();
  ASSERT_TRUE(UploadEnds());
  // A single report shows that no "3 ok" came first: that state is reported only when the service
  // has answered. The error text depends on the system, so only its presence is checked.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].starts_with("4 failed: ")) << reports[0];
  EXPECT_GT(reports[0].size(), std::string("4 failed: ").size()) << "the transfer's error text";
}

TEST_F(GameRecMgrTest, WithoutARecordingTheUploadFailsAndSendsNothing) {
  Init();
  rec.OnUpLoadFile();
  // The extra frames give a wrongly started upload time to reach the service before the store is
  // checked.
  peers::RunFrames(engine, 20);
  EXPECT_EQ(reports, std::vector<std::string>{"4 failed: Error : the recording cannot be read"});
  EXPECT_TRUE(service.Stored().empty());
}

TEST_F(GameRecMgrTest, AClipLargerThanAnUploadTakesIsRefusedUnread) {
  Record();
  // Grows the finished file to one byte over the limit. This must follow Record, because the clip
  // has to exist before it can be resized.
  std::filesystem::resize_file(recorder().state().file, GameRecMgr::kMaxRecordingBytes + 1);
  rec.OnUpLoadFile();
  ASSERT_TRUE(UploadEnds());
  EXPECT_EQ(reports, std::vector<std::string>{"4 failed: Error : the recording is larger than an upload takes"});
  EXPECT_TRUE(service.Stored().empty());
}

// No address, no keys or no build settings: refused at once with its reason,
// never sent to another address.
TEST_F(GameRecMgrTest, AnUploadWithoutItsSettingsIsRefusedWithItsReason) {
  struct Case {
    const char* name;
    std::string url, api_key, hmac_key;
    const char* report;
  };
  const Case cases[] = {
      {"no address", "", kApiKey, kHmacKey, "4 failed: Error : no upload address is configured"},
      {"no API key", service.url(), "", kHmacKey, "4 failed: Error : no upload keys are configured"},
      {"no HMAC key", service.url(), kApiKey, "", "4 failed: Error : no upload keys are configured"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three values are set for every case, so a blank from one case does not decide the next.
    rec.nftFileUpLoadUrl = c.url;
    rec.nftFileUpLoadApiKey = c.api_key;
    rec.nftFileUpLoadHmacKey = c.hmac_key;
    Record();
    rec.OnUpLoadFile();
    // Compared without running a frame: these refusals are reported inside the OnUpLoadFile call
    // itself.
    EXPECT_EQ(reports, std::vector<std::string>{c.report});
  }
  engine.Destroy(settings.gameObject());
  // The destroyed object is gone once a frame has run; from here on the settings reference must
  // not be used.
  peers::RunFrames(engine, 1);
  ASSERT_EQ(Data::GameSetMgr::Instance(), nullptr);
  // A working address and keys are put back, so the missing settings are the only possible reason
  // for the refusal.
  rec.nftFileUpLoadUrl = service.url();
  rec.nftFileUpLoadApiKey = kApiKey;
  rec.nftFileUpLoadHmacKey = kHmacKey;
  Record();
  rec.OnUpLoadFile();
  EXPECT_EQ(reports, std::vector<std::string>{"4 failed: Error : no build settings to choose the upload service by"});
  peers::RunFrames(engine, 20);
  EXPECT_TRUE(service.Stored().empty());
}

// A success waits for the next frame step apart from the request slot: a
// request the screen makes meanwhile does not drop it.
TEST_F(GameRecMgrTest, ASuccessIsReportedEvenWhenARequestReplacesTheSlotMeanwhile) {
  Record();
  rec.OnUpLoadFile();
  ASSERT_TRUE(peers::RunUntil(engine, [&] { return !reports.empty(); }));
  ASSERT_EQ(reports, std::vector<std::string>{"3 ok"});
  // Withdraws whatever the request slot holds. Had the pending success been stored there, "4 ok"
  // would be lost.
  rec.SetChangeState(RecState::noen);
  engine.Tick(0.02f);
  EXPECT_EQ(reports, (std::vector<std::string>{"3 ok", "4 ok"}));
}

TEST_F(GameRecMgrTest, TheDevelopmentBuildUsesTheDevelopmentSet) {
  settings.SetServerType(Data::GameSetMgr::ServerType::ServerType_AWS_DEV);
  ASSERT_FALSE(settings.IsGameLive());
  devserver::RecordingUploadServer dev_service;
  dev_service.SetKeys(kDevApiKey, kDevHmacKey);
  dev_service.Start();
  // The live address is made dead, the reverse of the fixture's setup, and the service knows only
  // the development keys. The upload can succeed only if address and keys both come from the
  // development set.
  rec.nftFileUpLoadUrl = DeadAddress();
  rec.nftFileUpLoadUrl_Dev = dev_service.url();
  rec.nftFileUpLoadApiKey_Dev = kDevApiKey;
  rec.nftFileUpLoadHmacKey_Dev = kDevHmacKey;

  Record();
  rec.DummyLocalFileUpload();
  ASSERT_TRUE(UploadEnds());
  EXPECT_EQ(reports, (std::vector<std::string>{"3 ok", "4 ok"}));
  EXPECT_EQ(dev_service.Stored().size(), 1u);
}

// The service's answers as a scripted server gives them, with the request as it arrived.
class UploadReplyTest : public GameRecMgrTest {
 protected:
  UploadReplyTest() {
    scripted.Route("POST", "/upload", [this](const devserver::HttpRequest& request) {
      // Requests are handled outside the test's own flow, so tests take the same lock before
      // reading what arrived.
      const std::lock_guard lock(mutex);
      requests.push_back(request);
      return answer;
    });
    scripted.Start();
    rec.nftFileUpLoadUrl = scripted.url() + "/upload";
  }
  // Stopped before any member is destroyed, because the route's handler uses this object.
  ~UploadReplyTest() override { scripted.Stop(); }

  std::mutex mutex;
  devserver::HttpReply answer;
  std::vector<devserver::HttpRequest> requests;
  devserver::HttpServer scripted;
};

TEST_F(UploadReplyTest, TheSignatureCoversTheHeadersAsSent) {
  answer = {200, "application/json", R"({"resultCode":"0","resultObject":{"uploadFileSeq":7}})"};
  Record();
  rec.OnUpLoadFile();
  ASSERT_TRUE(UploadEnds());
  const std::lock_guard lock(mutex);
  ASSERT_EQ(requests.size(), 1u);
  std::vector<std::string> signing;
  // Collected in the order of arrival, so the comparison below fails on a missing, extra or
  // reordered signing header.
  for (const auto& [name, value] : requests[0].headers) {
    if (name.starts_with("x-vrell-")) signing.push_back(name);
  }
  EXPECT_EQ(signing, (std::vector<std::string>{"x-vrell-apikey", "x-vrell-nonce", "x-vrell-hmac", "x-vrell-date"}));
  const std::string nonce(requests[0].Header("x-vrell-nonce"));
  const std::string date(requests[0].Header("x-vrell-date"));
  // The nonce is a number from 1 up to just under 6 with at most six decimals, always with
  // exponent 12, and no trailing zero: "3E+12" and "2.5E+12" match, "2.50E+12" does not.
  EXPECT_TRUE(std::regex_match(nonce, std::regex("[1-5](\\.[0-9]{0,5}[1-9])?E\\+12"))) << nonce;
  EXPECT_TRUE(std::regex_match(date, std::regex("[0-9]{14}"))) << date;
  EXPECT_EQ(requests[0].Header("x-vrell-apikey"), kApiKey);
  // Recomputed from the headers that arrived, so a value changed between signing and sending would
  // show up here.
  EXPECT_EQ(requests[0].Header("x-vrell-hmac"), GameRecMgr::GenerateHMAC(kHmacKey, kApiKey + nonce + date));
}

// The form holds the clip first, then the user number, and nothing else.
TEST_F(UploadReplyTest, TheFormHoldsTheClipThenTheUserNumber) {
  answer = {200, "application/json", R"({"resultCode":"0","resultObject":{"uploadFileSeq":7}})"};
  Record();
  rec.OnUpLoadFile();
  ASSERT_TRUE(UploadEnds());
  const std::lock_guard lock(mutex);
  ASSERT_EQ(requests.size(), 1u);
  const std::string& body = requests[0].body;
  std::vector<std::string> names;
  // The custom delimiter is needed because the pattern contains a parenthesis followed by a quote,
  // which would end a plain raw string. Only a name directly after "form-data; " is captured, so
  // the file name is not taken for a field.
  const std::regex part(R"re(Content-Disposition: form-data; name="([^"]+)")re", std::regex::icase);
  for (auto it = std::sregex_iterator(body.begin(), body.end(), part); it != std::sregex_iterator(); ++it) {
    names.push_back((*it)[1]);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"vrellfile", "usn"}));
  EXPECT_NE(body.find("filename=\"1234567_"), std::string::npos) << "the clip goes under its upload name";
  EXPECT_TRUE(requests[0].Header("content-type").starts_with("multipart/form-data")) << requests[0].Header("content-type");
}

TEST_F(UploadReplyTest, TheReplyRecordDecidesTheOutcome) {
  struct Case {
    const char* name;
    devserver::HttpReply answer;
    std::vector<std::string> reports;  // after the exchange and two more frames
    // Zero for every failure. The first case leaves a large number behind, so the zeros after it
    // also show that an old number does not carry over.
    std::int64_t seq;
  };
  // The accepted number is 2^53 + 1, which a double would round to 9007199254740992, so it must be
  // read as an integer. The unknown member "x" is ignored. The code " -17 " loses its spaces,
  // while "E12" is left out of the message. 5.6e20 exceeds 64 bits, and 2147483648 is one past the
  // 32-bit maximum, which spoils the whole record although its sequence number is fine. The 503
  // carries a body that would otherwise be accepted; its empty report list is not compared.
  const Case cases[] = {
      {"accepted",
       {200, "application/json", R"({"resultCode":"0","resultObject":{"uploadFileSeq":9007199254740993,"x":1}})"},
       {"3 ok", "4 ok"},
       9007199254740993},
      {"a code that is no number", {200, "application/json", R"({"resultCode":"E12","resultMessage":"busy"})"},
       {"3 ok", "4 failed: Error : busy"}, 0},
      {"a refusal", {200, "application/json", R"({"resultCode":" -17 ","resultMessage":"full"})"},
       {"3 ok", "4 failed: Error full \n [-17]"}, 0},
      {"accepted without its record", {200, "application/json", R"({"resultCode":"0"})"},
       {"3 ok", "4 failed: Error : the upload service accepted the clip without naming it"}, 0},
      {"not JSON", {200, "text/html", "<html>"}, {"3 ok", "4 failed: Error : the upload service's answer is not its record"}, 0},
      {"members of other kinds", {200, "application/json", R"({"resultCode":0,"resultObject":{"uploadFileSeq":"5"}})"},
       {"3 ok", "4 failed: Error : the upload service's answer is not its record"}, 0},
      {"a number past its field's range",
       {200, "application/json", R"({"resultCode":"0","resultObject":{"uploadFileSeq":5.6e20}})"},
       {"3 ok", "4 failed: Error : the upload service's answer is not its record"}, 0},
      {"a whole number past its field's range",
       {200, "application/json", R"({"resultCode":"0","resultObject":{"uploadFileSeq":7,"usn":2147483648}})"},
       {"3 ok", "4 failed: Error : the upload service's answer is not its record"}, 0},
      {"an error status", {503, "application/json", R"({"resultCode":"0","resultObject":{"uploadFileSeq":5}})"}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answer = c.answer;
    Record();
    rec.OnUpLoadFile();
    ASSERT_TRUE(peers::RunUntil(engine, [&] { return !reports.empty(); }));
    // The first frame brings the outcome that follows "3 ok"; the second would reveal a report
    // made twice.
    peers::RunFrames(engine, 2);
    if (c.answer.status == 200) {
      EXPECT_EQ(reports, c.reports);
    } else {
      // An error status counts as a failed transfer, so the outcome stands alone without "3 ok"
      // before it.
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_TRUE(reports[0].starts_with("4 failed: ")) << reports[0];
    }
    EXPECT_EQ(rec.uploadFileSeq, c.seq);
  }
}

}  // namespace
}  // namespace zarvo::vrell::GameManager
