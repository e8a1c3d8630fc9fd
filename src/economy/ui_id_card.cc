#include "src/economy/ui_id_card.h"

#include <optional>

#include "src/core/date_text.h"
#include "src/core/game_resource_manager.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace {

using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::Ui::WidgetBuilder;
using zarvo::vrell::Util::StringFormat;

std::shared_ptr<engine::Sprite> Sprite(const std::string& name) {
  return zarvo::vrell::Util::GameResourceManager::Instance().GetSpriteDirect(name);
}

}  // namespace

Ui_ID_Card& Ui_ID_Card::Build(engine::GameObject& root) {
  auto& card = root.AddComponent<Ui_ID_Card>();
  card._txtTitle = &WidgetBuilder::Text(root, "_txtTitle");
  card._txtNick = &WidgetBuilder::Text(root, "_txtNick");
  card._txtLv = &WidgetBuilder::Text(root, "_txtLv");
  card._txtTown = &WidgetBuilder::Text(root, "_txtTown");
  card._txtTownLocation = &WidgetBuilder::Text(root, "_txtTownLocation");
  card._txtMakeDate = &WidgetBuilder::Text(root, "_txtMakeDate");
  card._txtInc = &WidgetBuilder::Text(root, "_txtInc");
  card._imgThumb = &WidgetBuilder::Image(root, "_imgThumb");
  card._imgHouse = &WidgetBuilder::Image(root, "_imgHouse");
  card._btn_NFT_Info = &WidgetBuilder::Button(root, "_btn_NFT_Info", {150, -150});
  card._txtBtnTitle = &WidgetBuilder::Text(card._btn_NFT_Info->gameObject(), "_txtBtnTitle");
  return card;
}

void Ui_ID_Card::SetInit() {
  SetText();
  _btn_NFT_Info->onClick.Clear();
  _btn_NFT_Info->onClick.Add([] {
    if (zarvo::vrell::Ui::UiRoot* root = zarvo::vrell::Ui::UiRoot::inst.get()) {
      root->OpenUIOtherTextPop(zarvo::vrell::Common::Ui_Type::Ui_Popup_Text_IDCard_InfoView);
    }
  });
  RefreshThumbnail();
  _imgHouse->gameObject().SetActive(false);
  if (const std::optional<Shared::Town_Data>& town = PlayerData::Instance()._tonw_Data) {
    _imgHouse->gameObject().SetActive(true);
    _imgHouse->set_sprite(Sprite(StringFormat::Format("Ui_icon_town_{0}", town->area)));
  }
}

void Ui_ID_Card::SetText() {
  PlayerData& player = PlayerData::Instance();
  _txtNick->set_text(player.nick);
  const Shared::AvatarData* avatar = player.GetMyAvatar();
  _txtLv->set_text(StringFormat::Format("Lv {0}", avatar != nullptr ? avatar->level : 0));
  _txtMakeDate->set_text(player._myIDCard
                             ? zarvo::vrell::Util::DateText::General(player._myIDCard->reg_date.ToLocalTime())
                             : std::string());
  SetTownState();
}

void Ui_ID_Card::RefreshThumbnail() {
  const Shared::AvatarData* avatar = PlayerData::Instance().GetMyAvatar();
  if (avatar == nullptr) return;
  _imgThumb->set_sprite(Sprite(StringFormat::Format("Character_{0}_Icon", avatar->id)));
}

void Ui_ID_Card::SetTownState() {
  const std::optional<Shared::Town_Data>& town = PlayerData::Instance()._tonw_Data;
  _txtTown->gameObject().SetActive(town.has_value());
  _txtTownLocation->gameObject().SetActive(town.has_value());
  if (!town) return;
  _txtTown->set_text(GetTownName(town->area) + " TOWN");
  _txtTownLocation->set_text(StringFormat::Format("X{0} Y{1}", town->x, town->y));
}

std::string Ui_ID_Card::GetTownName(std::uint32_t area) {
  if (area < 1 || area > 7) return "A";
  return std::string(1, static_cast<char>('A' + area));
}
