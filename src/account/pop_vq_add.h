#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "src/data/vq_ad_data.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Popup {

// The partner-bank advert pop-up (Pop_VqAds): the pictures of one advert as
// a horizontal strip or a vertical list; a tap on a picture follows the
// advert's event (the in-world chat page or an address outside the app).
class PopVqAdd : public Common::UiBase {
 public:
  // Where the pictures show, and a picture of the list.
  static constexpr engine::Vector2 kView{1360, 720};
  static constexpr engine::Vector2 kListRow{kView.x, 340};

  static void Build(engine::GameObject& root);

  // Every opening starts without an advert.
  void SetInit() override;
  // A board's row (its advert id and layout) or an advert id as int32_t,
  // shown horizontally; any other value closes the pop-up. An advert without
  // pictures shows the configuration warning and leaves the pop-up empty.
  void SetDataValue(const std::any& data) override;
  // Shows the presentation of the current layout with the advert's pictures.
  void RefreshView() override;
  void CloseLayer() override;
  // A tap on any picture.
  void EventGoVQ();

 private:
  // Hides every picture view; they are kept for later openings.
  void HideViews();
  // Shows the pictures in order under content, reusing the views made so far.
  void ShowViews(engine::ui::RectTransform& content, bool nativeSize);
  engine::ui::Image& MakeView(engine::ui::RectTransform& content);

  engine::Handle<engine::GameObject> obj_Horizontal_Group;
  engine::Handle<engine::GameObject> obj_Vertical_Group;
  engine::Handle<engine::ui::RectTransform> trs_Horizontal_Content;
  engine::Handle<engine::ui::RectTransform> trs_Vertical_Content;
  std::vector<Data::VqAdData> listAdsDatas;
  std::vector<engine::Handle<engine::ui::Image>> listAds;
  std::int32_t vqDataValue = 0;
  bool isVertical = false;
};

}  // namespace zarvo::vrell::Ui::Popup
