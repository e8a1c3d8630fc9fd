#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/device/analytics_sink.h"
#include "platform/device/services.h"
#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/singleton.h"

namespace device {

inline void PrintTo(const HeadlessAnalyticsSink::Entry& entry, std::ostream* out) {
  *out << entry.name << " {";
  for (const auto& [key, value] : entry.parameters) *out << ' ' << key << '=' << value;
  *out << " }";
}

}  // namespace device

namespace zarvo::vrell::testing {

using Events = std::vector<device::HeadlessAnalyticsSink::Entry>;

// An engine at 21:00 local time on 10 May 2026 (UTC+9, so UTC is still at noon),
// fresh headless devices and preferences, and fresh singletons afterwards.
class AnalyticsTest : public ::testing::Test {
 protected:
  AnalyticsTest() {
    device::Services::Reset();
    prefs::PlayerPrefs::OpenInMemory();
    engine.clock().SetTimeZone(engine::TimeSpan::FromHours(9));
    engine.clock().SetUtcNow(engine::DateTime(2026, 5, 10, 12, 0, 0, 0, engine::DateTimeKind::Utc));
  }
  ~AnalyticsTest() override { Util::SingletonRegistry::ReleaseAll(); }

  static const Events& Raised() { return device::Services::Headless().analytics.events(); }
  static GameManager::AdBrixManager& Analytics() { return GameManager::AdBrixManager::Instance(); }

  engine::Engine engine;
};

}  // namespace zarvo::vrell::testing
