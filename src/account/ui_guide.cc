/*
 * Shows the guide's list of videos and plays the one that is tapped. UIGuide pools its rows once,
 * then at each opening clears the list and refills it from the guide table in the table's own
 * order field. Each row gets a callback that closes the guide; on a tap the row runs it, asks the
 * world to play the video and reports the click to analytics.
 */
#include "src/account/ui_guide.h"

#include <algorithm>
#include <vector>

#include "src/account/account_layout.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_world.h"

namespace {

using zarvo::vrell::Ui::WidgetBuilder;

std::string TextOf(const std::string& key) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key);
}

}  // namespace

void GuideScrollItem::Build(engine::GameObject& root) {
  namespace Anchor = zarvo::vrell::Ui::Anchor;
  auto& row = root.AddComponent<GuideScrollItem>();
  // A row the width of the list: the icon at its left, the title over the
  // description, the play button at its right end.
  WidgetBuilder::Rect(root).set_sizeDelta(zarvo::vrell::Ui::Common::UIGuide::kRow);
  row.img_Icon = &WidgetBuilder::Decoration(root, "img_Icon");
  // The row is 1380 wide: the icon ends at 140, the texts run from 170 to 1050 and the button
  // starts at 1120. A longer text box or a narrower kRow uses up the 70 left between text and
  // button.
  WidgetBuilder::Place(row.img_Icon->gameObject(), Anchor::Left, {20, 0}, {120, 120});
  row.txt_Title = &WidgetBuilder::Text(root, "txt_Title");
  WidgetBuilder::Place(row.txt_Title->gameObject(), Anchor::TopLeft, {170, -15}, {880, 55});
  row.txt_desc = &WidgetBuilder::Text(root, "txt_desc");
  WidgetBuilder::Place(row.txt_desc->gameObject(), Anchor::BottomLeft, {170, 15}, {880, 65});
  engine::ui::Button& play = WidgetBuilder::Button(root, "btn_Play");
  WidgetBuilder::Place(play.gameObject(), Anchor::Right, {-20, 0}, {240, 100});
  play.onClick.Add([self = engine::Handle<GuideScrollItem>(&row)] {
    if (self) self->OnClickButton();
  });
}

// Rows are reused, so every field is overwritten here. The address and the index are kept as
// copies, and the row does not need the table entry afterwards.
void GuideScrollItem::SetDatas(const zarvo::vrell::Data::GuideLocalTable& data, std::function<void()> close) {
  action_Close = nullptr;
  img_Icon->set_sprite(zarvo::vrell::Util::GameResourceManager::Instance().GetSpriteDirect(data.resource));
  txt_Title->set_text(TextOf(data.title_id_desc));
  txt_desc->set_text(TextOf(data.string_id_desc));
  _url = data.address;
  _table_index = data.index;
  action_Close = std::move(close);
}

void GuideScrollItem::OnClickButton() {
  // Copies: closing the guide hides this row, and the video may refill it.
  const std::string url = _url;
  const std::int64_t index = _table_index;
  // The callback is run from a copy too, so a refill that replaces action_Close cannot destroy the
  // function while it runs.
  if (const auto close = action_Close) close();
  // An uncounted video: the world brings the guide back when it ends.
  if (zarvo::vrell::World::Game_World::_inst) zarvo::vrell::World::Game_World::_inst->ShowYouTubeAd(url, 0, nullptr, false);
  auto& analytics = zarvo::vrell::GameManager::AdBrixManager::Instance();
  // Both events are sent even when there is no world to play the video: the first counts every
  // tap, the second one tap a day for each guide index.
  analytics.SendClickGuide(index);
  analytics.SendClickGuideOnce(index);
}

namespace zarvo::vrell::Ui::Common {

void UIGuide::Build(engine::GameObject& root) {
  auto& guide = root.AddComponent<UIGuide>();
  const engine::Handle<UIGuide> self(&guide);
  // The slides' button and the close along the top, the videos' list under them.
  constexpr engine::Vector2 kPanel{1500, 920};
  engine::GameObject& scroll = WidgetBuilder::Panel(root, "scroll");
  // With a height of 720 around y -70 the list spans 290 down to -430, which leaves the strip
  // above it for the buttons and 30 below it inside the panel.
  WidgetBuilder::AtCentre(scroll, {0, -70}, {kRow.x, 720});
  scroll.AddComponent<engine::ui::Image>();
  auto& list = scroll.AddComponent<CustomScrollRect>();
  WidgetBuilder::ScrollList(list, ListAxis::Vertical, 12);
  guide._scroll = &list;
  engine::ui::Button& tutorial = WidgetBuilder::Button(root, "btn_Tutorial");
  // Puts the button's left edge 60 inside the panel's left edge, whatever the button's width.
  WidgetBuilder::AtCentre(tutorial.gameObject(), {-kPanel.x / 2 + 60 + AccountLayout::kButton.x / 2, 370}, AccountLayout::kButton);
  tutorial.onClick.Add([self] {
    if (self) self->OnClickTutorial();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  close.onClick.Add([self] {
    if (self) self->OnClickClose();
  });
  AccountLayout::Popup(root, kPanel, close.gameObject());
}

void UIGuide::SetInit() {
  // The pool is made once for the life of the guide, as SetInit comes back at every opening. It is
  // given a pointer to scroll_Item, a member, so the template lives as long as the guide.
  if (!_pooled) {
    _pooled = true;
    _scroll->Initialize(&scroll_Item);
    _scroll->PoolingScrollItem(kPooledRows);
  }
  UiBase::SetInit();
  SetData();
  gameObject().SetActive(true);
}

void UIGuide::SetData() {
  // Without this each opening would add the whole table again below the old rows.
  _scroll->ClearItems();
  std::vector<const Data::GuideLocalTable*> rows;
  for (const auto& [index, row] : Table::TableMgr::Instance().guide_local_table) rows.push_back(&row);
  // The sort is stable, so rows of equal order keep the table's sequence: rows A, B and C with
  // orders 2, 1 and 2 come out as B, A, C.
  std::ranges::stable_sort(rows, std::ranges::less(), &Data::GuideLocalTable::order);
  const engine::Handle<UIGuide> self(this);
  for (const Data::GuideLocalTable* row : rows) {
    engine::GameObject* object = _scroll->AddScrollItem();
    // When the list hands out no more rows, the remaining videos are left out.
    if (object == nullptr) break;
    object->GetComponent<GuideScrollItem>()->SetDatas(*row, [self] {
      if (self) self->CloseUI();
    });
    // Shown only after it is filled, so a reused row does not appear with its former video.
    object->SetActive(true);
  }
}

void UIGuide::OnClickTutorial() { OpenUi(Ui_Type::UI_PopSlider); }

}  // namespace zarvo::vrell::Ui::Common
