#pragma once

namespace zarvo::vrell::app {

// The development tools: the screen-recording manager the title's test tools
// drive, and the developer test panel, which opens from the title's
// development panel, so a live build never reaches it.
struct DevAssembly {
  // Before the title's screens are built: the recording manager they drive.
  static void InstallTitleTools();
  // After them: the developer panel, hidden, and the title's button to it.
  static void PlacePanel();
};

}  // namespace zarvo::vrell::app
