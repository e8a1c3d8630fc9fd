/*
 * Builds and runs a sale screen for one item, plus a small trade panel with a close button. OpenUI
 * fixes the item, SetDatas loads its price row, icon and texts, and SetText then shows the
 * holdings and a starting count. The buttons, the hold repeat in Update and typed input all end in
 * WriteCount, which keeps the count field and the expected sum in step. The count itself lives in
 * the field's text and is parsed back by Count when needed. A sale goes from OnClickSellButton
 * through SendSellItemPacket to the server, and OnSold books the answer into PlayerData before the
 * screen is refreshed.
 */
#include "src/economy/ui_exchange.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <tuple>

#include "src/analytics/ad_brix_manager.h"
#include "src/core/command_mgr.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/economy/economy_layout.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;
using Pressed = E_UI_Pressed_Type;

std::string TextOf(const std::string& key) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key);
}

// Gives null while there is no table registry, so callers test the table itself before looking up
// a row.
template <class T>
std::shared_ptr<T> TableOf() {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  return registry ? registry->Get<T>() : nullptr;
}

// Stone and tree share one title. A null result makes SetText leave the title as it stands.
const char* TitleKey(E_UI_Exchange_Kind kind) {
  switch (kind) {
    case E_UI_Exchange_Kind::E_UI_Exchange_Trash:
      return "Exchange_Title_Waste";
    case E_UI_Exchange_Kind::E_UI_Exchange_Bottle:
      return "Exchange_Title_Recycle";
    case E_UI_Exchange_Kind::E_UI_Exchange_Stone:
    case E_UI_Exchange_Kind::E_UI_Exchange_Tree:
      return "Exchange_Title_Work";
    default:
      return nullptr;
  }
}

// Wires a button to a member function of the screen. The handle is tested on each click, before
// the member is called through it.
template <class Call>
engine::ui::Button& OnButton(engine::GameObject& parent, const char* name, engine::Handle<UIExchange> self, Call call) {
  engine::ui::Button& button = WidgetBuilder::Button(parent, name);
  button.onClick.Add([self, call] {
    if (self) (self.get()->*call)();
  });
  return button;
}

// The stepper's controls, in one row right of the screen's centre.
constexpr engine::Vector2 kStep{110, 110};
constexpr engine::Vector2 kCountField{220, 110};
constexpr float kRowX = 400;
// The item on the left half, the sale on the right.
constexpr float kItemX = -400;

}  // namespace

