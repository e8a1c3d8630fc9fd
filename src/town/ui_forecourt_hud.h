#pragma once

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell {
class ForecourtManager;
}
namespace zarvo::vrell::Ui {
class Game_Hud_Profile;
class Game_Hud_Goods;
}  // namespace zarvo::vrell::Ui

namespace zarvo::vrell::Ui {

// The screen of the yard room (UI_Forecourt_Hud): profile and goods, the
// switch between normal and decoration mode with the camera controls of
// each, the object slots, the panels of the object being placed, the locker,
// clear-all, the yard shop and the way back to the world. Every placement
// decision is the yard editor's.
class UIForecourtHUD : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  // Binds the yard editor, empties the yard and returns it to normal mode.
  void SetInit() override;

  void CloseUI();
  void OnClickMaxLocker();
  void OnClickMiniLocker();
  void OnClickCloseLocker();
  void OnClickLockerButton();
  void OnClickCube(int slot);
  void OnClickLockerObjectConfirm();
  void OnClickLockerObjectRotation();
  void OnClickLockerObjectReturn();
  void OnClickPlacedObjectConfirm();
  void OnClickPlacedObjectCancel();
  void OnClickPlacedObjectRotation();
  void OnClickPlacedObjectReturn();
  void OnClickPlacedObjectClearAll();
  void OnClickModeChangeButton();
  void OnClickCameraChangeButton();
  void OnClickCamera(bool isOn);
  void OnClickGoodsButton();
  void OnClickGoodsBgButton();
  void OnClickYardShopButton();
  void OnClickGoWorld();

  // Called by the yard editor.
  void OpenLockerObjectUI();
  void OpenPlacedObjectUI();
  void CloseHudLockerIcon();

  ForecourtManager* manager() const { return _forecourtManager.get(); }

  engine::Handle<engine::GameObject> _obj_Contents;
  engine::Handle<engine::GameObject> _obj_hud_locker_icon;
  engine::Handle<Game_Hud_Profile> _Profile;
  engine::Handle<Game_Hud_Goods> _Goods;
  engine::Handle<engine::GameObject> _obj_Normal_CameraUI;
  engine::Handle<engine::GameObject> _obj_Make_CameraUI;
  engine::Handle<engine::ui::Text> _txt_Make_CameraText;
  engine::Handle<engine::GameObject> _obj_NormalMode;
  engine::Handle<engine::GameObject> _obj_MakeMode;
  engine::Handle<engine::ui::Text> _txt_ModeText;
  engine::Handle<engine::GameObject> _obj_GoodsPopup;
  engine::Handle<engine::ui::Image> _img_GoodsButton;
  std::shared_ptr<engine::Sprite> _spr_GoodsDown;
  std::shared_ptr<engine::Sprite> _spr_GoodsUp;
  engine::Handle<engine::GameObject> _obj_Locker_Object_UI;
  engine::Handle<engine::GameObject> _obj_Placed_Object_UI;
  engine::Handle<engine::GameObject> _obj_Locker_Popup;
  engine::Handle<engine::GameObject> _obj_Mini_Btn;
  engine::Handle<engine::GameObject> _obj_Max_Btn;
  engine::Handle<engine::GameObject> _obj_Locker_Content;
  std::vector<engine::Handle<engine::ui::Text>> _txts_Locker_Items;
  engine::Handle<ForecourtManager> _forecourtManager;

 private:
  bool SetManager();
  void StateLayerChange();
};

}  // namespace zarvo::vrell::Ui
