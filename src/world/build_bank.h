#pragma once

#include "platform/engine/object.h"
#include "platform/engine/video_player.h"
#include "src/world/build_base.h"

namespace zarvo::vrell::World {

// The bank interior: its advert boards and the video on its screen.
class Build_Bank : public BuildBase {
 public:
  // Places a board for every advert slot that counts today (local time): an
  // event slot while its window (through the day after it ends) holds now,
  // the latest such row of an id winning; a plain slot whatever its dates,
  // when no earlier row took its id.
  void RoomInit() override;
  // Plays the bank's videos on its screen.
  void RoomEnter() override;
  void RoomExit() override;

  engine::Handle<engine::VideoPlayer> _vq_Add;
};

}  // namespace zarvo::vrell::World