void UIExchange::Build(engine::GameObject& root) {
  using namespace EconomyLayout;
  FillScreen(root);
  auto& screen = root.AddComponent<UIExchange>();
  const engine::Handle<UIExchange> self(&screen);
  screen._txt_Title = &WidgetBuilder::Text(root, "_txt_Title");
  WidgetBuilder::Place(screen._txt_Title->gameObject(), Anchor::TopLeft, {kSide, -kEnd}, {800, kTitle});
  screen._txt_Gold = &WidgetBuilder::Text(root, "_txt_Gold");
  WidgetBuilder::Place(screen._txt_Gold->gameObject(), Anchor::TopRight, {-(kSide + kClose.x + kGap), -kEnd},
                       {420, kTitle});
  screen._image_Item = &Shows(WidgetBuilder::Image(root, "_image_Item"));
  WidgetBuilder::AtCentre(screen._image_Item->gameObject(), {kItemX, 150}, {300, 300});
  screen._txt_Item_Name = &WidgetBuilder::Text(root, "_txt_Item_Name");
  WidgetBuilder::AtCentre(screen._txt_Item_Name->gameObject(), {kItemX, -60}, {560, 80});
  screen._txt_Item_Desc = &WidgetBuilder::Text(root, "_txt_Item_Desc");
  WidgetBuilder::AtCentre(screen._txt_Item_Desc->gameObject(), {kItemX, -190}, {620, 160});
  screen._txt_Have_Item = &WidgetBuilder::Text(root, "_txt_Have_Item");
  WidgetBuilder::AtCentre(screen._txt_Have_Item->gameObject(), {kRowX, 250}, {560, 70});
  screen._txt_Current_Sell_Price_Num = &WidgetBuilder::Text(root, "_txt_Current_Sell_Price_Num");
  WidgetBuilder::AtCentre(screen._txt_Current_Sell_Price_Num->gameObject(), {kRowX, 160}, {560, 70});

  screen._input_Sell_Count = &WidgetBuilder::Input(root, "_input_Sell_Count");
  WidgetBuilder::AtCentre(screen._input_Sell_Count->gameObject(), {kRowX, 0}, kCountField);
  WidgetBuilder::Stretch(screen._input_Sell_Count->textComponent()->gameObject(), Anchor::BottomLeft,
                         Anchor::TopRight);
  screen._input_Sell_Count->onEndEdit.Add([self](const std::string&) {
    if (self) self->ChangeInputText();
  });
  // Min, minus, the count, plus, max.
  constexpr float kNear = kCountField.x / 2 + kGap + kStep.x / 2;
  // Offsets are measured between centres: kNear is 110 + kGap + 55, half the field, a gap and half
  // a button, and kFar adds another 110 + kGap. With kRowX at 400, minus is centred at 235 - kGap
  // and plus at 565 + kGap, so a change to either size moves the whole row evenly.
  constexpr float kFar = kNear + kStep.x + kGap;
  for (const auto& [name, x, type] :
       {std::tuple{"btn_Minus", kRowX - kNear, Pressed::E_UI_Pressed_Minus},
        std::tuple{"btn_Plus", kRowX + kNear, Pressed::E_UI_Pressed_Plus}}) {
    engine::ui::Button& button = WidgetBuilder::Button(root, name);
    WidgetBuilder::AtCentre(button.gameObject(), {x, 0}, kStep);
    // The init capture copies the structured binding, which a C++17 lambda cannot capture by its
    // plain name. The copy also outlives the loop pass that made it.
    button.onClick.Add([self, type = type] {
      if (!self) return;
      type == Pressed::E_UI_Pressed_Minus ? self->OnClickMinusButton() : self->OnClickPlusButton();
    });
    // Pointer down changes no count: it starts the timing that Update turns into repeated steps,
    // while a single step comes from onClick.
    button.onPointerDown.Add([self, type = type] {
      if (!self) return;
      type == Pressed::E_UI_Pressed_Minus ? self->OnPressedMinusButton() : self->OnPressedPlusButton();
    });
    button.onPointerUp.Add([self] {
      if (self) self->OnPressedUp();
    });
  }
  WidgetBuilder::AtCentre(OnButton(root, "btn_Min", self, &UIExchange::OnClickMinButton).gameObject(), {kRowX - kFar, 0}, kStep);
  WidgetBuilder::AtCentre(OnButton(root, "btn_Max", self, &UIExchange::OnClickMaxButton).gameObject(), {kRowX + kFar, 0}, kStep);
  screen._txt_Expect_Gold = &WidgetBuilder::Text(root, "_txt_Expect_Gold");
  WidgetBuilder::AtCentre(screen._txt_Expect_Gold->gameObject(), {kRowX, -150}, {560, 80});
  engine::ui::Button& sell = WidgetBuilder::Button(root, "btn_Sell");
  WidgetBuilder::AtCentre(sell.gameObject(), {kRowX, -300}, kWide);
  screen._txt_Sell_Button = &WidgetBuilder::Text(sell.gameObject(), "_txt_Sell_Button");
  WidgetBuilder::Stretch(screen._txt_Sell_Button->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  sell.onClick.Add([self] {
    if (self) self->OnClickSellButton();
  });
  // The way out, in the corner, hit like every other button.
  TopRightClose(OnButton(root, "btn_Back", self, &UIExchange::CloseUI).gameObject());
}

E_UI_Exchange_Kind UIExchange::KindOf(Ui_Type type) {
  switch (type) {
    case Ui_Type::Ui_Store_Trash:
      return E_UI_Exchange_Kind::E_UI_Exchange_Trash;
    case Ui_Type::Ui_Store_Bottle:
      return E_UI_Exchange_Kind::E_UI_Exchange_Bottle;
    case Ui_Type::Ui_Store_Tree:
      return E_UI_Exchange_Kind::E_UI_Exchange_Stone;
    default:
      return E_UI_Exchange_Kind::E_UI_Exchange_None;
  }
}

// The base init comes first because _uiRoot is tested right after it. That test also keeps SetInit
// and OpenUI from calling each other without end: the OpenUI reached from here finds _uiRoot set
// and does not call SetInit again.
void UIExchange::SetInit() {
  UiBase::SetInit();
  if (_uiRoot) OpenForType();
}

void UIExchange::OpenForType() {
  if (const E_UI_Exchange_Kind kind = KindOf(uiType()); kind != E_UI_Exchange_Kind::E_UI_Exchange_None) {
    OpenUI(static_cast<std::int32_t>(kind));
  }
}

// The kind's number serves directly as the item id. The result refers to the player's own record
// or to _own_Item, not to a copy, so a count changed in OnSold is seen by the next call.
const Shared::ItemData& UIExchange::heldItem() const {
  const auto& items = PlayerData::Instance().items;
  const auto held = items.find(static_cast<std::uint32_t>(_Current_Exchange_Kind));
  return held != items.end() ? held->second : _own_Item;
}

std::int64_t UIExchange::Held() const { return heldItem().count; }

// The order matters: _own_Item must carry the new id with count 0 before Held can fall back on it,
// and SetDatas must set the price before SetText shows it and multiplies by it.
void UIExchange::OpenUI(std::int32_t exchange_Kind) {
  if (!_uiRoot) SetInit();
  _Current_Exchange_Kind = static_cast<E_UI_Exchange_Kind>(exchange_Kind);
  _own_Item = Shared::ItemData(static_cast<std::uint32_t>(exchange_Kind), 0);
  SetDatas();
  SetText();
  gameObject().transform().SetAsLastSibling();
  gameObject().SetActive(true);
  SetUiState(UiState::UiState_Exchange);
}

// The price row is copied into _price_Row, so OnSold books the sale by the row loaded at opening
// without another lookup. An item without a table row gets empty name and description texts.
void UIExchange::SetDatas() {
  const auto item_id = static_cast<std::uint32_t>(_Current_Exchange_Kind);
  const auto prices = TableOf<Table::Item_PriceTable>();
  const Shared::item_price_spec* price = prices ? prices->TryGet(item_id) : nullptr;
  // Without a price row the item sells for nothing and nothing is booked.
  _price_Row = price ? *price : Shared::item_price_spec{};
  _Current_Sell_Price = static_cast<std::int32_t>(_price_Row.price);
  _image_Item->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(item_id));
  const auto items = TableOf<Table::ItemTable>();
  const Shared::item_spec* row = items ? items->TryGet(item_id) : nullptr;
  _txt_Item_Name->set_text(row ? TextOf(row->string_id_name.value_or("")) : std::string());
  _txt_Item_Desc->set_text(row ? TextOf(row->string_id_desc.value_or("")) : std::string());
}

