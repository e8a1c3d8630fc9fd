/*
 * Runs a yard editor in which the player places, picks up, turns and stacks objects on a grid. The
 * object in hand is _cur_ForecourtObject; placed ones are entered in _archived_ForecourtObject
 * under each cell they cover. Pointer input becomes a grid position, and SetObjectState tests it,
 * colours the preview and stores whether and where it may be placed. CreateCurrentForecourtObject
 * then swaps the preview for a fresh copy and enters its cells. The second half defines the object
 * kinds and builds the scene; templates must be registered before an object can be made.
 */
#include "src/town/forecourt_manager.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>

#include "platform/engine/camera.h"
#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/input.h"
#include "platform/engine/material.h"
#include "platform/engine/mathf.h"
#include "platform/engine/physics.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/ray.h"
#include "platform/engine/raycast_hit.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/event_system.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/town/ui_forecourt_hud.h"
#include "src/ui/ui_root.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_mgr.h"

namespace zarvo::vrell {

namespace {

// A new preview starts at cell 10, 10, the middle of the 20-cell yard that Build sets up.
constexpr float kPreviewStart = 10;

engine::Engine& TheEngine() { return engine::Engine::Current(); }

// The object and everything below it on one layer.
void SetLayerDeep(engine::Transform& root, int layer) {
  root.gameObject().set_layer(layer);
  for (engine::Transform* child : root.children()) SetLayerDeep(*child, layer);
}

std::string Text(const std::string& key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

void Toast(const std::string& key) {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->ShowToast(Text(key));
}

}  // namespace

// Hashes the exact bits of the floats, with no tolerance, so positions have to be rounded to the
// grid before they serve as keys, as CalculateGridPosition does.
std::size_t YardCellHash::operator()(const YardCell& cell) const {
  const auto bits = [](float f) { return static_cast<std::size_t>(std::bit_cast<std::uint32_t>(f)); };
  return bits(cell.x) * 73856093u ^ bits(cell.y) * 19349663u ^ bits(cell.z) * 83492791u;
}

// Rounds x and z to whole units, moves them into the yard's own frame and replaces the height.
// With a local_X of 700, an x of 712.4 becomes 12. The incoming y is ignored.
engine::Vector3 ForecourtManager::CalculateGridPosition(float x, float, float z, float height) const {
  return {static_cast<float>(engine::Mathf::RoundToInt(x)) - local_X, height,
          static_cast<float>(engine::Mathf::RoundToInt(z)) - local_Y};
}

// Lists the cells an object covers, starting from its own cell and turning the offsets by quarter
// turns. A 2 by 1 object at x 5, z 5 covers x 5 and 6 unturned, and z 5 and 4 after one turn. The
// cells share one height: size.y adds none, so a tall object still takes a single layer.
void ForecourtManager::Footprint(const engine::Vector3& position, const engine::Vector3& size, int turns,
                                 std::vector<engine::Vector3>& cells) {
  cells.clear();
  for (int i = 0; static_cast<float>(i) < size.x; ++i) {
    for (int c = 0; static_cast<float>(c) < size.z; ++c) {
      const float fi = static_cast<float>(i);
      const float fc = static_cast<float>(c);
      // Brings any turn count into 0 to 3, negative ones too: -1 becomes 3.
      switch (((turns % 4) + 4) % 4) {
        case 0: cells.emplace_back(position.x + fi, position.y, position.z - fc); break;
        case 1: cells.emplace_back(position.x - fc, position.y, position.z - fi); break;
        case 2: cells.emplace_back(position.x - fi, position.y, position.z + fc); break;
        default: cells.emplace_back(position.x + fc, position.y, position.z + fi); break;
      }
    }
  }
}

// Null means a free cell, or one whose object has been destroyed since it was entered.
ForecourtObject* ForecourtManager::ObjectAt(const engine::Vector3& cell) const {
  const auto it = _archived_ForecourtObject.find(YardCell::Of(cell));
  return it == _archived_ForecourtObject.end() ? nullptr : it->second.get();
}

// An object over several cells is coloured once for each of them, with the same result. The object
// in hand is not in the map and keeps its own colour.
void ForecourtManager::TintAll(ForecourtObject_Color color) {
  for (auto& [cell, object] : _archived_ForecourtObject) {
    if (object) object->SetObjectColors(color);
  }
}

// Finds out whether the object in hand fits on the ground or on top of a base. The None results
// mean free, the Presence results mean taken. It also has side effects: it recolours placed
// objects, refills positionsToCheck and may set _temp_bottom_Object.
CubePresence ForecourtManager::CheckCubePresence(const engine::Vector3& position, const engine::Vector3& size,
                                                 int turns) {
  Footprint(position, size, turns, positionsToCheck);
  // Clears the marks of the last position before new ones are set below.
  TintAll(ForecourtObject_Color::Default);
  ForecourtObject* preview = _cur_ForecourtObject.get();
  // A stackable object that already carries something is treated like one that can't stack, which
  // keeps stacks at two floors.
  const bool stacks = preview && preview->GetStackabke() && preview->GetSecondObjectCount() == 0;
  if (!stacks) {
    bool held = false;
    for (const auto& cell : positionsToCheck) {
      if (ForecourtObject* object = ObjectAt(cell)) {
        object->SetObjectColors(ForecourtObject_Color::Clear_Default);
        held = true;
      }
    }
    return held ? CubePresence::FirstFloor_Presence : CubePresence::FirstFloor_None;
  }
  bool uncovered = false;
  bool blocked = false;
  std::vector<ForecourtObject*> bases;
  for (const auto& cell : positionsToCheck) {
    ForecourtObject* object = ObjectAt(cell);
    if (!object) {
      uncovered = true;
      continue;
    }
    object->SetObjectColors(ForecourtObject_Color::Clear_Default);
    if (object->GetPlaceable()) {
      bases.push_back(object);
    } else {
      blocked = true;
    }
  }
  // With no bases the result is true and front is never called, so the empty case is left for the
  // test further down.
  const bool same_base = std::all_of(bases.begin(), bases.end(), [&](const ForecourtObject* b) {
    return b->GetAbsoluteIndexNum() == bases.front()->GetAbsoluteIndexNum();
  });
  if (blocked) return CubePresence::FirstFloor_Presence;
  if (bases.empty()) {
    TintAll(ForecourtObject_Color::Default);
    return CubePresence::FirstFloor_None;
  }
  // A base has to carry the whole footprint. A 2 by 1 piece with one cell on a base and the other
  // over bare ground is refused, and so is one lying across two bases.
  if (!same_base || uncovered) return CubePresence::FirstFloor_Presence;
  // Remembered here for SetObjectState, which needs the base's height, and for the placing step,
  // which attaches the object to it.
  _temp_bottom_Object = bases.front();
  const float height = bases.front()->GetObjectSize().y;
  bool occupied = false;
  // Raises the stored cells themselves to the top of the base and looks there: a base of height 1
  // on the ground is tested at y 1.
  for (auto& cell : positionsToCheck) {
    cell.y += height;
    if (ObjectAt(cell)) occupied = true;
  }
  return occupied ? CubePresence::SecondFloor_Presence : CubePresence::SecondFloor_None;
}

// Returns true when the footprint lies inside the yard. Both limits are included, so with a size
// of 20 the coordinates 0 and 20 pass; the height is not tested.
bool ForecourtManager::CheckCubeLineOut(const engine::Vector3& position, const engine::Vector3& size,
                                        int turns) const {
  std::vector<engine::Vector3> cells;
  Footprint(position, size, turns, cells);
  return std::all_of(cells.begin(), cells.end(), [&](const engine::Vector3& c) {
    return c.x >= 0 && c.x <= static_cast<float>(Max_X_Size) && c.z >= 0 && c.z <= static_cast<float>(Max_Y_Size);
  });
}

// Takes the same spot twice: grid is the cell used for the test, preview is the raised position
// used for showing the object. The placing step relies on the results left here in
// _can_Make_Object, _canMake_position and _temp_bottom_Object.
void ForecourtManager::SetObjectState(const engine::Vector3& grid, const engine::Vector3& preview) {
  ForecourtObject* current = _cur_ForecourtObject.get();
  if (!current) return;
  // Must run before the height is worked out, because it may choose a new _temp_bottom_Object.
  _cur_CubePresence = CheckCubePresence(grid, current->GetObjectSize(), current->QuarterTurns());
  const bool second = _cur_CubePresence == CubePresence::SecondFloor_None ||
                      _cur_CubePresence == CubePresence::SecondFloor_Presence;
  const bool free = _cur_CubePresence == CubePresence::FirstFloor_None ||
                    _cur_CubePresence == CubePresence::SecondFloor_None;
  const float height = second && _temp_bottom_Object ? _temp_bottom_Object->GetObjectSize().y : 0.0f;
  const engine::Vector3 shown(preview.x, preview.y + height, preview.z);
  current->transform().set_localPosition(shown);
  current->SetObjectColors(free ? ForecourtObject_Color::Clear_Blue : ForecourtObject_Color::Clear_Red);
  current->gameObject().SetActive(true);
  _can_Make_Object = free;
  // When blocked the target is zero, which is also a real cell, so test _can_Make_Object before
  // using it.
  _canMake_position = free ? engine::Vector3(grid.x, grid.y + height, grid.z) : engine::Vector3::zero();
  // Off a base, the remembered one has to go, or the object would later be attached to a base it
  // no longer stands on. Carried pieces are moved just here because an object on the second floor
  // carries none.
  if (!second) {
    _temp_bottom_Object.reset();
    if (current->Second_Obj_List) {
      for (const auto& object : *current->Second_Obj_List) {
        if (!object) continue;
        object->MovePosition(shown, current->GetObjectSize().y, current->QuarterTurns());
        object->SetObjectColors(free ? ForecourtObject_Color::Clear_Blue : ForecourtObject_Color::Clear_Red);
      }
    }
  }
  // Last, since the marker reads the presence, the result and the position set above.
  SetPreviewGrid();
}

// Lays a flat marker under the object in hand, blue where it can be placed and red where it can't.
// It lies on the ground or on top of the base, not at the preview's raised height.
void ForecourtManager::SetPreviewGrid() {
  engine::GameObject* marker = cubePreviewGrid.get();
  ForecourtObject* current = _cur_ForecourtObject.get();
  if (!marker || !current) return;
  const bool second = _cur_CubePresence == CubePresence::SecondFloor_None ||
                      _cur_CubePresence == CubePresence::SecondFloor_Presence;
  const float floor = second && _temp_bottom_Object ? _temp_bottom_Object->GetObjectSize().y : 0.0f;
  const engine::Vector3 size = current->GetObjectSize();
  const engine::Vector3 p = current->transform().localPosition();
  engine::Transform& t = marker->transform();
  t.set_localRotation(current->transform().localRotation());
  t.set_localScale({size.x, 0.01f, size.z});
  float x = p.x;
  float z = p.z;
  // An object's position is the centre of its first cell, while the marker is placed by its own
  // centre. A 2 by 2 object at x 10, z 10 without a turn puts the marker at x 10.5, z 9.5. Odd
  // turns swap width and depth.
  switch (current->QuarterTurns()) {
    case 0: x = p.x + size.x * 0.5f - 0.5f; z = p.z - size.z * 0.5f + 0.5f; break;
    case 1: x = p.x - size.z * 0.5f + 0.5f; z = p.z - size.x * 0.5f + 0.5f; break;
    case 2: x = p.x - size.x * 0.5f + 0.5f; z = p.z + size.z * 0.5f - 0.5f; break;
    default: x = p.x + size.z * 0.5f - 0.5f; z = p.z + size.x * 0.5f - 0.5f; break;
  }
  t.set_localPosition({x, floor, z});
  if (engine::Renderer* renderer = cubePreviewGrid_Renderer.get()) {
    if (auto material = renderer->material())
      material->SetColor("_Color", _can_Make_Object ? engine::Color(0, 0, 1, 1) : engine::Color(1, 0, 0, 1));
  }
  marker->SetActive(true);
}

// Places the object in hand if its last tested position allows it. A refusal shows a toast and
// keeps the preview, so the player can move it and try again.
bool ForecourtManager::ConfirmMakeObject() {
  ForecourtObject* current = _cur_ForecourtObject.get();
  if (!_can_Make_Object || !current) {
    Toast("_배치를 할수 없습니다.");
    return false;
  }
  // SetObjectState looks just for other objects, so the yard's edge is tested here, when the
  // player confirms.
  if (!CheckCubeLineOut(_canMake_position, current->GetObjectSize(), current->QuarterTurns())) {
    Toast("_그리드를 벗어났습니다.");
    return false;
  }
  return CreateCurrentForecourtObject(true);
}

// Makes an object of a kind under the yard root. The range test comes first because the distance
// from _1000_Object is used as an array index. Null when the kind is out of range, the root is
// missing or no template is registered under the name.
ForecourtObject* ForecourtManager::InstantiateForecourtObject(std::uint32_t kind) {
  if (kind < _1000_Object || kind > _1006_Object || !MakeObject_Parent) return nullptr;
  const engine::ObjectTemplate* found = engine::TemplateRegistry::Instance().Find(cubePrefabs[kind - _1000_Object]);
  if (!found) return nullptr;
  engine::GameObject& copy = TheEngine().Instantiate(*found, &MakeObject_Parent->transform());
  ForecourtObject* object = copy.GetComponent<ForecourtObject>();
  // A copy without the component is removed at once, so that it doesn't stay behind in the yard.
  if (!object) TheEngine().DestroyImmediate(copy);
  return object;
}

// The reference must not be used after this call.
void ForecourtManager::Destroy(ForecourtObject& object) { TheEngine().DestroyImmediate(object.gameObject()); }

// Replaces the preview by a fresh copy made from the template. A true isNewObject attaches it to
// the base now beneath it; false, used by ReMakeObject, returns it to the carrier it came from.
// The preview's relations are handed over before it is destroyed.
bool ForecourtManager::CreateCurrentForecourtObject(bool isNewObject) {
  ForecourtObject* preview = _cur_ForecourtObject.get();
  if (!preview) return true;
  ForecourtObject* placed = InstantiateForecourtObject(preview->GetObjectID());
  if (!placed) return true;
  placed->transform().set_localPosition(_canMake_position);
  placed->SetQuarterTurns(preview->QuarterTurns());
  placed->parent_Object = preview->parent_Object;
  placed->_v3_distant = preview->_v3_distant;
  placed->_v3_ori_parent_roration = preview->_v3_ori_parent_roration;
  placed->_v3_ori_roration = preview->_v3_ori_roration;
  // A moved object keeps its number; a negative one means that none was given yet.
  placed->SetAbsoluteIndexNum(preview->GetAbsoluteIndexNum() >= 0 ? preview->GetAbsoluteIndexNum()
                                                                    : GetAbsoluteNum());
  // The carrier still lists the preview by kind and number, and the copy may get the same pair, so
  // the old entry goes before the copy is added.
  if (ForecourtObject* carrier = preview->parent_Object.get())
    carrier->RemoveSecondObject(preview->GetObjectID(), preview->GetAbsoluteIndexNum());
  // The list moves to the copy: one list, owned once.
  placed->Second_Obj_List = preview->Second_Obj_List;
  if (isNewObject) {
    if (ForecourtObject* base = _temp_bottom_Object.get()) {
      base->AddSecondObject(*placed);
      placed->SetDistant(*base);
    } else {
      placed->parent_Object.reset();
    }
  } else if (ForecourtObject* carrier = placed->parent_Object.get()) {
    carrier->AddSecondObject(*placed);
    placed->SetDistant(*carrier);
  }
  // Carried pieces are not made anew: they get their new height, their link to the copy and their
  // cells in the map, which were freed when the carrier was picked.
  if (placed->Second_Obj_List) {
    for (const auto& handle : *placed->Second_Obj_List) {
      ForecourtObject* s = handle.get();
      if (!s) continue;
      const engine::Vector3 at = s->transform().localPosition();
      // Takes the preview's lift out again: on an object of height 1 placed at y 0, the piece
      // rests at y 1.
      s->transform().set_localPosition({at.x, placed->GetObjectSize().y + _canMake_position.y, at.z});
      s->SetObjectColors(ForecourtObject_Color::Default);
      s->SetDistant(*placed);
      if (s->GetAbsoluteIndexNum() < 0) s->SetAbsoluteIndexNum(GetAbsoluteNum());
      AddForecourtObject(s->transform().localPosition(), *s, s->QuarterTurns());
    }
  }
  AddForecourtObject(_canMake_position, *placed, placed->QuarterTurns());
  placed->SetObjectColors(ForecourtObject_Color::Default);
  if (ForecourtObject* carrier = placed->parent_Object.get()) carrier->SetObjectColors(ForecourtObject_Color::Default);
  forecourtState = ForecourtManagerState::HUD_Make_Mode;
  // Drops the remembered base, so it has to follow the attaching above.
  ResetDatas();
  // The copy holds the list now; the preview lets go of it before it is destroyed.
  preview->Second_Obj_List.reset();
  Destroy(*preview);
  _cur_ForecourtObject.reset();
  return true;
}

void ForecourtManager::AddForecourtObject(const engine::Vector3& cell, ForecourtObject& object, int turns) {
  std::vector<engine::Vector3> cells;
  Footprint(cell, object.GetObjectSize(), turns, cells);
  // One entry for each covered cell, all leading to the same object. A cell that is already in the
  // map keeps its first entry, because emplace doesn't overwrite.
  for (const auto& c : cells) _archived_ForecourtObject.emplace(YardCell::Of(c), &object);
}

// Gives out the lowest number not in use: with 0, 1 and 3 taken it returns 2. Together with the
// kind it tells one object from another, so a number must be given back when its object is
// removed.
std::int32_t ForecourtManager::GetAbsoluteNum() {
  std::int32_t n = 0;
  while (std::find(_obj_Absolute_Value_List.begin(), _obj_Absolute_Value_List.end(), n) !=
         _obj_Absolute_Value_List.end())
    ++n;
  _obj_Absolute_Value_List.push_back(n);
  return n;
}

// A number that isn't in the list is ignored.
void ForecourtManager::DeleteAbsoluteNum(std::int32_t index) {
  const auto it = std::find(_obj_Absolute_Value_List.begin(), _obj_Absolute_Value_List.end(), index);
  if (it != _obj_Absolute_Value_List.end()) _obj_Absolute_Value_List.erase(it);
}

// Turns the object in hand a quarter, together with the pieces it carries.
void ForecourtManager::RotationMakeObject() {
  ForecourtObject* preview = _cur_ForecourtObject.get();
  if (!preview) return;
  preview->SetQuarterTurns(preview->QuarterTurns() + 1);
  if (preview->Second_Obj_List) {
    for (const auto& object : *preview->Second_Obj_List) {
      if (object) object->SetQuarterTurns(object->QuarterTurns() + 1);
    }
  }
  // The turn changes the covered cells, so the same position is tested again; this also moves the
  // carried pieces to their new places.
  SetObjectState(_last_grid_position, _last_preview_Position);
}

// Removes the object in hand and what it carries, without a copy in the yard. ReMakeObject is the
// one that puts a picked object back.
void ForecourtManager::ReturnMakeObject() {
  _isMoveObject = false;
  _can_Make_Object = false;
  _temp_bottom_Object.reset();
  if (ForecourtObject* preview = _cur_ForecourtObject.get()) {
    if (preview->Second_Obj_List) {
      auto& list = *preview->Second_Obj_List;
      // Emptied from the back, so each piece gives its number back while it still exists and is
      // then destroyed and dropped.
      while (!list.empty()) {
        if (ForecourtObject* object = list.back().get()) {
          if (object->GetAbsoluteIndexNum() >= 0) DeleteAbsoluteNum(object->GetAbsoluteIndexNum());
          Destroy(*object);
        }
        list.pop_back();
      }
    }
    // Read from the object, so it has to come before Destroy.
    if (preview->GetAbsoluteIndexNum() >= 0) DeleteAbsoluteNum(preview->GetAbsoluteIndexNum());
    Destroy(*preview);
    _cur_ForecourtObject.reset();
  }
  forecourtState = ForecourtManagerState::HUD_Make_Mode;
  TintAll(ForecourtObject_Color::Default);
  ResetDatas();
}

// Cancels a move: the object returns to the cell and rotation that SetHitCubeObject saved when it
// was picked.
void ForecourtManager::ReMakeObject() {
  ForecourtObject* preview = _cur_ForecourtObject.get();
  if (!preview) return;
  _canMake_position = before_gridPosition;
  preview->SetQuarterTurns(before_Rotaion);
  _can_Make_Object = true;
  // Keeps the old height. A piece taken from a base of height 1 is tested at y 1, where its cells
  // are free, and counts as a first-floor place there. Its carrier is therefore found through
  // parent_Object and not through this test.
  _last_grid_position = before_gridPosition;
  _last_preview_Position = before_gridPosition + engine::Vector3(0, _temp_upsize_y, 0);
  if (preview->Second_Obj_List) {
    for (const auto& object : *preview->Second_Obj_List) {
      if (object) object->SetDefaultRotation();
    }
  }
  // The old cells were freed when the object was picked, so the test finds
  // the old cell and floor free again.
  SetObjectState(_last_grid_position, _last_preview_Position);
  CreateCurrentForecourtObject(false);
}

// Empties the yard and returns the editor to its starting state, including the object in hand.
void ForecourtManager::ClearAllObject() {
  if (MakeObject_Parent) {
    // The preview is one of the root's children: destroyed once, with them.
    const std::vector<engine::Transform*> children = MakeObject_Parent->transform().children();
    // Runs over a copy of the child list, since destroying a child changes the original.
    for (engine::Transform* child : children) TheEngine().DestroyImmediate(child->gameObject());
  }
  if (ForecourtObject* preview = _cur_ForecourtObject.get()) Destroy(*preview);
  _cur_ForecourtObject.reset();
  _isMoveObject = false;
  _can_Make_Object = false;
  forecourtState = ForecourtManagerState::HUD_Make_Mode;
  before_gridPosition = engine::Vector3::zero();
  before_Rotaion = 0;
  // The cells and the numbers are cleared together; the next object starts again at number 0.
  _archived_ForecourtObject.clear();
  _obj_Absolute_Value_List.clear();
  if (cubePreviewGrid) cubePreviewGrid->SetActive(false);
}

// Forgets the current move but leaves the object in hand, the mode and the placed objects as they
// are. Callers that still need the base or the saved position must read them first.
void ForecourtManager::ResetDatas() {
  before_gridPosition = engine::Vector3::zero();
  before_Rotaion = 0;
  _temp_bottom_Object.reset();
  _isMoveObject = false;
  _can_Make_Object = false;
  if (cubePreviewGrid) cubePreviewGrid->SetActive(false);
}

// Input, camera and modes.

void ForecourtManager::OnClickObject(std::int32_t slot) {
  // Slots 1 to 6 give the kinds after the first; any other slot, 0 and negative ones included,
  // gives the first kind.
  const std::uint32_t kind = slot >= 1 && slot <= 6 ? _1000_Object + static_cast<std::uint32_t>(slot) : _1000_Object;
  InitPreviewCube(kind);
  if (_uIForecourtHUD) _uIForecourtHUD->OpenLockerObjectUI();
}

// Puts a new object of this kind in hand. A preview that was there is destroyed, and its number is
// given back first.
void ForecourtManager::InitPreviewCube(std::uint32_t kind) {
  forecourtState = ForecourtManagerState::Moving_Object;
  if (ForecourtObject* preview = _cur_ForecourtObject.get()) {
    if (preview->GetAbsoluteIndexNum() >= 0) DeleteAbsoluteNum(preview->GetAbsoluteIndexNum());
    Destroy(*preview);
  }
  _cur_ForecourtObject = InstantiateForecourtObject(kind);
  ForecourtObject* preview = _cur_ForecourtObject.get();
  if (!preview) return;
  preview->transform().set_localPosition(engine::Vector3::zero());
  preview->SetQuarterTurns(0);
  // The move layer sets the object in hand apart from the placed ones, so a ray with that mask can
  // tell whether a press is on it.
  SetLayerDeep(preview->transform(), _layer_GardenObject_Move_Value);
  preview->gameObject().SetActive(false);
  _last_grid_position = {kPreviewStart, 0, kPreviewStart};
  _last_preview_Position = {kPreviewStart, _temp_upsize_y, kPreviewStart};
  SetObjectState(_last_grid_position, _last_preview_Position);
}

// Puts an already placed object in hand; SetHitCubeObject has freed its cells by then.
void ForecourtManager::InitPreviewCube(ForecourtObject& picked, float x, float y, float z) {
  forecourtState = ForecourtManagerState::Moving_Object;
  // The picked object may already be the one in hand, and then it must not be destroyed.
  if (ForecourtObject* preview = _cur_ForecourtObject.get(); preview && preview != &picked) Destroy(*preview);
  _cur_ForecourtObject = &picked;
  if (ForecourtObject* carrier = picked.parent_Object.get())
    carrier->RemoveSecondObject(picked.GetObjectID(), picked.GetAbsoluteIndexNum());
  SetLayerDeep(picked.transform(), _layer_GardenObject_Move_Value);
  picked.gameObject().SetActive(false);
  const engine::Vector3 at = picked.transform().localPosition();
  // Tested from the ground up, so a piece taken from a base finds that base below it again and is
  // shown on the second floor.
  _last_grid_position = {at.x, 0, at.z};
  _last_preview_Position = {x, y, z};
  SetObjectState(_last_grid_position, _last_preview_Position);
  if (_uIForecourtHUD) _uIForecourtHUD->CloseHudLockerIcon();
}

// Picks up the object the pointer was held on: saves where it stood, frees its cells and hands it
// to InitPreviewCube.
void ForecourtManager::SetHitCubeObject() {
  engine::Transform* hit = _hit_Object.get();
  if (!hit) return;
  // The hit may be the object itself or a part two levels below it, as BuildObject nests them.
  ForecourtObject* picked = hit->gameObject().GetComponent<ForecourtObject>();
  if (!picked && hit->parent() && hit->parent()->parent())
    picked = hit->parent()->parent()->gameObject().GetComponent<ForecourtObject>();
  if (!picked) return;
  // Saved before InitPreviewCube moves the object, because ReMakeObject returns to these values.
  before_gridPosition = picked->transform().localPosition();
  before_Rotaion = picked->QuarterTurns();
  const auto same = [](const ForecourtObject* a, const ForecourtObject* b) {
    return a && b && a->GetObjectID() == b->GetObjectID() && a->GetAbsoluteIndexNum() == b->GetAbsoluteIndexNum();
  };
  // Frees the cells of the object and of what it carries, or it would be blocked by itself. A 2 by
  // 2 base with one single-cell piece gives back five entries.
  std::erase_if(_archived_ForecourtObject, [&](const auto& entry) {
    const ForecourtObject* object = entry.second.get();
    if (same(object, picked)) return true;
    if (!picked->Second_Obj_List) return false;
    return std::any_of(picked->Second_Obj_List->begin(), picked->Second_Obj_List->end(),
                       [&](const engine::Handle<ForecourtObject>& s) { return same(object, s.get()); });
  });
  InitPreviewCube(*picked, before_gridPosition.x, _temp_upsize_y, before_gridPosition.z);
  if (_uIForecourtHUD) _uIForecourtHUD->OpenPlacedObjectUI();
}

// Records the view even when there is no rig to move.
void ForecourtManager::SetMakeCamera(MakeCameraState state) {
  makeCameraState = state;
  engine::Transform* rig = camera_test.get();
  if (!rig) return;
  if (state == MakeCameraState::Top_View) {
    rig->set_localPosition({712.35f, 15, 795.84f});
    rig->set_localEulerAngles({90, 180, 0});
  } else if (state == MakeCameraState::Quarter_View) {
    rig->set_localPosition({711.79f, 19.7f, 815.31f});
    rig->set_localEulerAngles({50, 180, 0});
  }
}

// Switches between walking in the yard and editing it. Normal mode brings in the player's pawn and
// lets the camera follow; make mode saves the pawn's position, removes it and holds the camera
// still.
void ForecourtManager::SetForecourtManagerState(ForecourtManagerState state) {
  forecourtState = state;
  if (_obj_Grid) _obj_Grid->SetActive(state == ForecourtManagerState::HUD_Make_Mode);
  auto& actors = GameManager::WorldActorMgr::Instance();
  auto& player = Player::PlayerData::Instance();
  if (state == ForecourtManagerState::HUD_Normal_Mode) {
    SetMakeCamera(MakeCameraState::Quarter_View);
    // The flag keeps a second pawn from being made when the mode is set twice. Without avatar data
    // the level falls back to 1.
    if (!test_player) {
      const Shared::AvatarData* avatar = player.GetMyAvatar();
      auto pawn = actors.CreatePlayer(player.id, player.GetMyAvatarKey(), avatar ? avatar->level : 1,
                                      std::make_shared<Shared::ActorStat>(player.actor_stat));
      if (pawn && pawn->world_actor) {
        pawn->world_actor->InitPosition(Shared::Vector3(cur_pos_x, cur_pos_y, cur_pos_z));
        actors.world_user_pawn = pawn;
        actors.CreatePlayerUi(player.id, pawn->world_actor->curr_pos, player.GetMyAvatarKey());
        test_player = true;
      }
    }
    if (World::CameraControl* camera = GameManager::GameStateWorld::WorldCamera()) {
      camera->OnControllerAutoOnOff(true);
      camera->SetFixMode(false);
    }
    // Replaces just the angles of the quarter view set above; its position stays.
    if (engine::Transform* rig = camera_test.get()) rig->set_localEulerAngles({55, -90, 0});
  } else if (state == ForecourtManagerState::HUD_Make_Mode) {
    // The position has to be read before ResetUser below, so that normal mode can put the pawn
    // back where it stood.
    if (const auto& pawn = actors.world_user_pawn; pawn && pawn->world_actor && test_player) {
      cur_pos_x = pawn->world_actor->curr_pos.x;
      cur_pos_y = pawn->world_actor->curr_pos.y;
      cur_pos_z = pawn->world_actor->curr_pos.z;
    }
    actors.ResetUser();
    test_player = false;
    SetMakeCamera(MakeCameraState::Quarter_View);
    // The editor places the camera itself: the follow stops meanwhile.
    if (World::CameraControl* camera = GameManager::GameStateWorld::WorldCamera()) {
      camera->SetFixMode(true);
      // The view is the rig's alone while editing.
      engine::tween::TweenManager::Current().Kill(camera->transform());
      if (engine::GameObject* eye = camera->cameraObject()) {
        // A tween still running on the eye would move it again after the reset below.
        engine::tween::TweenManager::Current().Kill(eye->transform());
        eye->transform().set_localPosition(engine::Vector3::zero());
        eye->transform().set_localRotation(engine::Quaternion::identity());
      }
    }
  }
}

void ForecourtManager::SetForecourtHUD(Ui::UIForecourtHUD* hud) {
  // The grid moves the world camera's rig; the main camera where the scene has none.
  if (!camera_test) {
    if (World::CameraControl* control = GameManager::GameStateWorld::WorldCamera()) {
      camera_test = &control->transform();
    } else if (engine::Camera* camera = engine::Camera::main()) {
      camera_test = &camera->transform();
    }
  }
  _uIForecourtHUD = hud;
  ResetDatas();
  const auto& pawn = GameManager::WorldActorMgr::Instance().world_user_pawn;
  // A player who is already in the world counts as present, so normal mode doesn't make another.
  test_player = pawn && GameManager::WorldActorMgr::Instance().dic_player.contains(pawn->user_id);
}

// Takes the whole pointer state into pointer_, which Update and FixedUpdate each refresh before
// use.
void ForecourtManager::ReadPointer() {
  const engine::Vector3 at = engine::Input::mousePosition();
  pointer_.position = {at.x, at.y};
  pointer_.held = engine::Input::GetMouseButton(0);
  pointer_.pressed = engine::Input::GetMouseButtonDown(0);
  pointer_.released = engine::Input::GetMouseButtonUp(0);
  pointer_.axis = {engine::Input::GetAxis(_Mouse_X), engine::Input::GetAxis(_Mouse_Y)};
  pointer_.wheel = engine::Input::GetAxis(_MouseWheel);
}

// Casts a ray from the main camera through the pointer against the layers in mask. It overwrites
// the shared _cur_hit, so read that right after a true result and before another cast. The hit
// argument may be null.
bool ForecourtManager::CastPointer(int mask, engine::Transform** hit) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return false;
  _cur_ray = camera->ScreenPointToRay({pointer_.position.x, pointer_.position.y, 0});
  if (!engine::Physics::Raycast(_cur_ray, _cur_hit, engine::Mathf::Infinity, mask)) return false;
  if (hit) *hit = _cur_hit.transform();
  return true;
}

// Makes both positions from the same ground point, so the tested cell and the raised preview stay
// above each other.
void ForecourtManager::MovePreviewTo(const engine::Vector3& point) {
  _last_grid_position = CalculateGridPosition(point, 0);
  _last_preview_Position = CalculateGridPosition(point, _temp_upsize_y);
  SetObjectState(_last_grid_position, _last_preview_Position);
}

void ForecourtManager::Update() {
  ReadPointer();
  HandlePointer();
}

// Turns the pointer into editing steps. In make mode, holding an object for _obj_Click_Time picks
// it up; after the release that follows, a new press on it starts a drag over the ground.
void ForecourtManager::HandlePointer() {
  const bool down = pointer_.pressed;
  const bool up = pointer_.released;
  bool drag_now = false;
  if (forecourtState == ForecourtManagerState::HUD_Make_Mode) {
    engine::Transform* hit = nullptr;
    if (down && CastPointer(_layer_GardenObject, &hit) && !_isButtonDown) {
      _isButtonDown = true;
      _hit_Object = hit;
    }
    // A release before the time is up cancels the hold, so a short tap picks nothing.
    if (up) {
      _hit_Object.reset();
      _isButtonDown = false;
      _buttonDown_Time = 0;
    }
    if (_isButtonDown) {
      _buttonDown_Time += engine::Time::deltaTime();
      if (_buttonDown_Time >= _obj_Click_Time && CastPointer(_layer_GardenObject, &hit)) {
        _isButtonDown = false;
        _buttonDown_Time = 0;
        // The pointer must still be on the object it was pressed on; if it has slid to another,
        // the hold is dropped.
        if (hit == _hit_Object.get()) {
          SetHitCubeObject();
          _hit_Object.reset();
          // Must follow SetHitCubeObject, which sets Moving_Object. The object now waits for the
          // release, so the press that picked it doesn't drag it as well.
          forecourtState = ForecourtManagerState::Dont_Move_Object;
          if (up) {
            forecourtState = ForecourtManagerState::Moving_Object;
            drag_now = true;
          }
        } else {
          _hit_Object.reset();
        }
      }
    }
    if (!drag_now) return;
  }
  if (forecourtState == ForecourtManagerState::Dont_Move_Object) {
    if (up) forecourtState = ForecourtManagerState::Moving_Object;
    return;
  }
  if (forecourtState != ForecourtManagerState::Moving_Object) return;
  // The first press has to hit the object in hand to start a drag. While it lasts, the preview
  // follows the ground under the pointer and stays put where the ray misses the ground.
  if (down) {
    if (!_isMoveObject) {
      if (CastPointer(_layer_GardenObject_Move, nullptr)) _isMoveObject = true;
    } else if (CastPointer(_layer_GardenGround, nullptr)) {
      MovePreviewTo(_cur_hit.point);
    }
  } else if (up && _isMoveObject) {
    if (CastPointer(_layer_GardenGround, nullptr)) MovePreviewTo(_cur_hit.point);
    _isMoveObject = false;
  } else if (_isMoveObject && pointer_.held) {
    if (CastPointer(_layer_GardenGround, nullptr)) MovePreviewTo(_cur_hit.point);
  }
}

// Once a press has been over the UI it goes on counting as one, even if the pointer slides off, so
// dragging from a panel doesn't move the camera. FixedUpdate clears the flag.
bool ForecourtManager::UIPickCheck(int) {
  if (_isUIPressed) return true;
  if (engine::ui::EventSystem::current().IsPointerOverGameObject()) {
    _isUIPressed = true;
    return true;
  }
  return false;
}

// Moves the camera rig while editing: dragging slides it and the wheel zooms. An object being
// dragged holds the camera still.
void ForecourtManager::FixedUpdate() {
  if (forecourtState != ForecourtManagerState::HUD_Make_Mode && forecourtState != ForecourtManagerState::Moving_Object)
    return;
  engine::Transform* rig = camera_test.get();
  if (!rig) return;
  ReadPointer();
  if (pointer_.held) {
    if (UIPickCheck(0) || _isMoveObject) return;
    _Move_Delta = {pointer_.axis.x, 0, pointer_.axis.y};
    // Pointer movement below 0.3 on both axes is ignored, so a slight shake doesn't move the view.
    if (std::abs(_Move_Delta.x) >= 0.3f || std::abs(_Move_Delta.z) >= 0.3f) {
      const engine::Vector3 from = rig->position();
      const engine::Vector3 to = from + _Move_Delta;
      rig->set_position(to);
      rig->set_position(engine::Vector3::SmoothDamp(from, to, characterVelocity, _move_sensitivity,
                                                       engine::Mathf::Infinity, engine::Time::fixedDeltaTime()));
    }
  }
  const float w = pointer_.wheel;
  if (w != 0) {
    // Zooming moves the rig along its line of sight, which changes its height as well.
    const engine::Vector3 f = rig->localRotation() * engine::Vector3::forward();
    const float y = rig->position().y;
    // Outside the height range the wheel's direction doesn't count: above the maximum the rig
    // steps forward and below the minimum back, each by a tenth of the sensitivity, until it is in
    // range again.
    if (y > _zoomMax) {
      rig->set_position(rig->position() + f * (0.1f * _zoom_sensitivity));
    } else if (y < _zoomMin) {
      rig->set_position(rig->position() + f * (-0.1f * _zoom_sensitivity));
    } else {
      rig->set_position(rig->position() + f * (w * _zoom_sensitivity));
    }
  } else {
    // With the button held over the UI the method has returned before this, so the flag falls once
    // the button is up and the wheel is still.
    _isUIPressed = false;
  }
}

}  // namespace zarvo::vrell

