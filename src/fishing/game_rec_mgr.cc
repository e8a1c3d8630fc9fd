/*
 * Records the screen and uploads the clip, one request at a time, driven by the frame step.
 * SetInit begins an attempt with a fresh recorder and a handler; Update then takes the request
 * held in _recState, works the recorder or starts the upload routine, and results reach the
 * handler through Report. Cleanup ends the attempt and raises attempt_, which silences recorder
 * callbacks and upload answers that still belong to the old one. A successful upload leaves the
 * clip's number in uploadFileSeq.
 */
#include "src/fishing/game_rec_mgr.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/random.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/fishing/file_upload_data.h"
#include "src/net/base64.h"

namespace zarvo::vrell::GameManager {

namespace {

using device::RecorderError;

// Whether the build is live; none without the build's settings, when no
// key set can be chosen.
std::optional<bool> IsGameLive() {
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  if (settings == nullptr) return std::nullopt;
  return settings->IsGameLive();
}

// The device's local time now as yyyyMMddHHmmss.
std::string LocalTimeStamp() {
  const engine::DateTime now = engine::Engine::Current().clock().Now();
  char text[32];
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                now.Minute(), now.Second());
  return text;
}

// A random number between 10^12 and 5·10^12 in the general form of seven
// significant digits, which for this range is always the exponent form:
// "2.345678E+12", trailing zeros dropped ("3E+12"). Nonces must differ from
// run to run, so they do not come from the shared generator, whose seed is fixed.
std::string Nonce() {
  // Static, so it is seeded once per run and later calls continue the same sequence.
  static engine::RandomGenerator source(static_cast<int>(std::random_device{}()));
  const float value = source.Range(1e12f, 5e12f);
  char text[32];
  std::snprintf(text, sizeof text, "%.6E", static_cast<double>(value));
  std::string nonce = text;
  const auto exponent = nonce.find('E');
  // Searches backwards from just before the E for the last digit to keep: 2.500000E+12 becomes
  // 2.5E+12. For 3.000000E+12 the search stops at the point, which the next line drops as well.
  auto last = nonce.find_last_not_of('0', exponent - 1);
  if (nonce[last] == '.') --last;
  return nonce.erase(last + 1, exponent - last - 1);
}

// A decimal 32-bit integer, with blanks around it and a sign allowed.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  if (text.starts_with('+')) {
    // std::from_chars accepts a minus but no plus, so the plus is removed by hand. The check after
    // it refuses "+" alone and "+-5", which would otherwise read as -5.
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12a" stops early and fails, and 2147483648 fails as out of
  // range.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// The clip's bytes, or why they cannot be sent.
std::variant<std::vector<std::uint8_t>, const char*> ReadRecording(const std::string& path) {
  constexpr const char* kUnreadable = "the recording cannot be read";
  constexpr const char* kTooLarge = "the recording is larger than an upload takes";
  std::error_code ec;
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return kUnreadable;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return kUnreadable;
  // Tested before the buffer is allocated, so the limit also bounds the memory used.
  if (size > GameRecMgr::kMaxRecordingBytes) return kTooLarge;
  std::ifstream in(path, std::ios::binary);
  // One byte more than the file holds tells a file still being written,
  // which is read no further.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) + 1);
  // Asking for one byte too many makes a normal read end at the end of the file with failbit set,
  // so only bad() and the byte count are consulted. A file of 100 bytes asks for 101 and must
  // yield exactly 100.
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.bad()) return kUnreadable;
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  if (bytes.size() != size) return kUnreadable;
  return bytes;
}

// Cancels the request if the routine ends before its answer arrives.
class RequestRelease {
 public:
  RequestRelease(http::Client& transport, http::Client::RequestId id) : transport_(transport), id_(id) {}
  RequestRelease(const RequestRelease&) = delete;
  RequestRelease& operator=(const RequestRelease&) = delete;
  // Runs on every way out of the routine, so Cancel is also called for a request that has already
  // been answered.
  ~RequestRelease() { transport_.Cancel(id_); }

