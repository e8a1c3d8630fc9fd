/*
 * Runs the panel where a player puts fish and tools into slots and pays to have them made into a
 * new fish. OpenGrade prepares the slots; a slot click opens a pop-up, and the entry picked there
 * fills the slot. The make button collects the ids, shows the price in PopCost, and on consent
 * CheckGoods, ReqMake and OnMade follow in that order. Two maps from slot to item id hold the
 * choice, with -1 for an empty slot. CloseLayer clears them, so slot clicks do nothing until
 * ResetSlot fills them again.
 */
#include "src/fishing/ui_fish_synthetic.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/fishing_layout.h"
#include "src/fishing/ui_fish_synthetic_3d.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/pop_cost.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// The pointer still belongs to TableMgr and is null when there are no tables, which is why the
// helpers below test it before each lookup.
const Table::GameTableManager* Tables() { return Table::TableMgr::Instance().game_table_mgr.get(); }

const Shared::item_spec* ItemRow(std::uint32_t item_id) {
  const auto items = Tables() ? Tables()->Get<Table::ItemTable>() : nullptr;
  return items ? items->TryGet(item_id) : nullptr;
}

const Shared::config_fish_synthetic_spec* Config() {
  const auto table = Tables() ? Tables()->Get<Table::ConfigFishSyntheticTable>() : nullptr;
  return table ? table->Spec() : nullptr;
}

// May be null; callers test it and then leave out the toast or pop-up, or stop.
UiRoot* Root() { return UiRoot::inst.get(); }

// A slot of the panel and an entry of a pick pop-up, and the room between two.
constexpr engine::Vector2 kSlot{160, 160};
constexpr engine::Vector2 kEntry{200, 220};
constexpr float kSlotGap = 40;
constexpr int kEntryColumns = 4;

// Tells an item the player has no record of (-1) from one whose count is 0. The pop-ups show a
// different text for the first, and the picks refuse both.
std::int64_t Held(std::uint32_t item_id) {
  const auto& items = PlayerData::Instance().items;
  const auto it = items.find(item_id);
  return it == items.end() ? -1 : it->second.count;
}

// Serves both rows. fish decides which click method gets the index, and that index is also the
// slot's place in its array and its key in the map. Tool slots pass no caption, so their caption
// handle stays empty and is tested wherever it is used.
UIFishSynthetic::Slot BuildSlot(engine::GameObject& parent, const std::string& name, bool caption,
                                const engine::Handle<UIFishSynthetic>& self, bool fish, int index) {
  UIFishSynthetic::Slot slot;
  engine::ui::Button& button = WidgetBuilder::Button(parent, name);
  // Slots step by 160 + 40 from the left edge of the row, so slot 2 begins at 400.
  WidgetBuilder::Place(button.gameObject(), Anchor::Left, {static_cast<float>(index) * (kSlot.x + kSlotGap), 0}, kSlot);
  slot.button = &button;
  slot.lock = &WidgetBuilder::Panel(button.gameObject(), "_img_Lock");
  // The slot's pictures show what it holds; the touch is the slot's.
  slot.item = &WidgetBuilder::Decoration(button.gameObject(), "_img_Item");
  WidgetBuilder::Place(slot.item->gameObject(), Anchor::Top, {0, -10}, {kSlot.x - 40, kSlot.y - 60});
  if (caption) {
    slot.caption = &WidgetBuilder::Text(button.gameObject(), "_txt_Caption");
    WidgetBuilder::Place(slot.caption->gameObject(), Anchor::Bottom, {0, 5}, {kSlot.x, 45});
  }
  button.onClick.Add([self, fish, index] {
    if (!self) return;
    if (fish) {
      self->OnClickFishSlot(index);
    } else {
      self->OnClickToolSlot(index);
    }
  });
  return slot;
}

// The pick pop-up's entries stand in rows of four about its middle.
int EntryRows(int entries) { return (entries + kEntryColumns - 1) / kEntryColumns; }

