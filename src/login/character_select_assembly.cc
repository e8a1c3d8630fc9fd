/*
 * Registers the builder of the avatar selection screen and the template of its rows, so both can
 * be created later on request.
 */
#include "src/login/character_select_assembly.h"

#include <memory>

#include "platform/engine/object_template.h"
#include "platform/ui/rect_transform.h"
#include "src/login/ui_character_item.h"
#include "src/login/ui_character_select_main.h"
#include "src/ui/ui_templates.h"

namespace zarvo::vrell::Ui {

void CharacterSelectAssembly::Assemble() {
  UiTemplates::RegisterUiScreen(zarvo::vrell::Common::Ui_Type::Ui_CharacterSelect, &UiCharacterSelectMain::Build);
  engine::ObjectTemplate row(UiCharacterItem::kAsset, &UiCharacterItem::Build);
  // Set before the template is moved into the registry; each call makes a new RectTransform.
  row.transform = [] { return std::make_unique<engine::ui::RectTransform>(); };
  engine::TemplateRegistry::Instance().Register(std::move(row));
}

}  // namespace zarvo::vrell::Ui
