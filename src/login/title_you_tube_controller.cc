/*
 * Plays one video over its root object in place of the title music. SetYouTubeURL picks the
 * address, which has to be there before the touch that starts the video, since YouTubePlay reads
 * it then. Later touches pause and resume, and closing runs Init, which stops the player and
 * brings the music back, before the root is hidden.
 */
#include "src/login/title_you_tube_controller.h"

#include "platform/engine/game_object.h"
#include "src/core/sound_manager.h"
#include "src/login/login_layout.h"
#include "src/ui/picture_address_manager.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

TitleYouTubeController& TitleYouTubeController::Build(engine::GameObject& root) {
  using Ui::WidgetBuilder;
  auto& controller = root.AddComponent<TitleYouTubeController>();
  const engine::Handle<TitleYouTubeController> self(&controller);
  // The video fills the screen and is touched anywhere to pause it; its
  // close is in the top right corner.
  engine::GameObject& player = WidgetBuilder::FullPanel(root, "youtubePlayer");
  controller.youtubePlayer = &player.AddComponent<engine::VideoPlayer>();
  controller.youtubePlayer->set_playOnAwake(false);
  controller.youtubePlayer->set_source(engine::VideoSource::Url);
  engine::ui::Button& touch = WidgetBuilder::Button(root, "btnTouch");
  LoginLayout::Put(touch.gameObject(), LoginLayout::Screen());
  touch.onClick.Add([self] {
    if (self) self->OnClickTouch();
  });
  auto& close = WidgetBuilder::Button(root, "objBtnClose");
  LoginLayout::Put(close.gameObject(), LoginLayout::Close());
  close.onClick.Add([self] {
    if (self) self->OnClickClose();
  });
  controller.objBtnClose = &close.gameObject();
  controller.objPause = &WidgetBuilder::Panel(root, "objPause");
  controller.objStartRead = &WidgetBuilder::Panel(root, "objStartRead");
  return controller;
}

void TitleYouTubeController::Init() {
  youTubeState = YouTubeState::YouTubeState_None;
  if (youtubePlayer) youtubePlayer->Stop();
  if (objBtnClose) objBtnClose->SetActive(true);
  if (objPause) objPause->SetActive(false);
  SoundManager::Instance().PlayBGM(Common::SoundType_BGM, SoundManager::Name_Title_BGM);
  // Init runs again at each close, so the flag keeps the listener to one; without it every close
  // would add another.
  if (youtubePlayer && !_isStartRegistered) {
    _isStartRegistered = true;
    const engine::Handle<TitleYouTubeController> self(this);
    youtubePlayer->started.Add([self](engine::VideoPlayer&) {
      if (self) self->CallBackvideoPlayStart();
    });
  }
  // The loading mark stays up until the player's started event reaches CallBackvideoPlayStart.
  if (objStartRead) objStartRead->SetActive(true);
}

void TitleYouTubeController::SetYouTubeURL(Common::E_PICTURE_ADDRESS_LOCATION location) {
  // A location without an address gives an empty string, which YouTubePlay takes as nothing to
  // play.
  strYouTubeURL = Common::PictureAddressManager::Instance().GetURL(location).value_or(std::string());
}

void TitleYouTubeController::OnClickTouch() {
  switch (youTubeState) {
    case YouTubeState::YouTubeState_None:
    case YouTubeState::YouTubeState_Stop:
      YouTubePlay();
      break;
    // The state stays Play while the video is paused, because YouTuvePause goes by the player's
    // own isPaused. A second touch therefore lands here again and resumes.
    case YouTubeState::YouTubeState_Play:
      YouTuvePause();
      break;
    case YouTubeState::YouTubeState_Pause:
      break;
  }
}

void TitleYouTubeController::YouTubePlay() {
  youTubeState = YouTubeState::YouTubeState_Play;
  // Without an address nothing plays and the loading mark stays.
  if (youtubePlayer && !strYouTubeURL.empty()) {
    youtubePlayer->set_url(strYouTubeURL);
    youtubePlayer->Play();
  }
  if (objBtnClose) objBtnClose->SetActive(true);
  if (objPause) objPause->SetActive(false);
  SoundManager::Instance().StopSoundType(Common::SoundType_BGM);
}

void TitleYouTubeController::YouTuvePause() {
  if (!youtubePlayer) return;
  if (youtubePlayer->isPaused()) {
    youtubePlayer->Play();
  } else {
    youtubePlayer->Pause();
  }
  // The player is asked again after the switch, so the mark follows what it really does.
  if (objPause) objPause->SetActive(youtubePlayer->isPaused());
}

void TitleYouTubeController::CallBackvideoPlayStart() {
  if (objStartRead) objStartRead->SetActive(false);
}

// Unlike OnClickClose, this leaves the music silent and the root shown.
void TitleYouTubeController::YouTubePlayerCloseOn() {
  youTubeState = YouTubeState::YouTubeState_Stop;
  if (youtubePlayer) youtubePlayer->Stop();
}

void TitleYouTubeController::OnClickClose() {
  // Init also sets the state back to None, so the first touch after the next opening plays from
  // the start.
  Init();
  gameObject().SetActive(false);
}

}  // namespace zarvo::vrell::GameManager
