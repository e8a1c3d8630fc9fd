/*
 * Shows the player's synthesised fish as a turning figure with a list under it, and carries out
 * the sale and the mint of the fish on show. Open3dPopup picks one of three layouts: a single new
 * fish, the list, or the empty notice; it is also the refresh after a sale, a mint or a failed
 * step. A mint runs through two confirmations, a recorded turn of the figure, a review, an upload
 * and a last request to the server. Update moves that sequence along through _cur_phase, while the
 * recorder reports back through ActionComplete. ResetMinting brings the sequence back to None and
 * runs before each new layout. Holdings change only from the server's replies.
 */
#include "src/fishing/ui_fish_synthetic_3d.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/quality_settings.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/command_mgr.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/data/client_table.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fishing_layout.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/pop_common_big.h"
#include "src/ui/pop_cost.h"
#include "src/ui/popup_close_action.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;
using Phase = UIFishSynthetic3D::FishSynthetic3DPhase;
using Ui_Type = zarvo::vrell::Common::Ui_Type;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

const Table::GameTableManager* Tables() { return Table::TableMgr::Instance().game_table_mgr.get(); }

// Null stands both for tables that are not there and for an id without a row, so callers handle
// the two alike: no price to show and no sale.
const Shared::item_price_spec* PriceOf(std::uint32_t item_id) {
  const auto prices = Tables() ? Tables()->Get<Table::Item_PriceTable>() : nullptr;
  return prices ? prices->TryGet(item_id) : nullptr;
}

void Warn(UiRoot* ui, const char* key) {
  if (ui) ui->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf(key));
}

// A template because the sale and the mint replies are separate types that both carry results. The
// holder and the list inside it may each be absent, and then nothing is granted.
template <class Ack>
void ApplyResults(const Ack& ack) {
  if (!ack.results || !ack.results->results) return;
  for (const auto& gift : *ack.results->results) PlayerData::Instance().AddGiftResultBase(gift.get());
}

}  // namespace

