#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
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

// The level badge: the configuration's background for the level band, the
// special one while the actor holds the ID card, and the level.
class ActorFormUi_LvUi : public ActorFormUI_ProfileBase {
 public:
  void SetData(std::shared_ptr<Shared::ActorStat> stat, std::int64_t usn, std::uint32_t avatar_id) override;
  void ChangeLv(std::uint16_t level) override;
  void ChangeBuffe(std::uint16_t level, bool has_card) override;

  // The configuration's badge sprite name for a level band.
  static std::string BadgeSpriteName(std::uint16_t level, bool has_card);

  engine::Handle<engine::GameObject> _objNorLvBack;
  engine::Handle<engine::GameObject> _objSpcLvBack;
  engine::Handle<engine::ui::Text> _txtLv;
  engine::Handle<engine::ui::Image> _imgNorLvBack;
  engine::Handle<engine::ui::Image> _imgSpcLvBack;
  engine::Handle<engine::ui::RectTransform> _rectTransform;

 private:
  void ShowBadge(std::uint16_t level, bool has_card);
};

// The nickname. The nameplate's three friend buttons open the player's mini
// profile through it, each with the relation it stands for.
class ActorFormUi_NickUi : public ActorFormUI_ProfileBase {
 public:
  void SetData(std::shared_ptr<Shared::ActorStat> stat, std::int64_t usn, std::uint32_t avatar_id) override;

  void OnClickFriendRequestButton() { OpenFriendPop(0); }
  void OnClickFriendIngButton() { OpenFriendPop(1); }
  void OnClickFriendButton() { OpenFriendPop(2); }

  engine::Handle<engine::ui::Text> _txtNick;

 private:
  void OpenFriendPop(std::int32_t relation) const;
};

// The event icon shown while the profile event runs.
class ActorFormUi_EventUi : public ActorFormUI_ProfileBase {
 public:
  void SetData(std::shared_ptr<Shared::ActorStat> stat, std::int64_t usn, std::uint32_t avatar_id) override;

  engine::Handle<engine::ui::Image> _imgEventICon;
};

// A player's nameplate above the avatar: the profile parts, the friend
// buttons and the chat speech bubble.
class ActorFormUI : public BaseObjectPool {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.World.ActorFormUI";
  // The plate sits this far above the body's origin.
  static constexpr float kHeadHeight = 2.0f;
  static constexpr float kGlideSeconds = 0.05f;

  void Init() override;
  void ReturnPool() override { SetVisible(false); }
  void ReSetPool() override {
    SetVisible(true);
    SetVisibleBubble(false);
  }
  void ClearPool() override;

  // Fills the profile parts of the set the event window selects, hides the
  // other set, and keeps the nickname for the friend buttons.
  void SetData(const std::shared_ptr<Shared::ActorStat>& stat, std::int64_t usn, std::uint32_t avatar_id);
  // The level badge after a level or buff change, on the set the event
  // window selects now.
  void RefreshBuffe(std::uint16_t level, bool has_card);

  // Hiding hides the profile and the bubble first.
  void SetVisible(bool enable);
  void SetVisivleProfile(bool enable);
  // Hiding the bubble clears its text.
  void SetVisibleBubble(bool enable);
  // The button for the nickname's relation to the local player, as the
  // friend visibility setting allows; nothing before the friend data is read.
  void SetVisibleFriendButton(bool enable);
  void UpDataString(const std::string& msg);

  // The canvas position of a world point: its projection 2 units higher on
  // the world camera, relative to the canvas centre; (0, 0) while the camera
  // is off. Placing and gliding do nothing outside the world state.
  engine::Vector2 GetUiPos(const engine::Vector3& position) const;
  void SetUiPos(const engine::Vector3& position);
  void UpDateUiPos(const engine::Vector3& position, bool start);

  engine::Handle<engine::ui::Text> _txtTalk;  // template data: the bubble's label
  engine::Handle<engine::GameObject> _objProfile;  // template data
  engine::Handle<engine::GameObject> _objBubble;   // template data
  engine::Handle<engine::GameObject> _obj_FriendParent;
  engine::Handle<engine::GameObject> _obj_FriendRequest;
  engine::Handle<engine::GameObject> _obj_FriendIng;
  engine::Handle<engine::GameObject> _obj_Friend;
  engine::Handle<engine::ui::RectTransform> _canvasRectTransform;
  std::string _strTalk;
  std::vector<engine::Handle<ActorFormUI_ProfileBase>> _listNorUi;    // template data
  std::vector<engine::Handle<ActorFormUI_ProfileBase>> _listEventUi;  // template data
  engine::Vector2 velocity;
  std::string _actor_nick;

  // Whether the profile event runs now (local time, end excluded).
  static bool IsProfileEventOn();

 private:
  engine::ui::RectTransform* Rect();
};

}  // namespace zarvo::vrell::World
