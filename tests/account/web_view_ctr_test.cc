/*
 * Checks which address the web view controller hands to the device's browser for each kind of
 * page. Every case sets the address table and the player's number, asks for one kind, and compares
 * the full list of opened addresses with the expected one. An empty list means that the request
 * was dropped, as happens for an unknown kind, a table that is too short or an address that is not
 * a web page.
 */
#include "src/webview/web_view_ctr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/engine.h"
#include "src/core/singleton.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"

namespace {

using zarvo::vrell::Common::WebViewCtr;
using zarvo::vrell::Common::WebviewKind;
using Strings = std::vector<std::string>;

// The order matters, since a kind picks its row by position: pass first, then Brightwake, the card
// page and the partner bank. The first three have the number appended, while the fourth is a
// format: for 1234, {0} becomes 1234 and {1} becomes 1. No case opens the last row.
const Strings kRows = {
    "https://pass.example/cert?usn=", "https://brightwake.example/cert/", "https://card.example/nft?user=",
    "https://halwyn.example/link?usn={0}&step={1}", "https://bank.example/advert",
};

class WebViewCtrTest : public ::testing::Test {
 protected:
  // Clears the addresses recorded by earlier tests, because Open returns everything opened since
  // the last reset.
  WebViewCtrTest() { device::Services::Reset(); }
  // Table and player are singletons and would carry their rows and number into the next test. They
  // are released here while the engine member still exists, as members are destroyed after this
  // body.
  ~WebViewCtrTest() override { zarvo::vrell::Util::SingletonRegistry::ReleaseAll(); }

  static Strings Open(WebviewKind kind, const Strings& rows, std::int64_t usn) {
    zarvo::vrell::Table::TableMgr::Instance().listWebUrl = rows;
    zarvo::vrell::Player::PlayerData::Instance().id = usn;
    WebViewCtr::Instance().ShowWebview(kind);
    return device::Services::Headless().browser.opened();
  }

  engine::Engine engine;
};

struct KindCase {
  const char* name;
  WebviewKind kind;
  Strings rows;
  std::int64_t usn;
  Strings opened;
};
// GoogleTest finds this by name and uses it to print a parameter, so a failure shows the case's
// name and not the raw bytes of the struct.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class WebViewCtrKinds : public WebViewCtrTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(WebViewCtrKinds, OpensTheAddressOfTheKind) {
  const KindCase& c = GetParam();
  EXPECT_EQ(Open(c.kind, c.rows, c.usn), c.opened);
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits. The short tables end just before the row their kind needs: two rows for the card page,
// which reads the third, and three for the bank, which reads the fourth.
INSTANTIATE_TEST_SUITE_P(
    Table, WebViewCtrKinds,
    ::testing::Values(
        KindCase{
            "PassAppendsTheNumber", WebviewKind::WebViewKind_Pass, kRows, 1234, {"https://pass.example/cert?usn=1234"}},
        KindCase{"BrightwakeAppendsTheNumber",
                 WebviewKind::WebViewKind_Brightwake,
                 kRows,
                 77,
                 {"https://brightwake.example/cert/77"}},
        KindCase{
            "CardPageAppendsTheNumber", WebviewKind::WebViewKind_NFT, kRows, 5, {"https://card.example/nft?user=5"}},
        KindCase{"BeforeTheWorldLoginTheNumberIsZero",
                 WebviewKind::WebViewKind_Pass,
                 kRows,
                 0,
                 {"https://pass.example/cert?usn=0"}},
        KindCase{"PartnerBankRowIsAFormat",
                 WebviewKind::WebViewKind_VQ_HALWYNBANK,
                 kRows,
                 1234,
                 {"https://halwyn.example/link?usn=1234&step=1"}},
        KindCase{"PartnerBankRowWithoutMarkersOpensUnchanged",
                 WebviewKind::WebViewKind_VQ_HALWYNBANK,
                 {"a", "b", "c", "https://halwyn.example/link"},
                 1234,
                 {"https://halwyn.example/link"}},
        // Only web pages leave the app: an app's own scheme could start anything on the device.
        KindCase{"AnAddressThatIsNoWebPageOpensNothing",
                 WebviewKind::WebViewKind_VQ_HALWYNBANK,
                 {"a", "b", "c", "halwyn://link?usn={0}"},
                 1234,
                 {}},
        KindCase{"AnUnknownKindOpensNothing", static_cast<WebviewKind>(7), kRows, 1234, {}},
        KindCase{"ATableWithoutTheKindsRowOpensNothing", WebviewKind::WebViewKind_NFT, {"a", "b"}, 1234, {}},
        KindCase{
            "ATableWithoutRowThreeOpensNoBankPage", WebviewKind::WebViewKind_VQ_HALWYNBANK, {"a", "b", "c"}, 1234, {}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

}  // namespace