void UIFishSynthetic3D::Build(engine::GameObject& root) {
  using namespace FishingLayout;
  // The view hides the HUD and stands over the world: its back takes every
  // touch that none of its controls takes. The figure turns in the middle
  // between its turn buttons; its date over it; the list of the fish along
  // the foot between its scroll buttons, the sale and the mint under it; the
  // way out in the top right corner, also when the view shows a new fish.
  FillScreen(root);
  auto& view = root.AddComponent<UIFishSynthetic3D>();
  // The callbacks below hold this handle and test it at each call instead of keeping the plain
  // reference, since a button or pop-up may call back when the view is gone.
  const engine::Handle<UIFishSynthetic3D> self(&view);
  view._synthetic3D = &FishSynthetic3D::Build(root);
  view._trans_Body = view._synthetic3D->_trans_Body;
  engine::GameObject& canvas = WidgetBuilder::FullPanel(root, "Canvas");
  view._obj_UI = &WidgetBuilder::FullPanel(canvas, "_obj_UI");
  engine::GameObject& controls = *view._obj_UI;
  view._txt_Date = &WidgetBuilder::Text(controls, "_txt_Date");
  WidgetBuilder::Place(view._txt_Date->gameObject(), Anchor::Top, {0, -kEnd}, {600, 70});
  constexpr engine::Vector2 kPrice{60, 60};
  view._img_Goods = &WidgetBuilder::Decoration(controls, "_img_Goods");
  WidgetBuilder::Place(view._img_Goods->gameObject(), Anchor::BottomLeft, {kSide, kEnd + 30}, kPrice);
  view._txt_SellCount = &WidgetBuilder::Text(controls, "_txt_SellCount");
  WidgetBuilder::Place(view._txt_SellCount->gameObject(), Anchor::BottomLeft, {kSide + kPrice.x + kGap, kEnd + 30},
                       {240, kPrice.y});
  // Returns the button so that the caller can place it or hook its pointer events; the click
  // action gets the view only while the handle still holds.
  const auto button = [&](engine::GameObject& parent, const char* name, auto action) {
    engine::ui::Button& b = WidgetBuilder::Button(parent, name);
    b.onClick.Add([self, action] {
      if (self) action(*self);
    });
    return &b;
  };
  constexpr engine::Vector2 kArrow{130, 150};
  // The list starts above the row of wide buttons: their foot margin, their height and one gap.
  constexpr float kListFoot = kEnd + kWide.y + kGap;
  engine::GameObject& scroll = WidgetBuilder::Panel(controls, "_scroll");
  // Both ends are drawn in by the margin, one arrow width and a gap, which leaves room for the
  // scroll buttons placed at the same height further down.
  WidgetBuilder::Stretch(scroll, Anchor::BottomLeft, Anchor::BottomRight, {kSide + kArrow.x + kGap, kListFoot},
                         {-(kSide + kArrow.x + kGap), kListFoot + FishSyntheticScrollItem::kSize.y});
  view._tras_Content = &WidgetBuilder::ScrollList(scroll.AddComponent<engine::ui::ScrollRect>(), ListAxis::Horizontal, kGap);
  WidgetBuilder::Place(button(controls, "_btn_Sell", [](UIFishSynthetic3D& v) { v.OnClickSellButton(); })->gameObject(),
                       Anchor::Bottom, {-(kWide.x / 2 + kGap), kEnd}, kWide);
  WidgetBuilder::Place(button(controls, "_btn_NFT", [](UIFishSynthetic3D& v) { v.OnClickNFTButton(); })->gameObject(),
                       Anchor::Bottom, {kWide.x / 2 + kGap, kEnd}, kWide);
  TopRight(button(controls, "_btn_Back", [](UIFishSynthetic3D& v) { v.OnClickBackButton(); })->gameObject());
  // Held buttons: down turns or scrolls, up stops.
  engine::ui::Button* left = button(controls, "_btn_TurnLeft", [](UIFishSynthetic3D&) {});
  WidgetBuilder::Place(left->gameObject(), Anchor::Left, {kSide, 80}, kArrow);
  engine::ui::Button* right = button(controls, "_btn_TurnRight", [](UIFishSynthetic3D&) {});
  WidgetBuilder::Place(right->gameObject(), Anchor::Right, {-kSide, 80}, kArrow);
  engine::ui::Button* scrollLeft = button(controls, "_btn_ScrollLeft", [](UIFishSynthetic3D&) {});
  WidgetBuilder::Place(scrollLeft->gameObject(), Anchor::BottomLeft, {kSide, kListFoot}, kArrow);
  engine::ui::Button* scrollRight = button(controls, "_btn_ScrollRight", [](UIFishSynthetic3D&) {});
  WidgetBuilder::Place(scrollRight->gameObject(), Anchor::BottomRight, {-kSide, kListFoot}, kArrow);
  // Binds a pair of methods to press and release. The click actions of these four buttons stay
  // empty, because what counts is how long the button is held.
  const auto hold = [self](engine::ui::Button* b, void (UIFishSynthetic3D::*down)(), void (UIFishSynthetic3D::*up)()) {
    b->onPointerDown.Add([self, down] {
      if (self) ((*self).*down)();
    });
    b->onPointerUp.Add([self, up] {
      if (self) ((*self).*up)();
    });
  };
  hold(left, &UIFishSynthetic3D::OnClickLeftPointDown, &UIFishSynthetic3D::OnClickPointUP);
  hold(right, &UIFishSynthetic3D::OnClickRightPointDown, &UIFishSynthetic3D::OnClickPointUP);
  hold(scrollLeft, &UIFishSynthetic3D::OnClickLeftPressDown, &UIFishSynthetic3D::OnClickPressUP);
  hold(scrollRight, &UIFishSynthetic3D::OnClickRightPressDown, &UIFishSynthetic3D::OnClickPressUP);
  view._obj_noneFish_UI = &WidgetBuilder::Panel(canvas, "_obj_noneFish_UI");
  WidgetBuilder::Place(*view._obj_noneFish_UI, Anchor::Centre, {0, 80}, {800, 200});
  // The wait for the upload takes the touches on the controls under it.
  view._obj_wait_ui = &WidgetBuilder::Backdrop(canvas, "_obj_wait_ui").gameObject();
  view._obj_RewardEffect = &WidgetBuilder::FullPanel(canvas, "_obj_RewardEffect");
  // A child of the canvas and not of the controls: OpenRewardData switches _obj_UI off, and this
  // button has to stay usable then.
  view._obj_Reward_CloseButton =
      &button(canvas, "_obj_Reward_CloseButton", [](UIFishSynthetic3D& v) { v.CloseUI(); })->gameObject();
  TopRight(*view._obj_Reward_CloseButton);
  for (engine::GameObject* hidden : {view._obj_noneFish_UI.get(), view._obj_wait_ui.get(),
                                     view._obj_RewardEffect.get(), view._obj_Reward_CloseButton.get()}) {
    hidden->SetActive(false);
  }
}

void UIFishSynthetic3D::SetInit() {
  ClearData();
  UiBase::SetInit();
  // A recorder set earlier is kept; the assembled one only fills the gap. It may still be null, so
  // each use of _Record_Manager tests it.
  if (!_Record_Manager) _Record_Manager = assembledRecorder;
  _reset_NFTPhase = false;
  // ClearData has already done this, but on a first opening it ran before the recorder was set;
  // this second call also puts the recorder into its idle state.
  ResetMinting();
  _scrollItemList.clear();
  const auto& config = Table::TableMgr::Instance().configData;
  const int fps = config ? config->fishRecordingFPS : 0;
  // A missing configuration counts as 0, and anything below 1 falls back to the default: 0 or -5
  // gives kDefaultFPS, 24 stays 24.
  _targetFPS = fps < 1 ? kDefaultFPS : fps;
  ShowWorldAround(false);
}