 private:
  http::Client& transport_;
  http::Client::RequestId id_;
};

}  // namespace

// Wraps a callback so that it runs only while this object exists and attempt_ still has the value
// captured here. A callback wrapped at attempt 4 does nothing once Cleanup has raised the counter
// to 5. This is why the wrapped lambdas can capture a plain `this`.
template <class F>
auto GameRecMgr::ForThisAttempt(F then) {
  return [self = engine::Handle<GameRecMgr>(this), attempt = attempt_, then = std::move(then)](auto&&... args) {
    if (self && self->attempt_ == attempt) then(std::forward<decltype(args)>(args)...);
  };
}

void GameRecMgr::SetInit(const std::string& usn, std::function<void(const std::string&)> actSave,
                         CompleteHandler actComplete) {
  // The player's number names the file; the screen passes the same one as `usn`.
  Init(std::to_string(Player::PlayerData::Instance().id), std::move(actComplete));
}

void GameRecMgr::SetInit(const std::string& usn, CompleteHandler actComplete) { Init(usn, std::move(actComplete)); }

void GameRecMgr::Init(std::string fileNameBase, CompleteHandler actComplete) {
  // Must come first: it raises attempt_, which the callback below captures, and it clears
  // _funcComplete, which is set right after.
  Cleanup();
  strFileName = std::move(fileNameBase);
  _funcComplete = std::move(actComplete);
  m_recorder = device::Services::Get<device::ScreenRecorderFactory>().Create(false);
  // The clip's path arrives only through this event; until then strFilePath is empty and an upload
  // is refused as unreadable.
  m_recorder->RecordingAvailable.Add(ForThisAttempt([this](const std::string& path) { strFilePath = path; }));
}

void GameRecMgr::Cleanup() {
  if (m_recorder) {
    // A recording still running is stopped with no callback, so the handler hears nothing of it.
    if (m_recorder->IsRecording()) m_recorder->Stop(false, nullptr);
    m_recorder->Flush();
  }
  // An upload waiting for its answer is not stopped here; it compares its own copy of the number
  // when it resumes and ends quietly.
  ++attempt_;
  upload_complete_ = false;
  _funcComplete = nullptr;
  m_recorder.reset();
  uploadFileSeq = 0;
  strFilePath.clear();
}

void GameRecMgr::Update() {
  transport_.Poll();
  // The flag is cleared before the handler runs, so one upload reports its success once.
  if (std::exchange(upload_complete_, false)) Report(GameRecState::GameRecState_FileUpLoadComplete, true, std::nullopt);
  // The request is taken out before it is acted on, so it runs once, and one set by a callback
  // during the switch waits for the next step. One set by the handler called just above is still
  // picked up in this step.
  const RecState request = std::exchange(_recState, RecState::noen);
  switch (request) {
    case RecState::RecState_RecStart:
      if (!m_recorder) break;
      // Start is called only after a successful preparation; the Start state is reported either
      // way, with the error if there is one.
      m_recorder->Prepare(ForThisAttempt([this](bool success, const std::optional<RecorderError>& error) {
        // Recording starts at once; its own completion is not awaited.
        if (success) m_recorder->Start(nullptr);
        Report(GameRecState::GameRecState_Start, success, error);
      }));
      break;
    case RecState::RecState_RecStop:
      StopRecording(GameRecState::GameRecState_Stop);
      break;
    case RecState::RecState_RecForceStop:
      StopRecording(GameRecState::GameRecState_ForceStop);
      break;
    case RecState::RecState_RecFileUpload:
      OnUpLoadFile();
      break;
    case RecState::RecState_RecFileUploadComplete:
      Report(GameRecState::GameRecState_FileUpLoadComplete, true, std::nullopt);
      break;
    case RecState::RecState_RecOpen:
      if (!m_recorder) break;
      m_recorder->Open(ForThisAttempt([this](bool success, const std::optional<RecorderError>& error) {
        Report(GameRecState::GameRecState_Open, success, error);
      }));
      break;
    case RecState::RecState_RecDiscard:
      DiscardRecording();
      break;
    default:  // nothing pending, or a request that needs no step
      break;
  }
}

