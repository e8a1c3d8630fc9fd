/*
 * Checks the profile screen, which is filled from PlayerData at each opening. The ID card decides
 * between the traveller and town panels, the server's country between the two certification
 * layouts, and the card's NFT state together with the issue window decides the NFT button. Tests
 * therefore change the player first and open afterwards; a second opening reuses the same screen,
 * so texts and marks from the first can show through. Buttons lead to browser pages, world-hub
 * messages or other screens.
 */
#include "src/account/pop_my_info.h"

#include <any>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/sprite.h"
#include "platform/engine/texture.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_templates.h"
#include "tests/account/account_test.h"

namespace {

using Shared::eAuthState;
using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::Table::TableMgr;
using zarvo::vrell::Ui::Common::PopMyInfo;

constexpr const char* kPop = "uiParentTop/UI_MyInfo";

std::string At(const std::string& part) { return std::string(kPop) + "/" + part; }

class PopMyInfoTest : public account_test::AccountTest {
 protected:
  PopMyInfoTest() {
    SetText("Popup_DominTicket_NFTrequest", "Request NFT");
    SetText("Popup_DominTicket_NFTinfo", "NFT info");
    auto atlas = std::make_shared<engine::Texture2D>("atlas", 64, 64);
    engine::AssetBundleWriter writer("avatars");
    writer.Add(*atlas);
    // The sprite's name carries the avatar id, so avatar 3 set below resolves to this picture.
    writer.Add(engine::Sprite("Character_3_Icon", atlas, engine::Rect(0, 0, 8, 8)));
    EXPECT_TRUE(engine::AssetBundle::LoadFromMemory(writer.Finish()));

    PlayerData& player = PlayerData::Instance();
    player.id = 1234;
    player.nick = "Mina";
    player.actor_stat.level = 7;
    player.avatars[3].id = 3;
    // The position in the list picks the page: 0 PASS, 1 Brightwake, 2 the card page, 3 Halwyn.
    // The first three get the player id appended, while the last is a format whose {0} is the id
    // and {1} the step.
    TableMgr::Instance().listWebUrl = {"https://pass.example/?usn=", "https://brightwake.example/",
                                       "https://card.example/", "https://halwyn.example/link?usn={0}&step={1}"};
  }

  // A card issued on 5 March 2024, with its NFT state.
  static void GiveCard(std::optional<std::string> nft_state = std::nullopt) {
    Shared::IDCardData card;
    card.reg_date = engine::DateTime(2024, 3, 5, 10, 30);
    card.nft_state = std::move(nft_state);
    PlayerData::Instance()._myIDCard = card;
  }
  // Position 12, 34 becomes "X12 Y34" on the screen; the area number picks the town letter.
  static void GivePlot(std::uint16_t area) {
    PlayerData::Instance()._tonw_Data = Shared::Town_Data(12, 34, area, 1, "Mina");
  }
  // Sets all four certifications to one state, so a test can move every mark at once.
  static void SetAuth(eAuthState state) {
    PlayerData& player = PlayerData::Instance();
    player.auth_passState = player.auth_brightwakeState = player.auth_mailState = player.auth_qvHalwyn = state;
  }

