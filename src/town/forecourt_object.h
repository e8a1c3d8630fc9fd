#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/vector3.h"
#include "src/net/messages/house_object_spec.h"

namespace zarvo::vrell {

enum class ForecourtObject_Color : std::int32_t { Default = 0, Clear_Blue = 1, Clear_Red = 2, Clear_Default = 3 };

class ForecourtObject;
// The objects standing on a base. A base and the copies that replace it when
// it is moved hold the same list.
using SecondObjectList = std::vector<engine::Handle<ForecourtObject>>;

// A decoration object of the yard. Its yaw is kept as a whole number of
// quarter turns, so its footprint never depends on a float angle matching.
class ForecourtObject : public engine::Component {
 public:
  ForecourtObject() : Component(false) {}

  // Fills the settings from a house-object row.
  void SetDatas(const Shared::house_object_spec& spec);

  // Creates the list on first use; an object already listed is not added again.
  void AddSecondObject(ForecourtObject& object);
  // Removes each listed object of that kind and index.
  void RemoveSecondObject(std::uint32_t kind, std::int32_t index);
  std::int32_t GetSecondObjectCount() const;

  // Yaw in quarter turns (0 to 3); the local rotation follows it.
  int QuarterTurns() const { return quarter_turns_; }
  void SetQuarterTurns(int turns);
  // The yaw remembered when it was put on its carrier.
  void SetDefaultRotation() { SetQuarterTurns(_v3_ori_roration); }
  // Remembers the carrier and this object's offset from it.
  void SetDistant(ForecourtObject& carrier);
  // Follows the carrier standing at `preview` on a floor of `height`, turned
  // by `carrierTurns` quarter turns.
  void MovePosition(const engine::Vector3& preview, float height, int carrierTurns);
  // Tints the object, its "child" parts and, recursively, what stands on it.
  void SetObjectColors(ForecourtObject_Color color);

  const engine::Vector3& GetObjectSize() const { return _v3_Size; }
  std::uint32_t GetObjectID() const { return _forecourtObject_ID; }
  void SetAbsoluteIndexNum(std::int32_t index) { _absolute_index_value = index; }
  std::int32_t GetAbsoluteIndexNum() const { return _absolute_index_value; }
  bool GetPlaceable() const { return _can_Placeable; }
  bool GetStackabke() const { return _can_Stackable; }

  std::uint32_t _forecourtObject_ID = 0;
  engine::Vector3 _v3_Size{1, 1, 1};
  bool _can_Placeable = false;
  bool _can_Stackable = false;
  std::shared_ptr<SecondObjectList> Second_Obj_List;
  engine::Vector3 _v3_distant;
  int _v3_ori_parent_roration = 0;  // the carrier's quarter turns when this was put on it
  int _v3_ori_roration = 0;         // own quarter turns then
  engine::Handle<ForecourtObject> parent_Object;
  std::int32_t _absolute_index_value = -1;
  engine::Color _current_Obj_Color{1, 1, 1, 1};
  std::optional<Shared::house_object_spec> _house_Object_Spec;
  engine::Vector3 moveDistant;
  int diff_rota = 0;

  static constexpr engine::Color _color_clear{1, 1, 1, 1};
  static constexpr engine::Color _color_clear_Blue{0, 0, 1, 0.8f};
  static constexpr engine::Color _color_clear_Red{1, 0, 0, 0.8f};
  static constexpr engine::Color _color_clear_Deault{0.588f, 0.588f, 0.588f, 0.6f};

 private:
  int quarter_turns_ = 0;
};

}  // namespace zarvo::vrell
