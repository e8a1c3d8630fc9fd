/*
 * Runs HTTP requests and FTP uploads on one libcurl multi handle, driven by repeated calls to
 * Poll. Each request method builds a Transfer through NewTransfer, adds its own options and passes
 * it to Start, which files it under an id. Poll lets libcurl work, during which the static
 * callbacks fill the Transfer, then runs progress callbacks and finally completions. A request
 * that fails during setup takes the same road: it is marked finished and its completion waits for
 * Poll, so callers see failures in one place only.
 */
#include "platform/http/client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace http {
namespace {

// Turns a C free function into a stateless deleter type, so unique_ptr can own libcurl's handles
// and lists.
template <auto Free>
struct Deleter {
  template <typename T>
  void operator()(T* p) const {
    Free(p);
  }
};

// libcurl's process-wide state: set up before the first client, released at exit.
void EnsureCurl() {
  struct Global {
    Global() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Global() { curl_global_cleanup(); }
  };
  // Built once, on the first call. It is complete before the first Client is, so a Client with
  // static storage is destroyed before the global cleanup runs.
  static Global global;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsUnreserved(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// The result is a view into the same characters, not a copy; text that is all white space gives an
// empty view.
std::string_view Trim(std::string_view s) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = s.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// Line breaks or NUL would let a value smuggle extra header lines.
bool SafeHeader(std::string_view name, std::string_view value) {
  auto clean = [](std::string_view s) {
    // The length 3 is spelled out because a view made from the bare literal would end at the NUL
    // and never look for it.
    return s.find_first_of(std::string_view("\r\n\0", 3)) == s.npos;
  };
  return !name.empty() && name.find(':') == name.npos && clean(name) && clean(value);
}

// libcurl reads a null data pointer as "no data given", so an empty body points at "".
const char* BytesOrEmpty(const std::vector<std::uint8_t>& bytes) {
  return bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data());
}

bool IsDataProcessingError(CURLcode code) {
  return code == CURLE_WRITE_ERROR || code == CURLE_READ_ERROR ||
         code == CURLE_BAD_CONTENT_ENCODING || code == CURLE_FILESIZE_EXCEEDED;
}

}  // namespace

// The returned view points into this response's headers, so it must not outlive them.
std::string_view Response::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    if (EqualsNoCase(key, name)) return value;
  }
  return {};
}

FormPart FormPart::Text(std::string name, std::string_view value) {
  return {std::move(name), {value.begin(), value.end()}, std::nullopt};
}

FormPart FormPart::File(std::string name, std::string file_name, std::vector<std::uint8_t> bytes) {
  return {std::move(name), std::move(bytes), std::move(file_name)};
}

// The state of one request, and the target of libcurl's callbacks. libcurl holds raw pointers to
// this object and to its error and upload buffers, so it lives behind a unique_ptr and must keep
// its address until the easy handle is gone.
struct Client::Transfer {
  RequestId id = 0;
  Completion done;
  Progress progress;
  std::uint64_t received = 0;
  std::uint64_t total = 0;
  bool progress_changed = false;
  bool finished = false;  // out of the multi handle, completion not yet run
  std::uint64_t max_body = 0;
  bool body_too_large = false;
  std::vector<std::uint8_t> upload;
  std::size_t uploaded = 0;  // bytes of `upload` handed to an FTP store so far
  std::string status_line;
  Response response;
  char error[CURL_ERROR_SIZE] = {};
  // The easy handle is declared last so it is cleaned up before the lists and
  // the form it points at.
  std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>> header_list;
  std::unique_ptr<curl_mime, Deleter<curl_mime_free>> mime;
  std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> easy;

  // Ends the request before it is sent; the completion follows in the next Poll.
  void Refuse(std::string reason) {
    response.status = Status::ConnectionError;
    response.error = std::move(reason);
    finished = true;
  }

  // Keeps the first failure of setting up the request.
  void Require(CURLcode rc) {
    // Once finished is set, later failures are ignored, so callers can set a row of options
    // without checking after each one.
    if (rc != CURLE_OK && !finished) Refuse(curl_easy_strerror(rc));
  }

  bool AddLine(const std::string& line) {
    curl_slist* list = curl_slist_append(header_list.get(), line.c_str());
    if (list == nullptr) return false;
    (void)header_list.release();  // now owned by the longer list
    // Appending to a non-empty list returns the same head pointer. Without the release above,
    // reset would free the list it is about to hold. When the append fails, the old list is still
    // owned and intact.
    header_list.reset(list);
    return true;
  }

  // "Name;" is libcurl's form of a header sent with an empty value ("Name:" would drop it).
  bool AddHeader(std::string_view name, std::string_view value) {
    if (!SafeHeader(name, value)) return false;
    return AddLine(value.empty() ? std::string(name) + ";"
                                 : std::string(name) + ": " + std::string(value));
  }

