/*
 * Opens the game in the title state, signals a return from pause in the lobby, and hands web page
 * messages to a sink as a name and a parameter.
 */
#include "src/core/game_manager.h"

#include "platform/engine/application.h"
#include "src/core/game_state_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {
constexpr std::string_view kPageSeparator = "://?";
}

void GameManager::Start() {
  SingletonMono<GameManager>::Start();
  GameStateMgr::Instance().SetGameState(STATE_TITLE);
}

void GameManager::OnApplicationPause(bool paused) {
  // Only a resume outside the editor goes on to the lobby check.
  if (paused || engine::Application::isEditor()) return;
  if (GameStateMgr::Instance().game_state == STATE_LOBBY) resumedInLobby.Invoke();
}

std::pair<std::string, std::string> GameManager::SplitPageMessage(std::string_view text) {
  std::size_t first = text.find(kPageSeparator);
  if (first == std::string_view::npos) return {std::string(text), std::string()};
  return {std::string(text.substr(0, first)), std::string(text.substr(first + kPageSeparator.size()))};
}

void GameManager::OnResWebviewMessage(std::string_view text, PageOrigin origin) {
  auto [name, param] = SplitPageMessage(text);
  // With no sink set, the message is dropped.
  if (page_message_sink_) page_message_sink_(origin, name, param);
}

std::optional<std::string> GameManager::GetWebCallBackFuncName(std::string_view typeName) {
  if (typeName == "callAppLogIn") return "callBackAppLogIn";
  if (typeName == "callAppLogOut") return "callbackAppLogOut";
  return std::nullopt;
}

}  // namespace zarvo::vrell::GameManager