  // As the HUD opens it: filled at every opening.
  PopMyInfo* Open() { return root->UiOpen<PopMyInfo>(Ui_Type::Ui_Pop_MyInfo); }
  static bool Usable(const std::string& part) {
    return engine::GameObject::Find(At(part))->GetComponent<engine::ui::Button>()->interactable();
  }
  // The done marks set to show (even inside a hidden layout), in the order
  // PASS, Brightwake, e-mail, Halwyn; each with its not-done mark opposite.
  std::vector<bool> DoneMarks() const {
    // Reads the marks' own active flags through the screen's transform, because Shown also depends
    // on the layout around them being visible.
    const engine::Transform& pop = root->UiGet(Ui_Type::Ui_Pop_MyInfo)->transform();
    std::vector<bool> marks;
    for (const char* name : {"PASS", "Brightwake", "EMail", "VQHalwyn"}) {
      const std::string row = std::string("obj_KoType/obj_") + name;
      const bool done = pop.Find(row + "_Complete")->gameObject().activeSelf();
      // Both marks of a row on, or both off, is reported here with the row's name.
      EXPECT_NE(done, pop.Find(row + "_Wait")->gameObject().activeSelf()) << name;
      marks.push_back(done);
    }
    return marks;
  }
};

// No card is given, which is what makes the player a traveller.
TEST_F(PopMyInfoTest, ATravellerSeesTheTravellerPanelWithoutCardParts) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Shown(At("obj_Traveler")));
  EXPECT_FALSE(Shown(At("obj_Town")));
  EXPECT_EQ(TextAt(At("obj_Traveler/txt_Traveler_UserName")), "Mina");
  EXPECT_EQ(TextAt(At("obj_Traveler/txt_Traveler_UserLv")), "Lv. 7");
  EXPECT_FALSE(Shown(At("obj_Select_Town")));
  EXPECT_FALSE(Shown(At("btnNFTGet")));
  // The thumbnail follows the player's avatar, so avatar 3 must show the sprite registered by the
  // fixture.
  const auto& sprite = engine::GameObject::Find(At("img_Thumbnail"))->GetComponent<engine::ui::Image>()->sprite();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name(), "Character_3_Icon");
}

TEST_F(PopMyInfoTest, AResidentSeesTheCardDateAndThePlotByItsTownLetter) {
  GiveCard();
  struct Plot {
    std::uint16_t area;
    const char* name;
  };
  // Areas count from zero and the letters wrap after eight: 0 is A, 7 is H and 8 is A again.
  for (const Plot plot : {Plot{0, "A TOWN"}, Plot{1, "B TOWN"}, Plot{7, "H TOWN"}, Plot{8, "A TOWN"}}) {
    GivePlot(plot.area);
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(TextAt(At("obj_Town/txt_Town_Name")), plot.name) << "area " << plot.area;
  }
  EXPECT_TRUE(Shown(At("obj_Town")));
  EXPECT_FALSE(Shown(At("obj_Traveler")));
  EXPECT_EQ(TextAt(At("obj_Town/txt_Town_Location")), "X12 Y34");
  EXPECT_EQ(TextAt(At("obj_Town/txt_IDCard_Date")), "2024.03.05");
  EXPECT_EQ(TextAt(At("obj_Town/txt_Town_UserName")), "Mina");
  EXPECT_EQ(TextAt(At("obj_Town/txt_Town_UserLv")), "Lv. 7");
  EXPECT_FALSE(Shown(At("obj_Select_Town")));
}

TEST_F(PopMyInfoTest, ACardHolderWithoutAPlotIsAskedToPickOne) {
  GiveCard();
  // The first opening fills in a town name and location, so the second one has to clear them and
  // not merely leave them empty.
  GivePlot(3);
  ASSERT_NE(Open(), nullptr);
  PlayerData::Instance()._tonw_Data.reset();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(TextAt(At("obj_Town/txt_Town_Name")), "");
  EXPECT_EQ(TextAt(At("obj_Town/txt_Town_Location")), "");
  EXPECT_TRUE(Shown(At("obj_Select_Town")));
  ASSERT_TRUE(Click(At("obj_Select_Town/btn_Select_Town")));
  // The map screen cannot be opened in this scene, so the attempt is recognised by its name in the
  // open error.
  EXPECT_NE(root->UiOpenError().find("Ui_Town_Select_Map"), std::string::npos);
}

// The first opening, with the default country, shows the Korean layout with PASS and Halwyn done.
TEST_F(PopMyInfoTest, CertificationMarksFollowTheStatesOnlyForTheKoreanServer) {
  PlayerData& player = PlayerData::Instance();
  player.auth_passState = eAuthState::Complete;
  player.auth_qvHalwyn = eAuthState::Complete;
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Shown(At("obj_KoType")));
  EXPECT_FALSE(Shown(At("obj_EnType")));
  EXPECT_EQ(DoneMarks(), (std::vector<bool>{true, false, false, true}));

  player.local_info_data.str_server_Local_Country = "JP";
  // Completes all four states under another country. If the marks were still updated, all four
  // would now read done.
  SetAuth(eAuthState::Complete);
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(Shown(At("obj_KoType")));
  EXPECT_TRUE(Shown(At("obj_EnType")));
  EXPECT_EQ(DoneMarks(), (std::vector<bool>{true, false, false, true})) << "the marks are not touched";
}

