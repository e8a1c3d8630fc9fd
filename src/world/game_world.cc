#include "src/world/game_world.h"

#include <utility>

#include "platform/engine/camera.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/sound_manager.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_state.h"
#include "src/ui/ui_type.h"

namespace zarvo::vrell::World {

namespace {

using GameManager::SoundManager;

void SetActive(const engine::Handle<engine::GameObject>& object, bool value) {
  if (object) object->SetActive(value);
}

}  // namespace

void Game_World::Awake() {
  if (!_inst) _inst = this;
}

void Game_World::OnDestroy() {
  if (_inst == this) _inst = nullptr;
}

void Game_World::SetInit() {
  if (!_mainCam) {
    if (engine::Camera* camera = engine::Camera::main()) _mainCam = &camera->gameObject();
  }
  _actYoutubeFinishCallback = nullptr;
  if (_adYoutubeCtr) {
    _adYoutubeCtr->Stop();
    _adYoutubeCtr->gameObject().SetActive(false);
  }
}

void Game_World::ShowYouTubeAd(Action endCallback) {
  _actYoutubeFinishCallback = std::move(endCallback);
  if (Ui::UiRoot::inst) Ui::UiRoot::inst->CloseAllUi();
  SetActive(_mainCam, false);
  if (_adYoutubeCtr) {
    _adYoutubeCtr->gameObject().SetActive(true);
    _adYoutubeCtr->set_source(engine::VideoSource::Url);
    _adYoutubeCtr->set_url(strAdVideoUrl);
    _adYoutubeCtr->Play();
  }
  if (Ui::UiRoot::inst) Ui::UiRoot::inst->SetSTate(Ui::UiState_ADVideoPlay);
  SoundManager::Instance().StopSoundType(Common::SoundType_BGM);
}

void Game_World::OnFinishYoutube() {
  if (Ui::UiRoot::inst) {
    Ui::UiRoot::inst->CloseAllUi();
    Ui::UiRoot::inst->OpenUi(Common::Ui_Type::Ui_MainHud);
  }
  SetActive(_mainCam, true);
  // A copy: the action may start another video, which replaces it.
  if (Action action = _actYoutubeFinishCallback) action();
  Invoke([this] { CloseYoutube(); }, kCloseDelaySeconds);
  if (Ui::UiRoot::inst) Ui::UiRoot::inst->SetSTate(Ui::UiState_HUD);
  SoundManager& sound = SoundManager::Instance();
  sound.SetVolume(Common::SoundType_BGM, sound.isSoundOnoff_Music);
  sound.PlayBGM(Common::SoundType_BGM, SoundManager::Name_World_BGM);
  if (engine::GameObject* talkBubbles = system::HierarchyMgr::Instance().ui_object_3dUi()) {
    talkBubbles->SetActive(true);
  }
}

void Game_World::CloseYoutube() {
  if (_adYoutubeCtr) _adYoutubeCtr->gameObject().SetActive(false);
}

}  // namespace zarvo::vrell::World