void UIExchange::SetHaveAndGold() {
  _txt_Gold->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
      "bless_popup_text11", {Util::StringFormat::Format("{0:#,0}", PlayerData::Instance().GetQelCnt())}));
  _txt_Have_Item->set_text(std::to_string(Held()));
}

void UIExchange::SetText() {
  if (const char* title = TitleKey(_Current_Exchange_Kind)) _txt_Title->set_text(TextOf(title));
  SetHaveAndGold();
  _txt_Current_Sell_Price_Num->set_text(std::to_string(_Current_Sell_Price));
  const std::int64_t held = Held();
  // Starts at 1 when something is held; otherwise the field shows the holding itself, such as 0.
  WriteCount(held >= 1 ? 1 : held);
}

// Each count set by code passes through here, so the field and the expected sum change together.
// The field shows the full 64-bit count, while the sum takes it clamped to 32 bits.
void UIExchange::WriteCount(std::int64_t count) {
  _input_Sell_Count->SetTextWithoutNotify(std::to_string(count));
  SetExpectGold(static_cast<std::int32_t>(std::clamp<std::int64_t>(count, INT32_MIN, INT32_MAX)));
}

void UIExchange::SetExpectGold(std::int32_t count) {
  // Reckoned in 64 bits, so a large sale shows its true amount.
  _txt_Expect_Gold->set_text(std::to_string(std::int64_t{count} * _Current_Sell_Price));
}

