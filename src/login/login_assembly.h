#pragma once

namespace zarvo::vrell::GameManager {

// The start-up and login states in the client's scene.
struct LoginAssembly {
  // Adds the title, lobby, web-login and native login states (the last with its screens) to their state roots (the
  // lobby with its exit panel) and routes the lobby page's sign-in and SMS
  // messages to the lobby. The scene's state roots are made first.
  static void Assemble();
};

}  // namespace zarvo::vrell::GameManager
