/*
 * Builds and runs the avatar selection screen, from the widget tree to the server's answer. Build
 * makes the widgets, SetInit resets the mode and SetDataValue then sets it, so they must run in
 * that order before OpenUi fills in balances, rows and handlers. A row click arrives in
 * OnClickSelect, which stores a copy of the record, swaps the 3D preview and reveals the confirm
 * button of the current mode. Confirming sends the choice at once for a first pick, or after two
 * pop-ups for a change, and OnSelectAck finishes either path. The mode flag, the stored record and
 * the map of preview actors are the state these steps share.
 */
#include "src/login/ui_character_select_main.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/layer_mask.h"
#include "platform/ui/layout_rebuilder.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_resource_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/world_messages.h"
#include "src/net/messages/world_requests.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/pop_cost.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/actor_form.h"
#include "src/world/game_hud.h"
#include "src/world/game_state_world.h"

namespace zarvo::vrell::Ui {

namespace {

using Player::PlayerData;
using zarvo::vrell::Common::E_UI_Popup_Kind;
using zarvo::vrell::Common::Ui_Type;

std::string TextOf(const std::string& key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// The screen's measures, in screen pixels.
constexpr float kEdge = 40;
constexpr float kGap = 16;
// Clear of a cut-out on the left of a landscape phone.
constexpr float kSideInset = 140;
constexpr int kColumns = 3;
constexpr engine::Vector2 kRowSize{180, 180};
// Three cells and the two gaps between them: 180 * 3 + 16 * 2 = 572. The tabs divide the same
// width, (572 - 32) / 3 = 180, so each tab stands exactly over one column; changing kColumns alone
// would break that match.
constexpr float kListWidth = kRowSize.x * kColumns + kGap * (kColumns - 1);
constexpr engine::Vector2 kTabSize{(kListWidth - kGap * 2) / 3, 110};
constexpr engine::Vector2 kCloseSize{120, 120};

// The codes the server gives for a choice it cannot take as sent; the
// loading cover is left to the screen for them.
bool IsSelectionRefusal(Shared::eError error) {
  switch (error) {
    case Shared::eError::Invalid_Packet_data:
    case Shared::eError::Invalid_Request_Param1:
    case Shared::eError::Goods_NotEnough:
    case Shared::eError::Invalid_Avatar:
    case Shared::eError::Not_In_World:
      return true;
    default:
      return false;
  }
}

// The scene's 3D preview layer, named once; a free user layer.
int PreviewLayer() {
  // A negative result means that the name is not registered yet. The first call then gives it to
  // layer 12, and later calls return early with the number found by name.
  int layer = engine::LayerMask::NameToLayer(UiCharacterSelectMain::kPreviewLayer);
  if (layer >= 0) return layer;
  constexpr int kFreeUserLayer = 12;
  engine::LayerMask::SetLayerName(kFreeUserLayer, UiCharacterSelectMain::kPreviewLayer);
  return engine::LayerMask::NameToLayer(UiCharacterSelectMain::kPreviewLayer);
}

// Sets the object's own layer first and then descends through its children, so that no nested part
// of a model stays on a different layer from its root.
void SetLayerRecursively(engine::Transform& transform, int layer) {
  transform.gameObject().set_layer(layer);
  for (engine::Transform* child : transform.children()) SetLayerRecursively(*child, layer);
}

// The price of a row as the cost pop-up lists it: the entries above 0.
std::vector<Shared::GoodsData> CostsOf(const Shared::avatar_price_spec& row) {
  std::vector<Shared::GoodsData> costs;
  // A row without a cost list or an id list counts as free and yields an empty result.
  if (!row.cost || !row.cost_id) return costs;
  const engine::DateTime now = engine::Engine::Current().clock().Now();
  // The two lists are parallel, and the shorter one sets the limit so that no index runs past
  // either. With ids {1, 2} and costs {0, 500}, the first pair is dropped and the result is one
  // entry, id 2 with 500.
  const std::size_t entries = std::min(row.cost->size(), row.cost_id->size());
  for (std::size_t i = 0; i < entries; ++i) {
    if ((*row.cost)[i] > 0) costs.emplace_back((*row.cost_id)[i], (*row.cost)[i], now);
  }
  return costs;
}

}  // namespace

void UiCharacterSelectMain::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiCharacterSelectMain>();
  const engine::Handle<UiCharacterSelectMain> self(&screen);
  // The handlers hold a Handle and test it on each click, so a click that comes after the screen
  // is gone does nothing instead of reaching through a dangling reference.
  const auto bind = [self](engine::ui::Button& button, auto call) {
    button.onClick.Add([self, call] {
      if (self) call(*self);
    });
  };

