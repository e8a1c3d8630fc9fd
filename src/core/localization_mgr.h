#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/application.h"
#include "src/core/singleton.h"

namespace zarvo::vrell::Common {

// One text of a table in the current language, with at most one placeholder id.
struct LocalizeOption {
  std::string id;
  std::string text;
  std::vector<std::string> list_repcae_id;
};

// The store of texts by key: screen, dialogue and error texts of one
// language. Looking a text up turns a written "\n" into a line break and fills
// its placeholder; a missing key never fails, but is logged once.
class LocalizationMgr : public zarvo::vrell::Util::Singleton<LocalizationMgr> {
 public:
  engine::SystemLanguage Language() const { return _language; }
  // Sets the language and registers the built-in placeholder functions.
  void InitData(engine::SystemLanguage language);

  // Each replaces an entry of the same key.
  void SetText(LocalizeOption option);
  void SetDialogText(LocalizeOption option);
  void SetErrorText(LocalizeOption option);

  // The prepared screen text; a missing key gives the key itself.
  std::string GetTextOfId(std::string_view id) const;
  // The prepared dialogue text; a missing key gives the key itself.
  std::string GetDialogTextOfId(std::string_view id) const;
  // The prepared error text; a missing key gives the screen text of "Popup_Network_Error_2".
  std::string GetErrorTextOfId(std::string_view id) const;
  // The prepared screen text formatted with args; a missing key gives the key, unformatted.
  std::string GetTextOfIdWithArgs(std::string_view id, const std::vector<std::string>& args) const;

  // The screen and dialogue keys looked up in this process that had no text,
  // each logged once when first missed, whichever store held the texts.
  static const std::set<std::string, std::less<>>& MissingKeys();

  // A download size: "1.5 KB", "1024 Bytes", "0 Bytes" for one byte or less.
  static std::string FormatBytes(std::int64_t bytes);

  // Texts of the binary text file: the first text of a key stays.
  void SetStringData(int nType, const std::string& sID, const std::string& sText);
  std::optional<std::string> GetStringData(int nType, const std::string& sID) const;

  // Placeholder functions by placeholder id.
  std::map<std::string, std::function<std::string()>, std::less<>> dic_replace_func_list;

 private:
  friend class zarvo::vrell::Util::Singleton<LocalizationMgr>;
  LocalizationMgr() = default;

  using Table = std::map<std::string, LocalizeOption, std::less<>>;
  std::optional<std::string> Prepare(const Table& table, std::string_view id) const;
  // Prepare, and the key logged when the table has no text for it.
  std::optional<std::string> Lookup(const Table& table, std::string_view id) const;

  engine::SystemLanguage _language = engine::SystemLanguage::Korean;
  std::map<std::string, std::string, std::less<>> dic_ui_string;
  Table dic_ui_text;
  Table _dic_dialog_text;
  Table _dic_error_text;
};

}  // namespace zarvo::vrell::Common
