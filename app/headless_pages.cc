/*
 * Hooks a per-frame pass over the headless web views into the engine's update: it finishes
 * initialisation first, then any load a view awaits, then pending script calls.
 */
#include "app/headless_pages.h"

#include "platform/device/services.h"
#include "platform/engine/engine.h"

namespace zarvo::vrell::app {

void HeadlessPages::Install() {
  engine::Engine::Current().update.Add([] { Play(); });
}

std::size_t HeadlessPages::Play() {
  const auto views = device::Services::Headless().web_views.Views();
  for (const auto& view : views) {
    view->FinishInitializing();
    if (view->AwaitsLoad()) view->ReportLoadProgress(device::LoadProgressType::Finished, 1.0f);
    view->CompleteScripts();
  }
  return views.size();
}

}  // namespace zarvo::vrell::app
