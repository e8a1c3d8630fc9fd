/*
 * Leads the player from the world HUD to a lot on the town map, buys it, enters the house, then
 * decorates the yard with a bought object and returns to the world. Screens alone do not decide
 * when to go on: the player's data must also show the owned parcel, the room type or the room id
 * that belongs to the next place. The map steps share gesture and camera state between calls, and
 * the yard steps work on the manager that the yard's HUD holds.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "platform/engine/vector3.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"
#include "src/town/forecourt_manager.h"
#include "src/town/forecourt_object.h"
#include "src/town/game_town.h"
#include "src/town/ui_forecourt_hud.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

constexpr const char* kPicker = "uiParentTop/Ui_Quest_Map_Select_new";
constexpr const char* kTown = "uiParentTop/UI_Town_new";
constexpr const char* kNotice = "uiParentPopup/UI_Quest_GetNotice_Popup";
constexpr const char* kHouse = "uiParentTop/Ui_House_new";
constexpr const char* kYard = "uiParentTop/UI_Forecourt_Hud";
constexpr const char* kShop = "uiParentPopup/UI_YardShop_Main";
// What the yard shop's box says of a purchase that went through.
constexpr const char* kBought = "The purchase is complete.";
// A free lot of town A, beside the one the town road looked at.
constexpr int kParcelX = 2;
// Together with the x above, this names the lot for the pinch, the touch test and the tap, which
// must all mean the same one.
constexpr int kParcelY = 1;
// The room id the player's data must show before the yard editor is opened.
constexpr int kYardRoom = 42;

bool Idle() { return !net::NetProtocolMgr::Instance().Mute; }

std::string Qel() { return "Qel " + std::to_string(Player::PlayerData::Instance().GetQelCnt()); }

bool MapShown() {
  Ui::Game_Town* town = Ui::Game_Town::inst.get();
  // A missing town or a missing "TownMap" child both give null, so the map simply counts as not
  // shown. The activeSelf test covers only the map's own flag, which is why the town screen is
  // tested as well.
  const engine::Transform* map = town ? town->transform().Find("TownMap") : nullptr;
  return map && map->gameObject().activeSelf() && Shown(kTown);
}

// The yard steps fetch the HUD through this at each use and test it for null in their ready tests
// instead of keeping a pointer from step to step.
Ui::UIForecourtHUD* Yard() { return OpenScreen<Ui::UIForecourtHUD>(Common::Ui_Type::UI_Forecourt_HUD); }

Shared::eRoomtype RoomType() { return Player::PlayerData::Instance().actor_stat.room_type; }

std::string Cell(const engine::Vector3& at) { return Util::StringFormat::Format("({0}, {1}, {2})", at.x, at.y, at.z); }

}  // namespace

std::vector<HeadlessPlayer::Step> HeadlessPlayer::HomeSteps() {
  const std::string hud = kHud;
  const std::string picker = kPicker;
  const std::string town = kTown;
  const std::string yard = kYard;
  const std::string make = yard + "/_obj_MakeMode";
  const std::string shop = kShop;
  const std::string box = kPopupBox;
  auto camera_was = std::make_shared<std::optional<engine::Vector3>>();
  // The map opens zoomed out, its lots too small for a finger.
  auto pinch = std::make_shared<Pinch>();
  // The lambdas copy the shared_ptrs, so the ready test and the action of the pinch step work on
  // one Pinch, and whatever one call leaves in it is there for the next. The camera position of
  // the touch step is kept between calls in the same way.
  return {
      {
          .name = "open the town map to choose a parcel",
          .ready = [hud] { return Shown(hud) && Idle(); },
          .act = [hud, picker] {
            // Two screens are passed in one action. The HUD button comes first because the town is
            // chosen on the picker, and the named string fixes that order.
            const std::string opened = Tap(hud + "/btn_SelectTown");
            return opened + ", " + Tap(picker + "/Town_A");
          },
          .passed = nullptr,
      },
      {
          .name = "pinch the map in on a free parcel",
          .ready = [pinch] { return MapShown() && Idle() && PinchLotIn(kParcelX, kParcelY, *pinch); },
          .act = [pinch] { return PinchedLot(kParcelX, kParcelY, *pinch); },
          .passed = nullptr,
      },
      {
          .name = "touch a free parcel",
          .ready = [camera_was] { return MapShown() && Idle() && LotTappable(kParcelX, kParcelY, *camera_was); },
          .act = [] { return TapLot(kParcelX, kParcelY); },
          .passed = nullptr,
      },
      {
          .name = "choose a parcel",
          .ready = [town] { return Shown(town + "/_Information_Group/_btn_Select") && Idle(); },
          .act = [town, box] {
            // The panel the touch opened, then its choice and the question.
            const std::string panel = town + "/_Information_Group";
            // The coordinate is read before the lot is chosen, and the question only after it,
            // when the popup box holds it. The confirming tap comes last, once both texts are
            // stored.
            const std::string lot = TextAt(panel + "/_txt_HomeInfo_Coordinate");
            const std::string chosen = Tap(panel + "/_btn_Select");
            const std::string asked = TextAt(box + "/txtMessage");
            return "lot " + lot + ", " + chosen + ", asked \"" + asked + "\", " + Tap(box + "/btnDoubleOk");
          },
          .passed = nullptr,
      },
      {
          .name = "buy the parcel",
          .ready = [] { return Shown(kNotice) && Player::PlayerData::Instance()._tonw_Data.has_value(); },
          .act = [] {
            // The ready test has checked that the parcel is set. Dereferencing an empty optional
            // would be undefined, so that test must stay with this action.
            const auto& own = *Player::PlayerData::Instance()._tonw_Data;
            // Read before the notice's button is tapped, while the text is still on the screen.
            const std::string notice = TextAt(std::string(kNotice) + "/txtMessage");
            return Util::StringFormat::Format("own parcel {0} ({1}, {2}), \"", own.area, own.x, own.y) + notice +
                   "\", " + Tap(std::string(kNotice) + "/btnAction");
          },
          .passed = nullptr,
      },
      {
          .name = "enter the house",
          .ready = [] {
            // The house screen, the room type and the owned parcel must all agree before the step
            // goes on. The action dereferences the parcel, so its has_value test is needed here
            // too.
            return Shown(kHouse) && RoomType() == Shared::eRoomtype::Home &&
                   Player::PlayerData::Instance()._tonw_Data.has_value() && Idle();
          },
          .act = [] {
            const Player::PlayerData& player = Player::PlayerData::Instance();
            return "in the own house (room " + std::to_string(player.room_id) + ") of parcel " +
                   Util::StringFormat::Format("{0} ({1}, {2})", player._tonw_Data->area, player._tonw_Data->x,
                                              player._tonw_Data->y);
          },
          .passed = nullptr,
      },
      {
          .name = "go out into the yard",
          .ready = [] { return Shown(std::string(kHouse) + "/_btnYard") && Idle(); },
          .act = [] { return Tap(std::string(kHouse) + "/_btnYard"); },
          .passed = nullptr,
      },
      {
          .name = "open the yard editor",
          .ready = [] {
            // The HUD and its manager are tested in this order because the action reaches through
            // both. The room id ties the test to the yard itself.
            return Yard() && Yard()->manager() && Player::PlayerData::Instance().room_id == kYardRoom && Idle();
          },
          .act = [yard] {
            // The mode text and the manager's state are both read after this tap. A state other
            // than HUD_Make_Mode does not stop the action but is reported as "not decorating".
            const std::string tapped = Tap(yard + "/_btn_Mode");
            return tapped + ": \"" + TextAt(yard + "/_txt_ModeText") + "\"" +
                   (Yard()->manager()->forecourtState == ForecourtManagerState::HUD_Make_Mode ? ", decorating"
                                                                                               : ", not decorating");
          },
          .passed = nullptr,
      },
      {
          .name = "buy an object in the yard shop",
          .ready = [yard] { return Shown(yard + "/_btn_YardShop") && Idle(); },
          .act = [yard, shop, box] {
            const std::string opened = Tap(yard + "/_btn_YardShop") + ", " + Qel();
            // The category is chosen before the object's id is read, so the reported id is the one
            // shown under flowers. The buy button then leads to a question, which is answered with
            // the box's OK button.
            const std::string flowers = Tap(shop + "/_scroll_Categories/Viewport/Categories/_btn_Flower");
            const std::string object = "object " + TextAt(shop + "/_txt_Cube_ID");
            const std::string buy = Tap(shop + "/_btn_Buy");
            return opened + ", " + flowers + ": " + object + ", " + buy + ", " + Tap(box + "/btnDoubleOk");
          },
          .passed = nullptr,
      },
      {
          .name = "take the purchase",
          .ready = [] { return OpenBoxText() == kBought; },
          .act = [shop, box] {
            // Ready compares the whole box text with kBought, so another message keeps the step
            // waiting. The text is stored before the box is answered, and the shop is closed last
            // because the placing step waits until it is no longer shown.
            const std::string seen = "\"" + OpenBoxText() + "\", " + Qel();
            const std::string answered = Tap(box + "/btnSingle");
            return seen + ", " + answered + ", " + Tap(shop + "/_btn_Close");
          },
          .passed = nullptr,
          .box = kBought,
      },
      {
          .name = "place an object in the yard",
          .ready = [make, shop] { return Shown(make + "/_obj_Contents") && !Shown(shop) && Yard(); },
          .act = [make] {
            ForecourtManager& editor = *Yard()->manager();
            const std::string picked = Tap(make + "/_obj_Contents/_btn_Cube_1");
            // A copy taken between picking and confirming. The lookup below then asks about the
            // cell the object was meant for, even if confirming changes the editor's position.
            const engine::Vector3 at = editor._canMake_position;
            const std::string confirmed = Tap(make + "/_obj_Locker_Object_UI/_btn_Confirm");
            const ForecourtObject* placed = editor.ObjectAt(at);
            // A null result means that no object stands on that cell, and it is reported as text
            // instead of being dereferenced.
            return picked + ", " + confirmed + ": " +
                   (placed ? "object " + std::to_string(placed->GetObjectID()) + " stands at " + Cell(at)
                           : std::string("nothing placed"));
          },
          .passed = nullptr,
      },
      {
          .name = "go back to the world from the yard",
          .ready = [yard] { return Shown(yard + "/_btn_GoWorld") && Idle(); },
          .act = [yard] { return Tap(yard + "/_btn_GoWorld"); },
          .passed = nullptr,
      },
      {
          .name = "back in the world",
          .ready = [hud] { return Shown(hud) && RoomType() == Shared::eRoomtype::Field && Idle(); },
          .act = [] {
            // Ready asks for the room type Field besides the HUD, so the room id given here is
            // that of a field area and no longer that of the yard.
            return "in area " + std::to_string(Player::PlayerData::Instance().room_id) + ", the world HUD is back";
          },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
