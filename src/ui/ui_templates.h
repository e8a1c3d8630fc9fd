#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"
#include "src/ui/ui_type.h"

namespace zarvo::vrell::Ui {

// How screens come to exist. A screen's object is built from the template
// named by its type's asset; a feature registers that template's builder at
// assembly, and the downloaded bundles name the templates they hold. A type
// whose feature is not built in has no builder, and opening it fails with
// UiRoot::UiOpenError saying so.
struct UiTemplates {
  using Build = std::function<void(engine::GameObject& root)>;

  // Registers the builder of a type's screen under the type's asset name.
  // Types that share an asset share the builder. False for a type without
  // an asset.
  static bool RegisterUiScreen(zarvo::vrell::Common::Ui_Type type, Build build);

  // The templates of this frame: the shared pop-ups, the toast and the
  // notices as bundle templates, and the message box and the persistent
  // toast as templates built into the application. Registered once at
  // assembly (again is harmless).
  static void RegisterFrameTemplates();
  // The asset names of the frame's bundle templates, for the content that
  // ships them.
  static const std::vector<std::string_view>& FrameBundleAssets();

  // A copy of a template built into the application, or null when none is
  // registered at the path.
  static engine::GameObject* InstantiateBuiltIn(std::string_view path);
};

}  // namespace zarvo::vrell::Ui
