/*
 * Fills an advert surface from the table row of its banner number and answers taps on it. SetDatas
 * leaves cur_adType at -1 unless it finds an active row, and OnClickObject takes that value to
 * mean there is nothing to open.
 */
#include "src/world/bank_object_world.h"

#include <algorithm>
#include <any>

#include "platform/engine/game_object.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/asset_lookup.h"
#include "src/data/table_mgr.h"
#include "src/world/bank_object_base.h"

namespace zarvo::vrell::World {

void BankObject_World::SetDatas() {
  materials.clear();
  // Reset before the lookup, so a refresh that finds no usable row also drops the type taken from
  // an earlier one.
  cur_adType = -1;
  const auto& rows = Table::TableMgr::Instance().listVqAdWorldObj;
  const auto row = std::ranges::find(rows, _banner_ID, &Data::VqAdWorldObjectData::id);
  if (row == rows.end() || !row->activation) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  cur_adType = row->ad_type;
  materials = {Util::AssetLookup::LoadAsset<engine::Material>("M_Bezel_3"),
               Util::AssetLookup::LoadAsset<engine::Material>(row->strPath)};
  if (meshRenderer) meshRenderer->set_materials(materials);
  transform().set_localPosition(row->pos);
  transform().set_localEulerAngles(row->rot);
  transform().set_localScale(row->scale);
}

void BankObject_World::OnClickObject() {
  if (cur_adType == -1) return;
  auto& analytics = GameManager::AdBrixManager::Instance();
  analytics.SendClickBanner(cur_adType);
  analytics.SendClickBannerOnce(cur_adType);
  // Both analytics calls come before this branch, so exchange taps are counted too, even while no
  // callback is set.
  if (cur_adType == kExchangeAdType) {
    if (showExchangePage) showExchangePage();
    return;
  }
  OpenVqAdsDetail(std::any(cur_adType));
}

}  // namespace zarvo::vrell::World