TEST_F(PopMyInfoTest, OutsideCertificationsAreAnnouncedToTheWorldHubThenOpened) {
  // The hub must be up before the clicks, or there would be no calls to count.
  ConnectWorld();
  GiveCard();
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Click(At("obj_KoType/btn_PASS")));
  ASSERT_TRUE(Click(At("obj_KoType/btn_Brightwake")));
  // The id is appended as it stands, after "?usn=" for PASS and after the slash for Brightwake.
  EXPECT_EQ(Opened(), (std::vector<std::string>{"https://pass.example/?usn=1234", "https://brightwake.example/1234"}));
  // The browser list is filled at the click, but the hub calls reach the server in real time and
  // have to be waited for.
  ASSERT_TRUE(RunUntil([&] { return server.world.Calls().size() == 2; }));
  for (const auto& call : server.world.Calls()) {
    EXPECT_EQ(call.target, "Auth_InfoNotiReq");
    // The message carries default values, so it announces that a certification was started without
    // saying who or which.
    EXPECT_EQ(call.request["info"], nlohmann::json::parse(R"({"usn":0,"auth_type":0,"success":false})"));
  }

  ASSERT_TRUE(Click(At("obj_Town/btn_NFT_Info")));
  EXPECT_EQ(Opened().back(), "https://card.example/1234");
  // Gives an unwanted third call time to arrive before the count is checked again.
  Settle();
  EXPECT_EQ(server.world.Calls().size(), 2u) << "the card page is not a certification";
}

// ConnectWorld is left out on purpose: the announcement has no connection to go through, yet the
// page must still open.
TEST_F(PopMyInfoTest, WithoutTheWorldHubTheCertificationPageOpensAllTheSame) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Click(At("obj_KoType/btn_PASS")));
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://pass.example/?usn=1234"});
}

TEST_F(PopMyInfoTest, TheEMailRowOpensTheEMailCertification) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Click(At("obj_KoType/btn_EMail")));
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::Ui_Pop_Mail));
}

struct LockCase {
  const char* name;
  std::optional<std::int32_t> configured;  // none: no configuration loaded
  // Seconds from the click until the button can be used again.
  float locked_for;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class PopMyInfoHalwynLock : public PopMyInfoTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(PopMyInfoHalwynLock, TheLinkButtonIsLockedForTheConfiguredTime) {
  const LockCase& c = GetParam();
  // Without a configured value configData is left alone, so the button has to fall back on its own
  // time.
  if (c.configured) {
    TableMgr::Instance().configData = std::make_shared<zarvo::vrell::Data::ConfigData>();
    TableMgr::Instance().configData->halwynButtonTimeSecond = *c.configured;
  }
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Click(At("obj_KoType/btn_VQHalwyn")));
  // The id fills {0} and the step, 1, fills {1}.
  EXPECT_EQ(Opened(), std::vector<std::string>{"https://halwyn.example/link?usn=1234&step=1"});
  EXPECT_FALSE(Usable("obj_KoType/btn_VQHalwyn"));
  // The result is ignored here; the count at the end proves that this click opened no second page.
  Click(At("obj_KoType/btn_VQHalwyn"));  // a locked button takes no click
  // Brackets the end of the lock by 0.1 s on each side: for 3 s the button is checked at about 2.9
  // s and again at about 3.1 s.
  Settle(c.locked_for - 0.1f);
  EXPECT_FALSE(Usable("obj_KoType/btn_VQHalwyn"));
  Settle(0.2f);
  EXPECT_TRUE(Usable("obj_KoType/btn_VQHalwyn"));
  EXPECT_EQ(Opened().size(), 1u);
}