// SetInit hides these parts and CloseLayer shows them again, so the two calls have to stay paired.
// Without a root nothing changes, the broadcast included.
void UIFishSynthetic3D::ShowWorldAround(bool shown) {
  if (!_uiRoot) return;
  if (engine::Transform* toast = _uiRoot->GetParent(zarvo::vrell::Common::E_Ui_Root_Toast)) {
    toast->gameObject().SetActive(shown);
  }
  if (UiBase* hud = _uiRoot->UiGet(Ui_Type::Ui_MainHud)) hud->gameObject().SetActive(shown);
  if (engine::GameObject* balloons = _uiRoot->uiTalkBokPool()) balloons->SetActive(shown);
  if (shown) {
    BroadcastManager::Instance().ShowBroadcastUI();
  } else {
    BroadcastManager::Instance().HideBroadcastUI();
  }
}

// Ends a mint at whatever step it is in. It does not touch _minting_fish, which UploadResult still
// needs after calling this.
void UIFishSynthetic3D::ResetMinting() {
  _cur_phase = Phase::None;
  _deltaTime = 0;
  if (_Record_Manager) _Record_Manager->SetChangeState(RecState::noen);
  // A start still waiting in its delay would otherwise set the phases going after the reset. The
  // exchange empties the member first, so the same call is not cancelled twice.
  if (_record_start_call) CancelInvoke(*std::exchange(_record_start_call, std::nullopt));
}

void UIFishSynthetic3D::ClearData() {
  ResetMinting();
  Turn(0);
  _deltaTime = 0;
  if (_obj_Reward_CloseButton) _obj_Reward_CloseButton->SetActive(false);
  // A reveal still waiting would switch the body and the effect on after the view was closed or
  // had gone on to recording.
  if (_reveal) StopCoroutine(*std::exchange(_reveal, std::nullopt));
}

// The sign gives the direction and 0 stops. Record_Start sets the flag by hand afterwards, to
// stand ready at speed 0.
void UIFishSynthetic3D::Turn(float speed) {
  _isRotating = speed != 0;
  _current_rotationSpeed = speed;
}

void UIFishSynthetic3D::Press(float direction) {
  _isPressing = direction != 0;
  _current_pressSpeed = direction;
}

void UIFishSynthetic3D::SetBodyRotationNone() {
  if (_trans_Body) _trans_Body->set_localRotation(engine::Quaternion::identity());
}

// The common ground of all three layouts: controls on, overlays off, no mint under way, the body
// upright and visible. Callers switch off what they don't want afterwards, so this has to come
// first. The reward close button is left as it is; ClearData hides it.
void UIFishSynthetic3D::SetDefault() {
  if (_obj_UI) _obj_UI->SetActive(true);
  for (auto* hidden : {_obj_wait_ui.get(), _obj_RewardEffect.get(), _obj_noneFish_UI.get()}) {
    if (hidden) hidden->SetActive(false);
  }
  ResetMinting();
  _reset_NFTPhase = false;
  if (_trans_Body) {
    _trans_Body->set_localScale(engine::Vector3::one());
    SetBodyRotationNone();
    _trans_Body->set_localPosition(engine::Vector3::zero());
    _trans_Body->gameObject().SetActive(true);
  }
}

// Without a price row the icon and the amount are emptied, so the price of the fish shown before
// does not linger.
void UIFishSynthetic3D::SetFishData(const Shared::SyntheticFish_Data& fish) {
  if (_synthetic3D) _synthetic3D->SetFishDatas(fish);
  const Shared::item_price_spec* price = PriceOf(fish.fish_id);
  if (_img_Goods) _img_Goods->set_sprite(price ? Util::GameResourceManager::Instance().GetItemIcon(price->cost_id) : nullptr);
  if (_txt_SellCount) _txt_SellCount->set_text(price ? std::to_string(price->price) : std::string());
  if (_txt_Date) _txt_Date->set_text(FishSyntheticScrollItem::DateText(fish.reg_date));
}

// A given fish takes precedence over the list. With null the layout follows the player's current
// holdings, so selling the last fish leads to the empty notice.
void UIFishSynthetic3D::Open3dPopup(const Shared::SyntheticFish_Data* fish) {
  if (fish != nullptr) {
    OpenRewardData(*fish);
  } else if (!PlayerData::Instance().syntheticFish_Datas.empty()) {
    OpenScrollData();
  } else {
    OpenNoneData();
  }
}

// Rows are built on demand and reused between openings. Index 2 on an empty pool builds Row_0,
// Row_1 and Row_2 and returns the last. The content must exist; the loop in OpenScrollData tests
// it before each call.
FishSyntheticScrollItem& UIFishSynthetic3D::RowAt(std::size_t index) {
  while (_rowPool.size() <= index) {
    _rowPool.emplace_back(&FishSyntheticScrollItem::Build(*_tras_Content, "Row_" + std::to_string(_rowPool.size())));
  }
  return *_rowPool[index];
}

