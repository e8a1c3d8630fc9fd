/*
 * Shows a building's box as an object, asks the server to open it and presents what was in it.
 * SetDataValue prepares the box and its first tap sends the request; a good reply starts the
 * "Open" clip, whose start event brings the firework and whose end event brings the rewards. Two
 * flags share the state: _isConnectComplete says a reply is in and its rewards are still owed, and
 * _endCallBack holds the step that pays them. A tap, the clip's end and CloseLayer can each run
 * that step, and it clears itself so that it runs once.
 */
#include "src/economy/pop_object_view.h"

#include <array>
#include <string_view>

#include "platform/engine/transform.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/economy/economy_layout.h"
#include "src/economy/pop_treasure_box.h"
#include "src/economy/ui_lucky_box.h"
#include "src/net/messages/social_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Popup {

namespace {

using Player::PlayerData;
using Shared::eBuildingType;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// The member names of eBuildingType by value: the keys of the build-object paths.
constexpr std::array<std::string_view, 22> kBuildingTypeNames = {
    "None",      "Town",        "SquareScreen", "Hotel",      "Square",         "Bank",
    "DumpSite",  "RecycleCenter", "WorkShop",   "BankOnWorld", "BlessTemple",   "LuckyBox",
    "BankVipRoom", "FishingSpot", "AgroFisheryMarket", "Portal", "EBikeSpot",   "EBikeScreen",
    "FishSyntheticFacility", "FishSyntheticShop", "FishSyntheticPass", "Yard"};

// The table is indexed by the enum's value, so a new kind needs its name at the matching position.
// Value 11 gives "LuckyBox"; 22, one past the last name, gives the text "22", which then serves as
// the path key.
std::string TypeName(eBuildingType type) {
  const auto value = static_cast<std::size_t>(type);
  return value < kBuildingTypeNames.size() ? std::string(kBuildingTypeNames[value]) : std::to_string(value);
}

Ui::UiRoot* Root() { return Ui::UiRoot::inst.get(); }

// SetInit hides the talks and CloseLayer shows them again; a way out that skips CloseLayer would
// leave them hidden.
void ShowTalks(bool shown) {
  if (Root()) {
    if (engine::GameObject* talks = Root()->uiTalkBokPool()) talks->SetActive(shown);
  }
}

}  // namespace

void PopObjectView::Build(engine::GameObject& root) {
  using namespace EconomyLayout;
  // The box stands in the middle of the screen, the title above it and the
  // lines under it; the box itself is what the player touches.
  FillScreen(root);
  auto& view = root.AddComponent<PopObjectView>();
  view._objStand = &WidgetBuilder::Panel(root, "_objStand");
  WidgetBuilder::AtCentre(*view._objStand, {0, 20}, {600, 600});
  view._txtTitle = &WidgetBuilder::Text(root, "_txtTitle");
  WidgetBuilder::Place(view._txtTitle->gameObject(), Anchor::Top, {0, -kEnd}, {1000, kTitle});
  view._txtBoxInfo = &WidgetBuilder::Text(root, "_txtBoxInfo");
  // This line sits 80 above the warning line, which is 70 high, so 10 pixels stay free between
  // them.
  WidgetBuilder::Place(view._txtBoxInfo->gameObject(), Anchor::Bottom, {0, kEnd + 80}, {1200, 70});
  view._txtBoxWarring = &WidgetBuilder::Text(root, "_txtBoxWarring");
  WidgetBuilder::Place(view._txtBoxWarring->gameObject(), Anchor::Bottom, {0, kEnd}, {1200, 70});
  // Over the box, clear, so the box shows through it.
  view._btnTouch = &WidgetBuilder::Button(root, "_btnTouch");
  WidgetBuilder::AtCentre(view._btnTouch->gameObject(), {0, 20}, {600, 600});
  // Only the colour is cleared: the image stays in place to receive the tap.
  view._btnTouch->GetComponent<engine::ui::Image>()->set_color(engine::Color::clear());
  // The view stands in place of every other screen, the HUD's too: a box
  // that is spent for the day is left by this close, which opens them again.
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  TopRightClose(close.gameObject());
  close.onClick.Add([self = engine::Handle<PopObjectView>(&view)] {
    if (self) self->CloseLayer();
  });
}

void PopObjectView::SetInit() {
  UiBase::SetInit();
  ShowTalks(false);
}

// A missing table or an unknown building id both give None, for which no effect, texts or reward
// title are set.
eBuildingType PopObjectView::BuildingType() const {
  const auto& tables = Table::TableMgr::Instance().game_table_mgr;
  const auto buildings = tables ? tables->Get<Table::BuildingInfoTable>() : nullptr;
  const auto* row = buildings ? buildings->TryGet(_buildId) : nullptr;
  return row ? row->type : eBuildingType::None;
}

