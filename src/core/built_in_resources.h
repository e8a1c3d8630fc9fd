#pragma once

namespace zarvo::vrell::Util {

// The assets shipped inside the application rather than in the downloaded
// bundles: the text tables "Strings_System" and "eError", the server address
// list "urlcontrol" and the title music "Sound/title_bgm". Registered once at
// assembly (again is harmless).
struct BuiltInResources {
  static void Register();
};

}  // namespace zarvo::vrell::Util