void UIFishSynthetic3D::OpenScrollData() {
  SetDefault();
  // The pool may hold more rows than there are fish now: with five rows and three fish, all five
  // are hidden here and the loop below shows the first three again.
  for (auto& row : _rowPool) {
    if (row) row->gameObject().SetActive(false);
  }
  _scrollItemList.clear();
  // A copy, so that sorting leaves the order of the player's own list alone.
  std::vector<Shared::SyntheticFish_Data> owned = PlayerData::Instance().syntheticFish_Datas;
  // Newest first; fish with the same tick count keep their order from the player's data.
  std::stable_sort(owned.begin(), owned.end(),
                   [](const auto& a, const auto& b) { return a.reg_date.Ticks() > b.reg_date.Ticks(); });
  const engine::Handle<UIFishSynthetic3D> self(this);
  for (std::size_t i = 0; i < owned.size() && _tras_Content; ++i) {
    FishSyntheticScrollItem& row = RowAt(i);
    row.SetDatas(owned[i], [self](const Shared::SyntheticFish_Data& fish) {
      if (self) self->ClickFish(fish);
    });
    // Marks the row of the fish that SetFishData shows at the end, which is the front of the same
    // sorted list.
    if (i == 0) row.SetSelectedColor();
    row.gameObject().SetActive(true);
    _scrollItemList.emplace_back(&row);
  }
  if (_tras_Content) FishingLayout::LayOut(*_tras_Content);
  if (!owned.empty()) SetFishData(owned.front());
}

// SetDefault also turns the body back to the front, so each picked fish starts from the same pose.
// The loop makes no exception for the picked row; a mark on it has to be set after this callback.
void UIFishSynthetic3D::ClickFish(const Shared::SyntheticFish_Data& fish) {
  SetDefault();
  SetFishData(fish);
  for (auto& row : _scrollItemList) {
    if (row) row->SetDisableColor();
  }
}

void UIFishSynthetic3D::OpenNoneData() {
  SetDefault();
  for (auto& row : _rowPool) {
    if (row) row->gameObject().SetActive(false);
  }
  _scrollItemList.clear();
  if (_synthetic3D) _synthetic3D->CloseLayer();
  if (_txt_Date) _txt_Date->set_text("");
  if (_txt_SellCount) _txt_SellCount->set_text("");
  if (_obj_noneFish_UI) _obj_noneFish_UI->SetActive(true);
  // SetDefault has just switched the body on, so this must follow it.
  if (_trans_Body) _trans_Body->gameObject().SetActive(false);
}

void UIFishSynthetic3D::OpenRewardData(const Shared::SyntheticFish_Data& fish) {
  SetDefault();
  SetFishData(fish);
  if (_obj_Reward_CloseButton) _obj_Reward_CloseButton->SetActive(true);
  if (_trans_Body) _trans_Body->gameObject().SetActive(false);
  if (_obj_UI) _obj_UI->SetActive(false);
  // Only one reveal may be pending; an older one would show this fish before its own wait is over.
  if (_reveal) StopCoroutine(*_reveal);
  _reveal = StartCoroutine(RewardReveal());
}

engine::Routine UIFishSynthetic3D::RewardReveal() {
  co_await engine::WaitSeconds{kRevealSeconds};
  if (_trans_Body) _trans_Body->gameObject().SetActive(true);
  if (_obj_RewardEffect) _obj_RewardEffect->SetActive(true);
  // Forgets the finished routine, so that ClearData does not try to stop it later.
  _reveal.reset();
}

void UIFishSynthetic3D::Update() {
  const float dt = engine::Engine::Current().deltaTime();
  if (_isRotating && _trans_Body) {
    // The speed is in degrees per second: at 90 a frame of 0.02 seconds turns the body by 1.8
    // degrees.
    const float degrees = _current_rotationSpeed * dt;
    _trans_Body->Rotate({0, degrees, 0});
    if (_cur_phase == Phase::Record_2Phase) _recorded_turn += degrees;
  }
  if (_isPressing && _tras_Content) {
    auto& content = static_cast<engine::ui::RectTransform&>(_tras_Content->transform());
    engine::Vector2 at = content.anchoredPosition();
    const float width = content.sizeDelta().x;
    // The content moves left as x falls below 0. With a width of 1000, a negative direction stops
    // once x reaches -1000 and a positive one once x is back at 0. The test comes before the step,
    // so the last step may pass the limit a little.
    const bool atEnd = _current_pressSpeed < 0 ? width <= -at.x : at.x >= 0;
    if (atEnd) return;
    at.x += _scrollPressSpeed * dt * _current_pressSpeed;
    content.set_anchoredPosition(at);
  }
  if (_cur_phase != Phase::None) StepPhase(dt);
}

