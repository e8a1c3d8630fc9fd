#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/login/ui_character_animation_button.h"
#include "src/login/ui_character_interface.h"
#include "src/login/ui_character_item.h"
#include "src/net/messages/avatar_price_spec.h"
#include "src/ui/ui_base.h"
#include "src/world/actor_ani.h"

namespace zarvo::vrell::World {
class ActorForm;
}
namespace Shared {
class ActionResultBase;
}

namespace zarvo::vrell::Ui {

// The avatar selection (Ui_CharacterSelect, "Character_Select"): every row of
// the avatar price table under three tabs, a 3D preview of the chosen avatar
// that plays emotes, the nickname and the two currency balances. A first
// pick is free, never special, and leads into the world once the server
// takes it; a change pays the price, asked twice, and the avatar itself
// changes when the world hub announces it.
class UiCharacterSelectMain : public Common::UiBase, public UiCharacterInterface<Shared::avatar_price_spec> {
 public:
  enum TabType : std::int32_t {
    TabType_All = 0,
    TabType_Nor = 1,
    TabType_Spc = 2,
  };
  static constexpr int kTabCount = 3;
  // The render layer of the preview actors.
  static constexpr const char* kPreviewLayer = "3D_UI";

  // The screen's widget tree on root.
  static void Build(engine::GameObject& root);

  void SetInit() override;
  // The mode: false a first pick, true a change of avatar.
  void SetDataValue(const std::any& data) override;
  void CloseLayer() override;
  using UiBase::OpenUi;
  void OpenUi() override;

  void OnClickSelectCharacter();
  void OnClickTap(TabType tTpye);
  void OnClickSelect(const Shared::avatar_price_spec& data);
  void OnClickEventAnimationPlay(World::ActorAni ani);
  void ShowPricePop();
  void ShowSelectCharacterConfirmPop();
  void ConnectSelectCharacter();

  const CallBackButtonEventDelegate<Shared::avatar_price_spec>& callbackDelegate() const override {
    return _callbackDelegate;
  }
  void set_callbackDelegate(CallBackButtonEventDelegate<Shared::avatar_price_spec> delegate) override {
    _callbackDelegate = std::move(delegate);
  }
  engine::Event<const Shared::avatar_price_spec&>::Token AddCallbackEvent(
      CallBackButtonEventDelegate<Shared::avatar_price_spec> listener) override {
    return callbackEvent.Add(std::move(listener));
  }
  void RemoveCallbackEvent(engine::Event<const Shared::avatar_price_spec&>::Token token) override {
    callbackEvent.Remove(token);
  }

  bool isCharacterChange() const { return _isCharacterChange; }
  TabType nowTapType() const { return _nowTapType; }
  const std::optional<Shared::avatar_price_spec>& avatarData() const { return _avatar_data; }
  World::ActorForm* selectCharacter() const;
  std::size_t previewCount() const { return _dicCharacterActors.size(); }
  const std::vector<engine::Handle<UiCharacterItem>>& normalRows() const { return _listCharacterRawNor; }
  const std::vector<engine::Handle<UiCharacterItem>>& specialRows() const { return _listCharacterRawSpc; }

  engine::Event<const Shared::avatar_price_spec&> callbackEvent;

 private:
  void SetInitUi();
  void SetCharacterRaw();
  void OnCharacterChange(const Shared::avatar_price_spec& data);
  void OnSelectAck(Shared::ActionResultBase* ack, const Shared::avatar_price_spec& chosen);
  // The world state's rooms behind a change-mode screen: hidden on opening,
  // shown again on closing; nothing outside a known building.
  void SetPopupRoom(bool isPopupRoomExit);
  void ScrollToTop();

  std::vector<engine::Handle<UiCharacterAnimationButton>> _listAnimationBtns;
  std::vector<engine::Handle<engine::ui::Button>> _btnConfrimCharacterSelects;  // first pick, change
  std::vector<engine::Handle<engine::ui::Text>> _txtBtnPrices;
  engine::Handle<engine::ui::Button> _btnClose;
  std::vector<engine::Handle<engine::ui::Text>> _txtProfileGoods;
  std::vector<engine::Handle<engine::ui::Image>> _imgProfileGoodsIcons;
  std::vector<engine::Handle<engine::ui::Button>> _btnTabs;
  engine::Handle<engine::ui::RectTransform> _transfromContentView;
  engine::Handle<engine::Transform> _transformCharacterZone;
  engine::Handle<engine::ui::Text> _txtNick;
  std::vector<engine::Handle<UiCharacterItem>> _listCharacterRawNor;
  std::vector<engine::Handle<UiCharacterItem>> _listCharacterRawSpc;
  std::optional<Shared::avatar_price_spec> _avatar_data;
  bool _isCharacterChange = false;
  TabType _nowTapType = TabType_All;
  CallBackButtonEventDelegate<Shared::avatar_price_spec> _callbackDelegate;
  engine::Handle<World::ActorForm> _selectCharacter;
  std::map<std::uint32_t, engine::Handle<World::ActorForm>> _dicCharacterActors;
};

}  // namespace zarvo::vrell::Ui
