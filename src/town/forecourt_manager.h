#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ray.h"
#include "platform/engine/raycast_hit.h"
#include "platform/engine/renderer.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "src/town/forecourt_object.h"

namespace zarvo::vrell::Ui {
class UIForecourtHUD;
}

namespace zarvo::vrell {

enum class ForecourtManagerState : std::int32_t {
  HUD_Normal_Mode = 0,
  HUD_Make_Mode = 1,
  Dont_Move_Object = 2,
  Moving_Object = 3,
};
enum class CubePresence : std::int32_t {
  FirstFloor_None = 0,
  FirstFloor_Presence = 1,
  SecondFloor_None = 2,
  SecondFloor_Presence = 3,
};
enum class MakeCameraState : std::int32_t { Quarter_View = 0, Top_View = 1 };

// A cell of the yard grid, compared exactly.
struct YardCell {
  float x = 0;
  float y = 0;
  float z = 0;
  friend bool operator==(const YardCell&, const YardCell&) = default;
  engine::Vector3 vector() const { return {x, y, z}; }
  static YardCell Of(const engine::Vector3& v) { return {v.x + 0.0f, v.y + 0.0f, v.z + 0.0f}; }
};
struct YardCellHash {
  std::size_t operator()(const YardCell& cell) const;
};

// The pointer as the yard sees it in one frame: the first finger or the
// mouse's left button, with the pan axes and the wheel, read from the
// platform's touch source.
struct YardPointer {
  engine::Vector2 position;
  bool held = false;
  bool pressed = false;   // went down this frame
  bool released = false;  // went up this frame
  engine::Vector2 axis;   // "Mouse X", "Mouse Y"
  float wheel = 0;        // "Mouse ScrollWheel"
};

// The yard decoration editor on the yard room: the placement grid with its
// cell dictionary and index numbers, the pointer handling that starts, picks
// and drags objects, the camera presets and the normal and decoration modes.
// The layout lives only as long as the scene objects.
class ForecourtManager : public engine::Component {
 public:
  static constexpr std::uint32_t _1000_Object = 1000;
  static constexpr std::uint32_t _1006_Object = 1006;
  static constexpr float _temp_upsize_y = 0.3f;
  static constexpr int _layer_GardenObject_Move_Value = 27;
  static constexpr float _obj_Click_Time = 0.5f;
  // The pointer's axes.
  static constexpr const char* _Mouse_X = "Mouse X";
  static constexpr const char* _Mouse_Y = "Mouse Y";
  static constexpr const char* _MouseWheel = "Mouse ScrollWheel";

  // The yard room's editor: root, templates, marker, overlay and limits.
  static ForecourtManager& Build(engine::GameObject& room);
  // The object templates of the kinds 1000 to 1006, by these names.
  static void RegisterTemplates();
  static std::string TemplateName(std::uint32_t kind);

  // HUD operations.
  void ClearAllObject();
  bool ConfirmMakeObject();
  void RotationMakeObject();
  void ReturnMakeObject();
  void ReMakeObject();
  void SetForecourtHUD(Ui::UIForecourtHUD* hud);
  void SetForecourtManagerState(ForecourtManagerState state);
  void SetMakeCamera(MakeCameraState state);
  void OnClickObject(std::int32_t slot);

  // A ground point to a cell: nearest whole numbers (halves to even) less
  // the root's place; p.y is not used.
  engine::Vector3 CalculateGridPosition(float x, float y, float z, float height) const;
  engine::Vector3 CalculateGridPosition(const engine::Vector3& p, float height) const {
    return CalculateGridPosition(p.x, p.y, p.z, height);
  }
  // The cells an object of `size` covers at `position` turned `turns` quarter turns.
  static void Footprint(const engine::Vector3& position, const engine::Vector3& size, int turns,
                        std::vector<engine::Vector3>& cells);