// Zero, a negative number and no configuration all give one second, so the button is locked for a
// moment whatever the configuration says.
INSTANTIATE_TEST_SUITE_P(Table, PopMyInfoHalwynLock,
                         ::testing::Values(LockCase{"Configured", 3, 3.0f}, LockCase{"ZeroCountsAsOneSecond", 0, 1.0f},
                                           LockCase{"NegativeCountsAsOneSecond", -5, 1.0f},
                                           LockCase{"UnconfiguredCountsAsOneSecond", std::nullopt, 1.0f}),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(PopMyInfoTest, ClosingEndsTheLinkButtonsLock) {
  TableMgr::Instance().configData = std::make_shared<zarvo::vrell::Data::ConfigData>();
  // No frame is ticked in this test, so a usable button at the end cannot come from the 60 s
  // running out.
  TableMgr::Instance().configData->halwynButtonTimeSecond = 60;
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Click(At("obj_KoType/btn_VQHalwyn")));
  ASSERT_TRUE(Click(At("btn_Close")));
  EXPECT_FALSE(Shown(kPop));
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Usable("obj_KoType/btn_VQHalwyn"));
}

// One row for the NFT button: the card's state and the window go in; visibility, label and the
// screen it leads to come out. Label and screen are not looked at when the button is hidden.
struct NftCase {
  const char* name;
  std::optional<std::string> before;  // the state of an earlier opening, if any
  std::optional<std::string> state;
  bool inside_window;
  bool shown;
  const char* label;
  Ui_Type opens;
};
void PrintTo(const NftCase& c, std::ostream* os) { *os << c.name; }

class PopMyInfoNftButton : public PopMyInfoTest, public ::testing::WithParamInterface<NftCase> {};

TEST_P(PopMyInfoNftButton, FollowsTheCardsNftStateAndTheIssueWindow) {
  const NftCase& c = GetParam();
  const engine::DateTime now = engine.clock().Now();
  zarvo::vrell::Player::PlayerData& window = zarvo::vrell::Player::PlayerData::Instance();
  // The end lies two days ahead in either case, so a start one day back or one day ahead alone
  // decides whether now is inside.
  window.NFT_start_date = c.inside_window ? now.AddDays(-1) : now.AddDays(1);
  window.NFT_end_date = now.AddDays(2);
  // An earlier opening leaves the button in a known state, which matters for states that do not
  // touch it.
  if (c.before) {
    GiveCard(c.before);
    ASSERT_NE(Open(), nullptr);
  }
  GiveCard(c.state);
  ASSERT_NE(Open(), nullptr);
  ASSERT_EQ(Shown(At("btnNFTGet")), c.shown);
  // A hidden button has no label to compare and nothing to click.
  if (!c.shown) return;
  EXPECT_EQ(TextAt(At("btnNFTGet/txtBtnNFTGet")), c.label);
  ASSERT_TRUE(Click(At("btnNFTGet")));
  // The target screens cannot be opened in this scene, so the error names the one that the button
  // asked for.
  EXPECT_NE(root->UiOpenError().find(zarvo::vrell::Common::ToString(c.opens)), std::string::npos)
      << root->UiOpenError();
}

// State "00" or none asks for the window, "01" and "02" show the information button regardless of
// it, and "03" hides the button. The unknown "99" changes nothing: after "01" the button stays
// shown with its label, after "03" it stays hidden.
INSTANTIATE_TEST_SUITE_P(
    Table, PopMyInfoNftButton,
    ::testing::Values(
        NftCase{"NotRequestedInsideTheWindow", {}, "00", true, true, "Request NFT", Ui_Type::Ui_NFTPublishRequest},
        NftCase{"NoStateInsideTheWindow", {}, std::nullopt, true, true, "Request NFT", Ui_Type::Ui_NFTPublishRequest},
        NftCase{"NotRequestedOutsideTheWindow", {}, "00", false, false, "", Ui_Type::none},
        NftCase{"RequestedWhateverTheWindow", {}, "01", false, true, "NFT info", Ui_Type::Ui_NFTPublishComplete},
        NftCase{"IssuedWhateverTheWindow", {}, "02", false, true, "NFT info", Ui_Type::Ui_NFTPublishComplete},
        NftCase{"Done", {}, "03", true, false, "", Ui_Type::none},
        NftCase{"AnUnknownStateLeavesTheButtonShown", "01", "99", false, true, "NFT info",
                Ui_Type::Ui_NFTPublishComplete},
        NftCase{"AnUnknownStateLeavesTheButtonHidden", "03", "99", true, false, "", Ui_Type::none}),
    [](const ::testing::TestParamInfo<NftCase>& info) { return std::string(info.param.name); });

