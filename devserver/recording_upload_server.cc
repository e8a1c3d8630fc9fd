/*
 * Takes signed clip uploads over HTTP and keeps the accepted ones in memory. Answer checks the
 * signing headers, API key, date, signature and nonce in that order, and only then reads the form
 * and stores the clip. The keys, clock, nonces and clips share one mutex, which Answer holds from
 * the key check to its reply, so uploads are judged one at a time. Nonces are grouped by signing
 * date and dropped once that date is too old to pass the date check.
 */
#include "devserver/recording_upload_server.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <charconv>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>

#include "devserver/net/form_data.h"
#include "platform/engine/date_time.h"

namespace devserver {

namespace {

// Base64 (standard alphabet, padded) of the HMAC-SHA256 of `payload` under `key`.
std::string Signature(const std::string& key, const std::string& payload) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(payload.data()),
       payload.size(), digest, &length);
  // Base64 turns each started group of 3 bytes into 4 characters: the 32-byte digest gives 4 *
  // ((32 + 2) / 3) = 44. EVP_EncodeBlock also writes a closing NUL, which lands on the string's
  // own terminator.
  std::string text(4 * ((length + 2) / 3), '\0');
  EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), digest, static_cast<int>(length));
  return text;
}

bool SameSecret(std::string_view a, std::string_view b) {
  // The sizes must agree first, as CRYPTO_memcmp reads the same count from both sides. Its running
  // time does not depend on where the bytes differ.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::optional<int> Digits(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text, so an empty text, trailing characters or an overflow give
  // none.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A device's local time as yyyyMMddHHmmss, read as it is written; none for
// any other text.
std::optional<engine::DateTime> ReadDate(std::string_view date) {
  // With 14 digits established here, each Digits call below has a value and can be dereferenced
  // unchecked.
  if (date.size() != 14 || date.find_first_not_of("0123456789") != date.npos) return std::nullopt;
  const int year = *Digits(date.substr(0, 4));
  const int month = *Digits(date.substr(4, 2));
  const int day = *Digits(date.substr(6, 2));
  const int hour = *Digits(date.substr(8, 2));
  const int minute = *Digits(date.substr(10, 2));
  const int second = *Digits(date.substr(12, 2));
  // The order matters: year and month are proven in range before DaysInMonth is asked about them.
  // 20230229000000 is refused because that February has 28 days.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return engine::DateTime(year, month, day, hour, minute, second);
}

// The date carries no zone, so the most the service can ask is that it lies
// within a day of the present.
constexpr engine::TimeSpan kFreshness(engine::TimeSpan::kTicksPerDay);

engine::DateTime SystemUtcNow() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  return engine::DateTime::FromUnixTimeMilliseconds(
      std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count());
}

bool IsUserNumber(std::string_view text) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && ec == std::errc() && end == text.data() + text.size();
}

HttpReply Json(const nlohmann::ordered_json& record) { return {200, "application/json", record.dump()}; }

HttpReply Refused(RecordingUploadServer::Refusal code, std::string message) {
  // A refusal still travels as HTTP 200; the client tells it from a success by the code, sent as
  // text such as "1004".
  return Json({{"resultCode", std::to_string(code)}, {"resultMessage", std::move(message)}});
}

}  // namespace

RecordingUploadServer::RecordingUploadServer() : utc_now_(SystemUtcNow) {
  server_.Route("POST", "/upload", [this](const HttpRequest& request) { return Answer(request); });
}

void RecordingUploadServer::SetClock(std::function<engine::DateTime()> utc_now) {
  const std::lock_guard lock(mutex_);
  // An empty function restores the system clock, so utc_now_ can be called without a check.
  utc_now_ = utc_now ? std::move(utc_now) : SystemUtcNow;
}

std::size_t RecordingUploadServer::RememberedNonces() const {
  const std::lock_guard lock(mutex_);
  return remembered_;
}

