#pragma once

namespace zarvo::vrell::Ui {

// The friend screen, the friend pop-up and the friend chat: their screens
// registered by type, and the world's friend buttons and chat notification
// pointed at them. Assembled once, after the world.
struct FriendAssembly {
  static void Assemble();
};

}  // namespace zarvo::vrell::Ui