  // The 3D room is a plain object: the screen is its own canvas, and it
  // covers what lies behind it (the world, when the avatar is changed).
  WidgetBuilder::OwnCanvas(root);
  root.AddComponent<engine::ui::Image>();

  // Landscape: the tabs over the list on the left, clear of a cut-out; the
  // preview in the middle; the balances and the close at the top right; the
  // emotes at the foot and the confirm in the bottom right corner.
  engine::GameObject& tabs = WidgetBuilder::Panel(root, "objTabs");
  WidgetBuilder::Place(tabs, Anchor::TopLeft, {kSideInset, -kEdge}, {kListWidth, kTabSize.y});
  // The position in _btnTabs is the tab's meaning: SetInitUi and OnClickTap cast the index to
  // TabType. The creation order must therefore follow the enum values 0, 1 and 2.
  for (int i = 0; i < kTabCount; ++i) {
    engine::ui::Button& tab = WidgetBuilder::Button(tabs, "btnTab" + std::to_string(i));
    WidgetBuilder::Place(tab.gameObject(), Anchor::TopLeft, {(kTabSize.x + kGap) * static_cast<float>(i), 0}, kTabSize);
    screen._btnTabs.emplace_back(&tab);
  }
  engine::GameObject& list = WidgetBuilder::Panel(root, "objScrollView");
  // The list stretches with the screen height. Its left and right edges are at 140 and 140 + 572 =
  // 712, its foot is 40 above the bottom, and its top is 40 + 110 + 16 = 166 below the screen's
  // top, one gap under the tabs.
  WidgetBuilder::Stretch(list, Anchor::BottomLeft, Anchor::TopLeft, {kSideInset, kEdge},
                         {kSideInset + kListWidth, -(kEdge + kTabSize.y + kGap)});
  list.AddComponent<engine::ui::Image>();  // the surface a finger drags the list by
  list.AddComponent<engine::ui::RectMask2D>();
  auto& scroll = list.AddComponent<engine::ui::ScrollRect>();
  engine::GameObject& content = WidgetBuilder::Panel(list, "objContent");
  WidgetBuilder::Stretch(content, Anchor::TopLeft, Anchor::TopRight);
  // With the pivot on the top edge the content extends downwards, and an anchored y of 0 means
  // that the first row is in view. ScrollToTop depends on this.
  WidgetBuilder::Rect(content).set_pivot(Anchor::Top);
  WidgetBuilder::Cells(content, kRowSize, {kGap, kGap}, kColumns);
  scroll.set_viewport(&WidgetBuilder::Rect(list));
  scroll.set_content(&WidgetBuilder::Rect(content));
  scroll.set_horizontal(false);
  scroll.set_vertical(true);
  screen._transfromContentView = &WidgetBuilder::Rect(content);
  engine::GameObject& zone = WidgetBuilder::Panel(root, "objCharacterZone");
  // The zone starts one gap to the right of the list, at 712 + 16 = 728, and leaves 160 free above
  // and below for the nickname, the emotes and the confirm button.
  WidgetBuilder::Stretch(zone, Anchor::BottomLeft, Anchor::TopRight, {kSideInset + kListWidth + kGap, kEdge * 4},
                         {-kEdge, -kEdge * 4});
  screen._transformCharacterZone = &zone.transform();
  screen._txtNick = &WidgetBuilder::Text(root, "txtNick");
  WidgetBuilder::Place(screen._txtNick->gameObject(), Anchor::Top, {0, -kEdge}, {480, 80});

