/*
 * Shows the pictures of one advert and sends a tap on them to the advert's destination. SetInit
 * empties the state, then SetDataValue takes the advert id and layout, looks up the pictures and
 * hands over to RefreshView, which picks the strip or the list and fills it. Both layouts share
 * one pool of picture views, listAds, which grows on demand and is moved under whichever content
 * is in use. A tap goes to EventGoVQ, which works from vqDataValue alone, so each picture of an
 * advert leads to the same place.
 */
#include "src/account/pop_vq_add.h"

#include <string>

#include "platform/engine/vector3.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_rect.h"
#include "src/account/partner_bank.h"
#include "src/account/account_layout.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/data/vq_ad_object_data.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ctr.h"

namespace zarvo::vrell::Ui::Popup {

namespace {

using Table::TableMgr;

// The event type whose advert always leads to the in-world chat page, and
// the one that does so only inside the configured window.
constexpr std::uint32_t kEventWithTalk = 1;
constexpr std::uint32_t kEventWithTalkWindow = 0;

// Shows a one-message warning with both texts looked up by key; without a UI root it does nothing.
void Warn(const std::string& key) {
  if (!UiRoot::inst) return;
  const auto& texts = zarvo::vrell::Common::LocalizationMgr::Instance();
  UiRoot::inst->ShowSingleWarringPop(texts.GetTextOfId("Popup_Iayerback_Common_Title"), texts.GetTextOfId(key));
}

// The view of one presentation: a scroll view filling `group` whose content
// lays the pictures out one after the other along `axis`.
engine::ui::RectTransform& ScrollContent(engine::GameObject& group, ListAxis axis) {
  engine::GameObject& scroll = WidgetBuilder::FullPanel(group, "Scroll");
  scroll.AddComponent<engine::ui::Image>();
  return WidgetBuilder::Rect(WidgetBuilder::ScrollList(scroll.AddComponent<engine::ui::ScrollRect>(), axis, 10));
}

}  // namespace

void PopVqAdd::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopVqAdd>();
  // The advert's pictures in the panel, as a strip or as a list, the close
  // in the corner above them.
  constexpr engine::Vector2 kPanel{1500, 920};
  engine::GameObject& horizontal = WidgetBuilder::Panel(root, "obj_Horizontal_Group");
  // Centred 50 below the middle, the 720 high view spans -410 to 310. In a centred panel of 920
  // that leaves 150 above for the close and 50 below.
  WidgetBuilder::AtCentre(horizontal, {0, -50}, kView);
  pop.obj_Horizontal_Group = &horizontal;
  pop.trs_Horizontal_Content = &ScrollContent(horizontal, ListAxis::Horizontal);
  engine::GameObject& vertical = WidgetBuilder::Panel(root, "obj_Vertical_Group");
  WidgetBuilder::AtCentre(vertical, {0, -50}, kView);
  pop.obj_Vertical_Group = &vertical;
  pop.trs_Vertical_Content = &ScrollContent(vertical, ListAxis::Vertical);
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  close.onClick.Add([self = engine::Handle<PopVqAdd>(&pop)] {
    if (self) self->CloseLayer();
  });
  AccountLayout::Popup(root, kPanel, close.gameObject());
}

void PopVqAdd::SetInit() {
  UiBase::SetInit();
  listAdsDatas.clear();
  vqDataValue = 0;
}

void PopVqAdd::SetDataValue(const std::any& data) {
  listAdsDatas.clear();
  // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches the
  // exact type only: an id passed as int64_t or uint32_t, or an empty value, ends in the closing
  // branch.
  if (const auto* board = std::any_cast<Data::VqAdObjectData>(&data)) {
    vqDataValue = board->id;
    isVertical = board->isVertical;
  } else if (const auto* id = std::any_cast<std::int32_t>(&data)) {
    vqDataValue = *id;
    isVertical = false;
  } else {
    CloseLayer();
    return;
  }
  const auto& paths = TableMgr::Instance().dicVQAdsPath;
  const auto pictures = paths.find(vqDataValue);
  if (pictures == paths.end()) {
    // The pop-up stays open here, and views filled for the previous advert would otherwise remain
    // visible, as clearing listAdsDatas does not touch them.
    HideViews();  // nothing of an earlier advert stays on show
    Warn("Wrong_ConfigData");
    return;
  }
  listAdsDatas = pictures->second;
  RefreshView();
}

