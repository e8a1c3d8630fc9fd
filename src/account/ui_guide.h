#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/object_template.h"
#include "platform/engine/vector2.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/data/guide_local_table.h"
#include "src/ui/custom_scroll_rect.h"
#include "src/ui/ui_base.h"

// A row of the guide: its icon, title and description; a tap closes the
// guide and plays the row's video, after which the guide comes back.
class GuideScrollItem : public engine::Component {
 public:
  GuideScrollItem() : Component(false) {}
  static void Build(engine::GameObject& root);

  // `close` runs before the video.
  void SetDatas(const zarvo::vrell::Data::GuideLocalTable& data, std::function<void()> close);
  void OnClickButton();

  const std::string& url() const { return _url; }
  std::int64_t table_index() const { return _table_index; }

 private:
  engine::Handle<engine::ui::Image> img_Icon;
  engine::Handle<engine::ui::Text> txt_Title;
  engine::Handle<engine::ui::Text> txt_desc;
  std::function<void()> action_Close;
  std::string _url;
  std::int64_t _table_index = 0;
};

namespace zarvo::vrell::Ui::Common {

// The guide (UI_Guide): the guide videos in the order of the guide table,
// and the opening slides.
class UIGuide : public UiBase {
 public:
  static constexpr int kPooledRows = 7;
  // A row of the list, as wide as the list.
  static constexpr engine::Vector2 kRow{1380, 160};

  static void Build(engine::GameObject& root);

  // Rebuilds the list at every opening.
  void SetInit() override;
  // A reopening on the standard layer runs no SetInit: the pop-up refills here.
  void SetInitData() override { SetInit(); }
  void SetData();
  // The opening slides.
  void OnClickTutorial();
  void OnClickClose() { CloseUI(); }
  void CloseUI() { CloseLayer(); }
  void BackEvent() override { CloseLayer(); }

  CustomScrollRect* scroll() const { return _scroll.get(); }

 private:
  engine::Handle<CustomScrollRect> _scroll;
  engine::ObjectTemplate scroll_Item{"GuideScrollItem", &GuideScrollItem::Build};
  bool _pooled = false;
};

}  // namespace zarvo::vrell::Ui::Common
