#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/date_time.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "src/account/account_assembly.h"
#include "src/data/table_mgr.h"
#include "tests/webview/webview_fixture.h"

namespace account_test {

// The chat and visit windows of the configuration, both ends included.
inline const engine::DateTime kWindowStart{2024, 5, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc};
inline const engine::DateTime kWindowEnd{2024, 5, 31, 23, 59, 59, 0, engine::DateTimeKind::Utc};
inline const engine::TimeSpan kWindowLength = kWindowEnd - kWindowStart;
inline constexpr engine::TimeSpan kTick = engine::TimeSpan::FromTicks(1);

// The client scene as the partner bank's screens see it: the web-view bridge
// (the chat page is one of its world pages), the three screens, the advert
// pictures "ad_a" to "ad_e" (each 10 wide and 10 more per letter high), the
// texts and a configuration with the chat and visit windows above. The
// device's zone is 9 hours ahead, so a local reading of the clock would fall
// on the wrong side of a window's edge.
class PartnerBankTest : public zarvo::vrell::testing::WebViewTest {
 protected:
  static constexpr const char* kChatPage = "https://bank.test/talk";

  PartnerBankTest() {
    LoadBundleNamed("partner_bank", {"Pop_VqAds", "Pop_FinancialAdvice", "UI_Bank"});
    auto atlas = std::make_shared<engine::Texture2D>("ads", 128, 128);
    engine::AssetBundleWriter writer("adverts");
    writer.Add(*atlas);
    for (int i = 0; i < 5; ++i) {
      const std::string name = std::string("ad_") + static_cast<char>('a' + i);
      writer.Add(engine::Sprite(name, atlas, engine::Rect(0, 0, 10, 10.0f * static_cast<float>(i + 1))));
    }
    EXPECT_TRUE(engine::AssetBundle::LoadFromMemory(writer.Finish()));
    zarvo::vrell::Ui::AccountAssembly::Assemble();

    SetText("Popup_Iayerback_Common_Title", "Notice");
    SetText("Wrong_ConfigData", "Unknown advert");
    SetText("need_halwyn_bank", "Link the banking app first");

    auto& config = *zarvo::vrell::Table::TableMgr::Instance().configData;
    config.time_WithTalk_Activation_Start = kWindowStart;
    config.time_WithTalk_Activation_End = kWindowEnd;
    config.event_Visit_Activation_Start = kWindowStart;
    config.event_Visit_Activation_End = kWindowEnd;
    config.webVqBank = "https://bank.test/app";
    config.webVqHalwynBank = "https://halwyn.test/open";
    engine.clock().SetTimeZone(engine::TimeSpan::FromHours(9));
  }

  void SetUtcNow(engine::DateTime utc) { engine.clock().SetUtcNow(utc); }

  // Whether the bridge has made the chat page, and only it.
  static bool ChatPageOpened() {
    const auto views = device::Services::Headless().web_views.Views();
    return views.size() == 2 && views[1]->initial_url() == kChatPage;
  }
  // The addresses handed to the system browser, in order.
  static const std::vector<std::string>& Opened() { return device::Services::Headless().browser.opened(); }
};

}  // namespace account_test
