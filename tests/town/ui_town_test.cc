/*
 * Checks the town screen and its parcel panel against a login server on loopback. A test fills
 * PlayerData and GameDatas, opens an area with OpenMap, selects a cell through ShowTileInfo and
 * then reads the shown widgets, the posts the server received and the commands on the bus. Replies
 * are scripted with Answer before the action that posts the request. WaitForPosts then runs the
 * frames in which request and reply travel, so what depends on a reply is checked after it.
 */
#include "src/town/ui_town.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "tests/peers/frame_loop.h"
#include "src/world/game_world.h"
#include "tests/town/town_test.h"

namespace {

using Shared::Town_Data;
using Shared::Town_Position;
using zarvo::brenn::system::CommandInfo;
using zarvo::brenn::system::CommandType;
using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::Data::GameDatas;
using zarvo::vrell::Data::TileKinds_Ground;
using zarvo::vrell::Data::TileKinds_Public;
using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::Ui::Common::UITown;

constexpr const char* kPanel = "_Information_Group";

// The login server's answer naming a parcel's owner.
Shared::Town_MoreInfoAck OwnerOf(std::uint16_t area, std::uint16_t x, std::uint16_t y, std::uint32_t char_type,
                                 std::string nick) {
  Shared::Town_MoreInfoAck owner;
  owner.area = area;
  owner.x = x;
  owner.y = y;
  owner.char_type = char_type;
  owner.nick = std::move(nick);
  return owner;
}

class UITownTest : public town_test::TownTest {
 protected:
  // The texts with {0} and {1} let a test see which arguments the screen fills in and in what
  // order. The other entries are plain words that tell the panel's states apart.
  UITownTest() {
    SetText("Town_Homepopup_Button_Select", "Choose");
    SetText("Town_Homepopup_Button_Select2", "My house");
    SetText("Town_Homepopup_Button_Common", "Visit");
    SetText("Town_Search_Button_Visit", "Look");
    SetText("Town_Homepopup_Title_Empty", "Free parcel");
    SetText("Town_Homepopup_Title_common", "Common land");
    SetText("Popup_Common_Title", "Notice");
    SetText("Town_Common_notice", "Not for sale");
    SetText("Popup_DominTicket_Select_Ask", "Take {0} at {1}?");
    SetText("Popup_HOMEselect_Desc", "Welcome to {0} {1}");
    SetText("Town_Homepopup_toast", "Out of the map");
    SetText("Toastmessage_Favoritelistfull", "Favourites full");
    // Area 3 (D): 10 x 13, for sale along the right column, common land at (0, 0).
    LayArea(3, 10, 13, 13);
    // The column runs from y 0 to 12, which gives 13 cells for sale, the same number as the parcel
    // count handed to LayArea.
    for (int y = 0; y < 13; ++y) SetCode(3, 7, y, TileKinds_Ground);
    SetCode(3, 0, 0, TileKinds_Public);
    LayArea(4, 10, 13);
    PlayerData& player = PlayerData::Instance();
    player.id = 9001;
    player.nick = "Mina";
    player.avatars[3].id = 3;
  }

  // Holding a card means that the optional has a value; a default card is enough for these tests.
  static void GiveCard() { PlayerData::Instance()._myIDCard = Shared::IDCardData(); }
  // The one background and the one action button shown, "" for none.
  static std::string ShownOf(const std::vector<std::string>& names) {
    // Names of all shown widgets are joined, so one comparison also proves the others hidden:
    // green and blue together would read "_bg_Green_bg_Blue" and match neither.
    std::string shown;
    for (const std::string& name : names) {
      if (Shown(At(std::string(kPanel) + "/" + name))) shown += name;
    }
    return shown;
  }
  static std::string Bg() { return ShownOf({"_bg_Gray", "_bg_Green", "_bg_Blue"}); }
  static std::string ActionButton() { return ShownOf({"_btn_Select", "_btn_MyHouse", "_btn_Visit"}); }
  static std::string PanelText(const char* name) { return TextAt(At(std::string(kPanel) + "/" + name)); }
  static std::string Thumb() {
    const auto* image =
        engine::GameObject::Find(At(std::string(kPanel) + "/_infoviewThumb"))->GetComponent<engine::ui::Image>();
    // A missing sprite gets its own word, so a failed comparison shows that no picture was set.
    return image->sprite() ? image->sprite()->name() : "<none>";
  }
  // A search field, shown or not.
  engine::ui::InputField& Field(const char* name) const {
    return *Screen()
                ->transform()
                .Find(std::string("_Search_Group/") + name)
                ->gameObject()
                .GetComponent<engine::ui::InputField>();
  }
  static std::string Toast() { return TextAt("uiParentToast/Ui_ToastLayerBack/objBack/txtMessage"); }
  // Town screen parts by their names.
  static bool Click(const std::string& part) { return UiTest::Click(At(part)); }

