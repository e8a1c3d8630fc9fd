#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace device {

// A screenshot taken for a user report.
struct UserReportScreenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> png;
};

// The client that gathers what a user report carries.
class UserReportingClient {
 public:
  using ScreenshotDone = std::function<void(const UserReportScreenshot&)>;

  virtual ~UserReportingClient() = default;
  // Takes a screenshot scaled to fit within the given size; `done` gets it
  // later, on the main thread.
  virtual void TakeScreenshot(int maximum_width, int maximum_height, ScreenshotDone done) = 0;
};

// Records every request; the screenshots arrive when a test or a script says
// so, each holding the placeholder picture of the headless screen capture.
class HeadlessUserReportingClient final : public UserReportingClient {
 public:
  struct Request {
    int maximum_width = 0;
    int maximum_height = 0;
    bool operator==(const Request&) const = default;
  };

  void TakeScreenshot(int maximum_width, int maximum_height, ScreenshotDone done) override;

  // Completes the requests waiting now, oldest first; returns how many there were.
  std::size_t CompleteScreenshots();

  // Every request made so far, oldest first.
  const std::vector<Request>& requests() const { return requests_; }
  std::size_t waiting() const { return waiting_.size(); }

 private:
  std::vector<Request> requests_;
  std::vector<ScreenshotDone> waiting_;
};

}  // namespace device