UIFishSynthetic::Entry BuildEntry(engine::GameObject& parent, int index, int entries, bool fish,
                                  const engine::Handle<UIFishSynthetic>& self) {
  UIFishSynthetic::Entry entry;
  engine::ui::Button& button = WidgetBuilder::Button(parent, "Entry_" + std::to_string(index));
  const float columns = static_cast<float>(std::min(entries, kEntryColumns));
  // Columns and rows are centred on the middle of the pop-up. With six entries, index 5 is column
  // 1 of row 1: 1 - 1.5 = -0.5 gives x -120, and 0.5 - 1 = -0.5 gives y -130. A short last row
  // starts at the left, under the full one, but two entries in all stand at x -120 and 120.
  const float column = static_cast<float>(index % kEntryColumns) - (columns - 1) / 2.0f;
  const float row = static_cast<float>(EntryRows(entries) - 1) / 2.0f - static_cast<float>(index / kEntryColumns);
  WidgetBuilder::Place(button.gameObject(), Anchor::Centre, {column * (kEntry.x + kSlotGap), row * (kEntry.y + kSlotGap)},
                       kEntry);
  entry.button = &button;
  entry.icon = &WidgetBuilder::Decoration(button.gameObject(), "_img_Icon");
  WidgetBuilder::Place(entry.icon->gameObject(), Anchor::Top, {0, -10}, {120, 120});
  entry.name = &WidgetBuilder::Text(button.gameObject(), "_txt_Name");
  WidgetBuilder::Place(entry.name->gameObject(), Anchor::Bottom, {0, 45}, {kEntry.x, 40});
  entry.count = &WidgetBuilder::Text(button.gameObject(), "_txt_Count");
  WidgetBuilder::Place(entry.count->gameObject(), Anchor::Bottom, {0, 5}, {kEntry.x, 40});
  // Only fish entries have the marker, because a fish already in a slot is locked in the pop-up
  // while a tool may be used again.
  if (fish) {
    entry.selected = &WidgetBuilder::Panel(button.gameObject(), "_obj_Selected");
    entry.selected->SetActive(false);
  }
  button.onClick.Add([self, fish, index] {
    if (!self) return;
    if (fish) {
      self->OnClickFishItemSlot(index);
    } else {
      self->OnClickToolItemSlot(index);
    }
  });
  return entry;
}

}  // namespace