// _deltaTime is the time spent in the current phase, this frame included. Each step that starts a
// timed phase sets it to 0; otherwise the next phase would begin with time already used up.
// Recording runs still, turning, still again, then hands over to the recorder; the upload phases
// are entered from the pop-ups.
void UIFishSynthetic3D::StepPhase(float dt) {
  _deltaTime += dt;
  switch (_cur_phase) {
    case Phase::Record_Start:
      SetBodyRotationNone();
      _deltaTime = 0;
      _recorded_turn = 0;
      Turn(0);
      // Turn(0) cleared the flag. With it set and the speed at 0 the figure stands still for now,
      // and the next phase only has to give the speed.
      _isRotating = true;
      _cur_phase = Phase::Record_1Phase;
      break;
    case Phase::Record_1Phase:
      if (_deltaTime < kStillSeconds) break;
      _deltaTime = 0;
      _current_rotationSpeed = _NFT_leftrotationSpeed;
      _cur_phase = Phase::Record_2Phase;
      break;
    case Phase::Record_2Phase:
      if (_deltaTime < kTurnSeconds) break;
      _deltaTime = 0;
      Turn(0);
      // The clip ends on the front view, held for kEndSeconds, however far the turn has come.
      SetBodyRotationNone();
      _cur_phase = Phase::Record_3Phase;
      break;
    case Phase::Record_3Phase:
      if (_deltaTime < kEndSeconds) break;
      _deltaTime = 0;
      _cur_phase = Phase::None;
      if (_Record_Manager) _Record_Manager->SetChangeState(RecState::RecState_RecStop);
      break;
    case Phase::Upload_Start:
      _deltaTime = 0;
      Turn(0);
      // The phase is set before the upload is asked for: ActionComplete accepts an outcome only in
      // Upload_Wait and would drop one that came during the call.
      _cur_phase = Phase::Upload_Wait;
      if (_obj_wait_ui) _obj_wait_ui->SetActive(true);
      if (_Record_Manager) _Record_Manager->OnUpLoadFile();
      break;
    case Phase::Upload_Wait:
      if (_deltaTime >= kUploadWaitSeconds) _cur_phase = Phase::Upload_TimeOver;
      break;
    case Phase::Upload_Complete:
      UploadResult(true);
      break;
    case Phase::Upload_Fail:
      UploadResult(false);
      break;
    case Phase::Upload_TimeOver:
      UploadTimeover();
      break;
    case Phase::None:
      break;
  }
}

void UIFishSynthetic3D::OnClickSellButton() {
  if (PlayerData::Instance().syntheticFish_Datas.empty() || !_synthetic3D ||
      _synthetic3D->GetSyntheticFishData() == nullptr) {
    Warn(_uiRoot.get(), "UI_FishNFT_popup_nothing_text");
    return;
  }
  // A copy, because the view may show another fish by the time the player confirms.
  const Shared::SyntheticFish_Data fish = *_synthetic3D->GetSyntheticFishData();
  const Shared::item_price_spec* price = PriceOf(fish.fish_id);
  auto* cost = _uiRoot ? _uiRoot->UiOpen<PopCost>(Ui_Type::UI_PopCost) : nullptr;
  // A fish without a price row cannot be sold.
  if (cost == nullptr || price == nullptr) return;
  const engine::Handle<UIFishSynthetic3D> self(this);
  cost->SetData(PopCostData(Shared::GoodsData(price->cost_id, price->price, engine::DateTime()),
                            "UI_FishSell_popup_text", "UI_FishSell_popup_title", "UI_FishSell_popup_button_ok",
                            [self, fish] {
                              if (self) self->ReqSell(fish);
                            },
                            true));
}

// The id and the registration date together name the fish. Nothing is taken away here; a failed
// send leaves the view and the holdings as they are.
void UIFishSynthetic3D::ReqSell(Shared::SyntheticFish_Data fish) {
  Shared::Fish_Synthetic_SellReq req;
  req.fish_id = fish.fish_id;
  req.reg_date = fish.reg_date;
  const engine::Handle<UIFishSynthetic3D> self(this);
  net::NetProtocolMgr::Instance().Send<Shared::Fish_Synthetic_SellReq, Shared::Fish_Synthetic_SellAck>(
      std::move(req),
      [self](Shared::ActionResultBase& ack) {
        if (self) self->OnSold(ack);
      },
      [](Shared::eError) {});
}

