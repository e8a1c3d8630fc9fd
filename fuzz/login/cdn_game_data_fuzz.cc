// The content server's start-up file: any text is either read into the
// maintenance flag and the manager address or refused with a reason.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "src/login/game_state_title.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zarvo::vrell::GameManager::GameStateTitle;
  std::string why;
  const auto parsed = GameStateTitle::ParseCdnGameData(std::string_view(reinterpret_cast<const char*>(data), size), why);
  if (!parsed && why.empty()) std::abort();  // a refusal always says why
  return 0;
}
