/*
 * Drives a loading view: Start launches a routine that prepares the video and then gives its
 * texture to the screen, while playback needs a prepared player and progress goes to the bar.
 */
#include "src/ui/ui_loading.h"

namespace zarvo::vrell::Ui {

void UiLoading::Start() {
  if (_imgScreen && _videoPlayer) StartCoroutine(PrepareVideo());
}

engine::Routine UiLoading::PrepareVideo() {
  _videoPlayer->Prepare();
  while (_videoPlayer && !_videoPlayer->isPrepared()) co_await engine::WaitSeconds{0.5f};
  // Tested again, as either object may have gone during the waits.
  if (_videoPlayer && _imgScreen) _imgScreen->set_texture(_videoPlayer->texture());
}

void UiLoading::PlayVideo() {
  if (_videoPlayer && _videoPlayer->isPrepared()) _videoPlayer->Play();
}

void UiLoading::StopVideo() {
  if (_videoPlayer && _videoPlayer->isPrepared()) _videoPlayer->Stop();
}

void UiLoading::UpDatePer(float fraction) {
  if (_img_barPer) _img_barPer->set_fillAmount(fraction);
}

}  // namespace zarvo::vrell::Ui
