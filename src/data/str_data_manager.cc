/*
 * Fills LocalizationMgr from CSV tables and from one binary text asset. The readers ask the store
 * for its language to choose a CSV column or an asset name, so the language has to be set before
 * they run. A CSV row goes through one or more setters, which lets a single table feed several
 * groups of texts. Only ReadFile reports failure to its caller.
 */
#include "src/data/str_data_manager.h"

#include <initializer_list>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/text_asset.h"
#include "src/core/asset_lookup.h"
#include "src/core/file_reader.h"
#include "src/core/localization_mgr.h"
#include "src/data/csv_parser.h"
#include "src/data/game_set_mgr.h"

namespace zarvo::vrell::Data {

namespace {

using Common::LocalizationMgr;
using Common::LocalizeOption;
using engine::SystemLanguage;
using Setter = void (LocalizationMgr::*)(LocalizeOption);

// Columns: key, Korean, English, Japanese, placeholder id. A row with fewer
// columns reads the missing ones as empty.
LocalizeOption MakeOption(const CSVParser::Row& row, SystemLanguage language) {
  auto cell = [&row](std::size_t column) { return column < row.size() ? row[column] : std::string(); };
  // Column 1 is the fallback for any language but English and Japanese. A Japanese row of three
  // cells therefore gives an empty text, not the Korean one.
  const std::size_t text_column = language == SystemLanguage::English ? 2 : language == SystemLanguage::Japanese ? 3 : 1;
  LocalizeOption option{cell(0), cell(text_column), {}};
  if (std::string placeholder = cell(4); !placeholder.empty()) option.list_repcae_id.push_back(std::move(placeholder));
  return option;
}

enum class Source { BuiltIn, Bundles };

void LoadTable(const std::string& name, Source source, std::initializer_list<Setter> setters) {
  CSVParser parser;
  if (source == Source::BuiltIn) {
    parser.LoadLocalFile(name);
  } else {
    parser.LoadFile(name);
  }
  LocalizationMgr& texts = LocalizationMgr::Instance();
  for (const CSVParser::Row& row : *parser.listInputData) {
    // An option is built afresh for each setter, as the setters take theirs by value.
    for (Setter set : setters) (texts.*set)(MakeOption(row, texts.Language()));
  }
}

// Scanning resumes after each match in the source, so inserted text is never searched again.
// `from` must not be empty, or `start` would never advance. With "a/nb" and "/n", the match at 1
// copies "a", the scan resumes at 3 and "b" follows as the tail.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(from, start);
    // Without a match the count is huge and substr clips it to the end, so the tail is copied
    // before the return.
    out.append(text.substr(start, at - start));
    if (at == std::string_view::npos) return out;
    out.append(to);
    start = at + from.size();
  }
}

}  // namespace

void StrDataManager::Initialize() {
  const SystemLanguage language =
      engine::Application::systemLanguage() == SystemLanguage::Korean ? SystemLanguage::Korean : SystemLanguage::English;
  // Without a settings object the store is initialised directly, so a language is chosen either
  // way.
  if (GameSetMgr* settings = GameSetMgr::Instance()) {
    settings->SetLanguage(language);
  } else {
    LocalizationMgr::Instance().InitData(language);
  }
}

void StrDataManager::ReadLocalFileCSV() {
  LoadTable("Strings_System", Source::BuiltIn, {&LocalizationMgr::SetText});
  LoadTable("eError", Source::BuiltIn, {&LocalizationMgr::SetErrorText, &LocalizationMgr::SetText});
}

void StrDataManager::ReadFileCSV() {
  LoadTable("Strings", Source::Bundles, {&LocalizationMgr::SetText});
  LoadTable("Strings_Dialog", Source::Bundles, {&LocalizationMgr::SetDialogText});
  LoadTable("eError_add", Source::Bundles, {&LocalizationMgr::SetErrorText, &LocalizationMgr::SetText});
}

bool StrDataManager::ReadFile() {
  LocalizationMgr& texts = LocalizationMgr::Instance();
  const char* name = texts.Language() == SystemLanguage::English    ? "Data_English"
                     : texts.Language() == SystemLanguage::Japanese ? "Data_Japanese"
                                                                    : "Data_Korean";
  auto asset = Util::AssetLookup::LoadAsset<engine::TextAsset>(name);
  if (!asset) return false;
  Util::FileReader reader(std::vector<std::uint8_t>(asset->bytes().begin(), asset->bytes().end()));
  Util::BinaryReader& br = reader.br();
  std::optional<std::int32_t> count;
  // The first integer must be present but its value is ignored; the second counts the key and text
  // pairs. A count of zero or less reads no pairs and still succeeds.
  if (!br.ReadInt32() || !(count = br.ReadInt32())) return false;
  for (std::int32_t i = 0; i < *count; ++i) {
    std::optional<std::string> key = br.ReadString();
    std::optional<std::string> text = key ? br.ReadString() : std::nullopt;
    if (!text) return false;
    // Keys spell a line break as backslash and n, texts as slash and n, hence the two patterns.
    texts.SetStringData(0, ReplaceAll(*key, "\\n", "\n"), ReplaceAll(*text, "/n", "\n"));
  }
  return true;
}

}  // namespace zarvo::vrell::Data
