/*
 * Opens the bag from the world HUD, reports its contents and closes it, then asks for an energy
 * refill and declines the offer. The steps are written to run in list order: the bag has to be
 * closed again before the refill is asked for. The two steps that start from the HUD also wait for
 * the network manager's Mute to be off.
 */
#include "app/headless_player.h"

#include <string>
#include <vector>

#include "app/headless_road.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

constexpr const char* kInventory = "uiParentTop/UI_Inventory_new";
constexpr const char* kCost = "uiParentPopup/UI_Cost_Popup_new";

std::string Balances() {
  auto& player = Player::PlayerData::Instance();
  return "Qel " + std::to_string(player.GetQelCnt()) + ", Rocks " + std::to_string(player.GetRocksCnt());
}

// The bag's cells in list order, as their load lines.
std::string Cells() {
  std::string cells;
  // The loop has no bound of its own and ends at the first index that is not shown. With cells 0,
  // 1 and 3 shown it lists two cells, because the gap at 2 stops it.
  for (int i = 0;; ++i) {
    const std::string cell = std::string(kInventory) + "/_group_Bag/_scroll_Bag/Viewport/Content/Cell_" + std::to_string(i);
    if (!Shown(cell)) break;
    cells += (i == 0 ? "" : ", ") + TextAt(cell + "/_text_Item_Num");
  }
  return cells.empty() ? "no cells" : cells;
}

}  // namespace

// The bag from the HUD, then the energy refill the HUD offers.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::EconomySteps() {
  const std::string hud = kHud;
  const std::string inventory = kInventory;
  const auto idle = [] { return !net::NetProtocolMgr::Instance().Mute; };
  return {
      {
          .name = "open the bag",
          .ready = [hud, idle] { return Shown(hud) && idle(); },
          .act = [hud, inventory] {
            // Tap results go into named strings because + fixes no order between its operands. The
            // slider text must be read after this tap, and the cells after the tab is chosen.
            const std::string tapped = Tap(hud + "/btn_InventoryViewOn");
            const std::string opened = tapped + ": load " + TextAt(inventory + "/_text_BagSlider");
            const std::string tab = Tap(inventory + "/Tabs/_toggle_Inven_Bag");
            return opened + ", " + tab + ", cells " + Cells();
          },
          .passed = nullptr,
      },
      {
          .name = "close the bag",
          .ready = [inventory] { return Shown(inventory); },
          .act = [inventory] { return Tap(inventory + "/btn_Close"); },
          .passed = nullptr,
      },
      {
          .name = "ask for an energy refill",
          .ready = [hud, idle] { return Shown(hud) && idle(); },
          .act = [hud] {
            const std::string cost = kCost;
            const std::string opened = Tap(hud + "/_btnPowerEnergyShot");
            const std::string offer = opened + ": \"" + TextAt(cost + "/txt_Title") + "\" for " +
                                      TextAt(cost + "/obj_Cost0/txt_Cost") + " Rocks at " + TextAt(hud + "/_txtPowEnergy");
            // A new player holds no Rocks to pay with: the offer is declined.
            const std::string declined = Tap(cost + "/btn_Close");
            // The balances are read after the offer is closed, so the report shows what the player
            // holds once it has been declined.
            return offer + ", " + declined + ", " + Balances();
          },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