// Creates the panel once with its slots and both pop-ups and leaves it switched off; OpenGrade is
// what shows it. The object belongs to the scene under parent, and the reference returned is for
// the caller to open it with.
UIFishSynthetic& UIFishSynthetic::Build(engine::GameObject& parent) {
  using namespace FishingLayout;
  // Over its screen, whose touches it takes: the fish slots in a row over
  // the tool slots, the reset and the synthesis at the foot, the close in
  // the top right corner; the pick pop-ups over the panel.
  engine::GameObject& root = WidgetBuilder::FullPanel(parent, "UIFishSynthetic");
  root.AddComponent<engine::ui::Image>();
  auto& panel = root.AddComponent<UIFishSynthetic>();
  const engine::Handle<UIFishSynthetic> self(&panel);
  panel._bg_SemiPro = &WidgetBuilder::FullPanel(root, "_bg_SemiPro");
  panel._bg_Pro = &WidgetBuilder::FullPanel(root, "_bg_Pro");
  panel._bg_Master = &WidgetBuilder::FullPanel(root, "_bg_Master");
  // The width leaves out the gap after the last slot: three slots take 3 * 200 - 40 = 560, so the
  // row is centred by its slots.
  const auto row = [&](const char* name, int slots, float y) -> engine::GameObject& {
    engine::GameObject& object = WidgetBuilder::Panel(root, name);
    WidgetBuilder::Place(object, Anchor::Centre, {0, y},
                         {static_cast<float>(slots) * (kSlot.x + kSlotGap) - kSlotGap, kSlot.y});
    return object;
  };
  engine::GameObject& fishRow = row("FishSlots", kFishSlots, 190);
  // The array index has to equal the index given to BuildSlot, since the click methods use it for
  // both the array and the map.
  for (int i = 0; i < kFishSlots; ++i) {
    panel._fish_Slots[static_cast<std::size_t>(i)] =
        BuildSlot(fishRow, "FishSlot_" + std::to_string(i), true, self, true, i);
  }
  engine::GameObject& toolRow = row("ToolSlots", kToolSlots, -50);
  for (int i = 0; i < kToolSlots; ++i) {
    panel._tool_Slots[static_cast<std::size_t>(i)] =
        BuildSlot(toolRow, "ToolSlot_" + std::to_string(i), false, self, false, i);
  }
  panel._btn_Synthetic = &WidgetBuilder::Button(root, "_btn_Synthetic");
  WidgetBuilder::Place(panel._btn_Synthetic->gameObject(), Anchor::Bottom, {0, kEnd}, kWide);
  panel._btn_Synthetic->onClick.Add([self] {
    if (self) self->OnClickMakeButton();
  });
  engine::ui::Button& reset = WidgetBuilder::Button(root, "_btn_Reset");
  WidgetBuilder::Place(reset.gameObject(), Anchor::Bottom, {-(kWide.x + 2 * kGap), kEnd}, kWide);
  reset.onClick.Add([self] {
    if (self) self->OnClickResetButton();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "_btn_Close");
  TopRight(close.gameObject());
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
  // Both pop-ups come from here and differ only in their number of entries. The shared close
  // handler shuts whichever is open.
  const auto popup = [&](const char* name, int entries) -> engine::GameObject& {
    engine::GameObject& object = WidgetBuilder::Panel(root, name);
    // Rows are rounded up: five entries in four columns give (5 + 3) / 4 = 2.
    const auto rows = static_cast<float>(EntryRows(entries));
    // The entries are centred, so the height the close button needs at the top is added at the
    // bottom as well, and its width on both sides.
    const engine::Vector2 size{kEntryColumns * (kEntry.x + kSlotGap) + 2 * kClose.x,
                               2 * (kClose.y + kGap) + rows * (kEntry.y + kSlotGap)};
    WidgetBuilder::PopupPanel(object, size);
    engine::ui::Button& shut = WidgetBuilder::Button(object, "_btn_Close");
    WidgetBuilder::Place(shut.gameObject(), Anchor::Centre,
                         {size.x / 2 - kClose.x / 2 - kGap, size.y / 2 - kClose.y / 2 - kGap}, kClose);
    shut.onClick.Add([self] {
      if (self) self->OnClickClosePopup();
    });
    return object;
  };
  panel._obj_FishPopup = &popup("_obj_FishPopup", kFishEntries);
  for (int i = 0; i < kFishEntries; ++i) {
    panel._fish_Entries[static_cast<std::size_t>(i)] = BuildEntry(*panel._obj_FishPopup, i, kFishEntries, true, self);
  }
  panel._obj_ToolPopup = &popup("_obj_ToolPopup", kToolEntries);
  for (int i = 0; i < kToolEntries; ++i) {
    panel._tool_Entries[static_cast<std::size_t>(i)] = BuildEntry(*panel._obj_ToolPopup, i, kToolEntries, false, self);
  }
  panel._obj_FishPopup->SetActive(false);
  panel._obj_ToolPopup->SetActive(false);
  root.SetActive(false);
  return panel;
}

// Gives the fish slots and tool slots a grade asks for; grade 1, for example, takes three fish and
// two tools. An unknown grade gives zeros, which CheckButtonInteractable reads as never complete.
std::pair<int, int> UIFishSynthetic::SlotsOf(std::int32_t grade) {
  switch (grade) {
    case 0:
      return {2, 1};
    case 1:
      return {3, 2};
    case 2:
      return {4, 3};
    default:
      return {0, 0};
  }
}

// A closed slot shows its lock and has its button disabled. That button is the only bar: ResetSlot
// gives closed slots an entry in the map too, so OnClickFishSlot would accept their index.
void UIFishSynthetic::OpenSlot(Slot& slot, bool open) {
  if (slot.lock) slot.lock->SetActive(!open);
  if (slot.item) {
    slot.item->gameObject().SetActive(open);
    slot.item->set_sprite(nullptr);  // the empty picture
  }
  if (slot.button) slot.button->set_interactable(open);
  if (slot.caption) slot.caption->set_text("");
}

// Starts a grade from empty slots. ResetSlot has to run here because CloseLayer emptied the maps,
// and without their entries no slot click would be accepted.
void UIFishSynthetic::OpenGrade(std::int32_t grade, std::uint32_t ticket) {
  OnClickClosePopup();
  ResetSlot();
  const auto [fishOpen, toolOpen] = SlotsOf(grade);
  // At least two fish slots and one tool slot are open even for an unknown grade, but the make
  // button stays off for it, as SlotsOf asks for no fish there.
  for (int i = 0; i < kFishSlots; ++i) OpenSlot(_fish_Slots[static_cast<std::size_t>(i)], i < std::max(fishOpen, 2));
  for (int i = 0; i < kToolSlots; ++i) OpenSlot(_tool_Slots[static_cast<std::size_t>(i)], i < std::max(toolOpen, 1));
  _cur_Grade = grade;
  _cur_TicketNum = ticket;
  // The three tests exclude each other, so one background shows for grades 0 to 2 and none for
  // another value.
  if (_bg_SemiPro) _bg_SemiPro->SetActive(grade == 0);
  if (_bg_Pro) _bg_Pro->SetActive(grade == 1);
  if (_bg_Master) _bg_Master->SetActive(grade == 2);
  gameObject().SetActive(true);
}

// Writes -1 to each slot number, which also creates the entries in a cleared map. The two current
// slot numbers become -1 as well, so an entry click without a slot click before it finds no slot
// to fill.
void UIFishSynthetic::ResetSlot() {
  for (int i = 0; i < kFishSlots; ++i) _cur_Synthetic_Fish[i] = -1;
  for (int i = 0; i < kToolSlots; ++i) _cur_Synthetic_Tool[i] = -1;
  _cur_Synthetic_FishNum = -1;
  _cur_Tool_Slot_Num = -1;
  for (Slot& slot : _fish_Slots) {
    if (slot.item) slot.item->set_sprite(nullptr);
    if (slot.caption) slot.caption->set_text("");
  }
  for (Slot& slot : _tool_Slots) {
    if (slot.item) slot.item->set_sprite(nullptr);
  }
  // Switched off directly, since with empty slots no grade can be complete.
  if (_btn_Synthetic) _btn_Synthetic->set_interactable(false);
}

void UIFishSynthetic::SetData() {
  if (_obj_FishPopup) _obj_FishPopup->SetActive(false);
  if (_obj_ToolPopup) _obj_ToolPopup->SetActive(false);
  ResetSlot();
}

// Drops the choice and the cached lists, so the next opening reads the fish table again. The grade
// goes to -1, for which the make button cannot be enabled. fishs and tools are left alone;
// OnClickMakeButton clears them before use.
void UIFishSynthetic::CloseLayer() {
  _synthetic_fish_specs.reset();
  _synthetic_tools.reset();
  _cur_Synthetic_FishNum = -1;
  _cur_Tool_Slot_Num = -1;
  _cur_Grade = -1;
  _cur_Synthetic_Fish.clear();
  _cur_Synthetic_Tool.clear();
  gameObject().SetActive(false);
}

// After this call the optional holds a value, an empty list if the table is missing, so callers
// dereference it without a test. The result, even an empty one, is kept until CloseLayer.
void UIFishSynthetic::FetchSpecs() {
  if (_synthetic_fish_specs) return;
  const auto table = Tables() ? Tables()->Get<::FishSynthetic_Table>() : nullptr;
  _synthetic_fish_specs = table ? table->List() : std::vector<Shared::fish_synthetic_spec>{};
}

// The slot values are 64 bits wide, so the id is widened for the comparison and an empty slot's -1
// cannot match any 32-bit id.
int UIFishSynthetic::SlotsHolding(const std::map<int, std::int64_t>& slots, std::uint32_t item_id) const {
  return static_cast<int>(std::ranges::count_if(slots, [&](const auto& slot) { return slot.second == item_id; }));
}

// Remembers which slot the next pick is for, then refreshes the pop-up from the table and the
// player's items. Entry i shows row i of the table, and OnClickFishItemSlot reads the same row
// back.
void UIFishSynthetic::OnClickFishSlot(int slot) {
  if (!_cur_Synthetic_Fish.contains(slot)) return;
  _cur_Synthetic_FishNum = slot;
  FetchSpecs();
  auto& texts = zarvo::vrell::Common::LocalizationMgr::Instance();
  auto& resources = Util::GameResourceManager::Instance();
  // The entries are shared by all fish slots, so the locks and markers of the last opening are
  // cleared before the present ones are set.
  for (Entry& entry : _fish_Entries) {
    if (entry.button) entry.button->set_interactable(true);
    if (entry.selected) entry.selected->SetActive(false);
  }
  for (std::size_t i = 0; i < _fish_Entries.size() && i < _synthetic_fish_specs->size(); ++i) {
    const std::uint32_t item_id = (*_synthetic_fish_specs)[i].item_id;
    const Shared::item_spec* row = ItemRow(item_id);
    // An id without an item row is skipped, and its entry keeps the picture and texts it had.
    if (row == nullptr) continue;
    Entry& entry = _fish_Entries[i];
    const std::int64_t held = Held(item_id);
    const int used = SlotsHolding(_cur_Synthetic_Fish, item_id);
    // Pieces already placed are taken off the count: five held and one in a slot shows 4. Nothing
    // is taken from the player's items until a reply is booked.
    if (entry.count) {
      entry.count->set_text(held >= 0 ? texts.GetTextOfIdWithArgs("UI_FishCompose_fishing_have_2",
                                                                  {std::to_string(held - used)})
                                      : TextOf("UI_FishCompose_fishing_have_1"));
    }
    if (entry.name) entry.name->set_text(TextOf(row->string_id_name.value_or("")));
    if (entry.icon) entry.icon->set_sprite(resources.GetItemIcon(item_id));
    // A fish kind sits in one slot only.
    if (used > 0) {
      if (entry.button) entry.button->set_interactable(false);
      if (entry.selected) entry.selected->SetActive(true);
    }
  }
  if (_obj_FishPopup) _obj_FishPopup->SetActive(true);
}

// Fills the slot chosen by OnClickFishSlot. The slot test matters because the panel may have been
// reset or closed since, which leaves -1 or an empty map.
void UIFishSynthetic::OnClickFishItemSlot(int entry) {
  FetchSpecs();
  if (entry < 0 || static_cast<std::size_t>(entry) >= _synthetic_fish_specs->size()) return;
  if (!_cur_Synthetic_Fish.contains(_cur_Synthetic_FishNum)) return;
  const std::uint32_t item_id = (*_synthetic_fish_specs)[static_cast<std::size_t>(entry)].item_id;
  const Shared::item_spec* row = ItemRow(item_id);
  const std::int64_t held = Held(item_id);
  // At least one piece must be left beyond those in the slots; no record (-1), a count of 0 and an
  // unknown item all end in the toast, with the pop-up still open.
  if (row != nullptr && held > 0 && held - SlotsHolding(_cur_Synthetic_Fish, item_id) > 0) {
    Slot& slot = _fish_Slots[static_cast<std::size_t>(_cur_Synthetic_FishNum)];
    if (slot.item) slot.item->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(item_id));
    if (slot.caption) slot.caption->set_text(TextOf(row->string_id_name.value_or("")));
    // The map is written before the pop-up closes, because closing it counts the filled slots to
    // set the make button.
    _cur_Synthetic_Fish[_cur_Synthetic_FishNum] = item_id;
    OnClickClosePopup();
    return;
  }
  if (UiRoot* ui = Root()) ui->ShowToast(TextOf("UI_FishCompose_fishing_NOTenough"));
}

