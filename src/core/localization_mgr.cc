/*
 * Stores texts as they were loaded and prepares them on each read: line breaks first, then the
 * entry's placeholders, then the caller's arguments. Screen and dialogue reads log a missing key;
 * an error read does not, but falls back to a screen text, so only a missing fallback key would be
 * logged there. The table behind SetStringData and GetStringData stands apart: its texts come back
 * unprepared and its misses are not logged.
 */
#include "src/core/localization_mgr.h"

#include <array>
#include <iostream>
#include <utility>

#include "src/core/string_format.h"

namespace zarvo::vrell::Common {

namespace {

constexpr std::string_view kErrorFallbackKey = "Popup_Network_Error_2";

// A written backslash and n becomes a line break.
std::string WithLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The four characters A, backslash, n, B come out as three, with a line break in the middle. A
    // backslash at the very end or before another character is copied unchanged.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out.push_back('\n');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// Kept past the store itself, so a key is logged once per process.
std::set<std::string, std::less<>>& Missing() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

}  // namespace

void LocalizationMgr::InitData(engine::SystemLanguage language) {
  _language = language;
  // Keeps a function already registered under this id, so calling InitData again to change the
  // language does not replace it.
  dic_replace_func_list.try_emplace("achievement_level", [] { return std::string(); });
}

void LocalizationMgr::SetText(LocalizeOption option) {
  // The key is copied out first because the next line moves the whole option, its id included.
  std::string key = option.id;
  dic_ui_text.insert_or_assign(std::move(key), std::move(option));
}

void LocalizationMgr::SetDialogText(LocalizeOption option) {
  std::string key = option.id;
  _dic_dialog_text.insert_or_assign(std::move(key), std::move(option));
}

void LocalizationMgr::SetErrorText(LocalizeOption option) {
  std::string key = option.id;
  _dic_error_text.insert_or_assign(std::move(key), std::move(option));
}

std::optional<std::string> LocalizationMgr::Prepare(const Table& table, std::string_view id) const {
  auto it = table.find(id);
  if (it == table.end()) return std::nullopt;
  const LocalizeOption& option = it->second;
  std::string text = WithLineBreaks(option.text);
  // Texts without placeholders skip the formatter, so format markers in them are still there for
  // GetTextOfIdWithArgs to fill.
  if (option.list_repcae_id.empty()) return text;
  std::vector<Util::FormatArg> args;
  for (const std::string& placeholder : option.list_repcae_id) {
    auto function = dic_replace_func_list.find(placeholder);
    // A placeholder with no registered function, or an empty one, is filled with its own id.
    // Arguments keep the order of the list.
    args.emplace_back(function != dic_replace_func_list.end() && function->second ? function->second() : placeholder);
  }
  return Util::StringFormat::FormatWith(text, args);
}

std::optional<std::string> LocalizationMgr::Lookup(const Table& table, std::string_view id) const {
  std::optional<std::string> text = Prepare(table, id);
  // An empty key asks for no text; a screen shows nothing for it.
  if (!text && !id.empty() && Missing().emplace(id).second) {
    std::clog << "texts: \"" << id << "\" is in no loaded text table; the key shows instead\n";
  }
  return text;
}

const std::set<std::string, std::less<>>& LocalizationMgr::MissingKeys() { return Missing(); }

std::string LocalizationMgr::GetTextOfId(std::string_view id) const {
  return Lookup(dic_ui_text, id).value_or(std::string(id));
}

std::string LocalizationMgr::GetDialogTextOfId(std::string_view id) const {
  return Lookup(_dic_dialog_text, id).value_or(std::string(id));
}

std::string LocalizationMgr::GetErrorTextOfId(std::string_view id) const {
  if (auto text = Prepare(_dic_error_text, id)) return *std::move(text);
  return GetTextOfId(kErrorFallbackKey);
}

std::string LocalizationMgr::GetTextOfIdWithArgs(std::string_view id, const std::vector<std::string>& args) const {
  std::optional<std::string> text = Lookup(dic_ui_text, id);
  if (!text) return std::string(id);
  // The arguments go into the text that Prepare returned, so an entry with placeholders of its own
  // is formatted a second time here.
  const std::vector<Util::FormatArg> list(args.begin(), args.end());
  return Util::StringFormat::FormatWith(*text, list);
}

std::string LocalizationMgr::FormatBytes(std::int64_t bytes) {
  struct Unit {
    const char* name;
    std::int64_t size;
  };
  constexpr std::array<Unit, 4> kUnits = {{
      {"GB", 1024LL * 1024 * 1024},
      {"MB", 1024LL * 1024},
      {"KB", 1024},
      {"Bytes", 1},
  }};
  for (const Unit& unit : kUnits) {
    // The comparison is strict, so an exact unit size stays in the unit below: 1048576 gives "1024
    // KB", while 1572864 is divided by 1048576 and gives "1.5 MB". Zero and negative counts match
    // no unit and reach the last return.
    if (unit.size < bytes) {
      return Util::StringFormat::Format("{0:##.##} {1}", static_cast<double>(bytes) / static_cast<double>(unit.size),
                                        unit.name);
    }
  }
  return "0 Bytes";
}

void LocalizationMgr::SetStringData(int nType, const std::string& sID, const std::string& sText) {
  if (nType != 0 || sID.empty()) return;
  dic_ui_string.try_emplace(sID, sText);
}

std::optional<std::string> LocalizationMgr::GetStringData(int nType, const std::string& sID) const {
  // The same filter as in SetStringData, so another type reads as no value instead of finding a
  // type 0 text under the same key.
  if (nType != 0 || sID.empty()) return std::nullopt;
  auto it = dic_ui_string.find(sID);
  if (it == dic_ui_string.end()) return std::nullopt;
  return it->second;
}

}  // namespace zarvo::vrell::Common