namespace zarvo::vrell {

namespace {

// Layer numbers, not masks: Build turns them into single bits for the ray casts.
constexpr int kGroundLayer = 26;
constexpr int kObjectLayer = 25;
constexpr std::int32_t kGridCells = 20;
// The yard root, the ground and the marker root all stand here, so local positions under the two
// roots agree.
constexpr engine::Vector3 kYardRoot{700, 0, 785};

// What sets one yard object apart. Others may stand on a placeable one; a stackable one may stand
// on such a base.
struct Kind {
  std::uint32_t id;
  engine::Vector3 size;
  bool placeable;
  bool stackable;
};

// The seven yard objects: small stackable pieces and the bases they stand on.
constexpr std::array<Kind, 7> kKinds{{
    {1000, {1, 1, 1}, false, true},
    {1001, {2, 1, 2}, true, false},
    {1002, {1, 1, 1}, false, true},
    {1003, {3, 1, 1}, false, false},
    {1004, {2, 1, 2}, true, false},
    {1005, {1, 2, 1}, false, false},
    {1006, {2, 1, 1}, false, true},
}};

// Makes a new material on each call, so a tint set on one doesn't reach renderers built by another
// call.
std::shared_ptr<engine::Material> Tintable(const std::string& name) {
  auto material = std::make_shared<engine::Material>(name);
  material->SetColor("_Color", engine::Color(1, 1, 1, 1));
  return material;
}

void BuildObject(engine::GameObject& root, const Kind& kind) {
  root.set_layer(kObjectLayer);
  auto& object = root.AddComponent<ForecourtObject>();
  object._forecourtObject_ID = kind.id;
  object._v3_Size = kind.size;
  object._can_Placeable = kind.placeable;
  object._can_Stackable = kind.stackable;
  root.AddComponent<engine::MeshRenderer>().set_sharedMaterial(Tintable("M_Forecourt_Object"));
  // The collider covers the footprint, which grows towards +x and -z.
  auto& collider = root.AddComponent<engine::BoxCollider>();
  collider.set_size(kind.size);
  // An object's position is the centre of its first cell at ground height, so the box is shifted:
  // a 2 by 2 footprint has its centre at x 0.5, z -0.5, and the box starts at y 0.
  collider.set_center({kind.size.x * 0.5f - 0.5f, kind.size.y * 0.5f, -(kind.size.z * 0.5f - 0.5f)});
  // SetHitCubeObject climbs exactly two levels from a part to the object, so this nesting must
  // stay two deep.
  engine::GameObject& parts = engine::GameObject::Create("child", &root.transform());
  engine::GameObject::Create("part", &parts.transform())
      .AddComponent<engine::MeshRenderer>()
      .set_sharedMaterial(Tintable("M_Forecourt_Object"));
}

}  // namespace

// Registration and Build both take the name from here, which is what lets
// InstantiateForecourtObject find the template.
std::string ForecourtManager::TemplateName(std::uint32_t kind) { return "Forecourt_Object_" + std::to_string(kind); }

// Has to run before the first object is made, or the lookup by name finds nothing.
void ForecourtManager::RegisterTemplates() {
  for (const Kind& kind : kKinds) {
    engine::TemplateRegistry::Instance().Register(
        {TemplateName(kind.id), [kind](engine::GameObject& root) { BuildObject(root, kind); }});
  }
}

ForecourtManager& ForecourtManager::Build(engine::GameObject& room) {
  auto& manager = room.AddComponent<ForecourtManager>();
  engine::GameObject& yard = engine::GameObject::Create("MakeObject_Parent", &room.transform());
  yard.transform().set_position(kYardRoot);
  manager.MakeObject_Parent = &yard;
  // The table must list the kinds in order and without gaps, because they are later looked up by
  // their distance from the first.
  for (std::size_t i = 0; i < kKinds.size(); ++i) manager.cubePrefabs[i] = TemplateName(kKinds[i].id);

  engine::GameObject& ground = engine::GameObject::Create("GardenGround", &room.transform());
  ground.set_layer(kGroundLayer);
  ground.transform().set_position(kYardRoot);
  auto& floor = ground.AddComponent<engine::BoxCollider>();
  // A slab 0.1 thick and lowered by 0.05 has its upper face at y 0. It reaches 100 to each side,
  // well past the grid, so the pointer can also hit ground outside the yard; CheckCubeLineOut
  // refuses such places.
  floor.set_size({200, 0.1f, 200});
  floor.set_center({0, -0.05f, 0});

  // The marker shares the yard root's frame but not its children, which a
  // clear destroys.
  engine::GameObject& markers = engine::GameObject::Create("cubePreviewGrid_Root", &room.transform());
  markers.transform().set_position(kYardRoot);
  engine::GameObject& marker = engine::GameObject::Create("cubePreviewGrid", &markers.transform());
  auto& renderer = marker.AddComponent<engine::MeshRenderer>();
  renderer.set_sharedMaterial(Tintable("M_Forecourt_Grid"));
  marker.SetActive(false);
  manager.cubePreviewGrid = &marker;
  manager.cubePreviewGrid_Renderer = &renderer;

  engine::GameObject& overlay = engine::GameObject::Create("_obj_Grid", &room.transform());
  overlay.SetActive(false);
  manager._obj_Grid = &overlay;

  manager.Max_X_Size = kGridCells;
  manager.Max_Y_Size = kGridCells;
  // Ray masks need one bit per layer: layer 26 becomes 1 shifted left by 26.
  manager._layer_GardenGround = 1 << kGroundLayer;
  manager._layer_GardenObject = 1 << kObjectLayer;
  manager._layer_GardenObject_Move = 1 << _layer_GardenObject_Move_Value;
  // Set directly and not through SetForecourtManagerState, so building the room makes no pawn and
  // moves no camera.
  manager.forecourtState = ForecourtManagerState::HUD_Normal_Mode;
  return manager;
}

}  // namespace zarvo::vrell
