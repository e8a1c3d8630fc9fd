#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/economy/object_ani_ctr.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/item_data.h"
#include "src/net/messages/shared_enums.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Popup {

// The daily box shown as an object (UI_Pop_ObjectView): a tap opens it, its
// "Open" clip plays, and its end shows the gifts. The screens open before it
// come back when it closes.
class PopObjectView : public Common::UiBase {
 public:
  using Action = std::function<void(const std::string&)>;

  // The box object of a building kind, found by the kind's name in the
  // build-object paths.
  static constexpr const char* kFirework = "P_Firework_01_Common_3d_ui";

  static void Build(engine::GameObject& root);

  void SetInit() override;
  // The building id of the box to show.
  void SetDataValue(const std::any& data) override;
  bool CreateObject(Shared::eBuildingType type);
  void MakeEffect(Shared::eBuildingType type);
  void SetUi(Shared::eBuildingType type);
  static std::string GetRewardTitle(Shared::eBuildingType type);
  void AddStartAniCallBack(const std::string& clip, const std::string& parameter);
  void AddEndAniCallBack(const std::string& clip, const std::string& parameter);
  void EventAniIdle();
  void EventAniRun();
  void StartCallBack(const std::string& parameter);
  void EndCallBack(const std::string& parameter);
  void ConnectTreasureBoxReward();
  void OnCompleteLuckyBoxReward(Shared::ActionResultBase& ack);
  void SetMessage(std::string message) { _message = std::move(message); }
  // A successful opening whose gifts were not shown yet shows them first.
  void CloseLayer() override;
  void OnClickTouch();

  std::uint32_t buildId() const { return _buildId; }
  bool isConnectComplete() const { return _isConnectComplete; }
  bool isOpenAniEnd() const { return _isOpenAniEnd; }
  ObjectAniCtr* current() const { return _objAniCtr.get(); }

  engine::Handle<engine::GameObject> _objStand;
  engine::Handle<engine::ui::Text> _txtTitle;
  engine::Handle<engine::ui::Text> _txtBoxInfo;
  engine::Handle<engine::ui::Text> _txtBoxWarring;
  engine::Handle<engine::ui::Button> _btnTouch;

 private:
  void ShowFirework();
  void ShowRewards();
  Shared::eBuildingType BuildingType() const;

  engine::Handle<engine::Animator> _objectAni;
  engine::Handle<ObjectAniCtr> _objAniCtr;
  Action _startCallBack;
  Action _endCallBack;
  std::uint32_t _buildId = 0;
  std::string _message;
  std::vector<Shared::ItemData> _listRewardItemDatas;
  std::map<Shared::eBuildingType, engine::Handle<engine::GameObject>> _dicObject;
  bool _isConnectComplete = false;
  bool _isOpenAniEnd = false;
  bool _hasGifts = false;
  engine::Handle<engine::GameObject> _objEffect;
  std::vector<Common::UiBase::Ui_Type> _saveUis;
};

}  // namespace zarvo::vrell::Ui::Popup
