/*
 * Checks how a user report's screenshot is requested and completed, and how a screen capture is
 * saved to disk. A request only queues; its callback runs when the test calls CompleteScreenshots,
 * and the first callback also takes a screen capture that lands in the persistent data folder. The
 * fixture points that folder at a directory named after the process, then resets the services and
 * deletes the directory.
 */
#include "platform/device/user_reporting_client.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen_capture.h"

namespace device {
namespace {

class UserReportingTest : public testing::Test {
 protected:
  UserReportingTest() { engine::Application::set_persistentDataPath(folder_.string()); }
  ~UserReportingTest() override {
    Services::Reset();
    std::filesystem::remove_all(folder_);
  }

  engine::Engine engine_;
  std::filesystem::path folder_ = std::filesystem::path(testing::TempDir()) / ("report-" + std::to_string(getpid()));
};

TEST_F(UserReportingTest, ScreenshotArrivesWhenToldAndTheScreenIsSavedUnderItsName) {
  std::vector<int> arrived;
  Services::Get<UserReportingClient>().TakeScreenshot(1280, 720, [&](const UserReportScreenshot& shot) {
    arrived.push_back(shot.width);
    // The first four bytes of the PNG signature are enough to show that the shot is an encoded
    // image.
    EXPECT_EQ(std::vector<std::uint8_t>(shot.png.begin(), shot.png.begin() + 4),
              (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G'}));
    EXPECT_TRUE(engine::ScreenCapture::CaptureScreenshot("shot"));
    // A request made while completing waits for the next completion.
    Services::Get<UserReportingClient>().TakeScreenshot(640, 360, nullptr);
  });
  HeadlessUserReportingClient& headless = Services::Headless().user_reporting;
  EXPECT_TRUE(arrived.empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "shot"));

  EXPECT_EQ(headless.CompleteScreenshots(), 1u);
  EXPECT_EQ(arrived.size(), 1u);
  // Requests are logged when made, so the second is listed although it is still waiting.
  EXPECT_EQ(headless.requests(), (std::vector<HeadlessUserReportingClient::Request>{{1280, 720}, {640, 360}}));
  EXPECT_EQ(headless.waiting(), 1u);
  // The second request carries a null callback; it is still counted as completed, and nothing is
  // added to arrived.
  EXPECT_EQ(headless.CompleteScreenshots(), 1u) << "an empty completion is allowed";
  EXPECT_EQ(arrived.size(), 1u);

  EXPECT_EQ(engine::ScreenCapture::captured(), std::vector<std::string>{"shot"});
  std::ifstream saved(folder_ / "shot", std::ios::binary);
  // The empty braces become the end-of-stream iterator, so the whole file is read.
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(saved), {}};
  const auto placeholder = engine::ScreenCapture::PlaceholderPng();
  EXPECT_EQ(bytes, std::vector<std::uint8_t>(placeholder.begin(), placeholder.end()));
}

TEST_F(UserReportingTest, CaptureTakesOnlyAPlainFileName) {
  // Empty, dot and dot-dot name no file, and the others contain a separator. "../shot" would land
  // beside the folder, which is where the last check looks.
  for (const char* name : {"", ".", "..", "../shot", "/tmp/shot", "sub/shot"}) {
    EXPECT_FALSE(engine::ScreenCapture::CaptureScreenshot(name)) << name;
  }
  EXPECT_TRUE(engine::ScreenCapture::captured().empty());
  EXPECT_FALSE(std::filesystem::exists(folder_.parent_path() / "shot"));
}

}  // namespace
}  // namespace device
