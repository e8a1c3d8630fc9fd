#include "src/world/actor_form_ui.h"

namespace zarvo::vrell::World {

namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool enable) {
  if (object && object->activeSelf() != enable) object->SetActive(enable);
}

}  // namespace

void ActorFormUI::SetData(const std::shared_ptr<Shared::ActorStat>& stat, std::int64_t usn, std::uint32_t avatar_id) {
  for (const auto& part : _listNorUi) {
    if (part) part->SetData(stat, usn, avatar_id);
  }
  _actor_nick = stat && stat->nick ? *stat->nick : std::string();
}

void ActorFormUI::RefreshBuffe(std::uint16_t level, bool has_card) {
  for (const auto& part : _listNorUi) {
    if (part) part->ChangeBuffe(level, has_card);
  }
}

void ActorFormUI::SetVisible(bool enable) {
  if (!enable) {
    SetVisivleProfile(false);
    SetVisibleBubble(false);
  }
  if (gameObject().activeSelf() != enable) gameObject().SetActive(enable);
}

void ActorFormUI::SetVisivleProfile(bool enable) { SetActive(_objProfile, enable); }

void ActorFormUI::SetVisibleBubble(bool enable) {
  SetActive(_objBubble, enable);
  if (!enable) _strTalk.clear();
}

void ActorFormUI::UpDataString(const std::string& msg) {
  SetActive(_objBubble, true);
  _txtTalk = msg;
}

}  // namespace zarvo::vrell::World