void GameRecMgr::DiscardRecording() {
  if (!m_recorder) return;
  m_recorder->Discard(ForThisAttempt([this](bool success, const std::optional<RecorderError>& error) {
    // Drops a request made while the discard was under way. It is reset before Report so that a
    // request made by the handler survives.
    _recState = RecState::noen;
    // After a failed discard the path stays, so the clip can still be found and uploaded.
    if (success) strFilePath.clear();
    Report(GameRecState::GameRecState_Discard, success, error);
  }));
}

void GameRecMgr::StopRecording(GameRecState report) {
  if (!m_recorder) return;
  // The recorder keeps its memory until Cleanup flushes it.
  m_recorder->Stop(false, ForThisAttempt([this, report](bool success, const std::optional<RecorderError>& error) {
    // After a failed stop, a request queued meanwhile, such as an upload, is dropped instead of
    // running on a clip that may not exist.
    if (!success) _recState = RecState::noen;
    Report(report, success, error);
  }));
}

// Saving to the gallery reports nothing to the handler; a failure only drops the pending request.
void GameRecMgr::OnRecSave() {
  if (!m_recorder) return;
  m_recorder->SaveToGallery(ForThisAttempt([this](bool success, const std::optional<RecorderError>&) {
    if (!success) _recState = RecState::noen;
  }));
}

void GameRecMgr::OnUpLoadFile() {
  const std::optional<bool> live = IsGameLive();
  // A refusal uses the same state that ends an upload, with success false, so the handler learns
  // of the end in one place.
  const auto refuse = [this](const char* why) {
    Report(GameRecState::GameRecState_FileUpLoadComplete, false, RecorderError{std::string("Error : ") + why});
  };
  if (!live) return refuse("no build settings to choose the upload service by");
  const std::string& url = *live ? nftFileUpLoadUrl : nftFileUpLoadUrl_Dev;
  const std::string& apiKey = *live ? nftFileUpLoadApiKey : nftFileUpLoadApiKey_Dev;
  const std::string& hmacKey = *live ? nftFileUpLoadHmacKey : nftFileUpLoadHmacKey_Dev;
  if (url.empty()) return refuse("no upload address is configured");
  if (apiKey.empty() || hmacKey.empty()) return refuse("no upload keys are configured");
  // The name carries the time the upload starts, not the time of the recording.
  StartCoroutine(UpLoadRoutine(url, strFilePath, GetFileName()));
}