// Works like OnClickFishSlot, with a fixed list of two tools in place of a table. No entry is
// locked here: with three of a tool held and two placed, the count shows 1 and it can be picked
// once more.
void UIFishSynthetic::OnClickToolSlot(int slot) {
  if (!_cur_Synthetic_Tool.contains(slot)) return;
  _cur_Tool_Slot_Num = slot;
  if (!_synthetic_tools) _synthetic_tools = std::vector<std::uint32_t>{kCommonTool, kGoldTool};
  auto& texts = zarvo::vrell::Common::LocalizationMgr::Instance();
  auto& resources = Util::GameResourceManager::Instance();
  for (std::size_t i = 0; i < _tool_Entries.size() && i < _synthetic_tools->size(); ++i) {
    const std::uint32_t item_id = (*_synthetic_tools)[i];
    const Shared::item_spec* row = ItemRow(item_id);
    if (row == nullptr) continue;
    Entry& entry = _tool_Entries[i];
    const std::int64_t held = Held(item_id);
    if (entry.count) {
      entry.count->set_text(held >= 0 ? texts.GetTextOfIdWithArgs(
                                            "UI_FishCompose_fishing_have_2",
                                            {std::to_string(held - SlotsHolding(_cur_Synthetic_Tool, item_id))})
                                      : TextOf("UI_FishCompose_fishing_have_1"));
    }
    if (entry.name) entry.name->set_text(TextOf(row->string_id_name.value_or("")));
    if (entry.icon) entry.icon->set_sprite(resources.GetItemIcon(item_id));
  }
  if (_obj_ToolPopup) _obj_ToolPopup->SetActive(true);
}

