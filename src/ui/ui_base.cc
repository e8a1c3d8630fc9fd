/*
 * Gives screens their shared setup, closing and parenting steps and passes open and state requests
 * to the UI root. The requests read UiRoot::inst at the time of the call, not the handle cached by
 * SetInit, so they need no earlier SetInit and do nothing while there is no root.
 */
#include "src/ui/ui_base.h"

#include "src/core/game_resource_manager.h"
#include "src/core/sound_manager.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::Ui::Common {

void UiBase::SetInit() {
  if (!m_GameResourceMgr) m_GameResourceMgr = &Util::GameResourceManager::Instance();
  // Filled only while empty, so a root that did not exist at one call is picked up by a later one.
  if (!_uiRoot) _uiRoot = UiRoot::inst;
  OwnObject();
}

void UiBase::CloseLayer() {
  PlaySoundButtonClick();
  if (_uiCallBackClose.Count() > 0) _uiCallBackClose.Invoke();
  // Copies: a callback may replace the one that is running.
  if (auto extra = _ActEtcUiClose) extra();
  if (auto close = m_CloseCallBack) close();
  OwnObject().SetActive(false);
}

void UiBase::OpenUi(Ui_Type state) {
  if (UiRoot* root = UiRoot::inst.get()) root->OpenUi(state);
}

void UiBase::SetParent(engine::Transform* parent) {
  OwnObject().transform().SetParent(parent, true);
  _trParent = parent;
}

void UiBase::PlaySoundButtonClick(const std::string& audioPath) {
  GameManager::SoundManager::Instance().PlayOneShot(vrell::Common::SoundType_Effect,
                                                    GameManager::SoundManager::Name_Click, 1.0f);
}

void UiBase::SetUiState(UiState state) {
  if (UiRoot* root = UiRoot::inst.get()) root->SetSTate(state);
}

// Looks the object up on first use, so CloseLayer and SetParent need no earlier SetInit.
engine::GameObject& UiBase::OwnObject() {
  if (!_transform) _transform = &gameObject();
  return *_transform;
}

}  // namespace zarvo::vrell::Ui::Common
