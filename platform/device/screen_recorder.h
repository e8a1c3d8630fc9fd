#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/watched_objects.h"
#include "platform/engine/event.h"

namespace device {

struct RecorderError {
  std::string description;
};

// Every recorder operation ends with a success flag, and an error when it failed.
using RecorderCompletion = std::function<void(bool success, const std::optional<RecorderError>& error)>;

// Records the game view to a video file. An empty completion is allowed.
class ScreenRecorder {
 public:
  virtual ~ScreenRecorder() = default;

  virtual void Prepare(RecorderCompletion done) = 0;
  virtual void Start(RecorderCompletion done) = 0;
  // Ends the recording; with `flush_memory` false the recorder keeps what it holds until Flush.
  virtual void Stop(bool flush_memory, RecorderCompletion done) = 0;
  virtual void Discard(RecorderCompletion done) = 0;
  // Opens the recording in the device's player.
  virtual void Open(RecorderCompletion done) = 0;
  virtual void SaveToGallery(RecorderCompletion done) = 0;
  virtual bool IsRecording() const = 0;
  // Releases what the recorder holds.
  virtual void Flush() = 0;

  // A finished recording is available; raised before its Stop completes. Carries the file path.
  engine::Event<const std::string&> RecordingAvailable;
};

class ScreenRecorderFactory {
 public:
  virtual ~ScreenRecorderFactory() = default;
  // The caller owns the recorder; shared only so the platform can watch the recorders it made.
  virtual std::shared_ptr<ScreenRecorder> Create(bool microphone_enabled) = 0;
};

// A recorder that captures nothing but behaves like one: operations complete at once, in the
// order a real recorder allows them, and Stop writes a small file into its folder so that the
// upload has a real file to send.
class HeadlessScreenRecorder final : public ScreenRecorder,
                                     public std::enable_shared_from_this<HeadlessScreenRecorder> {
 public:
  struct State {
    bool microphone_enabled = false;
    bool prepared = false;
    bool recording = false;
    bool holds_memory = false;
    std::string file;  // the current recording, empty when there is none
    int opened = 0;
    int saved_to_gallery = 0;
  };

  HeadlessScreenRecorder(std::filesystem::path folder, bool microphone_enabled);

  void Prepare(RecorderCompletion done) override;
  void Start(RecorderCompletion done) override;
  void Stop(bool flush_memory, RecorderCompletion done) override;
  void Discard(RecorderCompletion done) override;
  void Open(RecorderCompletion done) override;
  void SaveToGallery(RecorderCompletion done) override;
  bool IsRecording() const override { return state_.recording; }
  void Flush() override { state_.holds_memory = false; }

  // The next operation fails with this description and changes nothing.
  void FailNext(std::string description) { failure_ = std::move(description); }

  const State& state() const { return state_; }

 private:
  // Runs `change` and completes: with its error when it gives one, or with a failure set up
  // by FailNext without running it.
  void Complete(const RecorderCompletion& done, const std::function<std::optional<std::string>()>& change);

  std::filesystem::path folder_;
  State state_;
  std::optional<std::string> failure_;
};

class HeadlessScreenRecorderFactory final : public ScreenRecorderFactory {
 public:
  explicit HeadlessScreenRecorderFactory(std::filesystem::path folder = std::filesystem::temp_directory_path())
      : folder_(std::move(folder)) {}

  std::shared_ptr<ScreenRecorder> Create(bool microphone_enabled) override {
    return recorders_.Make(folder_, microphone_enabled);
  }
  // The recorders made so far that are still alive, oldest first.
  std::vector<std::shared_ptr<HeadlessScreenRecorder>> Recorders() const { return recorders_.Alive(); }

 private:
  std::filesystem::path folder_;
  WatchedObjects<HeadlessScreenRecorder> recorders_;
};

}  // namespace device
