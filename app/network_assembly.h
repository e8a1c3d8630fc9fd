#pragma once

namespace zarvo::vrell::app {

// The scene's network managers, and the UI root as what their roads show.
struct NetworkAssembly {
  // The HTTP client's object, the network info and the protocol manager.
  static void Assemble();
  // The loading cover and the pop-ups of the network roads go to the UI root
  // when there is one; the exit question closes the servers.
  static void InstallUi();
  // The states toggle the status bar as the client configuration allows.
  static void InstallStatusBar();
};

}  // namespace zarvo::vrell::app