TEST_F(PopMyInfoTest, TheIssueWindowHoldsItsStartButNotItsEnd) {
  const engine::DateTime now = engine.clock().Now();
  zarvo::vrell::Player::PlayerData& window = zarvo::vrell::Player::PlayerData::Instance();
  GiveCard("00");
  // The start equals now and counts as inside.
  window.NFT_start_date = now;
  window.NFT_end_date = now.AddDays(1);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(Shown(At("btnNFTGet")));
  window.NFT_start_date = now.AddDays(-1);
  // The end equals now and already counts as outside, so the window is start <= now < end.
  window.NFT_end_date = now;
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(Shown(At("btnNFTGet")));
}

// The character selection as far as the profile relies on it.
class CharacterSelectStandIn : public zarvo::vrell::Ui::Common::UiBase {
 public:
  // Keeps the flag the profile passes on, so the test can see that the selection was opened to
  // change a character.
  void SetDataValue(const std::any& data) override { changeMode = To<bool>(data); }
  void OpenUi() override { ++opened; }
  std::optional<bool> changeMode;
  int opened = 0;
};

// Follows the whole round trip: the profile closes itself, the other open screens are remembered
// in uTypes and closed, and the selection opens. When the selection closes, the remembered screens
// open again.
TEST_F(PopMyInfoTest, ChangingTheCharacterReopensTheScreensOnceTheSelectionCloses) {
  // Ties the test's component to the selection screen, so that opening it from the bundle gives an
  // object the test can question.
  zarvo::vrell::Ui::UiTemplates::RegisterUiScreen(
      Ui_Type::Ui_CharacterSelect, [](engine::GameObject& screen) { screen.AddComponent<CharacterSelectStandIn>(); });
  LoadBundleNamed("character", {"Character_Select"});
  ASSERT_NE(Open(), nullptr);
  // A second open screen is needed, because the profile itself is not among those brought back.
  ASSERT_NE(root->GetOpenUi(Ui_Type::Ui_Pop_Mail), nullptr);

  ASSERT_TRUE(Click(At("btn_ChangeCharacter")));
  EXPECT_FALSE(Shown(kPop));
  EXPECT_FALSE(root->UiIsOpen(Ui_Type::Ui_Pop_Mail));
  auto* select = root->UiGet<CharacterSelectStandIn>(Ui_Type::Ui_CharacterSelect);
  ASSERT_NE(select, nullptr);
  EXPECT_TRUE(select->gameObject().activeSelf());
  EXPECT_EQ(select->changeMode, std::optional<bool>(true));
  EXPECT_EQ(select->opened, 1);

  // Closing the selection is what triggers the reopening; no frame has to be ticked for it.
  select->CloseLayer();
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::Ui_Pop_Mail));
  EXPECT_FALSE(Shown(kPop)) << "the profile closed itself before the screens were remembered";
  EXPECT_EQ(root->UiGet<PopMyInfo>(Ui_Type::Ui_Pop_MyInfo)->uTypes, std::vector<Ui_Type>{Ui_Type::Ui_Pop_Mail});
}

// Neither the component nor the bundle of the selection is set up here, so its opening fails. The
// profile has closed by then and stays closed, and the failure is found in the open error.
TEST_F(PopMyInfoTest, WithoutTheCharacterSelectionTheScreensJustClose) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Click(At("btn_ChangeCharacter")));
  EXPECT_FALSE(Shown(kPop));
  EXPECT_NE(root->UiOpenError().find("Ui_CharacterSelect"), std::string::npos);
}

}  // namespace
