/*
 * Registers the blessing box screen and two chat-hub listeners, then turns each notification into
 * a localized banner queued on BroadcastManager with the system order. Both handlers receive the
 * shared result base, narrow it with a dynamic_cast and return quietly when the type does not
 * match. Text written by players is escaped before it enters a template, while item and goods
 * names are found in the client tables and shown through their localization keys.
 */
#include "src/social/bless_assembly.h"

#include <optional>
#include <string>

#include "src/core/localization_mgr.h"
#include "src/core/rich_text.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/social_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/social/ui_bless_box.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/ui_templates.h"

namespace zarvo::vrell::Ui {

namespace {

using Common::BroadcastManager;

const zarvo::vrell::Common::LocalizationMgr& Texts() { return zarvo::vrell::Common::LocalizationMgr::Instance(); }

// The name key of an item, else of a goods of that id.
std::optional<std::string> NameKeyOf(std::uint32_t id) {
  // Absent tables give nullopt just like an unknown id, so the gift handler needs a single test
  // for both.
  const auto& tables = Table::TableMgr::Instance().game_table_mgr;
  if (!tables) return std::nullopt;
  if (const auto items = tables->Get<Table::ItemTable>()) {
    // A row without a name yields an empty key, not nullopt, so the goods table is not consulted
    // and the caller still adds a banner.
    if (const auto* row = items->TryGet(id)) return row->string_id_name.value_or("");
  }
  if (const auto goods = tables->Get<Table::GoodsTable>()) {
    if (const auto* row = goods->TryGet(id)) return row->stringid_goods_name.value_or("");
  }
  return std::nullopt;
}

}  // namespace

void BlessAssembly::Assemble() {
  UiTemplates::RegisterUiScreen(zarvo::vrell::Common::Ui_Type::Ui_BlessBox, &Common::UIBlessBox::Build);
  auto& net = net::NetProtocolMgr::Instance();
  net.AddNetChatNotiEventListener<Shared::Bless_TempleMsgNoti>(&OnBless_TempleMsgNoti);
  net.AddNetChatNotiEventListener<Shared::Bless_GiftMsgNoti>(&OnBless_GiftMsgNoti);
}

void BlessAssembly::OnBless_TempleMsgNoti(Shared::ActionResultBase& ack) {
  const auto* noti = dynamic_cast<const Shared::Bless_TempleMsgNoti*>(&ack);
  if (!noti) return;
  const std::string nick = noti->nick.value_or("");
  const std::string msg = noti->msg.value_or("");
  BroadcastManager& banners = BroadcastManager::Instance();
  // Other players' words never open a tag of the banner.
  banners.AddMessage(
      Texts().GetTextOfIdWithArgs("bless_broadcast_result", {Util::EscapeRichText(nick), Util::EscapeRichText(msg)}),
      BroadcastManager::kSystemOrder);
  // The comparison uses the raw nickname, because the escaped form can differ from the one stored
  // in PlayerData.
  if (banners.ActivationBroadcastUI() && nick == Player::PlayerData::Instance().nick) banners.AddMyBlessMgs(msg);
}

void BlessAssembly::OnBless_GiftMsgNoti(Shared::ActionResultBase& ack) {
  const auto* noti = dynamic_cast<const Shared::Bless_GiftMsgNoti*>(&ack);
  if (!noti) return;
  const auto name = NameKeyOf(noti->item_id);
  if (!name) return;
  BroadcastManager::Instance().AddMessage(
      Texts().GetTextOfIdWithArgs("bless_broadcast_result_price",
                                  {Util::EscapeRichText(noti->nick.value_or("")), Texts().GetTextOfId(*name)}),
      BroadcastManager::kSystemOrder);
}

}  // namespace zarvo::vrell::Ui