  // Comparing the whole list checks the number of commands along with their types.
  std::vector<CommandType> CommandTypes() const {
    std::vector<CommandType> types;
    for (const CommandInfo& command : commands) types.push_back(command.command_type);
    return types;
  }
};

TEST_F(UITownTest, TheTownScreenOpensByItsType) {
  root->OpenUi(Ui_Type::Ui_Town);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_TRUE(Shown(kScreen));
  EXPECT_EQ(Screen()->uiType(), Ui_Type::Ui_Town);
}

TEST_F(UITownTest, AParcelForSaleOffersTheChoiceOnlyToACardHolderWithoutAParcel) {
  struct Case {
    bool card;
    std::optional<Town_Data> parcel;
    const char* bg;
    const char* button;
    const char* label;
  };
  // The choice needs both a card and no parcel of one's own. The third case owns (1, 1) in area 4,
  // far from the cell shown, so owning a parcel anywhere withdraws the offer.
  const Case cases[] = {
      {true, std::nullopt, "_bg_Green", "_btn_Select", "Choose"},
      {false, std::nullopt, "_bg_Gray", "", "Look"},
      {true, Town_Data(1, 1, 4, 1, "Mina"), "_bg_Gray", "", "Look"},
  };
  ASSERT_TRUE(OpenMap(3));
  for (const Case& c : cases) {
    PlayerData::Instance()._myIDCard = c.card ? std::optional(Shared::IDCardData()) : std::nullopt;
    PlayerData::Instance()._tonw_Data = c.parcel;
    // The panel stays open between the cases, so each call must also undo the last one: the second
    // case fails if the Select button of the first is left on.
    town->ShowTileInfo(7, 4);
    SCOPED_TRACE(c.label);
    EXPECT_TRUE(Shown(At(kPanel)));
    EXPECT_EQ(Bg(), c.bg);
    EXPECT_EQ(ActionButton(), c.button);
    EXPECT_EQ(PanelText("_txt_HomeInfo_Visit_Button"), c.label);
    EXPECT_EQ(PanelText("_txt_HomeInfo_Title"), "Free parcel");
    EXPECT_EQ(PanelText("_txt_HomeInfo_Coordinate"), "(X:7,Y:4)");
    EXPECT_EQ(Thumb(), "Town_myLand");
    EXPECT_TRUE(Shown(At(std::string(kPanel) + "/_noFavorites_Button")));
  }
}

TEST_F(UITownTest, CommonLandShowsNoStarAndNoAction) {
  ASSERT_TRUE(OpenMap(3));
  // With a card and no parcel the player could buy, so only the kind of the cell can be what
  // withholds the button.
  GiveCard();
  town->ShowTileInfo(0, 0);
  EXPECT_EQ(PanelText("_txt_HomeInfo_Title"), "Common land");
  EXPECT_EQ(Bg(), "_bg_Gray");
  EXPECT_EQ(ActionButton(), "");
  EXPECT_EQ(ShownOf({"_Favorites_Button", "_noFavorites_Button"}), "");
  // Asked all the same, the purchase is refused before anything is sent.
  Screen()->OnClickSelectTown();
  EXPECT_EQ(ShownBox(), "Notice: Not for sale");
  EXPECT_EQ(PostCount(kBuyPath), 0u);
}

TEST_F(UITownTest, TheSameCellOfAnotherAreaIsAnotherPlayersParcel) {
  // Town_Data takes x, y and then the area. The own parcel is (5, 5) in area 4 and the one shown
  // is (5, 5) in area 2; a comparison by cell alone would take it for the own one and turn the
  // panel blue.
  PlayerData::Instance()._tonw_Data = Town_Data(5, 5, 4, 1, "Mina");
  GameDatas::Instance().SetAddSoldTown(Town_Data(5, 5, 2, 1, "Ann"));
  LayArea(2, 10, 13);
  ASSERT_TRUE(OpenMap(2, {Town_Data(5, 5, 2, 1, "Ann")}));
  Answer(kMorePath, OwnerOf(2, 5, 5, 7, ""));  // no name from the server: the stored one shows

  town->ShowTileInfo(Town_Data(5, 5, 2, 1, "Ann"), zarvo::vrell::Data::TileKinds_Ground);
  EXPECT_FALSE(Shown(At(kPanel)));  // until the server names the owner
  ASSERT_TRUE(WaitForPosts(kMorePath, 1));
  const auto asked = Received<Shared::Town_MoreInfoReq>(kMorePath);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].area, 2);
  EXPECT_TRUE(Shown(At(kPanel)));
  EXPECT_EQ(PanelText("_txt_HomeInfo_Title"), "Ann");
  EXPECT_EQ(PanelText("_txt_HomeInfo_Coordinate"), "(X:5,Y:5)");
  EXPECT_EQ(PanelText("_txt_HomeInfo_Visit_Button"), "Visit");
  // The icon follows the char_type of 7 in the server's answer, not the 1 in the stored parcel.
  EXPECT_EQ(Thumb(), "Character_7_Icon");
  EXPECT_EQ(Bg(), "_bg_Gray");
  EXPECT_EQ(ActionButton(), "_btn_Visit");

  // Visiting moves the avatar into that house and leaves the map.
  ASSERT_TRUE(Click(std::string(kPanel) + "/_btn_Visit"));
  // The command names the parcel by x in param_1, y in param_2 and the area in param_6.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].command_type, CommandType::CMD_GO_HOME);
  EXPECT_EQ(commands[0].param_1, 5);
  EXPECT_EQ(commands[0].param_2, 5);
  EXPECT_EQ(commands[0].param_6, 2);
  // The world's camera and touch input are suspended while the map is open, so leaving by a visit
  // has to give both back.
  EXPECT_TRUE(mainCamera->activeSelf());
  EXPECT_TRUE(worldInput->activeSelf());
  EXPECT_FALSE(townCamera->gameObject().activeSelf());
  EXPECT_FALSE(Shown(kScreen));
}

