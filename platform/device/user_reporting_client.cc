#include "platform/device/user_reporting_client.h"

#include <utility>

#include "platform/engine/screen_capture.h"

namespace device {

void HeadlessUserReportingClient::TakeScreenshot(int maximum_width, int maximum_height, ScreenshotDone done) {
  requests_.push_back({maximum_width, maximum_height});
  waiting_.push_back(std::move(done));
}

std::size_t HeadlessUserReportingClient::CompleteScreenshots() {
  const auto picture = engine::ScreenCapture::PlaceholderPng();
  const UserReportScreenshot screenshot{1, 1, {picture.begin(), picture.end()}};
  // A completion may ask for the next screenshot; that one waits for the next call.
  auto completing = std::exchange(waiting_, {});
  for (auto& done : completing) {
    if (done) done(screenshot);
  }
  return completing.size();
}

}  // namespace device
