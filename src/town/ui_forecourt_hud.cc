#include "src/town/ui_forecourt_hud.h"

#include <string>
#include <string_view>

#include "src/core/command_mgr.h"
#include "src/core/game_resource_manager.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/town/forecourt_manager.h"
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

constexpr int kLockerItems = 11;
constexpr std::uint32_t kLockerFirstItem = 40000;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

void Show(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void Bind(engine::ui::Button& button, engine::Handle<UIForecourtHUD> self, void (UIForecourtHUD::*call)()) {
  button.onClick.Add([self, call] {
    if (self) (self.get()->*call)();
  });
}

}  // namespace

void UIForecourtHUD::Build(engine::GameObject& root) {
  auto& hud = root.AddComponent<UIForecourtHUD>();
  const engine::Handle<UIForecourtHUD> self(&hud);
  hud._Profile = &Game_Hud_Profile::Build(root);
  Bind(WidgetBuilder::Button(root, "_btn_GoWorld", {-450, 800}), self, &UIForecourtHUD::OnClickGoWorld);
  Bind(WidgetBuilder::Button(root, "_btn_Mode", {450, 800}), self, &UIForecourtHUD::OnClickModeChangeButton);
  hud._txt_ModeText = &WidgetBuilder::Text(root, "_txt_ModeText");
  Bind(WidgetBuilder::Button(root, "_btn_YardShop", {450, 650}), self, &UIForecourtHUD::OnClickYardShopButton);

  engine::ui::Button& goods = WidgetBuilder::Button(root, "_btn_Goods", {450, 500});
  hud._img_GoodsButton = goods.gameObject().GetComponent<engine::ui::Image>();
  Bind(goods, self, &UIForecourtHUD::OnClickGoodsButton);
  engine::GameObject& goodsPopup = WidgetBuilder::Panel(root, "_obj_GoodsPopup");
  hud._obj_GoodsPopup = &goodsPopup;
  Bind(WidgetBuilder::Button(goodsPopup, "_btn_GoodsBg", {0, 0}), self, &UIForecourtHUD::OnClickGoodsBgButton);
  hud._Goods = &Game_Hud_Goods::Build(goodsPopup);
  goodsPopup.SetActive(false);

  engine::GameObject& normal = WidgetBuilder::Panel(root, "_obj_NormalMode");
  hud._obj_NormalMode = &normal;
  engine::GameObject& normalCamera = WidgetBuilder::Panel(root, "_obj_Normal_CameraUI");
  hud._obj_Normal_CameraUI = &normalCamera;
  WidgetBuilder::Button(normalCamera, "_btn_Camera_Manual", {-100, -800}).onClick.Add([self] {
    if (self) self->OnClickCamera(true);
  });
  WidgetBuilder::Button(normalCamera, "_btn_Camera_Auto", {100, -800}).onClick.Add([self] {
    if (self) self->OnClickCamera(false);
  });

  engine::GameObject& make = WidgetBuilder::Panel(root, "_obj_MakeMode");
  hud._obj_MakeMode = &make;
  engine::GameObject& makeCamera = WidgetBuilder::Panel(root, "_obj_Make_CameraUI");
  hud._obj_Make_CameraUI = &makeCamera;
  Bind(WidgetBuilder::Button(makeCamera, "_btn_CameraChange", {0, -800}), self,
       &UIForecourtHUD::OnClickCameraChangeButton);
  hud._txt_Make_CameraText = &WidgetBuilder::Text(makeCamera, "_txt_Make_CameraText");

  engine::GameObject& contents = WidgetBuilder::Panel(make, "_obj_Contents");
  hud._obj_Contents = &contents;
  for (int slot = 0; slot <= 6; ++slot) {
    WidgetBuilder::Button(contents, "_btn_Cube_" + std::to_string(slot), {-450.0f + 150.0f * slot, -650})
        .onClick.Add([self, slot] {
          if (self) self->OnClickCube(slot);
        });
  }
  Bind(WidgetBuilder::Button(contents, "_btn_Locker", {450, -500}), self, &UIForecourtHUD::OnClickLockerButton);
  hud._obj_hud_locker_icon = &WidgetBuilder::Image(make, "_obj_hud_locker_icon").gameObject();

  engine::GameObject& locker = WidgetBuilder::Panel(make, "_obj_Locker_Object_UI");
  hud._obj_Locker_Object_UI = &locker;
  Bind(WidgetBuilder::Button(locker, "_btn_Confirm", {-200, -650}), self, &UIForecourtHUD::OnClickLockerObjectConfirm);
  Bind(WidgetBuilder::Button(locker, "_btn_Rotation", {0, -650}), self, &UIForecourtHUD::OnClickLockerObjectRotation);
  Bind(WidgetBuilder::Button(locker, "_btn_Return", {200, -650}), self, &UIForecourtHUD::OnClickLockerObjectReturn);
  locker.SetActive(false);

  engine::GameObject& placed = WidgetBuilder::Panel(make, "_obj_Placed_Object_UI");
  hud._obj_Placed_Object_UI = &placed;
  Bind(WidgetBuilder::Button(placed, "_btn_Confirm", {-300, -650}), self, &UIForecourtHUD::OnClickPlacedObjectConfirm);
  Bind(WidgetBuilder::Button(placed, "_btn_Cancel", {-150, -650}), self, &UIForecourtHUD::OnClickPlacedObjectCancel);
  Bind(WidgetBuilder::Button(placed, "_btn_Rotation", {0, -650}), self, &UIForecourtHUD::OnClickPlacedObjectRotation);
  Bind(WidgetBuilder::Button(placed, "_btn_Return", {150, -650}), self, &UIForecourtHUD::OnClickPlacedObjectReturn);
  Bind(WidgetBuilder::Button(placed, "_btn_ClearAll", {300, -650}), self,
       &UIForecourtHUD::OnClickPlacedObjectClearAll);
  placed.SetActive(false);

  engine::GameObject& popup = WidgetBuilder::Panel(root, "_obj_Locker_Popup");
  hud._obj_Locker_Popup = &popup;
  engine::ui::Button& mini = WidgetBuilder::Button(popup, "_obj_Mini_Btn", {300, 300});
  Bind(mini, self, &UIForecourtHUD::OnClickMiniLocker);
  hud._obj_Mini_Btn = &mini.gameObject();
  engine::ui::Button& max = WidgetBuilder::Button(popup, "_obj_Max_Btn", {300, 300});
  Bind(max, self, &UIForecourtHUD::OnClickMaxLocker);
  hud._obj_Max_Btn = &max.gameObject();
  Bind(WidgetBuilder::Button(popup, "_btn_Close", {400, 300}), self, &UIForecourtHUD::OnClickCloseLocker);
  engine::GameObject& content = WidgetBuilder::Panel(popup, "_obj_Locker_Content");
  hud._obj_Locker_Content = &content;
  for (int k = 0; k < kLockerItems; ++k)
    hud._txts_Locker_Items.emplace_back(&WidgetBuilder::Text(content, "_txt_Item_" + std::to_string(k)));
  popup.SetActive(false);
}

