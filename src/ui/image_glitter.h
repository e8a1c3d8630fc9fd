#pragma once

#include "platform/engine/engine.h"
#include "platform/ui/image.h"

namespace zarvo::vrell::Ui::Common {

// A shine that sweeps across the image on its own object, over and over,
// clipped to the image. Without an image it stays off.
class ImageGlitter : public engine::Component {
 public:
  float _Glitter_Speed01 = 0.8f;
  float _Glitter_Speed02 = 0.6f;
  float _delay_Secound = 3;

  bool isInit() const { return _Init; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine Move();

  engine::Handle<engine::GameObject> _Glitter_Group;
  engine::RoutineHandle _move;
  engine::Handle<engine::ui::Image> _Target_Image;
  engine::Vector3 _Start_Position;
  float _Group_SizeX = 0;
  float _Group_SizeY = 0;
  float _Speed_Now = 0;
  float _End_Point = 0;
  bool _Init = false;
};

}  // namespace zarvo::vrell::Ui::Common