void PopVqAdd::RefreshView() {
  obj_Horizontal_Group->SetActive(!isVertical);
  obj_Vertical_Group->SetActive(isVertical);
  if (isVertical) {
    ShowViews(*trs_Vertical_Content, false);
    // The content object is reused between openings, so its scroll position is put back to the
    // start. The horizontal branch resets x only and keeps the y its layout gave it.
    trs_Vertical_Content->set_anchoredPosition(engine::Vector2::zero());
  } else {
    ShowViews(*trs_Horizontal_Content, true);
    trs_Horizontal_Content->set_anchoredPosition({0, trs_Horizontal_Content->anchoredPosition().y});
  }
}

void PopVqAdd::CloseLayer() {
  listAdsDatas.clear();
  UiBase::CloseLayer();
}

void PopVqAdd::EventGoVQ() {
  const auto& events = TableMgr::Instance().dicVQAdEventData;
  // The event table is keyed by an unsigned id, so a negative id is looked up as a large number,
  // -1 as 4294967295. An advert without an event row ignores the tap and stays open.
  const auto row = events.find(static_cast<std::uint32_t>(vqDataValue));
  if (row == events.end()) return;
  const Data::VqAdEventData& event = row->second;
  // An event that asks for the Halwyn check is held back while that state is Wait; the warning
  // appears and the pop-up remains open.
  if (event.halwyn_check == 1 && Player::PlayerData::Instance().auth_qvHalwyn == Shared::eAuthState::Wait) {
    Warn("need_halwyn_bank");
    return;
  }
  const auto& config = TableMgr::Instance().configData;
  // Type 1 goes to the chat page at any time, type 0 only when the configuration is loaded and the
  // present UTC time lies in its window. Everything else, type 0 outside the window included,
  // opens the event's own address.
  const bool withTalk =
      event.eventType == kEventWithTalk ||
      (event.eventType == kEventWithTalkWindow && config &&
       PartnerBank::IsUtcNowWithin(config->time_WithTalk_Activation_Start, config->time_WithTalk_Activation_End));
  // Closes before the page opens. This clears listAdsDatas, but event refers to the row in the
  // table, so its address can still be read afterwards.
  CloseLayer();
  if (withTalk) {
    PartnerBank::ShowWorldWebview();
  } else {
    zarvo::vrell::Common::WebViewCtr::Instance().ShowWebviewUrl(event.url);
  }
}

void PopVqAdd::HideViews() {
  for (const auto& view : listAds) {
    if (view) view->gameObject().SetActive(false);
  }
}

// Hiding all views first takes care of leftovers: after an advert with five pictures, one with
// three fills views 0 to 2 and leaves 3 and 4 hidden.
void PopVqAdd::ShowViews(engine::ui::RectTransform& content, bool nativeSize) {
  HideViews();
  for (std::size_t j = 0; j < listAdsDatas.size(); ++j) {
    // MakeView appends to listAds, and it is called only when j equals the list's size, so the new
    // view lands at index j and later openings find it there.
    engine::ui::Image& view = j < listAds.size() ? *listAds[j] : MakeView(content);
    engine::Transform& place = view.transform();
    // A reused view may still sit under the other layout's content, so it is moved each time.
    place.SetParent(&content, false);
    view.gameObject().SetActive(true);
    view.set_sprite(m_GameResourceMgr->GetSpriteDirect(listAdsDatas[j].imgPath));
    // A strip's picture keeps its own size; a list's row is the list's width.
    if (nativeSize) {
      // Has to come after set_sprite, as the native size is taken from the sprite.
      view.SetNativeSize();
    } else {
      WidgetBuilder::Rect(view.gameObject()).set_sizeDelta(kListRow);
    }
    // Moving each view to the end in turn leaves the shown ones in the advert's order, whatever
    // order the pool had under this content.
    place.SetAsLastSibling();
    place.set_localScale(engine::Vector3::one());
  }
}

// The tap callback is added once, when the view is made; adding it on reuse would run EventGoVQ
// several times for one tap.
engine::ui::Image& PopVqAdd::MakeView(engine::ui::RectTransform& content) {
  engine::ui::Button& button = WidgetBuilder::Button(content.gameObject(), "imageView");
  button.onClick.Add([self = engine::Handle<PopVqAdd>(this)] {
    if (self) self->EventGoVQ();
  });
  auto* image = button.gameObject().GetComponent<engine::ui::Image>();
  listAds.emplace_back(image);
  return *image;
}

}  // namespace zarvo::vrell::Ui::Popup