void UIForecourtHUD::SetInit() {
  UiBase::SetInit();
  if (_Profile) _Profile->SetInit();
  auto& resources = Util::GameResourceManager::Instance();
  if (!_spr_GoodsDown) _spr_GoodsDown = resources.GetSpriteDirect("Btn_Goods_Down");
  if (!_spr_GoodsUp) _spr_GoodsUp = resources.GetSpriteDirect("Btn_Goods_Up");
  if (!SetManager()) return;
  StateLayerChange();
  Show(_obj_Contents, true);
  Show(_obj_hud_locker_icon, false);
}

bool UIForecourtHUD::SetManager() {
  engine::GameObject* room = system::HierarchyMgr::Instance().forecourt_room();
  _forecourtManager = room ? room->GetComponent<ForecourtManager>() : nullptr;
  if (!_forecourtManager) {
    CloseLayer();
    return false;
  }
  _forecourtManager->SetForecourtHUD(this);
  _forecourtManager->ClearAllObject();
  _forecourtManager->SetForecourtManagerState(ForecourtManagerState::HUD_Normal_Mode);
  return true;
}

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

void UIForecourtHUD::OnClickMaxLocker() {
  Show(_obj_Mini_Btn, true);
  Show(_obj_Max_Btn, false);
  Show(_obj_Locker_Content, true);
}

void UIForecourtHUD::OnClickMiniLocker() {
  Show(_obj_Mini_Btn, false);
  Show(_obj_Max_Btn, true);
  Show(_obj_Locker_Content, false);
}

void UIForecourtHUD::OnClickCloseLocker() { Show(_obj_Locker_Popup, false); }

void UIForecourtHUD::OnClickLockerButton() {
  OnClickMaxLocker();
  Show(_obj_Locker_Popup, true);
  const auto& items = Player::PlayerData::Instance().items;
  for (int k = 0; k < kLockerItems && k < static_cast<int>(_txts_Locker_Items.size()); ++k) {
    const auto it = items.find(kLockerFirstItem + static_cast<std::uint32_t>(k));
    if (_txts_Locker_Items[k]) _txts_Locker_Items[k]->set_text(it == items.end() ? "0" : std::to_string(it->second.count));
  }
}

void UIForecourtHUD::OnClickCube(int slot) {
  if (_forecourtManager) _forecourtManager->OnClickObject(slot);
  Show(_obj_Contents, false);
  Show(_obj_Locker_Object_UI, true);
  Show(_obj_hud_locker_icon, true);
}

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

void UIForecourtHUD::OnClickPlacedObjectConfirm() {
  const bool placed = _forecourtManager && _forecourtManager->ConfirmMakeObject();
  Show(_obj_Placed_Object_UI, !placed);
  Show(_obj_Contents, placed);
}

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

void UIForecourtHUD::OnClickCamera(bool isOn) {
  PlaySoundButtonClick();
  if (_uiRoot) _uiRoot->ShowToast(TextOf(isOn ? "camera_manual_set" : "camera_auto_set"));
  Player::PlayerData::Instance().allow_Zoom_View = isOn;
  // The manual camera is the world camera without its follow.
  if (World::CameraControl* camera = GameManager::GameStateWorld::WorldCamera()) camera->OnControllerAutoOnOff(!isOn);
}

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

void UIForecourtHUD::OpenLockerObjectUI() {
  Show(_obj_Locker_Object_UI, true);
  Show(_obj_Contents, true);
}

void UIForecourtHUD::OpenPlacedObjectUI() {
  Show(_obj_Locker_Popup, false);
  Show(_obj_Contents, false);
  Show(_obj_Placed_Object_UI, true);
}

void UIForecourtHUD::CloseHudLockerIcon() { Show(_obj_hud_locker_icon, false); }

}  // namespace zarvo::vrell::Ui
