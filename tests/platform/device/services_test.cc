/*
 * Checks the registry that hands out device services by interface type, and the headless
 * implementations behind it. Code under test asks Services::Get for an interface, while the test
 * reaches the same object through Services::Headless to play the part of the device. The registry
 * is shared by the whole process, so the fixture resets it after each test to keep tokens, records
 * and replacements from leaking into the next one.
 */
#include "platform/device/services.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace device {
namespace {

class ServicesTest : public testing::Test {
 protected:
  ~ServicesTest() override { Services::Reset(); }
};

TEST_F(ServicesTest, PushTokenRequestWaitsForTheServiceAndRaisesTheEvent) {
  auto& push = Services::Get<PushMessaging>();
  std::vector<std::string> received;
  push.TokenReceived.Add([&](const std::string& token) { received.push_back("event " + token); });
  push.SetTokenRegistrationOnInitEnabled(true);
  push.RequestToken([&](const std::string& token) { received.push_back("request " + token); });
  // No token has been issued yet, so the request is held rather than answered with an empty one.
  EXPECT_TRUE(received.empty());

  Services::Headless().push.IssueToken("device-token");
  // The waiting request is answered before the event is raised; the vector's order pins this.
  EXPECT_EQ(received, (std::vector<std::string>{"request device-token", "event device-token"}));
  // The token is known by now, so this callback runs during the call. It still counts as the
  // second request.
  push.RequestToken([&](const std::string& token) { received.push_back("later " + token); });
  EXPECT_EQ(received.back(), "later device-token");
  EXPECT_TRUE(Services::Headless().push.token_registration_on_init_enabled());
  EXPECT_EQ(Services::Headless().push.token_requests(), 2);

  std::map<std::string, std::string> data;
  push.MessageReceived.Add([&](const PushMessage& message) { data = message.data; });
  Services::Headless().push.Deliver({{{"ref-link", "https://page.test"}, {"ref-menu", "event"}}});
  EXPECT_EQ(data.at("ref-menu"), "event");
}

TEST_F(ServicesTest, ReplaceAndResetChooseTheCurrentImplementation) {
  class CountingBrowser final : public SystemBrowser {
   public:
    // The registry takes ownership of the browser and destroys it on its own terms, so the count
    // lives in the test and is reached by reference.
    explicit CountingBrowser(int& opened) : opened_(opened) {}
    void OpenURL(std::string) override { ++opened_; }

   private:
    int& opened_;
  };

  Services::Get<SystemBrowser>().OpenURL("https://store.test/app");
  EXPECT_EQ(Services::Headless().browser.opened(), std::vector<std::string>{"https://store.test/app"});

  int opened = 0;
  Services::Replace<SystemBrowser>(std::make_unique<CountingBrowser>(opened));
  Services::Get<SystemBrowser>().OpenURL("https://other.test");
  EXPECT_EQ(opened, 1);
  // Still the one address from before the replacement: the second went to the counting browser
  // alone.
  EXPECT_EQ(Services::Headless().browser.opened().size(), 1u);
  EXPECT_EQ(&Services::Get<Clipboard>(), &Services::Headless().clipboard) << "other services stay headless";

  Services::Reset();
  Services::Get<SystemBrowser>().OpenURL("https://third.test");
  EXPECT_EQ(opened, 1);
  // The record holds just the third address, so Reset gave a fresh headless browser and not the
  // one used at the start.
  EXPECT_EQ(Services::Headless().browser.opened(), std::vector<std::string>{"https://third.test"});
}

TEST_F(ServicesTest, AndroidCutOutChangeReachesTheInsetsListener) {
  auto& android = Services::Get<AndroidRuntime>();
  // Starts with a value, so a listener that never ran cannot pass for one that was told there is
  // no cutout.
  std::optional<Insets> seen = Insets{};
  android.WindowInsetsApplied.Add([&](const std::optional<Insets>& cutout) { seen = cutout; });
  EXPECT_EQ(android.DisplayCutout(), std::nullopt);

  Services::Headless().android.ChangeDisplayCutout(Insets{0, 81, 0, 0});
  EXPECT_EQ(seen, (Insets{0, 81, 0, 0}));
  EXPECT_EQ(android.DisplayCutout(), seen);
  Services::Headless().android.ChangeDisplayCutout(std::nullopt);
  EXPECT_EQ(seen, std::nullopt);
}

}  // namespace
}  // namespace device
