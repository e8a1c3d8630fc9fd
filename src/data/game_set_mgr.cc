#include "src/data/game_set_mgr.h"

#include "src/core/localization_mgr.h"

namespace zarvo::vrell::Data {

void GameSetMgr::Awake() {
  instance_ = this;
  engine::Application::set_runInBackground(false);
  SetLanguage(engine::SystemLanguage::Korean);
}

void GameSetMgr::SetLanguage(engine::SystemLanguage language) {
  system_language = language;
  Common::LocalizationMgr::Instance().InitData(language);
}

}  // namespace zarvo::vrell::Data
