/*
 * Builds the yard decoration screen in code and turns its button presses into calls on the
 * ForecourtManager of the yard room. Build makes the widgets and stores handles to them, SetInit
 * then binds the manager, and the click handlers work on both. The manager's state decides which
 * mode's panels show, while the handlers swap the slot bar and the placing panels themselves.
 * Widgets and manager are reached through handles that are checked first, so a press skips
 * whatever part is gone.
 */
#include "src/town/ui_forecourt_hud.h"

#include <string>
#include <string_view>

#include "src/core/command_mgr.h"
#include "src/core/game_resource_manager.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/town/forecourt_manager.h"
#include "src/town/town_layout.h"
#include "src/town/ui_yard_shop_main.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/camera_control.h"
#include "src/world/game_hud_goods.h"
#include "src/world/game_hud_profile.h"
#include "src/world/game_state_world.h"
#include "src/world/game_world.h"

namespace zarvo::vrell::Ui {

namespace {

// Text k in the locker belongs to item kLockerFirstItem + k, so the texts cover ids 40000 to
// 40010. Build and OnClickLockerButton both count with this number; changing it moves both
// together.
constexpr int kLockerItems = 11;
constexpr std::uint32_t kLockerFirstItem = 40000;
// Between the buttons of a row along the bottom edge.
constexpr float kBarGap = 10;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// An empty handle is skipped, so the handlers can switch a widget without checking it themselves.
void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

// The click keeps a handle instead of a reference, so a press that arrives after the HUD is gone
// does nothing. Handlers that take an argument can't go through here and add their own lambda.
void Bind(engine::ui::Button& button, engine::Handle<UIForecourtHUD> self, void (UIForecourtHUD::*call)()) {
  button.onClick.Add([self, call] {
    if (self) (self.get()->*call)();
  });
}

}  // namespace

void UIForecourtHUD::Build(engine::GameObject& root) {
  using namespace TownLayout;
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  auto& hud = root.AddComponent<UIForecourtHUD>();
  const engine::Handle<UIForecourtHUD> self(&hud);
  // The offset counts from the anchor, so its signs point inward: negative x on the right edge,
  // negative y on the top edge, positive y on the bottom edge.
  const auto button = [](engine::GameObject& parent, std::string name, engine::Vector2 anchor,
                         engine::Vector2 offset, engine::Vector2 size) -> engine::ui::Button& {
    engine::ui::Button& made = WidgetBuilder::Button(parent, std::move(name));
    WidgetBuilder::Place(made.gameObject(), anchor, offset, size);
    return made;
  };
  // As in the house: the profile in the top left corner, the way back to
  // the world under it.
  hud._Profile = &Game_Hud_Profile::Build(root);
  WidgetBuilder::Place(hud._Profile->gameObject(), Anchor::TopLeft, {kSide, -kEnd}, kProfile);
  Bind(button(root, "_btn_GoWorld", Anchor::TopLeft, {kSide, ColumnAt(0)}, kButton), self,
       &UIForecourtHUD::OnClickGoWorld);

  // The mode switch with its label in the top right corner, the shop and the
  // goods under it.
  constexpr engine::Vector2 kMode{260, 110};
  Bind(button(root, "_btn_Mode", Anchor::TopRight, {-kSide, -kEnd}, kMode), self,
       &UIForecourtHUD::OnClickModeChangeButton);
  // The label covers the same rectangle as the mode button; OnClickModeChangeButton writes its
  // text.
  hud._txt_ModeText = &WidgetBuilder::Text(root, "_txt_ModeText");
  WidgetBuilder::Place(hud._txt_ModeText->gameObject(), Anchor::TopRight, {-kSide, -kEnd}, kMode);
  // The mode button is 110 high and a gap of 20 follows, so the column under it starts 130 below
  // kEnd. The goods pop-up reuses this value to line up with the goods button.
  const float below = -(kEnd + kMode.y + 20);
  Bind(button(root, "_btn_YardShop", Anchor::TopRight, {-kSide, below}, kButton), self,
       &UIForecourtHUD::OnClickYardShopButton);
  engine::ui::Button& goods = button(root, "_btn_Goods", Anchor::TopRight, {-kSide, below - kStep}, kButton);
  // Kept apart from the button because opening and closing the goods pop-up swaps the sprite on
  // it.
  hud._img_GoodsButton = goods.gameObject().GetComponent<engine::ui::Image>();
  Bind(goods, self, &UIForecourtHUD::OnClickGoodsButton);

  // The camera controls of each mode in the bottom right corner.
  engine::GameObject& normal = WidgetBuilder::FullPanel(root, "_obj_NormalMode");
  hud._obj_NormalMode = &normal;
  engine::GameObject& normalCamera = WidgetBuilder::FullPanel(root, "_obj_Normal_CameraUI");
  hud._obj_Normal_CameraUI = &normalCamera;
  // Both camera buttons end in OnClickCamera, true for manual and false for auto, with manual one
  // kStep to the left of auto.
  button(normalCamera, "_btn_Camera_Manual", Anchor::BottomRight, {-kSide - kStep, kEnd}, kButton)
      .onClick.Add([self] {
        if (self) self->OnClickCamera(true);
      });
  button(normalCamera, "_btn_Camera_Auto", Anchor::BottomRight, {-kSide, kEnd}, kButton).onClick.Add([self] {
    if (self) self->OnClickCamera(false);
  });

  engine::GameObject& make = WidgetBuilder::FullPanel(root, "_obj_MakeMode");
  hud._obj_MakeMode = &make;
  // This panel hangs on the root and not on the make panel, so hiding the make panel doesn't hide
  // it. StateLayerChange has to switch the two together.
  engine::GameObject& makeCamera = WidgetBuilder::FullPanel(root, "_obj_Make_CameraUI");
  hud._obj_Make_CameraUI = &makeCamera;
  Bind(button(makeCamera, "_btn_CameraChange", Anchor::BottomRight, {-kSide, kEnd}, kButton), self,
       &UIForecourtHUD::OnClickCameraChangeButton);
  hud._txt_Make_CameraText = &WidgetBuilder::Text(makeCamera, "_txt_Make_CameraText");
  WidgetBuilder::Place(hud._txt_Make_CameraText->gameObject(), Anchor::BottomRight, {-kSide, kEnd}, kButton);

  // The object bar along the bottom edge: the slots, then the locker; the
  // buttons of the object being placed or moved in a row over it. The i-th
  // of `count` buttons of a row centred on the bottom edge, `bottom` over it:
  const auto bar = [](float bottom, int count, int i) -> engine::Vector2 {
    // With 8 buttons the first stands at -3.5 steps and the last at +3.5; with 3 the middle one
    // stands at 0. The halving must be done in float: in whole numbers 7 / 2 is 3 and an even row
    // would sit half a step off centre.
    return {(static_cast<float>(i) - static_cast<float>(count - 1) / 2) * (kButton.x + kBarGap), bottom};
  };
  engine::GameObject& contents = WidgetBuilder::FullPanel(make, "_obj_Contents");
  hud._obj_Contents = &contents;
  // The slots take places 0 to 6 and the locker place 7, which is why the row is laid out for
  // kSlots + 1 buttons.
  constexpr int kSlots = 7;
  for (int slot = 0; slot < kSlots; ++slot) {
    // The slot is captured by value, so each button keeps its own index after the loop has moved
    // on.
    button(contents, "_btn_Cube_" + std::to_string(slot), Anchor::Bottom, bar(kEnd, kSlots + 1, slot),
           kButton)
        .onClick.Add([self, slot] {
          if (self) self->OnClickCube(slot);
        });
  }
  Bind(button(contents, "_btn_Locker", Anchor::Bottom, bar(kEnd, kSlots + 1, kSlots), kButton), self,
       &UIForecourtHUD::OnClickLockerButton);
  const float over = kEnd + kButton.y + 20;
  // The icon stands above the row of placing buttons: the row starts at `over`, then comes a
  // button's height and a gap of 20.
  hud._obj_hud_locker_icon = &WidgetBuilder::Decoration(make, "_obj_hud_locker_icon").gameObject();
  WidgetBuilder::Place(*hud._obj_hud_locker_icon, Anchor::Bottom, {0, over + kButton.y + 20}, {80, 80});

  engine::GameObject& locker = WidgetBuilder::FullPanel(make, "_obj_Locker_Object_UI");
  hud._obj_Locker_Object_UI = &locker;
  using Handler = void (UIForecourtHUD::*)();
  // Buttons stand left to right in the order of the list, and the row centres itself on the list's
  // length, so adding an entry needs no other change.
  const auto row = [&](engine::GameObject& panel, std::initializer_list<std::pair<const char*, Handler>> buttons) {
    int i = 0;
    for (const auto& [name, call] : buttons) {
      Bind(button(panel, name, Anchor::Bottom, bar(over, static_cast<int>(buttons.size()), i++), kButton), self,
           call);
    }
  };
  row(locker, {{"_btn_Confirm", &UIForecourtHUD::OnClickLockerObjectConfirm},
               {"_btn_Rotation", &UIForecourtHUD::OnClickLockerObjectRotation},
               {"_btn_Return", &UIForecourtHUD::OnClickLockerObjectReturn}});
  // Hidden until OnClickCube or OpenLockerObjectUI shows it.
  locker.SetActive(false);

  engine::GameObject& placed = WidgetBuilder::FullPanel(make, "_obj_Placed_Object_UI");
  hud._obj_Placed_Object_UI = &placed;
  row(placed, {{"_btn_Confirm", &UIForecourtHUD::OnClickPlacedObjectConfirm},
               {"_btn_Cancel", &UIForecourtHUD::OnClickPlacedObjectCancel},
               {"_btn_Rotation", &UIForecourtHUD::OnClickPlacedObjectRotation},
               {"_btn_Return", &UIForecourtHUD::OnClickPlacedObjectReturn},
               {"_btn_ClearAll", &UIForecourtHUD::OnClickPlacedObjectClearAll}});
  // Hidden until OpenPlacedObjectUI shows it.
  placed.SetActive(false);

  // The goods pop-up: its ground is the button that closes it, the goods
  // stand under the goods button.
  engine::GameObject& goodsPopup = WidgetBuilder::FullPanel(root, "_obj_GoodsPopup");
  hud._obj_GoodsPopup = &goodsPopup;
  engine::ui::Button& goodsBg = WidgetBuilder::Button(goodsPopup, "_btn_GoodsBg");
  WidgetBuilder::Stretch(goodsBg.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  Bind(goodsBg, self, &UIForecourtHUD::OnClickGoodsBgButton);
  hud._Goods = &Game_Hud_Goods::Build(goodsPopup);
  // Moved left by the goods button's width and a gap of 20, at the same height, so the goods don't
  // cover the button.
  WidgetBuilder::Place(hud._Goods->gameObject(), Anchor::TopRight, {-kSide - kButton.x - 20, below - kStep},
                       {420, 400});
  goodsPopup.SetActive(false);

  // The locker pop-up: its ground takes every touch behind it; the panel in
  // the middle holds the collapse or expand switch and the close at its top
  // right, and the stock counts in a grid.
  engine::GameObject& popup = WidgetBuilder::FullPanel(root, "_obj_Locker_Popup");
  popup.AddComponent<engine::ui::Image>();
  hud._obj_Locker_Popup = &popup;
  constexpr engine::Vector2 kLocker{960, 620};
  constexpr engine::Vector2 kKey{100, 100};
  WidgetBuilder::Place(WidgetBuilder::Decoration(popup, "_img_Locker_Panel").gameObject(), Anchor::Centre, {0, 0},
                       kLocker);
  // Offsets from the centre of the screen: 960 / 2 - 70 = 410 and 620 / 2 - 70 = 240. A key of 100
  // centred there ends 20 inside the panel's edges.
  const engine::Vector2 corner(kLocker.x / 2 - 70, kLocker.y / 2 - 70);
  // The collapse and the expand switch share one place, 120 left of the close, which leaves 20
  // between the keys. OnClickMaxLocker and OnClickMiniLocker keep just one of them visible.
  engine::ui::Button& mini = button(popup, "_obj_Mini_Btn", Anchor::Centre, corner - engine::Vector2(120, 0), kKey);
  Bind(mini, self, &UIForecourtHUD::OnClickMiniLocker);
  hud._obj_Mini_Btn = &mini.gameObject();
  engine::ui::Button& max = button(popup, "_obj_Max_Btn", Anchor::Centre, corner - engine::Vector2(120, 0), kKey);
  Bind(max, self, &UIForecourtHUD::OnClickMaxLocker);
  hud._obj_Max_Btn = &max.gameObject();
  Bind(button(popup, "_btn_Close", Anchor::Centre, corner, kKey), self, &UIForecourtHUD::OnClickCloseLocker);
  engine::GameObject& content = WidgetBuilder::Panel(popup, "_obj_Locker_Content");
  // The grid's area is 900 by 380 and sits 60 below the centre, so its top at 130 stays clear of
  // the keys, which reach down to 190.
  WidgetBuilder::Place(content, Anchor::Centre, {0, -60}, {kLocker.x - 60, kLocker.y - 240});
  // Six cells of 140 with five gaps of 10 take 890 of the 900 available; the 11 texts fill two
  // rows.
  WidgetBuilder::Cells(content, {140, 100}, {10, 10}, 6);
  hud._obj_Locker_Content = &content;
  // The order matters: OnClickLockerButton finds the item of a text by its index in this list.
  for (int k = 0; k < kLockerItems; ++k)
    hud._txts_Locker_Items.emplace_back(&WidgetBuilder::Text(content, "_txt_Item_" + std::to_string(k)));
  popup.SetActive(false);
}

void UIForecourtHUD::SetInit() {
  UiBase::SetInit();
  if (_Profile) _Profile->SetInit();
  auto& resources = Util::GameResourceManager::Instance();
  // Loaded on the first call and kept; a later SetInit asks again only for a sprite that is still
  // null.
  if (!_spr_GoodsDown) _spr_GoodsDown = resources.GetSpriteDirect("Btn_Goods_Down");
  if (!_spr_GoodsUp) _spr_GoodsUp = resources.GetSpriteDirect("Btn_Goods_Up");
  // SetManager has closed the layer by the time it returns false, so there is nothing left to
  // show.
  if (!SetManager()) return;
  // Has to come after SetManager, which puts the manager into the normal mode that is read here.
  StateLayerChange();
  Show(_obj_Contents, true);
  Show(_obj_hud_locker_icon, false);
}

bool UIForecourtHUD::SetManager() {
  engine::GameObject* room = system::HierarchyMgr::Instance().forecourt_room();
  // Assigned even when the room is missing, so a manager from an earlier opening is not kept.
  _forecourtManager = room ? room->GetComponent<ForecourtManager>() : nullptr;
  if (!_forecourtManager) {
    CloseLayer();
    return false;
  }
  // The HUD is registered first, so that a call back to it during the next two steps would find
  // it.
  _forecourtManager->SetForecourtHUD(this);
  _forecourtManager->ClearAllObject();
  _forecourtManager->SetForecourtManagerState(ForecourtManagerState::HUD_Normal_Mode);
  return true;
}

// Shows the panels of the manager's current mode. Without a manager the state falls back to
// Dont_Move_Object, which matches neither mode, so all four panels are hidden; any other third
// state does the same.
void UIForecourtHUD::StateLayerChange() {
  const ForecourtManagerState state =
      _forecourtManager ? _forecourtManager->forecourtState : ForecourtManagerState::Dont_Move_Object;
  const bool normal = state == ForecourtManagerState::HUD_Normal_Mode;
  const bool make = state == ForecourtManagerState::HUD_Make_Mode;
  Show(_obj_NormalMode, normal);
  Show(_obj_Normal_CameraUI, normal);
  Show(_obj_MakeMode, make);
  Show(_obj_Make_CameraUI, make);
}

void UIForecourtHUD::CloseUI() { CloseLayer(); }

// The switch that shows is the one that leads to the other state: an expanded locker offers
// collapse.
void UIForecourtHUD::OnClickMaxLocker() {
  Show(_obj_Mini_Btn, true);
  Show(_obj_Max_Btn, false);
  Show(_obj_Locker_Content, true);
}

// Only the grid goes away; the panel and its close button stay, and the counts are kept for the
// next expand.
void UIForecourtHUD::OnClickMiniLocker() {
  Show(_obj_Mini_Btn, false);
  Show(_obj_Max_Btn, true);
  Show(_obj_Locker_Content, false);
}

void UIForecourtHUD::OnClickCloseLocker() { Show(_obj_Locker_Popup, false); }

// Expands the locker before showing it, so one that was closed while collapsed opens with its
// grid. The counts are read from PlayerData at this moment and don't follow later changes while it
// is open.
void UIForecourtHUD::OnClickLockerButton() {
  OnClickMaxLocker();
  Show(_obj_Locker_Popup, true);
  const auto& items = Player::PlayerData::Instance().items;
  for (int k = 0; k < kLockerItems && k < static_cast<int>(_txts_Locker_Items.size()); ++k) {
    // Text 3 looks up item 40003; an item the player doesn't have shows as "0".
    const auto it = items.find(kLockerFirstItem + static_cast<std::uint32_t>(k));
    if (_txts_Locker_Items[k]) _txts_Locker_Items[k]->set_text(it == items.end() ? "0" : std::to_string(it->second.count));
  }
}

// The slot, 0 to 6, goes to the manager unchanged. The bar then gives way to the placing panel,
// whose confirm or return brings it back.
void UIForecourtHUD::OnClickCube(int slot) {
  if (_forecourtManager) _forecourtManager->OnClickObject(slot);
  Show(_obj_Contents, false);
  Show(_obj_Locker_Object_UI, true);
  Show(_obj_hud_locker_icon, true);
}

// If the manager refuses the spot, or there is none, the panel and the icon stay and the bar stays
// hidden, so the player can turn the object or try again. Success swaps them back.
void UIForecourtHUD::OnClickLockerObjectConfirm() {
  const bool placed = _forecourtManager && _forecourtManager->ConfirmMakeObject();
  Show(_obj_Locker_Object_UI, !placed);
  Show(_obj_hud_locker_icon, !placed);
  Show(_obj_Contents, placed);
}

void UIForecourtHUD::OnClickLockerObjectRotation() {
  if (_forecourtManager) _forecourtManager->RotationMakeObject();
}

void UIForecourtHUD::OnClickLockerObjectReturn() {
  if (_forecourtManager) _forecourtManager->ReturnMakeObject();
  Show(_obj_Locker_Object_UI, false);
  Show(_obj_Contents, true);
}

// Asks the manager in the same way as the locker object's confirm, but swaps the placed object's
// panel and leaves the locker icon alone.
void UIForecourtHUD::OnClickPlacedObjectConfirm() {
  const bool placed = _forecourtManager && _forecourtManager->ConfirmMakeObject();
  Show(_obj_Placed_Object_UI, !placed);
  Show(_obj_Contents, placed);
}

// Differs from the return in the manager call, ReMakeObject against ReturnMakeObject; both close
// the panel and bring the bar back.
void UIForecourtHUD::OnClickPlacedObjectCancel() {
  if (_forecourtManager) _forecourtManager->ReMakeObject();
  Show(_obj_Placed_Object_UI, false);
  Show(_obj_Contents, true);
}

void UIForecourtHUD::OnClickPlacedObjectRotation() {
  if (_forecourtManager) _forecourtManager->RotationMakeObject();
}

void UIForecourtHUD::OnClickPlacedObjectReturn() {
  if (_forecourtManager) _forecourtManager->ReturnMakeObject();
  Show(_obj_Placed_Object_UI, false);
  Show(_obj_Contents, true);
}

// Nothing is cleared here: the work waits in the pop-up's callback. The HUD may be gone by then,
// so the callback checks its handle before touching anything.
void UIForecourtHUD::OnClickPlacedObjectClearAll() {
  if (!_uiRoot) return;
  _uiRoot->ShowSingleWarringPop(TextOf("Popup_Iayerback_Common_Title"), TextOf("_모든 장식을 보관함으로 되돌립니다."),
                                [self = engine::Handle<UIForecourtHUD>(this)] {
                                  if (!self) return;
                                  if (self->_forecourtManager) self->_forecourtManager->ClearAllObject();
                                  Show(self->_obj_Placed_Object_UI, false);
                                  Show(self->_obj_Contents, true);
                                });
}

// The mode is read from the manager and not stored here, so label and mode change together. In a
// third state both stay as they are, and StateLayerChange hides both modes' panels.
void UIForecourtHUD::OnClickModeChangeButton() {
  if (_forecourtManager) {
    if (_forecourtManager->forecourtState == ForecourtManagerState::HUD_Make_Mode) {
      _forecourtManager->SetForecourtManagerState(ForecourtManagerState::HUD_Normal_Mode);
      if (_txt_ModeText) _txt_ModeText->set_text("일반 모드");
    } else if (_forecourtManager->forecourtState == ForecourtManagerState::HUD_Normal_Mode) {
      _forecourtManager->SetForecourtManagerState(ForecourtManagerState::HUD_Make_Mode);
      if (_txt_ModeText) _txt_ModeText->set_text("꾸미기 모드");
    }
  }
  StateLayerChange();
}

// Flips between the two views and labels the button with the view just chosen; any other camera
// state is left alone.
void UIForecourtHUD::OnClickCameraChangeButton() {
  if (!_forecourtManager) return;
  if (_forecourtManager->makeCameraState == MakeCameraState::Top_View) {
    _forecourtManager->SetMakeCamera(MakeCameraState::Quarter_View);
    if (_txt_Make_CameraText) _txt_Make_CameraText->set_text(TextOf("_쿼터뷰"));
  } else if (_forecourtManager->makeCameraState == MakeCameraState::Quarter_View) {
    _forecourtManager->SetMakeCamera(MakeCameraState::Top_View);
    if (_txt_Make_CameraText) _txt_Make_CameraText->set_text(TextOf("_탑뷰"));
  }
}

// True means manual: zooming is allowed and the camera's automatic control is told false. The flag
// in PlayerData is set even when there is no world camera.
void UIForecourtHUD::OnClickCamera(bool isOn) {
  PlaySoundButtonClick();
  if (_uiRoot) _uiRoot->ShowToast(TextOf(isOn ? "camera_manual_set" : "camera_auto_set"));
  Player::PlayerData::Instance().allow_Zoom_View = isOn;
  // The manual camera is the world camera without its follow.
  if (World::CameraControl* camera = GameManager::GameStateWorld::WorldCamera()) camera->OnControllerAutoOnOff(!isOn);
}

// The goods are refilled at each opening, and the button keeps the up sprite until
// OnClickGoodsBgButton closes the pop-up.
void UIForecourtHUD::OnClickGoodsButton() {
  Show(_obj_GoodsPopup, true);
  if (_Goods) _Goods->SetDatas();
  if (_img_GoodsButton) _img_GoodsButton->set_sprite(_spr_GoodsUp);
}

void UIForecourtHUD::OnClickGoodsBgButton() {
  if (_img_GoodsButton) _img_GoodsButton->set_sprite(_spr_GoodsDown);
  Show(_obj_GoodsPopup, false);
}

void UIForecourtHUD::OnClickYardShopButton() {
  if (!_uiRoot) return;
  if (auto* shop = _uiRoot->UiOpen<Common::UIYardShop_Main>(zarvo::vrell::Common::Ui_Type::UI_YardShop_Main,
                                                           _uiRoot->GetParent(zarvo::vrell::Common::E_Ui_Root_Popup)))
    shop->OpenYardShopUI();
}

// Only params 1, 2 and 6 are carried over into a fresh command; the rest keep their defaults. They
// are read after CloseLayer, so closing has to leave this object alive.
void UIForecourtHUD::OnClickGoWorld() {
  CloseLayer();
  brenn::system::CommandInfo command;
  command.command_type = brenn::system::CMD_GO_WORLD;
  command.param_1 = _commandInfo.param_1;
  command.param_2 = _commandInfo.param_2;
  command.param_6 = _commandInfo.param_6;
  brenn::system::CommandMgr::Instance().Invoke(command);
  // Out in the open world the player is no longer in the own room, so a
  // later town map leaves its building instead of going out again.
  if (World::Game_World::_inst) World::Game_World::_inst->SetRoomEnter(false);
}

// Unlike OnClickCube, this leaves the bar visible beside the placing panel.
void UIForecourtHUD::OpenLockerObjectUI() {
  Show(_obj_Locker_Object_UI, true);
  Show(_obj_Contents, true);
}

// The locker pop-up goes first because its ground would take the touches meant for the panel.
// Confirm, cancel, return and clear-all each lead back to the bar.
void UIForecourtHUD::OpenPlacedObjectUI() {
  Show(_obj_Locker_Popup, false);
  Show(_obj_Contents, false);
  Show(_obj_Placed_Object_UI, true);
}

void UIForecourtHUD::CloseHudLockerIcon() { Show(_obj_hud_locker_icon, false); }

}  // namespace zarvo::vrell::Ui