// The owner's name from the server is another player's text: it shows as
// written, and no tag in it takes effect.
TEST_F(UITownTest, TheOwnersNameFromTheServerShowsAsWritten) {
  LayArea(2, 10, 13);
  ASSERT_TRUE(OpenMap(2, {Town_Data(5, 5, 2, 1, "Ann")}));
  Answer(kMorePath, OwnerOf(2, 5, 5, 0, "<b>Ann</b>"));
  town->ShowTileInfo(Town_Data(5, 5, 2, 1, "Ann"), zarvo::vrell::Data::TileKinds_Ground);
  ASSERT_TRUE(WaitForPosts(kMorePath, 1));
  ASSERT_TRUE(RunUntil([&] { return Shown(At(kPanel)); }));
  EXPECT_EQ(PanelText("_txt_HomeInfo_Title"), "<\u200Bb>Ann<\u200B/b>");
}

TEST_F(UITownTest, TheOwnParcelOpensAtOnceAsTheWayHome) {
  PlayerData::Instance()._tonw_Data = Town_Data(7, 2, 3, 1, "Mina");
  ASSERT_TRUE(OpenMap(3, {Town_Data(7, 2, 3, 1, "Mina")}));
  EXPECT_TRUE(Shown(At("_btnGoHome")));

  // No answer is scripted for the owner request, and the panel is read without running a frame:
  // everything shown for the own parcel has to come from local data.
  town->ShowTileInfo(Town_Data(7, 2, 3, 1, "Mina"), zarvo::vrell::Data::TileKinds_Ground);
  EXPECT_EQ(Bg(), "_bg_Blue");
  EXPECT_EQ(ActionButton(), "_btn_MyHouse");
  EXPECT_EQ(PanelText("_txt_HomeInfo_Title"), "Mina");
  EXPECT_EQ(PanelText("_txt_HomeInfo_Visit_Button"), "My house");
  EXPECT_EQ(Thumb(), "Character_3_Icon");
  ASSERT_TRUE(Click(std::string(kPanel) + "/_btn_MyHouse"));
  EXPECT_EQ(CommandTypes(), std::vector{CommandType::CMD_GO_MY_HOME});
  EXPECT_EQ(PostCount(kMorePath), 0u);
}

