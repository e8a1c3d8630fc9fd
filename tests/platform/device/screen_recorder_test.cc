/*
 * Drives a headless screen recorder through its phases and checks what each phase leaves behind:
 * outcomes, notices, state flags and files. The fixture's factory makes one recorder, which the
 * tests use both as a plain ScreenRecorder and, through headless(), as the fake whose state and
 * failures can be steered. Recordings go to a folder of this process that is emptied before a test
 * and removed after it. The phases depend on order: prepare, start and stop come before open, save
 * or discard.
 */
#include "platform/device/screen_recorder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace device {
namespace {

class HeadlessScreenRecorderTest : public testing::Test {
 protected:
  // Members are initialised before this body runs, so the factory and the recorder already exist
  // when the folder is emptied and made.
  HeadlessScreenRecorderTest() {
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  ~HeadlessScreenRecorderTest() override { std::filesystem::remove_all(folder_); }

  // Runs one operation and returns "ok" or its error description.
  template <typename Operation>
  std::string Outcome(Operation operation) {
    // This text survives if the operation returns without calling back. The callback writes to
    // this local by reference, so the completion has to run before the operation returns.
    std::string outcome = "no completion";
    operation([&](bool success, const std::optional<RecorderError>& error) {
      outcome = success ? (error ? "ok with error" : "ok") : (error ? error->description : "failed without error");
    });
    return outcome;
  }

  HeadlessScreenRecorder& headless() { return *factory_.Recorders().front(); }

  std::filesystem::path folder_ = std::filesystem::path(testing::TempDir()) / ("recorder-" + std::to_string(getpid()));
  HeadlessScreenRecorderFactory factory_{folder_};
  std::shared_ptr<ScreenRecorder> recorder_ = factory_.Create(false);
};

TEST_F(HeadlessScreenRecorderTest, RecordingPhasesLeaveARealFile) {
  std::vector<std::string> notices;
  recorder_->RecordingAvailable.Add([&](const std::string& path) { notices.push_back(path); });
  EXPECT_FALSE(headless().state().microphone_enabled);

  EXPECT_EQ(Outcome([&](auto done) { recorder_->Prepare(done); }), "ok");
  EXPECT_EQ(Outcome([&](auto done) { recorder_->Start(done); }), "ok");
  EXPECT_TRUE(recorder_->IsRecording());

  // Copied inside the completion, so the later comparison shows that the notice had already
  // arrived by then.
  std::string path_at_stop;
  recorder_->Stop(false, [&](bool success, const std::optional<RecorderError>&) {
    EXPECT_TRUE(success);
    path_at_stop = notices.empty() ? "" : notices.back();
  });
  EXPECT_FALSE(recorder_->IsRecording());
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(path_at_stop, notices[0]) << "the notice comes before the stop completes";
  EXPECT_EQ(std::filesystem::path(notices[0]).parent_path(), folder_);
  EXPECT_GT(std::filesystem::file_size(notices[0]), 0u);
  // Stop(false) leaves the recording in memory until Flush; the file stays usable for the steps
  // after it.
  EXPECT_TRUE(headless().state().holds_memory);
  recorder_->Flush();
  EXPECT_FALSE(headless().state().holds_memory);

  EXPECT_EQ(Outcome([&](auto done) { recorder_->Open(done); }), "ok");
  EXPECT_EQ(Outcome([&](auto done) { recorder_->SaveToGallery(done); }), "ok");
  EXPECT_EQ(Outcome([&](auto done) { recorder_->Discard(done); }), "ok");
  EXPECT_FALSE(std::filesystem::exists(notices[0]));
  EXPECT_EQ(headless().state().opened, 1);
  EXPECT_EQ(headless().state().saved_to_gallery, 1);
}

TEST_F(HeadlessScreenRecorderTest, OperationsOutOfOrderFailWithADescription) {
  EXPECT_EQ(Outcome([&](auto done) { recorder_->Start(done); }), "not prepared");
  EXPECT_EQ(Outcome([&](auto done) { recorder_->Stop(false, done); }), "not recording");
  // These three share one signature, so one list of member pointers holds them. Stop takes an
  // extra flag and is checked apart.
  for (auto operation : {&ScreenRecorder::Discard, &ScreenRecorder::Open, &ScreenRecorder::SaveToGallery}) {
    EXPECT_EQ(Outcome([&](auto done) { (recorder_.get()->*operation)(done); }), "no recording");
  }
  // Null completions are accepted, and the recording still starts.
  recorder_->Prepare(nullptr);
  recorder_->Start(nullptr);
  EXPECT_EQ(Outcome([&](auto done) { recorder_->Prepare(done); }), "already recording");

  // The failure is used up by one operation: the first Stop reports it, the second succeeds.
  headless().FailNext("encoder lost");
  EXPECT_EQ(Outcome([&](auto done) { recorder_->Stop(true, done); }), "encoder lost");
  EXPECT_TRUE(recorder_->IsRecording()) << "a failed stop changes nothing";
  EXPECT_EQ(Outcome([&](auto done) { recorder_->Stop(true, done); }), "ok");
  // Stop(true) has let go of the memory without a Flush.
  EXPECT_FALSE(headless().state().holds_memory);
}

}  // namespace
}  // namespace device
