/*
 * Runs address strings through the four checks that decide where the program may connect, what it
 * may open and whether two pages share a site. The first test drives a table through the server
 * and hub checks, once in live and once in development mode. The second probes the browsable and
 * same-site checks with single cases.
 */
#include "src/net/trusted_address.h"

#include <gtest/gtest.h>

namespace zarvo::vrell::Network {
namespace {

TEST(TrustedAddressTest, ALiveBuildTakesServersOnlyOverTlsOrOnItsOwnMachine) {
  struct Case {
    const char* address;
    bool liveServer;
    bool devServer;
    bool liveHub;
    bool devHub;
  };
  const Case cases[] = {
      {"https://login.example.com/", true, true, true, true},
      {"HTTPS://Login.Example.com:8443/api", true, true, true, true},
      {"http://login.example.com/", false, true, false, true},
      {"wss://world.example.com/game_hub", false, false, true, true},
      {"ws://world.example.com/game_hub", false, false, false, true},
      {"http://127.0.0.1:5001/", true, true, true, true},
      {"ws://localhost:5002/game_hub", false, false, true, true},
      {"http://[::1]:5003/", true, true, true, true},
      {"http://127.0.0.1.evil.example/", false, true, false, true},
      {"ftp://login.example.com/", false, false, false, false},
      {"javascript:alert(1)", false, false, false, false},
      {"login.example.com", false, false, false, false},
      {"", false, false, false, false},
      {"https://user:pw@login.example.com/", false, false, false, false},
      {" https://login.example.com/", false, false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrustedAddress::IsHttpServer(c.address, true), c.liveServer) << c.address;
    EXPECT_EQ(TrustedAddress::IsHttpServer(c.address, false), c.devServer) << c.address;
    EXPECT_EQ(TrustedAddress::IsHub(c.address, true), c.liveHub) << c.address;
    EXPECT_EQ(TrustedAddress::IsHub(c.address, false), c.devHub) << c.address;
  }
}

TEST(TrustedAddressTest, PagesOpenOnlyWebAddressesAndSitesCompareParsed) {
  EXPECT_TRUE(TrustedAddress::IsBrowsable("https://notice.example/1"));
  EXPECT_TRUE(TrustedAddress::IsBrowsable("http://notice.example/1"));
  for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end", "bank://pay", ""}) {
    EXPECT_FALSE(TrustedAddress::IsBrowsable(address)) << address;
  }
  // Path, query and letter case differ, and 443 is the default port of https, so both name one
  // site.
  EXPECT_TRUE(TrustedAddress::IsSameSite("https://portal.example/home?lang=ko", "https://PORTAL.example:443/"));
  EXPECT_FALSE(TrustedAddress::IsSameSite("https://portal.example.evil/home", "https://portal.example/"));
  // The portal stands only in the query here, so a text search would match while the parsed host
  // does not.
  EXPECT_FALSE(TrustedAddress::IsSameSite("https://evil/?u=https://portal.example/", "https://portal.example/"));
  EXPECT_FALSE(TrustedAddress::IsSameSite("", ""));
}

}  // namespace
}  // namespace zarvo::vrell::Network