TEST_F(UITownTest, BuyingAParcelMakesItTheOwnAndLeadsIntoTheNewHouse) {
  GiveCard();
  ASSERT_TRUE(OpenMap(3));
  EXPECT_FALSE(Shown(At("_btnGoHome")));
  town->ShowTileInfo(7, 12);
  ASSERT_TRUE(Click(std::string(kPanel) + "/_btn_Select"));
  // The button only asks. The panel gives way to a question box, and the purchase waits for its
  // Ok.
  EXPECT_FALSE(Shown(At(kPanel)));
  // Areas are lettered from 0, so area 3 is D. The cell fills {1} as "7 - 12".
  EXPECT_EQ(ShownBox(), "Notice: Take D Town at 7 - 12?");

  Shared::Town_BuyAck bought;
  bought.town_data = Town_Data(7, 12, 3, 1, "Mina");
  Answer(kBuyPath, bought);
  ASSERT_TRUE(UiTest::Click("uiParentPopup/Ui_PopupLayerBack/btnDoubleOk"));
  ASSERT_TRUE(WaitForPosts(kBuyPath, 1));
  const auto asked = Received<Shared::Town_BuyReq>(kBuyPath);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].area, 3);
  EXPECT_EQ(asked[0].x, 7);
  EXPECT_EQ(asked[0].y, 12);
  // The buyer is the player's id as set in the fixture.
  EXPECT_EQ(asked[0].usn, 9001);

  ASSERT_TRUE(PlayerData::Instance()._tonw_Data.has_value());
  EXPECT_EQ(PlayerData::Instance()._tonw_Data->y, 12);
  // The way home appears on the open screen as soon as the purchase is stored, without reopening
  // the map.
  EXPECT_TRUE(Shown(At("_btnGoHome")));
  EXPECT_EQ(ShownBox(), "");
  // Not filed as sold here: the hub's announcement does that.
  EXPECT_FALSE(GameDatas::Instance()._dicTileSoldDatas[3].contains(GameDatas::TilePos(7, 12)));

  const std::string notice = "uiParentPopup/UI_Quest_GetNotice_Popup";
  // The cell comes in brackets here, unlike in the question before the purchase.
  EXPECT_EQ(TextAt(notice + "/txtMessage"), "Welcome to D Town (7 - 12)");
  ASSERT_TRUE(UiTest::Click(notice + "/btnAction"));
  // The purchase itself puts nothing on the bus; the one command comes from the button of the
  // welcome notice.
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].command_type, CommandType::CMD_GO_MY_HOME);
  EXPECT_EQ(commands[0].param_1, 7);
  EXPECT_EQ(commands[0].param_2, 12);
  EXPECT_EQ(commands[0].param_6, 3);
  EXPECT_TRUE(mainCamera->activeSelf());
  EXPECT_FALSE(Shown(kScreen));
}

TEST_F(UITownTest, ARefusedPurchaseStoresNothing) {
  GiveCard();
  ASSERT_TRUE(OpenMap(3));
  Shared::Town_BuyAck refused;
  refused.error = Shared::eError::Town_Buy_Already;
  // The refusal carries a complete parcel on purpose: a screen that stored town_data without
  // looking at the error would make the player an owner here.
  refused.town_data = Town_Data(7, 3, 3, 1, "Mina");
  Answer(kBuyPath, refused);
  town->ShowTileInfo(7, 3);
  ASSERT_TRUE(Click(std::string(kPanel) + "/_btn_Select"));
  ASSERT_TRUE(UiTest::Click("uiParentPopup/Ui_PopupLayerBack/btnDoubleOk"));
  ASSERT_TRUE(WaitForPosts(kBuyPath, 1));
  EXPECT_NE(ShownBox().find("[10063]"), std::string::npos) << ShownBox();
  EXPECT_FALSE(PlayerData::Instance()._tonw_Data.has_value());
  EXPECT_FALSE(Shown(At("_btnGoHome")));
}