void UIFishSynthetic::OnClickToolItemSlot(int entry) {
  // The entry number indexes the two-item list below, so kToolEntries may not exceed two unless
  // the list grows with it, here and in OnClickToolSlot.
  if (entry < 0 || entry >= kToolEntries) return;
  if (!_synthetic_tools) _synthetic_tools = std::vector<std::uint32_t>{kCommonTool, kGoldTool};
  if (!_cur_Synthetic_Tool.contains(_cur_Tool_Slot_Num)) return;
  const std::uint32_t item_id = (*_synthetic_tools)[static_cast<std::size_t>(entry)];
  if (ItemRow(item_id) == nullptr) return;
  const std::int64_t held = Held(item_id);
  // The same tool may fill several slots as long as the player holds one piece for each: with two
  // held and two placed, 2 - 2 = 0 refuses a third.
  if (held > 0 && held - SlotsHolding(_cur_Synthetic_Tool, item_id) > 0) {
    Slot& slot = _tool_Slots[static_cast<std::size_t>(_cur_Tool_Slot_Num)];
    if (slot.item) slot.item->set_sprite(Util::GameResourceManager::Instance().GetItemIcon(item_id));
    _cur_Synthetic_Tool[_cur_Tool_Slot_Num] = item_id;
    OnClickClosePopup();
    return;
  }
  if (UiRoot* ui = Root()) ui->ShowToast(TextOf("UI_FishCompose_tool_NOTenough"));
}