  // Turns libcurl's result into a Status. The size limit is tested first because OnBody stops a
  // transfer by returning 0, which libcurl reports as a plain write error; tested later, the
  // message about the limit would be lost.
  void Finish(CURLcode result) {
    finished = true;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &response.code);
    if (body_too_large || result == CURLE_FILESIZE_EXCEEDED) {
      // What was taken in is no answer: the body is dropped with the request.
      response.status = Status::DataProcessingError;
      response.error = "the answer's body is larger than the limit of " + std::to_string(max_body) + " bytes";
      response.body.clear();
      response.body.shrink_to_fit();
    } else if (result != CURLE_OK) {
      response.status =
          IsDataProcessingError(result) ? Status::DataProcessingError : Status::ConnectionError;
      // The error buffer holds the more detailed text, but libcurl does not fill it for every
      // failure.
      response.error = error[0] != '\0' ? error : curl_easy_strerror(result);
    } else if (response.code >= 400) {
      // The body is kept here, so a caller can still read what the server said about the error.
      response.status = Status::HttpError;
      response.error = status_line.empty() ? "HTTP " + std::to_string(response.code) : status_line;
    } else {
      // Every code below 400 lands here, a 302 included, since libcurl follows redirects only when
      // told to.
      response.status = Status::Success;
    }
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    auto& body = t->response.body;
    // With a limit of 100 and 90 bytes held, a chunk of 20 is refused whole, while a chunk of 10
    // still fits. Returning a count other than n makes libcurl end the transfer.
    const std::size_t n = size * count;
    // An answer without a length, or one that lies about it, stops here.
    if (body.size() + n > t->max_body) {
      t->body_too_large = true;
      return 0;
    }
    body.insert(body.end(), data, data + n);
    return n;
  }

  // Called by libcurl once per header line. The line is split at its first colon, so a value such
  // as an address keeps its own colons; the blank line that closes the headers matches neither
  // branch.
  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    const std::string_view line = Trim({data, size * count});
    if (line.starts_with("HTTP/")) {
      // A new status line (after a 100 Continue, say) starts a new answer.
      t->status_line = line;
      t->response.headers.clear();
    } else if (const auto colon = line.find(':'); colon != line.npos) {
      t->response.headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
    // The untrimmed size must be returned, or libcurl takes the line as not handled and aborts.
    return size * count;
  }

  static size_t OnUploadRead(char* buffer, size_t size, size_t count, void* self) {
    auto* t = static_cast<Transfer*>(self);
    // 100000 bytes read through a 65536-byte buffer go out as 65536, then 34464; a further call
    // would return 0, which libcurl reads as the end of the data.
    const std::size_t n = std::min(size * count, t->upload.size() - t->uploaded);
    if (n > 0) std::memcpy(buffer, t->upload.data() + t->uploaded, n);
    t->uploaded += n;
    return n;
  }

  // Only records the numbers, and only when they differ from the last ones; the caller's function
  // runs later, from Poll. Returning anything but 0 could abort the transfer.
  static int OnProgress(void* self, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(self);
    const auto r = static_cast<std::uint64_t>(received);
    const auto n = static_cast<std::uint64_t>(total);
    if (r != t->received || n != t->total) {
      t->received = r;
      t->total = n;
      t->progress_changed = true;
    }
    return 0;
  }
};

// The multi handle is declared first so that it is destroyed after the transfers, whose easy
// handles may have been attached to it.
struct Client::Impl {
  std::unique_ptr<CURLM, Deleter<curl_multi_cleanup>> multi;
  std::unordered_map<RequestId, std::unique_ptr<Transfer>> transfers;
  std::vector<RequestId> ready;  // finished, in the order they finished
  RequestId last_id = 0;
  long connect_timeout_ms = 10'000;
  long stall_seconds = 30;
  long stall_bytes_per_second = 1;
  std::uint64_t max_body_bytes = kDefaultMaxBodyBytes;

  // A transfer with the options every request shares.
  std::unique_ptr<Transfer> NewTransfer(const std::string& url, Completion done) {
    auto t = std::make_unique<Transfer>();
    t->done = std::move(done);
    t->max_body = max_body_bytes;
    t->easy.reset(curl_easy_init());
    if (!t->easy) {
      t->Refuse("cannot create a transfer");
      return t;
    }
    CURL* e = t->easy.get();
    auto set = [&](CURLcode rc) { t->Require(rc); };
    set(curl_easy_setopt(e, CURLOPT_URL, url.c_str()));
    set(curl_easy_setopt(e, CURLOPT_PRIVATE, t.get()));
    set(curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->error));
    set(curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::OnBody));
    set(curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get()));
    set(curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader));
    set(curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get()));
    set(curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L));
    set(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https"));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L));
    set(curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L));
    set(curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms));
    set(curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, stall_seconds));
    set(curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, stall_bytes_per_second));
    // An announced length over the limit ends the request before the body comes.
    set(curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(max_body_bytes)));
    // A body goes out at once instead of waiting for a "100 Continue".
    if (!t->AddLine("Expect:")) t->Refuse("cannot set up the request");
    return t;
  }
};

