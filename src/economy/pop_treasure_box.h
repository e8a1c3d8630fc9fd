#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/item_data.h"
#include "src/net/messages/shared_enums.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Popup {

enum class TreasureType : std::int32_t {
  none = -1,
  TreasureType_LuckyBox = 0,
};

// The treasure-box notice (UI_Pop_TreasureBox): the lucky boxes of the town,
// and either the way to today's box or the word that it is spent.
class PopTreasureBox : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  void SetData(TreasureType type, std::uint32_t build_id, bool isCloseState);
  void SetUi();
  void SetTextPopUi();
  void SetTextInfoPopUi();
  // Whether the box may be opened today; only lucky boxes are.
  bool IsCheckState() const;
  // isClose: the box is still closed, and the button leads to it; otherwise
  // the button only closes.
  void SetLuckyBoxUi(bool isClose);

  engine::Handle<engine::ui::Text> _txtTitle;
  engine::Handle<engine::GameObject> _objTextPop;
  engine::Handle<engine::ui::Image> _imgTextPopIcon;
  engine::Handle<engine::ui::Text> _txtTextPopSubTitle;
  engine::Handle<engine::ui::Text> _txtTextPopTreasureInfo;
  engine::Handle<engine::ui::Text> _txtTextPopButtonConfirm;
  engine::Handle<engine::ui::Button> _btnTextPopButtonConfirm;
  engine::Handle<engine::GameObject> _objTextInfoPop;
  engine::Handle<engine::ui::Image> _imgTextInfoPopIcon;
  engine::Handle<engine::ui::Text> _txtTextInfoPopSubTitle;
  engine::Handle<engine::ui::Text> _txtTextInfoPopTreasureInfoTitle;
  engine::Handle<engine::ui::Text> _txtTextInfoPopTreasureInfoValue;
  engine::Handle<engine::ui::Text> _txtTextInfoPopButtonConfirm;
  engine::Handle<engine::ui::Button> _btnTextInfoPopButtonConfirm;

 private:
  TreasureType _treasureType = TreasureType::none;
  std::uint32_t _build_id = 0;
  std::string _strBuilder;
  bool _isCloseState = false;
};

// The text list of a box's gifts (Ui_Pop_TreasureBoxReward).
class PopTreasureBoxReward : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  // "[name (count),name (count)]" and the texts of the building's kind.
  void SetData(const std::vector<Shared::ItemData>& items, Shared::eBuildingType type);
  static std::string ItemInfo(const Shared::ItemData& item);
  void SetUiText(Shared::eBuildingType type);
  void OnClickConfrim() { CloseLayer(); }

  engine::Handle<engine::ui::Text> _txtTitle;
  engine::Handle<engine::ui::Text> _txtSubTitle;
  engine::Handle<engine::ui::Text> _txtRewardValues;
  engine::Handle<engine::ui::Text> _txtInfo;
  engine::Handle<engine::ui::Text> _txtInfoBox;
  engine::Handle<engine::ui::Text> _txtWarring;
  engine::Handle<engine::ui::Text> _txtBtnConfirm;

 private:
  std::string _strbuilder;
};

}  // namespace zarvo::vrell::Ui::Popup