TEST_F(UITownTest, TheSearchTakesTheWholeGridBothBoundsIncluded) {
  struct Case {
    const char* x;
    const char* y;
    std::optional<engine::Vector3> glide;  // none: refused
  };
  // Area 3 has 10 columns and 13 rows, yet the search accepts 0 to 10 and 0 to 13. The camera
  // rests half a unit into the cell, so "10" leads to 10.5, while 14 and -1 are refused. Blanks
  // around a number are ignored.
  const Case cases[] = {
      {"10", "0", engine::Vector3(10.5f, 0.5f, -10.0f)},  // x equal to the column count
      {"3", "abc", engine::Vector3(3.5f, 0.5f, -10.0f)},  // not a number: 0
      {" 2 ", "13", engine::Vector3(2.5f, 13.5f, -10.0f)}, {"-1", "2", std::nullopt}, {"4", "14", std::nullopt},
  };
  ASSERT_TRUE(OpenMap(3));
  Run(0.3f);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + "," + c.y);
    // A refused search is judged by the camera ending where it was, so this position has to be one
    // at rest. CameraRestsAt sees to that for the following round.
    const engine::Vector3 before = townCamera->transform().position();
    ASSERT_TRUE(Click("_btn_Search"));
    EXPECT_TRUE(Shown(At("_Search_Group")));
    Field("_input_Search_X").set_text(c.x);
    Field("_input_Search_Y").set_text(c.y);
    ASSERT_TRUE(Click("_Search_Group/_btn_Search_Move"));
    EXPECT_FALSE(Shown(At("_Search_Group")));
    EXPECT_EQ(CameraRestsAt(), c.glide.value_or(before));
    // An accepted search leaves both fields as typed, blanks included; a refused one empties both,
    // even the one whose number was valid.
    EXPECT_EQ(Field("_input_Search_X").text(), c.glide ? c.x : "");
    EXPECT_EQ(Field("_input_Search_Y").text(), c.glide ? c.y : "");
    if (!c.glide) {
      EXPECT_EQ(Toast(), "Out of the map");
    }
  }
}

TEST_F(UITownTest, TheTwentyFirstFavouriteOfAnAreaIsRefused) {
  // Twenty entries fill the list of area 3. They go straight into GameDatas, and those from y 13
  // on lie outside the grid, because only their number matters here.
  for (int y = 0; y < 20; ++y)
    GameDatas::Instance().AddFavoriteTileData(Town_Position(3, 1, static_cast<std::uint16_t>(y)));
  ASSERT_TRUE(OpenMap(3));
  town->ShowTileInfo(1, 1);  // blocked ground has no panel
  EXPECT_FALSE(Shown(At(kPanel)));
  // (7, 12) is not among the twenty, so the panel offers the empty star.
  town->ShowTileInfo(7, 12);  // the area's list is full, whatever the parcel
  ASSERT_TRUE(Click(std::string(kPanel) + "/_noFavorites_Button"));
  EXPECT_EQ(Toast(), "Favourites full");
  EXPECT_TRUE(Shown(At(std::string(kPanel) + "/_noFavorites_Button")));
  // Ten frames give a request sent by mistake the time to arrive; counting at once could miss it.
  peers::RunFrames(engine, 10);
  EXPECT_EQ(PostCount(kAddPath), 0u);

  // Another area still takes one; the star turns before the reply.
  town->CloseTown();
  ASSERT_TRUE(OpenMap(4));
  // The cell is put on sale with the map already open, and ShowTileInfo still has to find the new
  // code.
  SetCode(4, 2, 2, TileKinds_Ground);
  town->ShowTileInfo(2, 2);
  ASSERT_TRUE(Click(std::string(kPanel) + "/_noFavorites_Button"));
  // Checked before any frame runs, so the star cannot be waiting for the server.
  EXPECT_TRUE(Shown(At(std::string(kPanel) + "/_Favorites_Button")));
  EXPECT_FALSE(Shown(At(std::string(kPanel) + "/_noFavorites_Button")));
  ASSERT_TRUE(WaitForPosts(kAddPath, 1));
  const auto asked = Received<Shared::Town_AddFavoritesReq>(kAddPath);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].area, 4);
  EXPECT_EQ(asked[0].x, 2);
  EXPECT_EQ(asked[0].y, 2);
}