Client::Client() : impl_(std::make_unique<Impl>()) {
  EnsureCurl();
  impl_->multi.reset(curl_multi_init());
}

// Detaches running handles from the multi handle before either is freed; pending completions are
// dropped without being called.
Client::~Client() { CancelAll(); }

void Client::SetConnectTimeout(std::chrono::milliseconds timeout) {
  impl_->connect_timeout_ms = static_cast<long>(timeout.count());
}

void Client::SetMaxBodyBytes(std::uint64_t bytes) { impl_->max_body_bytes = bytes; }

void Client::SetStallLimit(std::chrono::seconds time, std::uint32_t bytes_per_second) {
  impl_->stall_seconds = static_cast<long>(time.count());
  impl_->stall_bytes_per_second = static_cast<long>(bytes_per_second);
}

Client::RequestId Client::Post(std::string url, std::vector<std::uint8_t> body,
                               std::string content_type, Completion done) {
  auto t = impl_->NewTransfer(url, std::move(done));
  // Moved into the transfer first, because CURLOPT_POSTFIELDS keeps the pointer instead of copying
  // the bytes.
  t->upload = std::move(body);
  if (!t->finished) {
    if (!t->AddHeader("Content-Type", content_type)) t->Refuse("invalid content type");
    CURL* e = t->easy.get();
    // The explicit size lets a body contain NUL bytes; without it libcurl would measure the data
    // as a C string.
    t->Require(curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                                static_cast<curl_off_t>(t->upload.size())));
    t->Require(curl_easy_setopt(e, CURLOPT_POSTFIELDS, BytesOrEmpty(t->upload)));
  }
  return Start(std::move(t));
}

Client::RequestId Client::Get(std::string url, Completion done, Progress progress) {
  auto t = impl_->NewTransfer(url, std::move(done));
  if (!t->finished && progress) {
    t->progress = std::move(progress);
    CURL* e = t->easy.get();
    t->Require(curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress));
    t->Require(curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get()));
    // libcurl's progress reports are off by default, so a request without a progress function
    // never calls OnProgress.
    t->Require(curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L));
  }
  return Start(std::move(t));
}

Client::RequestId Client::PostForm(std::string url, std::vector<FormPart> parts, Headers headers,
                                   Completion done) {
  auto t = impl_->NewTransfer(url, std::move(done));
  if (!t->finished) {
    for (const auto& [name, value] : headers) {
      if (!t->AddHeader(name, value)) {
        t->Refuse("invalid request header \"" + name + "\"");
        break;
      }
    }
  }
  if (!t->finished) {
    t->mime.reset(curl_mime_init(t->easy.get()));
    for (const FormPart& part : parts) {
      curl_mimepart* p = t->mime ? curl_mime_addpart(t->mime.get()) : nullptr;
      // libcurl copies the name, the data and the file name, so the parts may go away when this
      // method returns.
      if (p == nullptr || curl_mime_name(p, part.name.c_str()) != CURLE_OK ||
          curl_mime_data(p, BytesOrEmpty(part.data), part.data.size()) != CURLE_OK ||
          (part.file_name && curl_mime_filename(p, part.file_name->c_str()) != CURLE_OK)) {
        t->Refuse("cannot build the form");
        break;
      }
    }
    t->Require(curl_easy_setopt(t->easy.get(), CURLOPT_MIMEPOST, t->mime.get()));
  }
  return Start(std::move(t));
}

Client::RequestId Client::UploadFtp(std::string url, std::vector<std::uint8_t> bytes, std::string user,
                                    std::string password, Completion done) {
  auto t = impl_->NewTransfer(url, std::move(done));
  t->upload = std::move(bytes);
  if (!t->finished) {
    CURL* e = t->easy.get();
    // This request alone may speak FTP; every other stays on HTTP.
    t->Require(curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "ftp"));
    t->Require(curl_easy_setopt(e, CURLOPT_UPLOAD, 1L));
    t->Require(curl_easy_setopt(e, CURLOPT_READFUNCTION, &Transfer::OnUploadRead));
    t->Require(curl_easy_setopt(e, CURLOPT_READDATA, t.get()));
    // Announces the size beforehand; the bytes themselves are fetched through OnUploadRead while
    // Poll runs.
    t->Require(curl_easy_setopt(e, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t->upload.size())));
    t->Require(curl_easy_setopt(e, CURLOPT_TRANSFERTEXT, 0L));
    // A null port string selects passive mode, where the client opens the data connection.
    t->Require(curl_easy_setopt(e, CURLOPT_FTPPORT, nullptr));
    t->Require(curl_easy_setopt(e, CURLOPT_FTP_CREATE_MISSING_DIRS, static_cast<long>(CURLFTP_CREATE_DIR)));
    // Unlike the upload bytes, the account strings are copied by libcurl, so these parameters need
    // not outlive the call.
    t->Require(curl_easy_setopt(e, CURLOPT_USERNAME, user.c_str()));
    t->Require(curl_easy_setopt(e, CURLOPT_PASSWORD, password.c_str()));
  }
  return Start(std::move(t));
}