void PopObjectView::SetDataValue(const std::any& data) {
  const auto building = To<std::uint32_t>(data);
  // Data that holds no building id leaves the view exactly as it was.
  if (!building) return;
  _buildId = *building;
  _message.clear();
  _startCallBack = nullptr;
  _isConnectComplete = false;
  _isOpenAniEnd = false;
  // The firework is kept from one opening to the next, so it has to be hidden before a new box is
  // shown.
  if (_objEffect) _objEffect->SetActive(false);
  const eBuildingType type = BuildingType();
  _btnTouch->set_interactable(true);
  // Without a box object the setup stops here, before the texts and the tap action; the close
  // button still works, as Build has wired it.
  if (!CreateObject(type)) return;
  _objAniCtr->OnAnimationComplete = [self = engine::Handle<PopObjectView>(this)](const std::string& parameter) {
    if (self) self->EndCallBack(parameter);
  };
  _objAniCtr->OnAnimationStart = [self = engine::Handle<PopObjectView>(this)](const std::string& parameter) {
    if (self) self->StartCallBack(parameter);
  };
  if (!_objectAni) _objectAni = _objAniCtr->GetAnimator();
  // A box used before still has the start and end events of its last opening on its clips. They
  // must go before MakeEffect adds a new one, or the next opening would report its start twice.
  _objAniCtr->SetInitClipEvent();
  EventAniIdle();
  MakeEffect(type);
  SetUi(type);
  _btnTouch->onClick.Clear();
  _btnTouch->onClick.Add([self = engine::Handle<PopObjectView>(this)] {
    if (self) self->OnClickTouch();
  });
  _btnTouch->set_interactable(true);
}

bool PopObjectView::CreateObject(eBuildingType type) {
  // The box shown so far is hidden before the next is chosen, so two kinds never stand on the
  // stand together. For the same kind it is simply switched on again below.
  if (_objAniCtr) _objAniCtr->gameObject().SetActive(false);
  _objAniCtr = nullptr;
  // One object is kept per kind. A handle whose object is gone counts as absent, and the entry is
  // replaced by a newly created object.
  if (const auto kept = _dicObject.find(type); kept != _dicObject.end() && kept->second) {
    _objAniCtr = kept->second->GetComponent<ObjectAniCtr>();
    kept->second->SetActive(true);
  } else {
    const auto& paths = Table::TableMgr::Instance().dicBuildObjectPath;
    const auto path = paths.find(TypeName(type));
    engine::GameObject* object =
        path == paths.end() ? nullptr : Util::GameResourceManager::Instance().CreateObject(path->second);
    if (object) {
      // The parent is set without keeping the world placement, and the local values are then
      // reset, so the box sits at the stand's origin whatever its template held.
      object->transform().SetParent(&_objStand->transform(), false);
      object->transform().set_localPosition(engine::Vector3::zero());
      object->transform().set_localScale(engine::Vector3::one());
      object->transform().set_localRotation(engine::Quaternion::identity());
      _dicObject[type] = object;
      _objAniCtr = object->GetComponent<ObjectAniCtr>();
    }
  }
  // An object without an ObjectAniCtr counts as a failure too, since the taps and clips could not
  // be followed on it.
  return static_cast<bool>(_objAniCtr);
}

void PopObjectView::MakeEffect(eBuildingType type) {
  if (type != eBuildingType::LuckyBox) return;
  // Runs through StartCallBack when the "Open" clip begins, not at the tap, so the firework waits
  // for the server's reply.
  _startCallBack = [self = engine::Handle<PopObjectView>(this)](const std::string&) {
    if (self) self->ShowFirework();
  };
  AddStartAniCallBack("Open", "");
}

void PopObjectView::ShowFirework() {
  // Made at the first opening as a child of the box, then only switched on again.
  if (!_objEffect && _objAniCtr) {
    if (engine::GameObject* effect = Util::GameResourceManager::Instance().CreateObject(kFirework)) {
      effect->transform().SetParent(&_objAniCtr->transform(), false);
      effect->transform().set_localScale(engine::Vector3::one());
      effect->transform().set_localPosition(engine::Vector3(0, 0.5f, -1));
      _objEffect = effect;
    }
  }
  if (_objEffect) _objEffect->SetActive(true);
}

void PopObjectView::SetUi(eBuildingType type) {
  if (type != eBuildingType::LuckyBox) return;
  _txtTitle->set_text(TextOf("Luckybox_popup_result_title"));
  _txtBoxInfo->set_text(TextOf("Luckybox_popup_text5"));
  _txtBoxWarring->set_text(TextOf("Luckybox_popup_text6"));
}

std::string PopObjectView::GetRewardTitle(eBuildingType type) {
  // This is a text key, not the text itself; ShowRewards hands it on as it is.
  return type == eBuildingType::LuckyBox ? "Luckybox_popup_result_text1" : "";
}

void PopObjectView::AddStartAniCallBack(const std::string& clip, const std::string& parameter) {
  if (_objAniCtr) _objAniCtr->SetCallBack(clip, parameter, false);
}

void PopObjectView::AddEndAniCallBack(const std::string& clip, const std::string& parameter) {
  if (_objAniCtr) _objAniCtr->SetCallBack(clip, parameter, true);
}

void PopObjectView::EventAniIdle() {
  if (!_objectAni) return;
  // The animator keeps its state while its object is inactive, so a reused box would still stand
  // open. A trigger left unspent is dropped as well, or it would open the box without a tap.
  _objectAni->ResetTrigger("action");
  _objectAni->Rebind();
  _objectAni->Play("Idle", -1, 0);
}