// The whole text must be a number that fits 32 bits, else the count is 0. Thus an empty field,
// "12a" and "3000000000" all read as 0, and the callers treat 0 as no usable count.
std::int32_t UIExchange::Count() const {
  const std::string& text = _input_Sell_Count->text();
  std::int32_t n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  return error == std::errc() && end == text.data() + text.size() ? n : 0;
}

// Stops at 1: a count of 3 goes to 2, while 1 is written back as 1. The subtraction is done in 64
// bits so that the lowest 32-bit value cannot overflow.
void UIExchange::OnClickMinusButton() {
  const std::int32_t n = Count();
  if (n == 0) return;
  WriteCount(n == 1 ? 1 : std::int64_t{n} - 1);
}

// Stops once the count equals the holding. Update calls this too, so a held button comes to rest
// there.
void UIExchange::OnClickPlusButton() {
  const std::int32_t n = Count();
  if (n == Held()) return;
  WriteCount(std::int64_t{n} + 1);
}

void UIExchange::OnClickMinButton() {
  const std::int64_t held = Held();
  WriteCount(held >= 1 ? 1 : held);
}

void UIExchange::OnClickMaxButton() { WriteCount(Held()); }

// Runs when typing ends. With 5 held, a typed 8 becomes 5, unreadable text becomes 1, and 3 is
// written back as 3, which also refreshes the expected sum.
void UIExchange::ChangeInputText() {
  const std::int32_t n = Count();
  const std::int64_t held = Held();
  if (n == 0) {
    WriteCount(1);
  } else if (n > held) {
    WriteCount(held);
  } else {
    WriteCount(n);
  }
}

void UIExchange::Press(E_UI_Pressed_Type type) {
  _Current_Pressed_Type = type;
  _isButtonDown = true;
}

void UIExchange::OnPressedUp() {
  _Current_Pressed_Type = Pressed::E_UI_Pressed_None;
  _isButtonDown = false;
  _isPressed = false;
  _buttonDown_Time = 0;
  _pressed_Time = 0;
}

// Works in two phases: _buttonDown_Time grows to kHoldSeconds, then _pressed_Time paces the
// repeats. Time beyond the step interval is dropped, so with frames of 0.03 s and an interval of
// 0.1 s a step comes each fourth frame, after 0.12 s.
void UIExchange::Update() {
  const float dt = engine::Engine::Current().deltaTime();
  if (_isButtonDown) {
    _buttonDown_Time += dt;
    if (_buttonDown_Time >= kHoldSeconds) {
      _isButtonDown = false;
      _buttonDown_Time = 0;
      _isPressed = true;
    }
  }
  if (!_isPressed) return;
  _pressed_Time += dt;
  if (_pressed_Time < _min_Pressed_Check_Time) return;
  switch (_Current_Pressed_Type) {
    case Pressed::E_UI_Pressed_Minus:
      OnClickMinusButton();
      break;
    case Pressed::E_UI_Pressed_Plus:
      OnClickPlusButton();
      break;
    // Reached when the type has been set to None while repeating, as CloseUI does; it ends the
    // repeat.
    default:
      _isPressed = false;
      break;
  }
  _pressed_Time = 0;
}

void UIExchange::OnClickSellButton() {
  PlaySoundButtonClick();
  const std::int64_t held = Held();
  const std::int32_t n = Count();
  // The field can still exceed the holding here, so the smaller number is sent: 5 held and 8 in
  // the field sells 5. The cast cannot overflow, since the result is at most n.
  if (held > 0 && n > 0) {
    SendSellItemPacket(static_cast<std::int32_t>(std::min<std::int64_t>(held, n)));
    return;
  }
  if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Popup_Item_Nothave"));
}