// The common last step of every request. Ids count up from 1 and are not reused after a cancel, so
// a stale id in ready cannot hit a newer request.
Client::RequestId Client::Start(std::unique_ptr<Transfer> t) {
  t->id = ++impl_->last_id;
  if (!t->finished)
    t->Require(curl_easy_setopt(t->easy.get(), CURLOPT_HTTPHEADER, t->header_list.get()));
  if (!t->finished && curl_multi_add_handle(impl_->multi.get(), t->easy.get()) != CURLM_OK) {
    t->Refuse("cannot start the request");
  }
  // A refused request never reaches the multi handle. Queued here, its completion runs from a
  // Poll, after the caller has received the id.
  if (t->finished) impl_->ready.push_back(t->id);
  // Copied out first, since t is empty once it has been moved into the map.
  const RequestId id = t->id;
  impl_->transfers.emplace(id, std::move(t));
  return id;
}

bool Client::Cancel(RequestId id) {
  const auto it = impl_->transfers.find(id);
  if (it == impl_->transfers.end()) return false;
  // A finished transfer was either detached by Poll or never attached. Its id may stay in ready,
  // where Poll finds no match and skips it.
  if (!it->second->finished) curl_multi_remove_handle(impl_->multi.get(), it->second->easy.get());
  impl_->transfers.erase(it);
  return true;
}

void Client::CancelAll() {
  for (auto& [id, t] : impl_->transfers) {
    if (!t->finished) curl_multi_remove_handle(impl_->multi.get(), t->easy.get());
  }
  impl_->transfers.clear();
  impl_->ready.clear();
}

// Counts finished requests too, until Poll takes them out to run their completions.
std::size_t Client::Pending() const { return impl_->transfers.size(); }

void Client::Poll() {
  Impl& impl = *impl_;
  // Nothing under way, nothing to do: an idle client costs a frame nothing,
  // also where a process holds many.
  if (impl.transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl.multi.get(), &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl.multi.get(), &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    // The result is read before the handle is removed, because removal invalidates the message.
    // Finish also sets finished, so a Cancel from a callback does not detach the handle a second
    // time.
    t->Finish(msg->data.result);
    curl_multi_remove_handle(impl.multi.get(), msg->easy_handle);
    impl.ready.push_back(t->id);
  }

  // Callbacks may start or cancel requests, so each is looked up again before
  // it runs, and a callback is moved out before it is called.
  std::vector<RequestId> changed;
  // The ids are gathered first: a callback that starts or cancels a request changes the map, which
  // could invalidate this loop's iterator.
  for (const auto& [id, t] : impl.transfers) {
    if (t->progress_changed && t->progress) changed.push_back(id);
  }
  for (const RequestId id : changed) {
    const auto it = impl.transfers.find(id);
    if (it == impl.transfers.end()) continue;
    Transfer& t = *it->second;
    t.progress_changed = false;
    // A copy, because the callback may cancel its own request and so destroy the original while it
    // runs; the original stays for later reports.
    Progress progress = t.progress;
    progress(t.received, t.total);
  }

  // Taking the list away lets completions start new requests: one refused meanwhile goes into the
  // fresh list and waits for the next Poll.
  for (const RequestId id : std::exchange(impl.ready, {})) {
    const auto it = impl.transfers.find(id);
    if (it == impl.transfers.end()) continue;
    std::unique_ptr<Transfer> t = std::move(it->second);
    // Erased before the callback runs, so inside it Pending no longer counts this request and
    // Cancel returns false for it.
    impl.transfers.erase(it);
    if (t->done) t->done(std::move(t->response));
  }
}

// "a b+é" becomes "a+b%2B%C3%A9": a real plus is escaped, so it stays distinct from a space.
std::string Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // A plain char may be negative for bytes from 0x80 up, which would index outside kHex. Byte
    // 0xC3 gives index 12, then 3.
    const auto b = static_cast<unsigned char>(c);
    if (IsUnreserved(c)) {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return out;
}

}  // namespace http
