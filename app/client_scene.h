#pragma once

namespace zarvo::vrell::app {

// The client's one scene: the state roots the scene registry names, the UI
// root, the application root and the managers, and the built-in resources.
// Built in the current engine before its first frame; on that frame the
// application root switches the state machine to TITLE.
struct ClientScene {
  static void Assemble();
};

}  // namespace zarvo::vrell::app