// The sent count is captured with the callback, because the field may have changed by the time the
// answer arrives.
void UIExchange::SendSellItemPacket(std::int32_t itemCount) {
  net::NetProtocolMgr::Instance().Send<Shared::Shop_TradeReq, Shared::Shop_TradeAck>(
      Shared::Shop_TradeReq(Shared::eTradeType::SELL, heldItem().id, itemCount),
      [self = engine::Handle<UIExchange>(this), itemCount](Shared::ActionResultBase& ack) {
        if (self) self->OnSold(ack, itemCount);
      });
}

// Nothing is booked unless the answer is error-free and of the expected type. The second error
// test covers errors for which IsErrorPopOn returned false, and the case without a root.
void UIExchange::OnSold(Shared::ActionResultBase& ack, std::int32_t itemCount) {
  if (_uiRoot && _uiRoot->IsErrorPopOn(ack.error)) return;
  const auto* trade = dynamic_cast<const Shared::Shop_TradeAck*>(&ack);
  if (ack.error != Shared::eError::None || trade == nullptr) return;
  if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_Itemsell"));
  PlayerData& player = PlayerData::Instance();
  // The server's remainder replaces the count rather than being subtracted, and goes to the same
  // record that heldItem would choose.
  auto held = player.items.find(static_cast<std::uint32_t>(_Current_Exchange_Kind));
  (held != player.items.end() ? held->second : _own_Item).count = trade->remains;
  // Earned in the price row's own goods.
  player.BookTrade(_price_Row, itemCount, true);
  // The product is formed in 64 bits and clamped for the report: 50,000 pieces at 50,000 make
  // 2,500,000,000, reported as 2,147,483,647.
  GameManager::AdBrixManager::Instance().SendSellCommonItems(
      _Current_Exchange_Kind, _price_Row.cost_id,
      static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{_Current_Sell_Price} * itemCount, INT32_MIN,
                                                        INT32_MAX)));
  if (trade->level != 0 && trade->exp != 0) player.UpDateExp(trade->level, trade->exp);
  // Follows the booking, since it reads the player's figures afresh. The chosen count survives if
  // it can still be met: selling 3 of 10 leaves 3 in the field, while selling 6 of 10 leaves 4,
  // fewer than 6, and puts it back to 1.
  SetHaveAndGold();
  const std::int64_t now = Held();
  if (now <= 0) {
    WriteCount(now);
  } else if (now < Count()) {
    WriteCount(1);
  }
}

// The back button comes here, whereas BackEvent calls CloseLayer alone and leaves the kind set.
void UIExchange::CloseUI() {
  CloseLayer();
  _Current_Exchange_Kind = E_UI_Exchange_Kind::E_UI_Exchange_None;
  _Current_Pressed_Type = Pressed::E_UI_Pressed_None;
  _pressed_Time = 0;
  gameObject().SetActive(false);
}

void UIExchange::CloseLayer() {
  UiBase::CloseLayer();
  // The world shows its HUD again when told the building is left.
  const brenn::system::CommandInfo enter = GetCommandInfo();
  // Carries over three parameters of the screen's own command; the rest keep the defaults of a new
  // CommandInfo.
  brenn::system::CommandInfo exit;
  exit.command_type = brenn::system::CMD_BUILDING_EXIT;
  exit.param_1 = enter.param_1;
  exit.param_2 = enter.param_2;
  exit.param_6 = enter.param_6;
  brenn::system::CommandMgr::Instance().Invoke(exit);
}

void UITrade::Build(engine::GameObject& root) {
  EconomyLayout::FillScreen(root);
  auto& trade = root.AddComponent<UITrade>();
  const engine::Handle<UITrade> self(&trade);
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  EconomyLayout::TopRightClose(close.gameObject());
  close.onClick.Add([self] {
    if (self) self->CloseLayer();
  });
}

// There is no item to load first, so the panel becomes active as part of its init.
void UITrade::SetInit() {
  UiBase::SetInit();
  gameObject().SetActive(true);
}

}  // namespace zarvo::vrell::Ui::Common