  void SetObjectState(const engine::Vector3& grid, const engine::Vector3& preview);
  CubePresence CheckCubePresence(const engine::Vector3& position, const engine::Vector3& size, int turns);
  bool CheckCubeLineOut(const engine::Vector3& position, const engine::Vector3& size, int turns) const;
  void InitPreviewCube(std::uint32_t kind);
  void InitPreviewCube(ForecourtObject& picked, float x, float y, float z);
  // Picks the placed object the long press was on.
  void SetHitCubeObject();
  std::int32_t GetAbsoluteNum();
  void DeleteAbsoluteNum(std::int32_t index);

  // What the yard's pointer does this frame, as the last step read it.
  const YardPointer& pointer() const { return pointer_; }

  // The placed object covering a cell, or null.
  ForecourtObject* ObjectAt(const engine::Vector3& cell) const;
  std::size_t archivedCellCount() const { return _archived_ForecourtObject.size(); }

  ForecourtManagerState forecourtState = ForecourtManagerState::HUD_Normal_Mode;
  engine::Handle<engine::GameObject> MakeObject_Parent;
  std::array<std::string, 7> cubePrefabs;  // template names of the kinds 1000 to 1006
  engine::Handle<engine::GameObject> cubePreviewGrid;
  engine::Handle<engine::Renderer> cubePreviewGrid_Renderer;
  engine::Handle<ForecourtObject> _cur_ForecourtObject;
  bool _can_Make_Object = false;
  engine::Vector3 _canMake_position;
  engine::Vector3 _last_grid_position;
  engine::Vector3 _last_preview_Position;
  std::vector<std::int32_t> _obj_Absolute_Value_List;
  float local_X = 700;
  float local_Y = 785;
  engine::Handle<ForecourtObject> _temp_bottom_Object;
  std::vector<engine::Vector3> positionsToCheck;
  std::int32_t Max_X_Size = 0;
  std::int32_t Max_Y_Size = 0;
  engine::Vector3 before_gridPosition;
  int before_Rotaion = 0;  // quarter turns
  CubePresence _cur_CubePresence = CubePresence::FirstFloor_None;

  engine::Handle<engine::GameObject> _obj_Grid;
  int _layer_GardenGround = 0;
  int _layer_GardenObject = 0;
  int _layer_GardenObject_Move = 0;
  bool _isMoveObject = false;
  bool _isButtonDown = false;
  float _buttonDown_Time = 0;
  engine::Handle<engine::Transform> _hit_Object;
  engine::Ray _cur_ray{engine::Vector3::zero(), engine::Vector3::forward()};
  engine::RaycastHit _cur_hit;
  float _move_sensitivity = 0.05f;
  float _zoom_sensitivity = 5;
  engine::Handle<engine::Transform> camera_test;
  float _zoomMax = 15;
  float _zoomMin = 7;
  engine::Vector3 _Move_Delta;
  engine::Vector3 characterVelocity;
  MakeCameraState makeCameraState = MakeCameraState::Quarter_View;
  bool _isUIPressed = false;
  Ui::UIForecourtHUD* _uIForecourtHUD = nullptr;
  bool test_player = false;  // the own avatar stands in the yard
  float cur_pos_x = 0;
  float cur_pos_y = 0;
  float cur_pos_z = 0;

 protected:
  void Update() override;
  void FixedUpdate() override;

 private:
  ForecourtObject* InstantiateForecourtObject(std::uint32_t kind);
  bool CreateCurrentForecourtObject(bool isNewObject);
  void AddForecourtObject(const engine::Vector3& cell, ForecourtObject& object, int turns);
  void SetPreviewGrid();
  void ResetDatas();
  void TintAll(ForecourtObject_Color color);
  bool UIPickCheck(int pointer);
  void MovePreviewTo(const engine::Vector3& point);
  // The frame's pointer from the touch source; the same for each step of a frame.
  void ReadPointer();
  bool CastPointer(int mask, engine::Transform** hit);
  void HandlePointer();
  void Destroy(ForecourtObject& object);

  std::unordered_map<YardCell, engine::Handle<ForecourtObject>, YardCellHash> _archived_ForecourtObject;
  YardPointer pointer_;
};

}  // namespace zarvo::vrell
