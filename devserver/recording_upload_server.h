#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "devserver/net/http_server.h"
#include "platform/engine/date_time.h"

namespace devserver {

// A clip as the upload service stored it.
struct StoredRecording {
  std::int64_t upload_file_seq = 0;
  std::string usn;
  std::string file_name;
  std::string bytes;
};

// The recording-upload service: POST of a multipart form with the clip in the
// file field "vrellfile" and the user number in the text field "usn", signed
// in its headers "x-vrell-apikey", "x-vrell-nonce", "x-vrell-hmac" and
// "x-vrell-date". The signature is the Base64 HMAC-SHA256, under the
// service's HMAC key, of API key + nonce + date. A signed upload is answered
// 200 with the JSON record the client reads: "resultCode" "0" and the stored
// clip's "resultObject"; a refused one with a non-zero "resultCode" and its
// "resultMessage". A form the service cannot read gets 400. Keys may be set
// and uploads read from any thread.
class RecordingUploadServer {
 public:
  // Why an upload was refused: the "resultCode" of the answer.
  enum Refusal : int {
    kMissingSignature = 1001,  // a signing header is absent
    kUnknownApiKey = 1002,
    kBadDate = 1003,  // not yyyyMMddHHmmss, or more than a day from now
    kBadSignature = 1004,
    kReusedNonce = 1005,     // the nonce and date of an upload signed before: a replay
    kTooManyUploads = 1006,  // kMaxNonces uploads signed within the fresh dates
  };
  // Nonces kept at most. One is kept while its date is fresh, so it cannot
  // be replayed, and forgotten once the date alone refuses it.
  static constexpr std::size_t kMaxNonces = 100'000;

  RecordingUploadServer();
  // Stops serving first, so no handler runs on members already gone.
  ~RecordingUploadServer() { server_.Stop(); }

  // The credentials the service issued; until they are set every upload is refused.
  void SetKeys(std::string api_key, std::string hmac_key);

  std::uint16_t Start(std::uint16_t port = 0) { return server_.Start(port); }
  void Stop() { server_.Stop(); }
  // The upload address.
  std::string url() const { return server_.url() + "/upload"; }

  // The clips accepted so far, in order.
  std::vector<StoredRecording> Stored() const;
  // The nonces kept against replays.
  std::size_t RememberedNonces() const;

  // The service's clock, UTC; the system's unless a test sets another.
  void SetClock(std::function<engine::DateTime()> utc_now);

 private:
  HttpReply Answer(const HttpRequest& request);
  void ForgetStaleNonces(engine::DateTime now);

  HttpServer server_;
  mutable std::mutex mutex_;
  std::string api_key_;
  std::string hmac_key_;
  std::function<engine::DateTime()> utc_now_;
  std::map<engine::DateTime, std::set<std::string>> nonces_;  // by their signing date
  std::size_t remembered_ = 0;
  std::vector<StoredRecording> stored_;
};

}  // namespace devserver