// The strings are taken by value because the routine goes on after its caller has returned, when
// references could dangle.
engine::Routine GameRecMgr::UpLoadRoutine(std::string url, std::string path, std::string fileName) {
  const bool live = IsGameLive().value_or(false);
  // Chosen by the same setting as the address in OnUpLoadFile, so keys and address belong to one
  // set.
  const std::string apiKey = live ? nftFileUpLoadApiKey : nftFileUpLoadApiKey_Dev;
  const std::string hmacKey = live ? nftFileUpLoadHmacKey : nftFileUpLoadHmacKey_Dev;
  // Nonce and date are made once and used for both the signature and the headers; making either
  // anew for the headers would break the match.
  const std::string nonce = Nonce();
  const std::string date = LocalTimeStamp();
  // The service recomputes the signature from the three headers as sent.
  const std::string signature = GenerateHMAC(hmacKey, apiKey + nonce + date);

  auto read = ReadRecording(path);
  // The failure reason is itself a const char*, so get_if returns a pointer to that pointer, or
  // null when the bytes were read.
  if (const char* const* why = std::get_if<const char*>(&read)) {
    Report(GameRecState::GameRecState_FileUpLoadComplete, false, RecorderError{std::string("Error : ") + *why});
    co_return;
  }
  std::vector<http::FormPart> form;
  form.push_back(
      http::FormPart::File("vrellfile", std::move(fileName), std::move(std::get<std::vector<std::uint8_t>>(read))));
  form.push_back(http::FormPart::Text("usn", std::to_string(Player::PlayerData::Instance().id)));
  http::Headers headers{
      {"x-vrell-apikey", apiKey}, {"x-vrell-nonce", nonce}, {"x-vrell-hmac", signature}, {"x-vrell-date", date}};

  const auto current = [this, attempt = attempt_] { return attempt == attempt_; };
  engine::Completion<http::Response> answer;
  // The guard needs a name: a temporary would be destroyed at the end of this statement and cancel
  // the request at once.
  const RequestRelease release(
      transport_, transport_.PostForm(std::move(url), std::move(form), std::move(headers),
                                      [answer](http::Response response) { answer.Complete(std::move(response)); }));
  const http::Response& response = co_await answer;
  // The handler installed by now may belong to another attempt, so an outdated answer ends without
  // a report.
  if (!current()) co_return;
  if (!response.Ok()) {
    Report(GameRecState::GameRecState_FileUpLoadComplete, false, RecorderError{response.error});
    co_return;
  }
  // Tells the handler that the transfer went through; the service's verdict on the clip follows as
  // FileUpLoadComplete.
  Report(GameRecState::GameRecState_FileUpLoad, true, std::nullopt);
  // The handler just called may have run Cleanup, so the attempt is checked again before any state
  // is written.
  if (!current()) co_return;

  const std::optional<FileUploadData> reply = FileUploadData::Parse(response.Text());
  if (!reply) {
    Report(GameRecState::GameRecState_FileUpLoadComplete, false,
           RecorderError{"Error : the upload service's answer is not its record"});
    co_return;
  }
  // The code arrives as text, and only a value of 0 is success, so " 0 " passes too. Code 7 with
  // the message "Full" gives "Error Full" and "[7]" on a second line; text that is no number gives
  // the message alone.
  const std::optional<std::int32_t> code = ParseInt32(reply->resultCode);
  if (!code) {
    Report(GameRecState::GameRecState_FileUpLoadComplete, false, RecorderError{"Error : " + reply->resultMessage});
  } else if (*code != 0) {
    Report(GameRecState::GameRecState_FileUpLoadComplete, false,
           RecorderError{"Error " + reply->resultMessage + " \n [" + std::to_string(*code) + "]"});
  } else if (reply->resultObject) {
    // Stored before the flag is set, so the number is in place when Update reports the success.
    uploadFileSeq = reply->resultObject->uploadFileSeq;
    // The success is reported by the next frame step.
    upload_complete_ = true;
  } else {
    Report(GameRecState::GameRecState_FileUpLoadComplete, false,
           RecorderError{"Error : the upload service accepted the clip without naming it"});
  }
}

void GameRecMgr::Report(GameRecState state, bool success, const std::optional<RecorderError>& error) {
  // With no handler installed, as after Cleanup, the outcome is dropped.
  if (!_funcComplete) return;
  // A copy: the handler may install another one, or clean up, while it runs.
  const CompleteHandler handler = _funcComplete;
  handler(state, success, error);
}

// A base of 42 gives "42_", the fourteen digits of the time and ".mp4". The time is read on each
// call, so two calls can give different names.
std::string GameRecMgr::GetFileName() const { return strFileName + "_" + LocalTimeStamp() + ".mp4"; }

// Returns the HMAC-SHA256 of the payload as Base64 text.
std::string GameRecMgr::GenerateHMAC(std::string_view key, std::string_view payload) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // An empty key still needs an address.
  HMAC(EVP_sha256(), key.empty() ? "" : key.data(), static_cast<int>(key.size()),
       reinterpret_cast<const unsigned char*>(payload.data()), payload.size(), digest, &length);
  // The buffer has room for the largest digest; only the 32 bytes that SHA-256 wrote are encoded.
  return Shared::Base64::Encode(std::as_bytes(std::span(digest, length)));
}

bool GameRecMgr::IsCheckPath() const {
  std::error_code ec;
  // The error code form keeps a failed lookup from throwing, so it counts as no file.
  return !strFilePath.empty() && std::filesystem::is_regular_file(strFilePath, ec);
}

}  // namespace zarvo::vrell::GameManager