void UIFishSynthetic3D::OnSold(Shared::ActionResultBase& ack) {
  if (ack.error != Shared::eError::None) {
    if (_uiRoot) _uiRoot->IsErrorPopOn(ack.error);
    return;
  }
  // A reply of another type gives null and is dropped without touching the holdings.
  const auto* sold = dynamic_cast<const Shared::Fish_Synthetic_SellAck*>(&ack);
  if (sold == nullptr) return;
  ApplyResults(*sold);
  // Removes the fish named in the reply, not the one on show, which may have changed in the
  // meantime.
  PlayerData::Instance().RemoveSyntheticFish(sold->fish_id, sold->reg_date);
  if (const Shared::item_price_spec* price = PriceOf(sold->fish_id)) {
    GameManager::AdBrixManager::Instance().SendSellFishSynthetic(price->cost_id, price->price);
  }
  Warn(_uiRoot.get(), "Toastmessage_Itemsell");
  // Builds the list again without the sold fish, so this has to follow the removal.
  Open3dPopup(nullptr);
}

void UIFishSynthetic3D::CloseLayer() {
  brenn::system::CommandInfo exit;
  exit.command_type = brenn::system::CMD_BUILDING_EXIT;
  // Hands on the parameters held in _commandInfo, so the exit names the same target.
  exit.param_1 = _commandInfo.param_1;
  exit.param_2 = _commandInfo.param_2;
  brenn::system::CommandMgr::Instance().Invoke(exit);
  ShowWorldAround(true);
  _scrollItemList.clear();
  if (_synthetic3D) _synthetic3D->CloseLayer();
  ClearData();
  _reset_NFTPhase = false;
  // Undoes the setting OnClickNFTButton made for the recording.
  engine::QualitySettings::set_vSyncCount(1);
  UiBase::CloseLayer();
}

// ---- Minting

void UIFishSynthetic3D::OnClickNFTButton() {
  // Set before any check, so the frame rate already follows the recording's while the pop-ups are
  // open.
  engine::QualitySettings::set_vSyncCount(0);
  engine::Application::set_targetFrameRate(_targetFPS);
  if (PlayerData::Instance().syntheticFish_Datas.empty() || !_synthetic3D ||
      _synthetic3D->GetSyntheticFishData() == nullptr) {
    Warn(_uiRoot.get(), "UI_FishNFT_popup_nothing_text");
    return;
  }
  // The row is copied once and kept, so the price shown in the pop-up and the one DoubleCheck
  // tests are the same.
  if (!_config_Data) {
    const auto table = Tables() ? Tables()->Get<Table::ConfigFishSyntheticTable>() : nullptr;
    if (table && table->Spec()) _config_Data = *table->Spec();
  }
  auto* cost = _uiRoot ? _uiRoot->UiOpen<PopCost>(Ui_Type::UI_PopCost) : nullptr;
  if (cost == nullptr || !_config_Data) return;
  const engine::Handle<UIFishSynthetic3D> self(this);
  cost->SetData(PopCostData(
      Shared::GoodsData(_config_Data->nft_price_type, _config_Data->nft_price_value, engine::DateTime()),
      "UI_FishNFT_popup_text", "UI_FishNFT_popup_title", "UI_FishNFT_popup_button_ok",
      [self] {
        if (self) self->DoubleCheck();
      },
      true));
}

// Runs after the player has accepted the price. It only tests that the player can pay; the balance
// itself changes later, from the results in the mint reply.
void UIFishSynthetic3D::DoubleCheck() {
  if (!_config_Data ||
      !PlayerData::Instance().IsCheckCost(_config_Data->nft_price_type, _config_Data->nft_price_value)) {
    Warn(_uiRoot.get(), "Toastmessage_FishNFT_lack");
    return;
  }
  if (!_Record_Manager || !_uiRoot) {
    Warn(_uiRoot.get(), "UI_load_recording_kit_fail_text");
    return;
  }
  const engine::Handle<UIFishSynthetic3D> self(this);
  // The callbacks are set again on each attempt, before recording can start; everything the
  // recorder reports comes back through these two.
  _Record_Manager->SetInit(
      std::to_string(PlayerData::Instance().id),
      [self](const std::string& path) {
        if (self) self->ActionSave(path);
      },
      [self](GameRecState state, bool success, const std::optional<device::RecorderError>& error) {
        if (self) self->ActionComplete(state, success, error);
      });
  // The upload goes where the client configuration says, and nowhere without it.
  const auto& config = Table::TableMgr::Instance().configData;
  _Record_Manager->nftFileUpLoadUrl = config ? config->nftFileUpLoadUrl : std::string();
  _Record_Manager->nftFileUpLoadUrl_Dev = config ? config->nftFileUpLoadUrl_Dev : std::string();
  auto* big = _uiRoot->UiOpen<PopCommonBig>(Ui_Type::UI_Pop_Big);
  if (big == nullptr) return;
  big->OpenBigPopup(
      PopBigType::TwoButton, TextOf("UI_FishNFT_popup2_title"), TextOf("UI_FishNFT_popup2_text"),
      TextOf("UI_FishNFT_popup2_button_ok"), TextOf("UI_FishNFT_popup2_button_no"),
      [self] {
        if (self) self->SetNFTRecordMode();
      },
      nullptr);
}

