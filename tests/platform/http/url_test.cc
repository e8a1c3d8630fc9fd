/*
 * Checks that ParseUrl splits absolute addresses into normalised parts and refuses malformed ones,
 * and that SameSite compares the scheme, host and port of two parsed addresses.
 */
#include "platform/http/url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(UrlTest, TakesAnAddressApartWithItsSchemesPort) {
  const std::optional<http::Url> url = http::ParseUrl("HTTPS://Portal.Example:0443/vue/home?lang=ko#top");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->scheme, "https");
  EXPECT_EQ(url->host, "portal.example");
  // The port loses its leading zero, scheme and host become lower case, and the #top part ends up
  // in neither path nor query.
  EXPECT_EQ(url->port, "443");
  EXPECT_EQ(url->path, "/vue/home");
  EXPECT_EQ(url->query, "lang=ko");
  EXPECT_TRUE(url->secure());

  const std::optional<http::Url> v6 = http::ParseUrl("ws://[::1]:5001");
  ASSERT_TRUE(v6);
  // The brackets only mark off an IPv6 host and are not part of it.
  EXPECT_EQ(v6->host, "::1");
  EXPECT_EQ(v6->port, "5001");
  EXPECT_EQ(v6->path, "/");
  EXPECT_EQ(http::ParseUrl("wss://hub.example")->port, "443");
  EXPECT_EQ(http::ParseUrl("http://hub.example")->port, "80");
}

TEST(UrlTest, RefusesWhatIsNoAbsoluteAddress) {
  // Among the refused are a missing scheme or host, user information, ports above 65535 or with
  // letters, spaces, line breaks and an unclosed bracket.
  for (const char* text : {"", "portal.example/home", "//portal.example", "https://", "https:///path",
                           "https://user@portal.example/", "https://portal.example:99999/", "https://portal.example:8x/",
                           "https://portal.example\\@evil.example/", " https://portal.example/",
                           "https://portal.example/a b", "https://portal.example/\n", "1https://portal.example/",
                           "https://[::1/"}) {
    EXPECT_FALSE(http::ParseUrl(text)) << text;
  }
}

TEST(UrlTest, OneSiteIsSchemeHostAndPort) {
  const http::Url home = *http::ParseUrl("https://portal.example/home");
  // A default port counts as if written out, so for https no port equals :443.
  EXPECT_TRUE(home.SameSite(*http::ParseUrl("https://PORTAL.example:443/other?x=1")));
  for (const char* other : {"http://portal.example/home", "https://portal.example:8443/home",
                            "https://portal.example.evil.example/home", "https://evil.example/portal.example/home",
                            "https://evil.example/?next=https://portal.example/"}) {
    EXPECT_FALSE(home.SameSite(*http::ParseUrl(other))) << other;
  }
}

}  // namespace