  engine::GameObject& goods = WidgetBuilder::Panel(root, "objGoods");
  constexpr engine::Vector2 kGoodsSize{220, 80};
  WidgetBuilder::Place(goods, Anchor::TopRight, {-(kEdge + kCloseSize.x + kGap), -kEdge},
                       {kGoodsSize.x * 2 + kGap, kGoodsSize.y});
  for (int i = 0; i < 2; ++i) {
    // Each balance is an 80 wide icon followed by a 140 wide text. The second pair starts at 220 +
    // 16 = 236, so its text begins at 316.
    const float x = (kGoodsSize.x + kGap) * static_cast<float>(i);
    engine::ui::Image& icon = WidgetBuilder::Decoration(goods, "imgGoods" + std::to_string(i));
    WidgetBuilder::Place(icon.gameObject(), Anchor::TopLeft, {x, 0}, {kGoodsSize.y, kGoodsSize.y});
    engine::ui::Text& count = WidgetBuilder::Text(goods, "txtGoods" + std::to_string(i));
    WidgetBuilder::Place(count.gameObject(), Anchor::TopLeft, {x + kGoodsSize.y, 0},
                         {kGoodsSize.x - kGoodsSize.y, kGoodsSize.y});
    screen._imgProfileGoodsIcons.emplace_back(&icon);
    screen._txtProfileGoods.emplace_back(&count);
  }

  engine::GameObject& emotes = WidgetBuilder::Panel(root, "objEmotes");
  constexpr engine::Vector2 kEmoteSize{140, 140};
  WidgetBuilder::Place(emotes, Anchor::Bottom, {kEmoteSize.x, kEdge}, {kEmoteSize.x * 3 + kGap * 2, kEmoteSize.y});
  const World::ActorAni kEmotes[] = {World::ActorAni::HI, World::ActorAni::DANCE1, World::ActorAni::CHEERS};
  for (int i = 0; i < 3; ++i) {
    UiCharacterAnimationButton& emote =
        UiCharacterAnimationButton::Build(emotes, "btnEmote" + std::to_string(i), kEmotes[i]);
    WidgetBuilder::Place(emote.gameObject(), Anchor::Left, {(kEmoteSize.x + kGap) * static_cast<float>(i), 0},
                         kEmoteSize);
    screen._listAnimationBtns.emplace_back(&emote);
  }