// Each pick ends here, as do the pop-up's close button and a failed reply, so the make button is
// recounted whenever a pop-up shuts.
void UIFishSynthetic::OnClickClosePopup() {
  if (_obj_FishPopup) _obj_FishPopup->SetActive(false);
  if (_obj_ToolPopup) _obj_ToolPopup->SetActive(false);
  CheckButtonInteractable();
}

// Enables the make button only when the filled slots match the grade exactly: grade 0 needs two
// fish and one tool. The test for fishNeeded > 0 matters for an unknown grade, where zero filled
// slots would otherwise equal zero needed.
void UIFishSynthetic::CheckButtonInteractable() {
  const auto filled = [](const std::map<int, std::int64_t>& slots) {
    return static_cast<int>(std::ranges::count_if(slots, [](const auto& slot) { return slot.second >= 0; }));
  };
  const auto [fishNeeded, toolsNeeded] = SlotsOf(_cur_Grade);
  const bool complete =
      fishNeeded > 0 && filled(_cur_Synthetic_Fish) == fishNeeded && filled(_cur_Synthetic_Tool) == toolsNeeded;
  if (_btn_Synthetic) _btn_Synthetic->set_interactable(complete);
}

// Prices the ids in fishs and tools, so both must be filled first, as OnClickMakeButton does.
// Tools are looked up in the same table as fish, and an id without a row there adds 0: fish at 100
// and 200 with an unlisted tool cost 300.
std::int64_t UIFishSynthetic::GetSyntheticPrice() {
  FetchSpecs();
  const auto priceOf = [&](std::uint32_t item_id) -> std::int64_t {
    const auto row = std::ranges::find(*_synthetic_fish_specs, item_id, &Shared::fish_synthetic_spec::item_id);
    return row == _synthetic_fish_specs->end() ? 0 : row->price;
  };
  std::int64_t sum = 0;
  for (const std::vector<std::uint32_t>* ids : {&fishs, &tools}) {
    for (const std::uint32_t id : *ids) sum += priceOf(id);  // at most seven 32-bit prices
  }
  return sum;
}