void PopObjectView::EventAniRun() {
  if (_objectAni) _objectAni->SetTrigger("action");
}

void PopObjectView::StartCallBack(const std::string& parameter) {
  if (Action start = _startCallBack) start(parameter);
}

void PopObjectView::EndCallBack(const std::string& parameter) {
  _isOpenAniEnd = true;
  // The action is copied before the call because ShowRewards clears _endCallBack while it runs;
  // called in place, the function would be destroyed under itself.
  if (Action end = _endCallBack) end(parameter);
}

void PopObjectView::OnClickTouch() {
  // Switched off first, so a quick second tap cannot send a second request.
  // OnCompleteLuckyBoxReward switches it on again once the reply is in.
  _btnTouch->set_interactable(false);
  if (!_isConnectComplete) {
    _listRewardItemDatas.clear();
    ConnectTreasureBoxReward();
  } else if (Action end = _endCallBack) {
    end("");
  }
}

void PopObjectView::ConnectTreasureBoxReward() {
  if (PlayerData::Instance().IsCheckBlessBoxState(_buildId)) {
    _listRewardItemDatas.clear();
    const bool sent = net::NetProtocolMgr::Instance().Send<Shared::Bless_TempleReq, Shared::Bless_TempleAck>(
        Shared::Bless_TempleReq(_buildId, _message),
        [self = engine::Handle<PopObjectView>(this)](Shared::ActionResultBase& ack) {
          if (self) self->OnCompleteLuckyBoxReward(ack);
        });
    // Nothing will answer a request that never left: the box may be tapped again.
    if (!sent) _btnTouch->set_interactable(true);
    return;
  }
  if (!Root()) return;
  // The box cannot be opened now, so no request is sent. The true makes the pop-up offer the way
  // to the box view without checking the box's state again.
  if (auto* pop = Root()->UiOpen<PopTreasureBox>(zarvo::vrell::Common::Ui_Type::UI_Pop_TreasureBox)) {
    pop->SetData(TreasureType::TreasureType_LuckyBox, _buildId, true);
  }
}

void PopObjectView::OnCompleteLuckyBoxReward(Shared::ActionResultBase& ack) {
  // A lost reply comes back from the protocol manager's time-out as an error.
  if (ack.error != Shared::eError::None) {
    // No rewards are owed yet at this point, so this only closes the view and brings the earlier
    // screens back; the error is shown after that.
    CloseLayer();
    if (Root()) Root()->ShowNetErrorPopup(ack.error);
    return;
  }
  auto* box = dynamic_cast<Shared::Bless_TempleAck*>(&ack);
  if (!box) return;
  // From here on, closing the view pays out the rewards first.
  _isConnectComplete = true;
  _btnTouch->set_interactable(true);
  Common::UILuckyBox::RecordUse(_buildId, box->bless_date);
  const auto* gifts = box->gift_results ? &*box->gift_results : nullptr;
  // Absent gifts and an empty list are treated alike: the clip still plays, but ShowRewards opens
  // no reward pop-up.
  _hasGifts = gifts && !gifts->empty();
  PlayerData::Instance().UpDateItems(gifts, _listRewardItemDatas);
  auto& analytics = GameManager::AdBrixManager::Instance();
  analytics.SendRewardLuckyBox(gifts ? GameManager::AdBrixManager::Gifts(*gifts) : GameManager::AdBrixManager::Gifts(),
                               _buildId);
  analytics.SendLuckyBox(_buildId);
  _endCallBack = [self = engine::Handle<PopObjectView>(this)](const std::string&) {
    if (self) self->ShowRewards();
  };
  // The end event is added before the trigger is set, so it is on the clip when "Open" starts to
  // play.
  AddEndAniCallBack("Open", "");
  EventAniRun();
}

void PopObjectView::ShowRewards() {
  // Must come before CloseLayer, which runs this action when rewards are owed: after the clip's
  // end it would otherwise come back here and show the pop-up a second time.
  _endCallBack = nullptr;
  if (_hasGifts && Root()) Root()->ShowRewardPopup(_listRewardItemDatas, GetRewardTitle(BuildingType()), nullptr);
  CloseLayer();
}

void PopObjectView::CloseLayer() {
  if (_isConnectComplete) {
    // Lowered before the action runs, because ShowRewards calls CloseLayer again. Closed in
    // mid-clip, the inner call finds the flag down and closes the view, and the outer call then
    // stops at the activeSelf check.
    _isConnectComplete = false;
    if (Action end = _endCallBack) end("");
  }
  // The reward action above closes the view itself; the rest runs once.
  if (!gameObject().activeSelf()) return;
  UiBase::CloseLayer();
  ShowTalks(true);
  _saveUis.clear();
  if (Root()) {
    // These are the screens PopTreasureBox saved before it opened this view.
    Root()->UiGetSaveUi(_saveUis);
    Root()->UiReOpens(_saveUis);
  }
}

}  // namespace zarvo::vrell::Ui::Popup
