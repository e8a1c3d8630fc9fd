#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/screen_recorder.h"
#include "platform/engine/component.h"
#include "platform/engine/routine.h"
#include "platform/http/client.h"

namespace zarvo::vrell::GameManager {

// What a report of the recording manager is about.
enum class GameRecState : std::int32_t {
  none = 0,
  GameRecState_Start = 0,
  GameRecState_Stop = 1,
  GameRecState_Save = 2,  // never reported
  GameRecState_FileUpLoad = 3,
  GameRecState_FileUpLoadComplete = 4,
  GameRecState_Discard = 5,
  GameRecState_Open = 6,
  GameRecState_ForceStop = 7,
};

// Records the game view with the device's screen recorder and uploads the
// finished clip to the recording-upload service in a signed multipart POST;
// the service's sequence number for the clip then ties a minted fish to it.
// Requests wait in a single slot for the next frame step, and every outcome
// goes to the one completion handler the current user installed.
class GameRecMgr : public engine::Component {
 public:
  // The pending request.
  enum class RecState : std::int32_t {
    noen = -1,
    RecState_RecStart = 0,
    RecState_RecStop = 1,
    RecState_RecSave = 2,
    RecState_RecSaveComplete = 3,
    RecState_RecFileUpload = 4,
    RecState_RecFileUploadComplete = 5,
    RecState_RecFileUploadFailed = 6,
    RecState_RecOpen = 7,
    RecState_RecDiscard = 8,
    RecState_RecForceStop = 9,
  };

  using CompleteHandler =
      std::function<void(GameRecState state, bool success, const std::optional<device::RecorderError>& error)>;

  // The largest clip an upload reads: the figure's one turn is a few
  // megabytes, and a bigger file is not read into memory whole.
  static constexpr std::uintmax_t kMaxRecordingBytes = 48u << 20;

  // Starts an attempt afresh: cleans up the last one, names the uploads after
  // the player's user number, installs `actComplete` and creates a recorder
  // with the microphone off. `actSave` is taken and never called.
  void SetInit(const std::string& usn, std::function<void(const std::string&)> actSave, CompleteHandler actComplete);
  // The same with `usn` as the base of the uploads' file name.
  void SetInit(const std::string& usn, CompleteHandler actComplete);

  // Makes `state` the pending request, replacing one not yet carried out;
  // noen withdraws it.
  void SetChangeState(RecState state) { _recState = state; }

  // Starts an upload of the recording at once; it runs over several frames.
  // Without an address or keys for the build, or without the build's
  // settings, it is refused with a report rather than sent anywhere else.
  void OnUpLoadFile();
  // Discards the recording at once, its file included; reported as a discard.
  void DiscardRecording();
  // The developer panel's entry: the same upload.
  void DummyLocalFileUpload() { OnUpLoadFile(); }

  // Stops the recorder if it records and releases it, and forgets the
  // handler, the recording and the sequence number. The pending request stays.
  void Cleanup();

  // The upload's file name: the base, "_", the local time now as
  // yyyyMMddHHmmss and ".mp4".
  std::string GetFileName() const;
  // Base64 of the HMAC-SHA256 of `payload` under `key`, both taken as UTF-8 bytes.
  static std::string GenerateHMAC(std::string_view key, std::string_view payload);
  // Whether the recording's file exists.
  bool IsCheckPath() const;
  // Saves the recording to the device's gallery; a failure withdraws the
  // pending request. Nothing is reported.
  void OnRecSave();

  // The service's number for the last clip uploaded; 0 after Cleanup.
  std::int64_t uploadFileSeq = 0;

  // Deployment settings, one set for the live build and one for development:
  // the service's address (from the client configuration) and the key pair
  // its operator issued. The keys are never logged or shown.
  std::string nftFileUpLoadUrl;
  std::string nftFileUpLoadUrl_Dev;
  std::string nftFileUpLoadApiKey;
  std::string nftFileUpLoadApiKey_Dev;
  std::string nftFileUpLoadHmacKey;
  std::string nftFileUpLoadHmacKey_Dev;

 protected:
  // Moves the uploads on, then carries out the pending request.
  void Update() override;

 private:
  void Init(std::string fileNameBase, CompleteHandler actComplete);
  void StopRecording(GameRecState report);
  engine::Routine UpLoadRoutine(std::string url, std::string path, std::string fileName);
  void Report(GameRecState state, bool success, const std::optional<device::RecorderError>& error);
  // Wraps a callback of the recorder or the upload so that it runs only
  // while this manager and the attempt it was made in last.
  template <class F>
  auto ForThisAttempt(F then);

  std::shared_ptr<device::ScreenRecorder> m_recorder;
  std::string strFileName;
  std::string strFilePath;
  RecState _recState = RecState::noen;
  CompleteHandler _funcComplete;
  std::uint64_t attempt_ = 0;  // counts Cleanups
  // A finished upload waiting for the next frame step's report; kept apart
  // from the request slot, so a request made meanwhile cannot drop it.
  bool upload_complete_ = false;
  http::Client transport_;
};

}  // namespace zarvo::vrell::GameManager