void UIFishSynthetic::OnClickMakeButton() {
  fishs.clear();
  tools.clear();
  // The maps are ordered by slot number, so the ids are collected from the first slot to the last,
  // with empty slots left out.
  for (const auto& [slot, id] : _cur_Synthetic_Fish) {
    if (id >= 0) fishs.push_back(static_cast<std::uint32_t>(id));
  }
  for (const auto& [slot, id] : _cur_Synthetic_Tool) {
    if (id >= 0) tools.push_back(static_cast<std::uint32_t>(id));
  }
  const std::int64_t price = GetSyntheticPrice();
  const Shared::config_fish_synthetic_spec* config = Config();
  const std::uint32_t priceType = config ? config->price_type : 0;
  UiRoot* ui = Root();
  auto* cost = ui ? ui->UiOpen<PopCost>(zarvo::vrell::Common::Ui_Type::UI_PopCost) : nullptr;
  // Without the cost pop-up there is no consent to the price, so nothing is sent.
  if (cost == nullptr) return;
  const engine::Handle<UIFishSynthetic> self(this);
  // Type and price are copied into the callback, so the amount checked and reported is the one the
  // player was shown, even if the slots change while the pop-up is open.
  cost->SetData(PopCostData(Shared::GoodsData(priceType, price, engine::DateTime()), "UI_FishCompose_popup_text",
                            "UI_FishCompose_popup_title", "UI_FishCompose_popup_button_ok",
                            [self, priceType, price] {
                              if (self) self->CheckGoods(priceType, price);
                            },
                            true));
}

// Stops a purchase the player model says cannot be paid before a request goes out; the slots stay
// filled for another try. The price is stored only after that test, and ReqMake copies it from the
// members.
void UIFishSynthetic::CheckGoods(std::uint32_t price_type, std::int64_t price) {
  if (!PlayerData::Instance().IsCheckCost(price_type, price)) {
    if (UiRoot* ui = Root()) ui->ShowToast(TextOf("Popup_Character_Change_Lack_Money"));
    return;
  }
  _cur_price_type = price_type;
  _cur_price_count = price;
  ReqMake();
}

void UIFishSynthetic::ReqMake() {
  // The request carries the ids and the ticket but no price; type and price go only into the
  // record kept for the reply.
  Shared::Fish_SyntheticReq req;
  req.fish = fishs;
  req.tools = tools;
  req.ticket = _cur_TicketNum;
  // The reply reports what this request spent, whatever the slots and the
  // price hold by then.
  Sent sent{fishs, tools, _cur_price_type, _cur_price_count};
  const engine::Handle<UIFishSynthetic> self(this);
  // A refused send leaves the panel as it was, its slots filled.
  net::NetProtocolMgr::Instance().Send<Shared::Fish_SyntheticReq, Shared::Fish_SyntheticAck>(
      std::move(req),
      [self, sent = std::move(sent)](Shared::ActionResultBase& ack) {
        // The reply is handled as long as the panel object exists, even if its layer has been
        // closed meanwhile, since OnMade works from sent and not from the slots.
        if (self) self->OnMade(ack, sent);
      },
      [](Shared::eError) {});
}