// Also the way to record again from the review. The recorder is only asked to start here; the
// phases wait for its answer in ActionComplete.
void UIFishSynthetic3D::SetNFTRecordMode() {
  ClearData();
  if (_obj_UI) _obj_UI->SetActive(false);
  SetBodyRotationNone();
  // The clip is of this fish, whatever the view shows when the upload ends.
  const Shared::SyntheticFish_Data* shown = _synthetic3D ? _synthetic3D->GetSyntheticFishData() : nullptr;
  _minting_fish = shown ? std::optional(*shown) : std::nullopt;
  if (_Record_Manager) _Record_Manager->SetChangeState(RecState::RecState_RecStart);
}

// The list is opened before the warning, so the notice comes after the layout has been rebuilt.
void UIFishSynthetic3D::BackToList(const char* warning) {
  ResetMinting();
  Open3dPopup(nullptr);
  Warn(_uiRoot.get(), warning);
}

// The recorder's answers drive the mint on: a start leads to the delayed first phase, a stop to
// the review, an upload outcome to the phase that Update handles next.
void UIFishSynthetic3D::ActionComplete(GameRecState state, bool success, const std::optional<device::RecorderError>&) {
  switch (state) {
    case GameRecState::GameRecState_Start:
      if (!success) {
        BackToList("UI_load_recording_kit_fail_text");
        return;
      }
      if (_record_start_call) CancelInvoke(*_record_start_call);
      _record_start_call = Invoke(
          [this] {
            // The call has fired, so its id is dropped first; a later ResetMinting then has
            // nothing to cancel.
            _record_start_call.reset();
            RecordPhase_Start();
          },
          kStillSeconds);
      return;
    case GameRecState::GameRecState_Stop:
      if (!success) {
        BackToList("UI_FishNFT_recording_fail_retry");
        return;
      }
      OpenReview();
      return;
    case GameRecState::GameRecState_FileUpLoadComplete:
      // A late outcome, after the wait gave up, changes nothing.
      if (_cur_phase == Phase::Upload_Wait) _cur_phase = success ? Phase::Upload_Complete : Phase::Upload_Fail;
      return;
    case GameRecState::GameRecState_ForceStop: {
      // Opening a layout runs SetDefault, which also clears _reset_NFTPhase, so the next return of
      // focus does not force another stop.
      Open3dPopup(nullptr);
      Warn(_uiRoot.get(), "UI_FishNFT_popup_notice_recording_error");
      return;
    }
    default:
      return;
  }
}

// The four callbacks play the clip, upload it, record anew and discard it, in that order. The
// phase is None while the pop-up is open, so no time limit runs against the player.
void UIFishSynthetic3D::OpenReview() {
  auto* pop = _uiRoot ? _uiRoot->UiOpen<PopupCloseAction>(Ui_Type::UI_Pop_CloseAction) : nullptr;
  if (pop == nullptr) return;
  const engine::Handle<UIFishSynthetic3D> self(this);
  pop->OpenTriplePop(
      TextOf("UI_FishNFT_popup_upload_title"), TextOf("UI_FishNFT_popup_upload_text"),
      TextOf("UI_FishNFT_popup_upload_button_play"), TextOf("UI_FishNFT_popup_upload_button_ok"),
      TextOf("UI_FishNFT_popup_upload_button_cancel"),
      [self] {
        if (self && self->_Record_Manager) self->_Record_Manager->SetChangeState(RecState::RecState_RecOpen);
      },
      [self] {
        // Only sets the phase; the next Update starts the upload and its waiting time.
        if (self) self->_cur_phase = Phase::Upload_Start;
      },
      [self] {
        if (self) self->SetNFTRecordMode();
      },
      [self] {
        if (!self) return;
        // The player threw the clip away: nothing of it stays on the device.
        self->ResetMinting();
        if (self->_Record_Manager) self->_Record_Manager->DiscardRecording();
        self->Open3dPopup(nullptr);
      });
}

void UIFishSynthetic3D::UploadResult(bool success) {
  _deltaTime = 0;
  if (_obj_wait_ui) _obj_wait_ui->SetActive(false);
  if (_obj_UI) _obj_UI->SetActive(true);
  // Leaves the phase at None. Without it StepPhase would come back here on the next frame and open
  // the pop-up or send the request again.
  ResetMinting();
  if (success) {
    if (_uiRoot) _uiRoot->ShowToast(TextOf("Toastmessage_FishNFT_upload_complete"));
    OnConnectNFTReq();
    return;
  }
  auto* pop = _uiRoot ? _uiRoot->UiOpen<PopupCloseAction>(Ui_Type::UI_Pop_CloseAction) : nullptr;
  if (pop == nullptr) return;
  const engine::Handle<UIFishSynthetic3D> self(this);
  // Passed for both ways of leaving without a retry, so each ends in a fresh layout. A retry goes
  // straight back to Upload_Start, without a new recording.
  const auto refresh = [self] {
    if (self) self->Open3dPopup(nullptr);
  };
  pop->OpenDoublePop(
      TextOf("UI_FishNFT_popup_reupload_title"), TextOf("UI_FishNFT_popup_reupload_text"),
      TextOf("UI_FishNFT_popup_reupload_button_ok"), TextOf("Popup_Iayerback_Button_Cancel"),
      [self] {
        if (self) self->_cur_phase = Phase::Upload_Start;
      },
      refresh, refresh);
}

