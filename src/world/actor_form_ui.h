#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "src/net/messages/shared_records.h"
#include "src/world/base_object_pool.h"

namespace zarvo::vrell::World {

// One part of a nameplate's profile (level badge, nickname, event icon).
class ActorFormUI_ProfileBase : public engine::Component {
 public:
  ActorFormUI_ProfileBase() : Component(false) {}

  virtual void SetData(std::shared_ptr<Shared::ActorStat> stat, std::int64_t usn, std::uint32_t avatar_id) {
    _stat = std::move(stat);
    _usn = usn;
    _avatar_id = avatar_id;
  }
  virtual void ChangeLv(std::uint16_t /*level*/) {}
  virtual void ChangeBuffe(std::uint16_t /*level*/, bool /*has_card*/) {}

  std::shared_ptr<Shared::ActorStat> _stat;
  std::int64_t _usn = 0;
  std::uint32_t _avatar_id = 0;
};

// A player's nameplate above the avatar: the profile parts, the friend
// buttons and the chat speech bubble.
class ActorFormUI : public BaseObjectPool {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.World.ActorFormUI";

  void ReturnPool() override { SetVisible(false); }
  void ReSetPool() override {
    SetVisible(true);
    SetVisibleBubble(false);
  }

  // Fills every profile part and keeps the nickname for the friend buttons.
  void SetData(const std::shared_ptr<Shared::ActorStat>& stat, std::int64_t usn, std::uint32_t avatar_id);
  // The level badge after a level or buff change.
  void RefreshBuffe(std::uint16_t level, bool has_card);

  // Hiding hides the profile and the bubble first.
  void SetVisible(bool enable);
  void SetVisivleProfile(bool enable);
  // Hiding the bubble clears its text.
  void SetVisibleBubble(bool enable);
  void UpDataString(const std::string& msg);

  std::string _txtTalk;
  engine::Handle<engine::GameObject> _objProfile;  // template data
  engine::Handle<engine::GameObject> _objBubble;   // template data
  std::string _strTalk;
  std::vector<engine::Handle<ActorFormUI_ProfileBase>> _listNorUi;  // template data
  std::string _actor_nick;
};

}  // namespace zarvo::vrell::World
