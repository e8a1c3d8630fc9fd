#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "platform/engine/vector3.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/item_data.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The daily lucky box (UI_LuckyBox): free, once a UTC day per box, its gifts
// chosen by the server and shown in the reward pop-up.
class UILuckyBox : public UiBase {
 public:
  enum class LuckyBoxPhase : std::int32_t {
    None = 0,
    UI_Wish = 1,
    UI_Wait = 2,
    UI_BoxOpen = 3,
    UI_Result = 4,
    UI_Complete = 5,
  };

  static void Build(engine::GameObject& root);

  void SetInit() override { UiBase::SetInit(); }
  // The world hands over the box's building id as it opens the screen.
  void SetDataValue(const std::any& data) override;
  void OpenLuckyBox(std::uint32_t building_id);
  bool CanGetToday() const;
  void OnClickWishLuckyBox();
  void OnCompleteLuckyBoxReward(Shared::ActionResultBase& ack);
  void OnClickBoxOpen();
  void SetUIActivation(LuckyBoxPhase phase);
  void CloseUI();
  void CloseLayer() override;
  void BackEvent() override;
  void OnClickCloseButton() { CloseUI(); }

  // Records the box's use of today: a known box counts one more use at the
  // reply's time, a new one is made with one use.
  static void RecordUse(std::uint32_t building_id, engine::DateTime bless_date);

  LuckyBoxPhase phase() const { return _phase; }
  std::uint32_t building_id() const { return _building_id; }
  const std::vector<Shared::ItemData>& rewards() const { return _listRewardItemDatas; }

  engine::Handle<engine::GameObject> _panel_Wish;
  engine::Handle<engine::GameObject> _panel_Wait;
  engine::Handle<engine::GameObject> _panel_BoxOpen;
  engine::Handle<engine::GameObject> _panel_Result;
  engine::Handle<engine::GameObject> _panel_Complete;
  engine::Handle<engine::Transform> _trs_BoxOpenEffect;
  engine::Handle<engine::ui::Text> _txt_Wait_Msg;

 private:
  void TweenLoadingImage();
  void KillLoadTween();
  void TweenBoxOpen();
  void KillBoxOpenTween();

  std::vector<Shared::ItemData> _listRewardItemDatas;
  std::uint32_t _building_id = 0;
  engine::tween::Tween _tw_Fade;
  engine::tween::Tween _tw_BoxOpen;
  engine::Vector3 _v_Rotate{0, 0, -360};
  LuckyBoxPhase _phase = LuckyBoxPhase::None;
};

}  // namespace zarvo::vrell::Ui::Common