TEST_F(UITownTest, TheBackKeyClosesTheSearchThenThePanelThenTheMap) {
  ASSERT_TRUE(OpenMap(3));
  CommandInfo entered;
  entered.command_type = CommandType::CMD_BUILDING_ENTER;
  entered.param_1 = 0;
  entered.param_2 = 3;
  // Stands in for the way in through a building. The exit at the end of the test has to hand back
  // its param_2.
  Screen()->SetCommandInfo(entered);
  town->ShowTileInfo(7, 1);
  // Switched off by hand, so that finding it on again below proves that closing the panel did it.
  tiles->_isOnTileView = false;
  ASSERT_TRUE(Click("_btn_Search"));

  // Each press takes off one layer, the topmost first, and the bus stays empty until the map
  // itself is left.
  Screen()->BackEvent();
  EXPECT_FALSE(Shown(At("_Search_Group")));
  EXPECT_TRUE(Shown(At(kPanel)));
  Screen()->BackEvent();
  EXPECT_FALSE(Shown(At(kPanel)));
  EXPECT_TRUE(tiles->_isOnTileView);  // the map takes touches again
  EXPECT_TRUE(commands.empty());

  Screen()->BackEvent();
  EXPECT_FALSE(townMap->activeSelf());
  EXPECT_TRUE(mainCamera->activeSelf());
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].command_type, CommandType::CMD_BUILDING_EXIT);
  EXPECT_EQ(commands[0].param_2, 3);
}

TEST_F(UITownTest, ACardHolderWithoutAParcelVisitsASoldOne) {
  // A card and no parcel make this the player who would be offered the purchase. The cell's code
  // still says ground for sale, so the sold entry has to win over it; otherwise the Select button
  // would show.
  GiveCard();
  ASSERT_TRUE(OpenMap(3, {Town_Data(7, 4, 3, 2, "Ann")}));
  Answer(kMorePath, OwnerOf(3, 7, 4, 3, "Ann"));
  town->ShowTileInfo(7, 4);  // the cell reads as sold, not as for sale
  ASSERT_TRUE(WaitForPosts(kMorePath, 1));
  EXPECT_EQ(ActionButton(), "_btn_Visit");
  // One parcel sold out of the 13 in the area.
  EXPECT_EQ(TextAt(At("_txt_Town_Capacity")), "1/13 Town_Map_Board_Resident");
  ASSERT_TRUE(Click(std::string(kPanel) + "/_btn_Visit"));
  EXPECT_EQ(ShownBox(), "");
  EXPECT_EQ(CommandTypes(), std::vector{CommandType::CMD_GO_HOME});
  EXPECT_EQ(PostCount(kBuyPath), 0u);
}

TEST_F(UITownTest, GoingHomeNamesTheOwnParcelAndTheWorldButtonFollowsTheWayIn) {
  // Going home and leaving the town both change isMyRoomEnter on this component, so it must exist
  // before the screen is used.
  auto& world = engine::GameObject::Create("Game_World").AddComponent<zarvo::vrell::World::Game_World>();
  PlayerData::Instance()._tonw_Data = Town_Data(7, 2, 3, 1, "Mina");
  ASSERT_TRUE(OpenMap(3, {Town_Data(7, 2, 3, 1, "Mina")}));
  CommandInfo entered;
  entered.command_type = CommandType::CMD_BUILDING_ENTER;
  entered.param_2 = 3;
  Screen()->SetCommandInfo(entered);
  ASSERT_TRUE(Click("_btnGoHome"));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].command_type, CommandType::CMD_GO_MY_HOME);
  EXPECT_EQ(commands[0].param_1, 7);
  EXPECT_EQ(commands[0].param_2, 2);
  EXPECT_EQ(commands[0].param_6, 3);
  EXPECT_TRUE(world.isMyRoomEnter);
  EXPECT_FALSE(Shown(kScreen));
  EXPECT_TRUE(Shown("uiParentTop/Ui_House_new"));

  // Back through the town from the own house: out into the world.
  struct Case {
    bool fromHome;
    int area;
    CommandType sent;
  };
  // The own parcel is in area 3. Only coming from home with the map on that area leads to
  // CMD_GO_WORLD; with either condition missing the building is left instead.
  for (const Case& c : {Case{true, 3, CommandType::CMD_GO_WORLD}, Case{false, 3, CommandType::CMD_BUILDING_EXIT},
                        Case{true, 4, CommandType::CMD_BUILDING_EXIT}}) {
    LayArea(4, 10, 13);
    ASSERT_TRUE(OpenMap(c.area));
    Screen()->SetCommandInfo(entered);
    // Set after OpenMap and right before the button, so that each round starts from its own case
    // and not from the state the last one left.
    world.SetRoomEnter(c.fromHome);
    commands.clear();
    Screen()->OnClickWorldButton();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].command_type, c.sent) << c.area << c.fromHome;
    // Also 3 in the round on area 4: the value comes from the command that led in, not from the
    // area on the map.
    EXPECT_EQ(commands[0].param_2, 3);
    // Leaving uses the flag up whichever command was sent, so the next exit does not count as
    // coming from home.
    EXPECT_FALSE(world.isMyRoomEnter);
    EXPECT_FALSE(townMap->activeSelf());
  }
}