void RecordingUploadServer::ForgetStaleNonces(engine::DateTime now) {
  // A date that is no longer fresh is refused before its nonce is looked at,
  // so the nonces signed with it can go.
  while (!nonces_.empty() && now - nonces_.begin()->first > kFreshness) {
    remembered_ -= nonces_.begin()->second.size();
    nonces_.erase(nonces_.begin());
  }
}

void RecordingUploadServer::SetKeys(std::string api_key, std::string hmac_key) {
  const std::lock_guard lock(mutex_);
  api_key_ = std::move(api_key);
  hmac_key_ = std::move(hmac_key);
}

std::vector<StoredRecording> RecordingUploadServer::Stored() const {
  const std::lock_guard lock(mutex_);
  return stored_;
}

HttpReply RecordingUploadServer::Answer(const HttpRequest& request) {
  const std::string api_key(request.Header("x-vrell-apikey"));
  const std::string nonce(request.Header("x-vrell-nonce"));
  const std::string signature(request.Header("x-vrell-hmac"));
  const std::string date(request.Header("x-vrell-date"));
  if (api_key.empty() || nonce.empty() || signature.empty() || date.empty()) {
    return Refused(kMissingSignature, "missing signature header");
  }

  const std::lock_guard lock(mutex_);
  // An unset API key refuses everything, whatever the request carries.
  if (api_key_.empty() || !SameSecret(api_key, api_key_)) return Refused(kUnknownApiKey, "unknown api key");
  const engine::DateTime now = utc_now_();
  const std::optional<engine::DateTime> signed_at = ReadDate(date);
  // The difference counts in both directions and exactly one day still passes. A device whose
  // local time is nine hours ahead of UTC is therefore accepted.
  if (!signed_at || std::abs((*signed_at - now).Ticks()) > kFreshness.Ticks()) {
    return Refused(kBadDate, "invalid date");
  }
  // Checked before the nonces are touched, so only a correctly signed request can take up one of
  // the kMaxNonces places.
  if (!SameSecret(signature, Signature(hmac_key_, api_key + nonce + date))) {
    return Refused(kBadSignature, "invalid signature");
  }
  // Nonces are drawn from a few million values; with the date they name one request.
  ForgetStaleNonces(now);
  const auto signed_then = nonces_.find(*signed_at);
  if (signed_then != nonces_.end() && signed_then->second.contains(nonce)) {
    return Refused(kReusedNonce, "nonce already used");
  }
  if (remembered_ >= kMaxNonces) return Refused(kTooManyUploads, "too many uploads, try again later");
  // The nonce is spent before the form is read: an upload answered 400 below needs a new nonce or
  // date to be sent again. remembered_ must change together with nonces_, since it is the total
  // over all dates.
  nonces_[*signed_at].insert(nonce);
  ++remembered_;

  const auto form = ReadFormData(request.Header("Content-Type"), request.body);
  if (!form) return {400, "text/plain", "not a multipart form"};
  const FormField* file = nullptr;
  const FormField* usn = nullptr;
  for (const FormField& field : *form) {
    // When a field occurs twice the last one wins. The pointers lead into form, which lives until
    // the reply is built.
    if (field.name == "vrellfile" && field.file_name) file = &field;
    if (field.name == "usn" && !field.file_name) usn = &field;
  }
  if (!file || !usn || !IsUserNumber(usn->data)) return {400, "text/plain", "the form needs vrellfile and usn"};

  // Clips are only ever appended, so size + 1 gives unique numbers from 1 on; a later mint request
  // names its clip by this number.
  const auto seq = static_cast<std::int64_t>(stored_.size()) + 1;
  stored_.push_back({seq, usn->data, *file->file_name, file->data});
  return Json({{"resultCode", "0"},
               {"resultMessage", "success"},
               {"resultObject",
                {{"file_dir", "recordings/" + usn->data},
                 {"file_name", *file->file_name},
                 {"usn", std::stoll(usn->data)},
                 {"file_temp_seq", seq},
                 {"uploadFileSeq", seq},
                 {"tranKey", "tran-" + std::to_string(seq)}}}});
}

}  // namespace devserver