  constexpr engine::Vector2 kConfirmSize{360, 140};
  engine::ui::Button& first = WidgetBuilder::Button(root, "btnConfirmSelect");
  WidgetBuilder::Place(first.gameObject(), Anchor::BottomRight, {-kEdge, kEdge}, kConfirmSize);
  engine::ui::Button& change = WidgetBuilder::Button(root, "btnConfirmChange");
  WidgetBuilder::Place(change.gameObject(), Anchor::BottomRight, {-kEdge, kEdge}, kConfirmSize);
  for (int i = 0; i < 2; ++i) {
    engine::ui::Text& price = WidgetBuilder::Text(change.gameObject(), "txtPrice" + std::to_string(i));
    // Each price takes one half of the button's width, 0 to 0.5 and 0.5 to 1, within the lowest 40
    // percent of its height.
    WidgetBuilder::Stretch(price.gameObject(), {0.5f * static_cast<float>(i), 0}, {0.5f * static_cast<float>(i + 1), 0.4f});
    screen._txtBtnPrices.emplace_back(&price);
  }
  // Index 0 is the first-pick button and index 1 the change button; OnClickSelect picks by these
  // positions. Both occupy the same corner, so no more than one of them may be active at a time.
  screen._btnConfrimCharacterSelects = {&first, &change};
  bind(first, [](UiCharacterSelectMain& s) { s.OnClickSelectCharacter(); });
  bind(change, [](UiCharacterSelectMain& s) { s.OnClickSelectCharacter(); });
  screen._btnClose = &WidgetBuilder::Button(root, "btnClose");
  WidgetBuilder::Place(screen._btnClose->gameObject(), Anchor::TopRight, {-kEdge, -kEdge}, kCloseSize);
}

void UiCharacterSelectMain::SetInit() {
  UiBase::SetInit();
  // Returns the screen to the first-pick mode, which is why SetDataValue has to come after this
  // method and not before it.
  _nowTapType = TabType_All;
  _isCharacterChange = false;
  const engine::Handle<UiCharacterSelectMain> self(this);
  // The rows take this delegate when SetCharacterRaw binds them, so it has to be in place before
  // OpenUi creates any.
  _callbackDelegate = [self](const Shared::avatar_price_spec& data) {
    if (self) self->OnClickSelect(data);
  };
  // Clearing first keeps a repeated SetInit from stacking a second close handler on the button.
  _btnClose->onClick.Clear();
  _btnClose->onClick.Add([self] {
    if (self) self->CloseLayer();
  });
}

void UiCharacterSelectMain::SetDataValue(const std::any& data) {
  // A stored bool is taken as it is, so a stored false means a first pick. An empty value also
  // gives a first pick, while a value that does not read as a bool selects the change mode merely
  // by being there.
  if (const std::optional<bool> change = To<bool>(data)) {
    _isCharacterChange = *change;
  } else {
    // Any other record counts as set.
    _isCharacterChange = data.has_value();
  }
}

void UiCharacterSelectMain::OpenUi() {
  SetInitUi();
  if (_isCharacterChange) SetPopupRoom(false);
  // A first pick offers no close button, so the player leaves this screen by choosing; a change
  // can be abandoned.
  _btnClose->gameObject().SetActive(_isCharacterChange);
  _txtNick->set_text(PlayerData::Instance().nick);
}

World::ActorForm* UiCharacterSelectMain::selectCharacter() const { return _selectCharacter.get(); }

void UiCharacterSelectMain::SetInitUi() {
  std::size_t shown = 0;
  const auto& resources = Util::GameResourceManager::Instance();
  for (const auto& [goods_id, goods] : PlayerData::Instance().goods) {
    // The goods map may hold other kinds, and these two are the ones shown. They fill the slots in
    // map order, and `shown` advances on a match alone, so skipped goods leave no gap.
    if (goods_id != PlayerData::kQel && goods_id != PlayerData::kRocks) continue;
    if (shown >= _txtProfileGoods.size()) break;
    _txtProfileGoods[shown]->set_text(std::to_string(goods.count));
    _imgProfileGoodsIcons[shown]->set_sprite(resources.GetSpriteDirect(Util::StringFormat::Format("goods_icon_{0}", goods_id)));
    ++shown;
  }

  const engine::Handle<UiCharacterSelectMain> self(this);
  for (const auto& emote : _listAnimationBtns) {
    emote->AddFuncEvent([self](World::ActorAni ani) {
      if (self) self->OnClickEventAnimationPlay(ani);
    });
  }
  for (std::size_t i = 0; i < _btnTabs.size(); ++i) {
    _btnTabs[i]->onClick.Clear();
    const auto tab = static_cast<TabType>(i);
    _btnTabs[i]->onClick.Add([self, tab] {
      if (self) self->OnClickTap(tab);
    });
  }
  // Both confirm buttons start hidden, and OnClickSelect reveals the one that fits the mode.
  for (const auto& confirm : _btnConfrimCharacterSelects) confirm->gameObject().SetActive(false);
  // The last choice stays chosen, but a new click is needed to confirm it.
  if (_selectCharacter) _selectCharacter->gameObject().SetActive(false);
  // This drops the current choice but not the actor, which stays inactive in _dicCharacterActors
  // and is reused when its avatar is clicked again.
  _selectCharacter = nullptr;

  // The rows must exist before the tab is applied, because OnClickTap switches the objects in the
  // two row lists on or off and lays them out.
  SetCharacterRaw();
  OnClickTap(TabType_All);
}

void UiCharacterSelectMain::SetCharacterRaw() {
  std::shared_ptr<Table::AvatarPriceTable> table;
  // The shared pointer is held for the whole method because `rows` refers into the table. Without
  // a table, `rows` refers to the local empty vector, and the method goes on to reset whatever
  // rows exist.
  if (const auto& tables = Table::TableMgr::Instance().game_table_mgr) table = tables->Get<Table::AvatarPriceTable>();
  const std::vector<Shared::avatar_price_spec> empty;
  const std::vector<Shared::avatar_price_spec>& rows = table ? table->List() : empty;
  // Rows are rebuilt when fewer exist than the table has, and otherwise kept and reset. A record
  // whose object or item component is missing gets no row, so with 9 rows for 10 records the next
  // opening destroys the 9 and tries all 10 again.
  if (_listCharacterRawNor.size() + _listCharacterRawSpc.size() < rows.size()) {
    for (const auto& row : _listCharacterRawNor) {
      if (row) engine::Engine::Current().Destroy(row->gameObject());
    }
    for (const auto& row : _listCharacterRawSpc) {
      if (row) engine::Engine::Current().Destroy(row->gameObject());
    }
    _listCharacterRawNor.clear();
    _listCharacterRawSpc.clear();
    for (const Shared::avatar_price_spec& row : rows) {
      engine::GameObject* object = Util::GameResourceManager::Instance().CreateObject(UiCharacterItem::kAsset);
      auto* item = object ? object->GetComponent<UiCharacterItem>() : nullptr;
      if (item == nullptr) continue;
      // Each row by its avatar, so a script finds it by path.
      object->set_name("Raw_" + std::to_string(row.avatar_id));
      object->transform().SetParent(_transfromContentView.get(), false);
      item->SetItem(row, *this);
      (row.special == 1 ? _listCharacterRawSpc : _listCharacterRawNor).emplace_back(item);
    }
  } else {
    for (const auto& row : _listCharacterRawNor) row->ResetUi();
    for (const auto& row : _listCharacterRawSpc) row->ResetUi();
  }
  ScrollToTop();
}

void UiCharacterSelectMain::ScrollToTop() {
  // The current x is kept, so that just the vertical scroll offset changes.
  const engine::Vector2 at = _transfromContentView->anchoredPosition();
  _transfromContentView->set_anchoredPosition({at.x, 0});
}

void UiCharacterSelectMain::OnClickTap(TabType tTpye) {
  _nowTapType = tTpye;
  // The chosen tab's own button is disabled and the others enabled, which both marks the active
  // tab and stops a repeated click on it.
  for (std::size_t i = 0; i < _btnTabs.size(); ++i) _btnTabs[i]->set_interactable(static_cast<TabType>(i) != tTpye);
  // TabType_All satisfies both conditions. TabType_Nor gives normal = true and special = false, so
  // the special rows are hidden but not destroyed.
  const bool normal = tTpye == TabType_All || tTpye == TabType_Nor;
  const bool special = tTpye == TabType_All || tTpye == TabType_Spc;
  for (const auto& row : _listCharacterRawNor) row->gameObject().SetActive(normal);
  for (const auto& row : _listCharacterRawSpc) row->gameObject().SetActive(special);
  // The rows shown are laid out now: a tap right after lands on the row it sees.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*_transfromContentView);
  ScrollToTop();
}

void UiCharacterSelectMain::OnClickSelect(const Shared::avatar_price_spec& data) {
  // The confirm steps work from this copy, so they do not depend on the row staying alive. The
  // event below must still pass `data` itself, because a row recognises its record by address and
  // would not match the copy.
  _avatar_data = data;
  OnCharacterChange(data);
  // The rows compare with their own record: only the clicked one is marked.
  callbackEvent.Invoke(data);
  if (!_isCharacterChange) {
    engine::ui::Button& confirm = *_btnConfrimCharacterSelects[0];
    confirm.gameObject().SetActive(true);
    // A special avatar is never the first one.
    confirm.set_interactable(data.special != 1);
    return;
  }
  engine::ui::Button& confirm = *_btnConfrimCharacterSelects[1];
  confirm.gameObject().SetActive(true);
  const Shared::AvatarData* current = PlayerData::Instance().GetMyAvatar();
  // The avatar already worn cannot be bought again: with avatar 5 worn, row 5 disables the button
  // and row 7 enables it. If no current avatar is known, every choice is allowed.
  confirm.set_interactable(current == nullptr || current->id != data.avatar_id);
  const std::vector<std::int64_t> costs = data.cost.value_or(std::vector<std::int64_t>{});
  for (std::size_t i = 0; i < costs.size() && i < _txtBtnPrices.size(); ++i) {
    _txtBtnPrices[i]->set_text(std::to_string(costs[i]));
  }
}

void UiCharacterSelectMain::OnCharacterChange(const Shared::avatar_price_spec& data) {
  if (_selectCharacter) _selectCharacter->gameObject().SetActive(false);
  _selectCharacter = nullptr;
  // Each avatar's actor is created once and then switched on and off. A map entry whose handle has
  // gone empty fails the last test, and the actor is created afresh below.
  if (const auto kept = _dicCharacterActors.find(data.avatar_id); kept != _dicCharacterActors.end() && kept->second) {
    kept->second->gameObject().SetActive(true);
    _selectCharacter = kept->second;
    return;
  }
  engine::GameObject* object =
      Util::GameResourceManager::Instance().CreateObject(Util::StringFormat::Format("Character_{0}", data.avatar_id));
  // When the model cannot be created, _selectCharacter stays null: the choice itself still stands,
  // but an emote click shows the hint to choose a character.
  if (object == nullptr) return;
  auto* form = object->GetComponent<World::ActorForm>();
  if (form == nullptr) {
    engine::Engine::Current().Destroy(*object);
    return;
  }
  SetLayerRecursively(object->transform(), PreviewLayer());
  // Parenting comes first, since the position, rotation and scale set afterwards are relative to
  // the preview zone.
  engine::Transform& placed = object->transform();
  placed.SetParent(_transformCharacterZone.get(), false);
  placed.set_localPosition(engine::Vector3::zero());
  placed.set_localRotation(engine::Quaternion::identity());
  placed.set_localScale(engine::Vector3::one());
  _dicCharacterActors[data.avatar_id] = form;
  _selectCharacter = form;
}

void UiCharacterSelectMain::OnClickEventAnimationPlay(World::ActorAni ani) {
  if (_selectCharacter) {
    _selectCharacter->StartAni(ani);
  } else if (_uiRoot) {
    _uiRoot->ShowToast(TextOf("Character_Choice_Info_Message"));
  }
}

void UiCharacterSelectMain::OnClickSelectCharacter() {
  // Both confirm buttons lead here, and the mode decides, not the button: a first pick is sent at
  // once, a change goes through the price question first.
  if (_isCharacterChange) {
    ShowPricePop();
  } else {
    ConnectSelectCharacter();
  }
}

void UiCharacterSelectMain::ShowPricePop() {
  if (!_uiRoot) return;
  if (!_avatar_data) {
    _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Character_Choice_text_error"));
    return;
  }
  // The list is checked against the player's goods before the pop-up opens and is moved into the
  // pop-up's data afterwards, so it must not be read below that move.
  std::vector<Shared::GoodsData> costs = CostsOf(*_avatar_data);
  if (!PlayerData::Instance().IsCheckCost(&costs)) {
    _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Popup_Character_Change_Lack_Money"));
    return;
  }
  auto* pop = _uiRoot->UiOpen<Common::PopCost>(Ui_Type::UI_PopCost);
  if (pop == nullptr) return;
  const engine::Handle<UiCharacterSelectMain> self(this);
  pop->SetData(Common::PopCostData(std::move(costs), "Popup_Character_Change_Ask", "option_character_change",
                                   "Popup_Iayerback_Button_Confirm",
                                   [self] {
                                     if (self) self->ShowSelectCharacterConfirmPop();
                                   },
                                   false));
}

void UiCharacterSelectMain::ShowSelectCharacterConfirmPop() {
  if (!_uiRoot) return;
  const engine::Handle<UiCharacterSelectMain> self(this);
  _uiRoot->ShowPopup(E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action, TextOf("option_character_change"),
                     TextOf("Popup_Character_Change_Ask_2"), "", TextOf("Popup_Iayerback_Button_Cancel"),
                     TextOf("Popup_Iayerback_Button_Confirm"),
                     [self] {
                       // The handle is tested before _uiRoot is read through it. The open pop-ups
                       // are closed before the request goes out, so neither question is left over
                       // the screen while the reply is awaited.
                       if (!self) return;
                       if (self->_uiRoot) self->_uiRoot->UiAllClosePop();
                       self->ConnectSelectCharacter();
                     },
                     nullptr, 0, true);
}

void UiCharacterSelectMain::ConnectSelectCharacter() {
  if (!_avatar_data) return;
  const engine::Handle<UiCharacterSelectMain> self(this);
  // The reply is for the avatar sent, whichever row is highlighted by then.
  const Shared::avatar_price_spec chosen = *_avatar_data;
  // Just the avatar id goes to the server. The full record travels in the callback, because
  // OnSelectAck needs it to adjust the player's goods after a change.
  net::NetProtocolMgr::Instance().Send<Shared::Avatar_SelectReq, Shared::Avatar_SelectAck>(
      Shared::Avatar_SelectReq(chosen.avatar_id), [self, chosen](Shared::ActionResultBase& ack) {
        if (self) self->OnSelectAck(&ack, chosen);
      });
}

void UiCharacterSelectMain::OnSelectAck(Shared::ActionResultBase* ack, const Shared::avatar_price_spec& chosen) {
  if (ack == nullptr) return;
  if (ack->error != Shared::eError::None) {
    if (_uiRoot) {
      if (!IsSelectionRefusal(ack->error)) _uiRoot->CloseLoading();
      // The screen covers the lobby page, which it hid: the box shows the refusal.
      _uiRoot->ShowNetErrorBox(ack->error);
    }
    return;
  }
  PlayerData& player = PlayerData::Instance();
  if (!_isCharacterChange) {
    // The first pick closes this screen and records the avatar on the player before it switches to
    // the world state, so the avatar is already set when that state starts.
    CloseLayer();
    player.SetMakeAvatart(0, chosen.avatar_id);
    GameManager::GameStateMgr::Instance().SetGameState(GameManager::STATE_WORLD);
    return;
  }
  CloseLayer();
  UiRoot* root = _uiRoot.get();
  if (root != nullptr) {
    // The settings pop-up is closed as well if it is open, so that it does not remain once the
    // change is done.
    if (UiBase* setting = root->GetSettingPop(); setting != nullptr && setting->gameObject().activeSelf()) {
      setting->CloseLayer();
    }
  }
  // This runs even without a UI root, because the goods must change whether or not anything can
  // display them. It precedes the HUD refresh, which is handed no amounts of its own.
  player.ChangeAvatarGoods(chosen);
  if (root != nullptr) {
    if (auto* hud = root->UiGet<Game_Hud>(Ui_Type::Ui_MainHud)) hud->ChangeGoods();
    root->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Popup_Character_Change_Complet"));
  }
  // The avatar itself changes when the world hub announces it.
  GameManager::AdBrixManager::Instance().SendChangeCharacter(chosen.avatar_id);
}

void UiCharacterSelectMain::CloseLayer() {
  UiBase::CloseLayer();
  // Undoes what OpenUi did to the rooms, under the same flag, so a first pick leaves them
  // untouched.
  if (_isCharacterChange) SetPopupRoom(true);
}

void UiCharacterSelectMain::SetPopupRoom(bool isPopupRoomExit) {
  auto* world = dynamic_cast<GameManager::GameStateWorld*>(
      GameManager::GameStateMgr::Instance().GetState(GameManager::STATE_WORLD));
  // Each lookup may come up empty: the state may not be a GameStateWorld, the tables may not be
  // loaded, or the building id may be unknown. `buildings` is held in a local so that the
  // `building` pointer into it stays valid until the call below.
  const auto& tables = Table::TableMgr::Instance().game_table_mgr;
  const auto buildings = tables ? tables->Get<Table::BuildingInfoTable>() : nullptr;
  const Shared::building_info_spec* building = buildings ? buildings->TryGet(PlayerData::Instance().building_id) : nullptr;
  if (world == nullptr || building == nullptr) return;
  world->SetPopupRoom(PlayerData::Instance().actor_stat.room_type, building->type, isPopupRoomExit);
}

}  // namespace zarvo::vrell::Ui