TEST_F(UITownTest, TheFavouritesListShowsTheAreasFavouritesAndLosesADeletedOne) {
  // Rows are numbered within the open area: the two favourites of area 3 take rows 0 and 1, and
  // the one in area 4 gets none.
  GameDatas::Instance().AddFavoriteTileData(Town_Position(3, 7, 1));
  GameDatas::Instance().AddFavoriteTileData(Town_Position(3, 7, 5));
  GameDatas::Instance().AddFavoriteTileData(Town_Position(4, 1, 1));
  ASSERT_TRUE(OpenMap(3, {Town_Data(7, 1, 3, 2, "Ann")}));
  const std::string rows = At("_Favorites/Viewport/_Favorites_Content");
  EXPECT_EQ(TextAt(rows + "/Favorite_0/_txt_Favorites_Name"), "Ann");
  EXPECT_EQ(TextAt(rows + "/Favorite_0/_txt_Favorites_Coordinate"), "(X:7,Y:1)");
  // Nobody has bought (7, 5), so the row says "empty land" in place of an owner.
  EXPECT_EQ(TextAt(rows + "/Favorite_1/_txt_Favorites_Name"), "빈땅");
  EXPECT_FALSE(Shown(rows + "/Favorite_2"));  // another area's favourite has no row

  // Visiting a row glides the map there.
  ASSERT_TRUE(UiTest::Click(rows + "/Favorite_1/btnVisit"));
  // The middle of cell (7, 5); the camera keeps its z of -10.
  EXPECT_EQ(CameraRestsAt(), engine::Vector3(7.5f, 5.5f, -10.0f));

  Shared::Town_DelFavoritesAck deleted;
  deleted.area = 3;
  deleted.x = 7;
  deleted.y = 1;
  Answer(kDelPath, deleted);
  town->ConnectDelFavorite(7, 1);
  ASSERT_TRUE(WaitForPosts(kDelPath, 1));
  EXPECT_FALSE(Shown(rows + "/Favorite_0"));
  // The rows do not move up: the second favourite stays in row 1 and row 0 is left free.
  EXPECT_TRUE(Shown(rows + "/Favorite_1"));

  // An added favourite takes the spare row.
  Shared::Town_AddFavoritesAck added;
  added.data = Town_Position(3, 7, 9);
  Answer(kAddPath, added);
  town->ConnectAddFavrite(7, 9);
  ASSERT_TRUE(WaitForPosts(kAddPath, 1));
  EXPECT_TRUE(Shown(rows + "/Favorite_0"));
  EXPECT_EQ(TextAt(rows + "/Favorite_0/_txt_Favorites_Coordinate"), "(X:7,Y:9)");
}

// The list stands over the map only while the area has favourites.
TEST_F(UITownTest, TheFavouritesListShowsWhileTheAreaHasFavourites) {
  ASSERT_TRUE(OpenMap(3));
  const std::string list = At("_Favorites");
  EXPECT_FALSE(Shown(list));

  Shared::Town_AddFavoritesAck added;
  added.data = Town_Position(3, 7, 9);
  Answer(kAddPath, added);
  town->ConnectAddFavrite(7, 9);
  ASSERT_TRUE(WaitForPosts(kAddPath, 1));
  EXPECT_TRUE(Shown(list));

  Shared::Town_DelFavoritesAck deleted;
  // Names the cell added above, the area's only favourite, so the list has nothing left to show.
  deleted.area = 3;
  deleted.x = 7;
  deleted.y = 9;
  Answer(kDelPath, deleted);
  town->ConnectDelFavorite(7, 9);
  ASSERT_TRUE(WaitForPosts(kDelPath, 1));
  EXPECT_FALSE(Shown(list));
}

}  // namespace
