#include "src/world/game_state_world.h"

#include <string_view>

#include "platform/engine/color.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/renderer.h"
#include "platform/tween/sequence.h"
#include "platform/tween/value_tweener.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/data/player_data.h"
#include "src/net/messages/session_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/webview/web_view_ui_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {

// What the world looks like by day and by night.
struct DayNightLook {
  engine::Color light;
  engine::Color water;  // "#008AE7" by day, "#001F33" by night
  float exposure;
};
constexpr DayNightLook kDayLook{engine::Color32(255, 255, 255, 255), engine::Color32(0x00, 0x8A, 0xE7, 0xFF), 0.5f};
constexpr DayNightLook kNightLook{engine::Color32(45, 45, 45, 255), engine::Color32(0x00, 0x1F, 0x33, 0xFF), 0.2f};
const DayNightLook& LookOf(bool day) { return day ? kDayLook : kNightLook; }

constexpr std::string_view kWaterColor = "_WaterColor";
constexpr std::string_view kExposure = "_Exposure";
constexpr float kDayNightSeconds = 1.0f;

// Local hours 6 to 17 are day.
bool IsDayTime() {
  const int hour = engine::Engine::Current().clock().Now().Hour();
  return hour >= 6 && hour <= 17;
}

}  // namespace

void GameStateWorld::Init() {
  const engine::Handle<GameStateWorld> self(this);
  net::NetProtocolMgr::Instance().AddNetNotiEventListener<Shared::Auth_InfoNoti>([self](Shared::ActionResultBase& ack) {
    if (self) self->OnAuthPassNoti(static_cast<Shared::Auth_InfoNoti&>(ack));
  });
  isDay = true;
}

void GameStateWorld::StartState() { SetInitDayNight(); }

void GameStateWorld::StateUpdate(float dt) {
  // Only the current state's steps count.
  if (!GameStateMgr::Exists() || GameStateMgr::Instance().game_state != STATE_WORLD) return;
  SetChangeSkyBoxOfTime();
}

void GameStateWorld::OnAuthPassNoti(Shared::Auth_InfoNoti& noti) {
  using Shared::eAuthState;
  using Shared::eAuthType;
  if (noti.error != Shared::eError::None) return;
  if (noti.info && noti.info->success) {
    Player::PlayerData& player = Player::PlayerData::Instance();
    switch (noti.info->auth_type) {
      case eAuthType::Mail:
        player.ChangeAuthMail(eAuthState::Complete);
        break;
      case eAuthType::Pass:
        player.ChangeAuthPass(eAuthState::Complete);
        break;
      case eAuthType::Brightwake:
        player.ChangeAuthBrightwake(eAuthState::Complete);
        break;
      case eAuthType::Brightwake_Cancel:
        player.ChangeAuthBrightwake(eAuthState::Wait);
        break;
      case eAuthType::QVHalwyn:
        player.ChangeAuthQVHalwyn(eAuthState::Complete);
        break;
      case eAuthType::QVHalwyn_Cancel:
        player.ChangeAuthQVHalwyn(eAuthState::Wait);
        break;
      default:  // None and the first event's link and cancellation
        break;
    }
  }
  if (!Ui::UiRoot::inst) return;
  if (auto action = Ui::UiRoot::inst->actionCallBack) action();  // a copy: the action may replace itself
}

void GameStateWorld::OnShowWorldWebview() {
  Common::WebViewUiMgr* bridge = GetWebviewMgr();
  if (bridge == nullptr || !Ui::UiRoot::inst) return;
  bridge->SetInitWorldWeb(Ui::UiRoot::inst->GetParent(Common::E_Ui_Root_Top), Common::WebType_VQ_WithTalk);
}

void GameStateWorld::ChangeTank() {
  if (eBikeGauge) eBikeGauge->SetGauge(Player::PlayerData::Instance().bikeGameTotalScore);
}

// ---- Day and night

void GameStateWorld::DummyChangeSkyBox() {
  isDay = !isDay;
  PlayDayNight(isDay);
}

void GameStateWorld::SetInitDayNight() {
  isDay = IsDayTime();
  FindMaterials();
  const DayNightLook& look = LookOf(isDay);
  if (_objectLight_Day) _objectLight_Day->set_color(look.light);
  if (_mtrWater) _mtrWater->SetColor(kWaterColor, look.water);
  if (_mtrDayTimeSkyBox) _mtrDayTimeSkyBox->SetFloat(kExposure, look.exposure);
}

void GameStateWorld::SetChangeSkyBoxOfTime() {
  const bool dayTime = IsDayTime();
  if (dayTime == isDay) return;
  isDay = dayTime;
  PlayDayNight(isDay);
}

void GameStateWorld::FindMaterials() {
  if (!_mtrDayTimeSkyBox) _mtrDayTimeSkyBox = engine::RenderSettings::skybox();
  if (_mtrWater) return;
  engine::GameObject* water = system::HierarchyMgr::Instance().world_object_water();
  if (auto* renderer = water ? water->GetComponent<engine::Renderer>() : nullptr) _mtrWater = renderer->material();
}

void GameStateWorld::PlayDayNight(bool day) {
  namespace tween = engine::tween;
  FindMaterials();
  const DayNightLook& look = LookOf(day);
  tween::Sequence sequence = tween::NewSequence();
  const auto join = [&sequence](tween::Tween part) { sequence.Join(part.SetEase(tween::Ease::Linear)); };
  if (const engine::Handle<engine::Light> light = _objectLight_Day) {
    join(tween::To<engine::Color>([light] { return light ? light->color() : engine::Color(); },
                                  [light](engine::Color color) {
                                    if (light) light->set_color(color);
                                  },
                                  look.light, kDayNightSeconds));
  }
  if (const auto water = _mtrWater) {
    join(tween::To<engine::Color>([water] { return water->GetColor(kWaterColor); },
                                  [water](engine::Color color) { water->SetColor(kWaterColor, color); }, look.water,
                                  kDayNightSeconds));
  }
  if (const auto sky = _mtrDayTimeSkyBox) {
    join(tween::To<float>([sky] { return sky->GetFloat(kExposure); },
                          [sky](float exposure) { sky->SetFloat(kExposure, exposure); }, look.exposure,
                          kDayNightSeconds));
  }
}

}  // namespace zarvo::vrell::GameManager