// Handles three outcomes: an error, a made fish, and a reply of another type, which gets a
// warning. Only the made fish returns early; the other two fall through to the cleanup at the end.
void UIFishSynthetic::OnMade(Shared::ActionResultBase& ack, const Sent& sent) {
  UiRoot* ui = Root();
  if (ack.error != Shared::eError::None) {
    if (ui) {
      ui->CloseLoading();
      ui->IsErrorPopOn(ack.error);
    }
  } else if (auto* made = dynamic_cast<Shared::Fish_SyntheticAck*>(&ack)) {
    PlayerData& player = PlayerData::Instance();
    // Both the result and its list may be absent; then there are no gifts to book, but the rest of
    // the success path still runs.
    if (made->results && made->results->results) {
      for (const auto& gift : *made->results->results) player.AddGiftResultBase(gift.get());
    }
    auto& analytics = GameManager::AdBrixManager::Instance();
    // The copy lives until the method returns, so the pointer given to Open3dPopup stays valid
    // during that call. A reply without a fish passes null.
    std::optional<Shared::SyntheticFish_Data> fish = made->result_item;
    if (fish) {
      player.syntheticFish_Datas.push_back(*fish);
      analytics.SendRewardFishSynthetic(fish->fish_id);
    }
    // The items used and the cost are reported from sent, because the members may already belong
    // to a later choice.
    for (const std::uint32_t id : sent.fish) analytics.SendUseFishSynthetic_Item(id);
    for (const std::uint32_t id : sent.tools) analytics.SendUseFishSynthetic_Item(id);
    analytics.SendFishSyntheticCost(sent.price_type, sent.price_count);
    // This test comes after the booking, so gifts and fish reach the player model even when there
    // is no UI to show them.
    if (ui == nullptr) return;
    // The other layers are closed before the 3D view opens; the other way round, the view would be
    // closed with them.
    ui->CloseAllUi();
    if (auto* view = ui->UiOpen<UIFishSynthetic3D>(zarvo::vrell::Common::Ui_Type::UI_Fish_Synthetic_3D)) {
      view->Open3dPopup(fish ? &*fish : nullptr);
    }
    return;
  } else if (ui) {
    ui->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("UI_FishCompose_server_data_fail"));
  }
  // After a failure the player starts over with empty slots. ResetSlot comes last and leaves the
  // make button off.
  OnClickClosePopup();
  ResetSlot();
}

// Asks before emptying the slots. On consent OpenGrade runs with the grade held at that moment,
// which also rebuilds the locks and the background.
void UIFishSynthetic::OnClickResetButton() {
  UiRoot* ui = Root();
  if (ui == nullptr) return;
  const engine::Handle<UIFishSynthetic> self(this);
  ui->ShowSingleWarringPop(TextOf("UI_FishCompose_popup_close2_title"), TextOf("UI_FishCompose_popup_close2_text"),
                           [self] {
                             if (self) self->OpenGrade(self->_cur_Grade, 0);
                           });
}

// Closes at once when the slots are empty or there is no root to ask through; otherwise the player
// has to confirm losing the choice.
void UIFishSynthetic::OnClickCloseButton() {
  const auto holds = [](const std::map<int, std::int64_t>& slots) {
    return std::ranges::any_of(slots, [](const auto& slot) { return slot.second > 0; });
  };
  UiRoot* ui = Root();
  if (ui == nullptr || (!holds(_cur_Synthetic_Fish) && !holds(_cur_Synthetic_Tool))) {
    CloseLayer();
    return;
  }
  // The pop-up can outlive the panel, so its callback holds a handle and does nothing if the panel
  // is gone.
  const engine::Handle<UIFishSynthetic> self(this);
  ui->ShowSingleWarringPop(TextOf("UI_FishCompose_popup_close1_title"), TextOf("UI_FishCompose_popup_close1_text"),
                           [self] {
                             if (self) self->CloseLayer();
                           });
}

}  // namespace zarvo::vrell::Ui::Common
