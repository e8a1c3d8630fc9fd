#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace http {

// How a request ended.
enum class Status {
  Success,
  ConnectionError,      // no usable answer: refused, unreachable, timed out, stalled, TLS failure
  HttpError,            // the server answered with a status of 400 or above
  DataProcessingError,  // the answer arrived but could not be taken in
};

using Headers = std::vector<std::pair<std::string, std::string>>;

struct Response {
  Status status = Status::ConnectionError;
  long code = 0;  // HTTP status code; 0 when no answer arrived
  std::vector<std::uint8_t> body;
  Headers headers;    // of the final answer, in arrival order
  std::string error;  // empty on success

  bool Ok() const { return status == Status::Success; }
  std::string Text() const { return {body.begin(), body.end()}; }
  // The first header of that name, compared without letter case; empty when absent.
  std::string_view Header(std::string_view name) const;
};

// One part of a multipart/form-data body.
struct FormPart {
  std::string name;
  std::vector<std::uint8_t> data;
  std::optional<std::string> file_name;  // set for a file part

  static FormPart Text(std::string name, std::string_view value);
  static FormPart File(std::string name, std::string file_name, std::vector<std::uint8_t> bytes);
};

// HTTP client on libcurl's multi interface. Nothing happens between calls:
// Poll(), called once per frame, moves the transfers on without blocking and
// runs progress and completion callbacks on the caller's thread. A callback may
// start or cancel requests; it must not destroy the client.
class Client {
 public:
  using RequestId = std::uint64_t;
  using Completion = std::function<void(Response)>;
  // Bytes received so far and the announced size (0 while unknown).
  using Progress = std::function<void(std::uint64_t received, std::uint64_t total)>;

  Client();
  ~Client();
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // Settings of the requests started afterwards. A dead server ends as a
  // connection error: by the connect time-out before it accepts, by the stall
  // limit (less than `bytes_per_second` for `time`) after.
  void SetConnectTimeout(std::chrono::milliseconds timeout);
  void SetStallLimit(std::chrono::seconds time, std::uint32_t bytes_per_second = 1);
  // The largest answer body taken in; a larger one ends the request as a
  // DataProcessingError that says so, with no body. Room for the largest
  // asset bundle by default.
  static constexpr std::uint64_t kDefaultMaxBodyBytes = 512ull << 20;
  void SetMaxBodyBytes(std::uint64_t bytes);

  RequestId Post(std::string url, std::vector<std::uint8_t> body, std::string content_type,
                 Completion done);
  RequestId Get(std::string url, Completion done, Progress progress = {});
  // Header names and values may not hold line breaks; such a request ends as a
  // connection error without being sent.
  RequestId PostForm(std::string url, std::vector<FormPart> parts, Headers headers,
                     Completion done);

  // Stores `bytes` as the file at `url` ("ftp://host[:port]/folder/name") on
  // a file server, in binary and passive mode, making missing folders. The
  // account goes with this request only and is never logged. Ends as a
  // request does: Success, or a ConnectionError carrying the server's refusal.
  RequestId UploadFtp(std::string url, std::vector<std::uint8_t> bytes, std::string user, std::string password,
                      Completion done);

  // A cancelled request never calls back. Returns whether it was still pending.
  bool Cancel(RequestId id);
  void CancelAll();

  void Poll();
  std::size_t Pending() const;

 private:
  struct Transfer;
  struct Impl;
  RequestId Start(std::unique_ptr<Transfer> transfer);

  std::unique_ptr<Impl> impl_;
};

// Form-style escaping of UTF-8 text for an address: a space becomes '+',
// letters, digits and "-._~" stay, every other byte becomes %XX.
std::string Escape(std::string_view text);

}  // namespace http
