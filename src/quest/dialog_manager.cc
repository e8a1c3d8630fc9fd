/*
 * Opens the one dialogue box and hands it the pages to type. Both StartDialog forms go through
 * CheckUIDialog before they show anything; if that leaves no box, they return and the end action
 * is dropped without being run.
 */
#include "src/quest/dialog_manager.h"

#include <utility>

#include "src/ui/ui_root.h"

namespace zarvo::vrell::GameManager {

void DialogManager::CheckUIDialog() {
  if (!Ui::UiRoot::inst) return;
  uI_Dialog = Ui::UiRoot::inst->UiOpen<Ui::Common::UIDialog>(Common::Ui_Type::Ui_Dialog);
  if (uI_Dialog) uI_Dialog->SetParentTransform(transform());
}

void DialogManager::StartDialog(const std::string& key, Cursor cursor, float typing, Action end) {
  CheckUIDialog();
  if (!uI_Dialog) return;
  std::vector<std::string> pages;
  // "a&b&" gives the pages "a", "b" and an empty one. An empty key gives a single empty page, so
  // unlike an empty list it still opens the box.
  for (std::size_t from = 0;;) {
    const std::size_t at = key.find('&', from);
    pages.push_back(key.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    from = at + 1;
  }
  if (pages.size() == 1) {
    uI_Dialog->OpenUI(pages.front(), cursor, typing, std::move(end));
  } else {
    uI_Dialog->OpenUI(pages, cursor, typing, std::move(end));
  }
}

void DialogManager::StartDialog(const std::vector<std::string>& keys, Cursor cursor, Action end, float typing) {
  // No page, no box.
  if (keys.empty()) return;
  CheckUIDialog();
  if (uI_Dialog) uI_Dialog->OpenUI(keys, cursor, typing, std::move(end));
}

}  // namespace zarvo::vrell::GameManager
