#pragma once

namespace zarvo::vrell::Common {

// Puts the web-view bridge into the scene.
struct WebViewAssembly {
  // Adds the bridge with its lobby page to the scene's "WebviewMgr" object, and sends the
  // states' page pop-ups and the application root's page messages to it. Runs once the scene
  // registry knows the common root and the application root exists; without a "WebviewMgr"
  // object it does nothing.
  static void Assemble();
  // The world pages' view resources and the exchange page's close overlay; Assemble registers
  // them too.
  static void RegisterTemplates();
};

}  // namespace zarvo::vrell::Common
