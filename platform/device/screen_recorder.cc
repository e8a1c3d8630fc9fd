/*
 * Imitates a screen recorder as a small state machine that writes a placeholder file instead of
 * video. A recording goes through Prepare, Start and Stop in that order, after which its file can
 * be opened, saved or discarded. Each operation hands its state change to Complete, which reports
 * the outcome to the caller before the operation returns.
 */
#include "platform/device/screen_recorder.h"

#include <unistd.h>

#include <fstream>
#include <utility>

namespace device {
namespace {

// The process id separates processes sharing a folder and the counter separates recordings within
// one, so the first file of process 42 is recording-42-1.mp4.
std::filesystem::path NextFile(const std::filesystem::path& folder) {
  static int count = 0;
  return folder / ("recording-" + std::to_string(getpid()) + "-" + std::to_string(++count) + ".mp4");
}

}  // namespace

HeadlessScreenRecorder::HeadlessScreenRecorder(std::filesystem::path folder, bool microphone_enabled)
    : folder_(std::move(folder)) {
  state_.microphone_enabled = microphone_enabled;
}

void HeadlessScreenRecorder::Complete(const RecorderCompletion& done,
                                      const std::function<std::optional<std::string>()>& change) {
  // A pending failure is used up by this one call and skips the change, leaving the recorder's
  // state as it was.
  std::optional<std::string> error = std::exchange(failure_, std::nullopt);
  if (!error) error = change();
  // Checked only now, so the change takes effect even when the caller passes no callback.
  if (!done) return;
  if (error) {
    done(false, RecorderError{*error});
  } else {
    done(true, std::nullopt);
  }
}

void HeadlessScreenRecorder::Prepare(RecorderCompletion done) {
  Complete(done, [this]() -> std::optional<std::string> {
    if (state_.recording) return "already recording";
    state_.prepared = true;
    return std::nullopt;
  });
}

void HeadlessScreenRecorder::Start(RecorderCompletion done) {
  Complete(done, [this]() -> std::optional<std::string> {
    if (state_.recording) return "already recording";
    if (!state_.prepared) return "not prepared";
    // Preparation is spent here, so every further Start needs its own Prepare.
    state_.prepared = false;
    state_.recording = true;
    return std::nullopt;
  });
}

void HeadlessScreenRecorder::Stop(bool flush_memory, RecorderCompletion done) {
  // A listener of the notice may drop the recorder's last owner.
  const auto keep = weak_from_this().lock();
  Complete(done, [this, flush_memory]() -> std::optional<std::string> {
    if (!state_.recording) return "not recording";
    // Cleared before the file is written: if writing fails, recording has still ended and the
    // previous file stays current.
    state_.recording = false;
    const std::filesystem::path file = NextFile(folder_);
    std::ofstream out(file, std::ios::binary);
    out << "headless recording\n";
    out.close();
    // Closing flushes the stream, so this also catches errors that buffering had held back.
    if (!out) return "cannot write " + file.string();
    state_.file = file.string();
    state_.holds_memory = !flush_memory;
    // Raised after the state is updated but before the caller's callback runs.
    RecordingAvailable.Invoke(state_.file);
    return std::nullopt;
  });
}

void HeadlessScreenRecorder::Discard(RecorderCompletion done) {
  Complete(done, [this]() -> std::optional<std::string> {
    if (state_.file.empty()) return "no recording";
    // A file that is already gone or cannot be removed does not fail the discard; the recorder
    // forgets it either way.
    std::error_code ignored;
    std::filesystem::remove(state_.file, ignored);
    state_.file.clear();
    state_.holds_memory = false;
    return std::nullopt;
  });
}

void HeadlessScreenRecorder::Open(RecorderCompletion done) {
  Complete(done, [this]() -> std::optional<std::string> {
    if (state_.file.empty()) return "no recording";
    ++state_.opened;
    return std::nullopt;
  });
}

void HeadlessScreenRecorder::SaveToGallery(RecorderCompletion done) {
  Complete(done, [this]() -> std::optional<std::string> {
    if (state_.file.empty()) return "no recording";
    ++state_.saved_to_gallery;
    return std::nullopt;
  });
}

}  // namespace device