// The reset takes the phase out of Upload_Wait, which is what makes a later outcome count for
// nothing.
void UIFishSynthetic3D::UploadTimeover() {
  _deltaTime = 0;
  if (_obj_wait_ui) _obj_wait_ui->SetActive(false);
  if (_obj_UI) _obj_UI->SetActive(true);
  ResetMinting();
  Open3dPopup(nullptr);
  Warn(_uiRoot.get(), "UI_FishCompose_upload_fail");
}

// Works from the fish noted when recording began, and upload_file_seq ties the request to the
// uploaded clip. Without a noted fish or a recorder nothing is sent.
void UIFishSynthetic3D::OnConnectNFTReq() {
  if (!_minting_fish || !_Record_Manager) return;
  Shared::Fish_Synthetic_NftReq req;
  req.fish_id = _minting_fish->fish_id;
  req.reg_date = _minting_fish->reg_date;
  req.upload_file_seq = _Record_Manager->uploadFileSeq;
  const engine::Handle<UIFishSynthetic3D> self(this);
  const bool sent = net::NetProtocolMgr::Instance().Send<Shared::Fish_Synthetic_NftReq, Shared::Fish_Synthetic_NftAck>(
      std::move(req),
      [self](Shared::ActionResultBase& ack) {
        if (self) self->OnCompleteConnectNFT(ack);
      },
      nullptr);
  // A mint the hub would not take now is told; the clip is kept for another try.
  if (!sent) Warn(_uiRoot.get(), "UI_FishCompose_upload_fail");
}

void UIFishSynthetic3D::OnCompleteConnectNFT(Shared::ActionResultBase& ack) {
  // After an error the fish, the noted copy and the clip all stay; only the view is refreshed.
  if (ack.error != Shared::eError::None) {
    if (_uiRoot) _uiRoot->ShowNetErrorPopup(ack.error);
    Open3dPopup(nullptr);
    return;
  }
  const auto* minted = dynamic_cast<const Shared::Fish_Synthetic_NftAck*>(&ack);
  if (minted == nullptr) return;
  ResetMinting();
  GameManager::AdBrixManager::Instance().SendUseFishSynthetic_NFT();
  ApplyResults(*minted);
  PlayerData::Instance().RemoveSyntheticFish(minted->fish_id, minted->reg_date);
  // With the note emptied, OnConnectNFTReq cannot ask for this fish a second time.
  _minting_fish.reset();
  // The clip has served its purpose: nothing of it stays on the device.
  if (_Record_Manager) _Record_Manager->DiscardRecording();
  auto* big = _uiRoot ? _uiRoot->UiOpen<PopCommonBig>(Ui_Type::UI_Pop_Big) : nullptr;
  // The refresh normally waits for the pop-up's button. Without a pop-up it has to happen at once,
  // or the view would go on showing the minted fish.
  if (big == nullptr) {
    Open3dPopup(nullptr);
    return;
  }
  const engine::Handle<UIFishSynthetic3D> self(this);
  const auto refresh = [self] {
    if (self) self->Open3dPopup(nullptr);
  };
  big->OpenBigPopup(PopBigType::OneButton, TextOf("UI_FishNFT_popup_complete_title"),
                    TextOf("UI_FishNFT_popup_complete_text"), TextOf("UI_FishNFT_popup_complete_button_ok"),
                    TextOf("UI_FishNFT_popup2_button_no"), refresh, refresh);
}

void UIFishSynthetic3D::OnApplicationFocus(bool focused) {
  // Relies on the recording phases standing side by side in the enum, from Record_Start to
  // Record_3Phase; a new recording phase belongs between them.
  const bool recording = _cur_phase >= Phase::Record_Start && _cur_phase <= Phase::Record_3Phase;
  if (!focused) {
    if (recording) {
      ClearData();
      // Remembers the broken recording until focus returns. Uploads are not affected by a loss of
      // focus.
      _reset_NFTPhase = true;
    }
    return;
  }
  // A hidden view has nothing to bring back, so the note is dropped and the recorder is not asked
  // for a forced stop.
  if (!gameObject().activeInHierarchy()) {
    ClearData();
    _reset_NFTPhase = false;
    return;
  }
  // The recorder answers with GameRecState_ForceStop, and ActionComplete then rebuilds the view
  // and tells the player.
  if (_reset_NFTPhase && _Record_Manager) _Record_Manager->SetChangeState(RecState::RecState_RecForceStop);
}

}  // namespace zarvo::vrell::Ui::Common
