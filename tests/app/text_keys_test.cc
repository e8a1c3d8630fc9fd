// Every text key the client's code names outright has a row in the content
// set or the built-in texts, with a text in each of the set's languages.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/engine/resources.h"
#include "platform/engine/text_asset.h"
#include "src/core/built_in_resources.h"
#include "src/data/csv_parser.h"

namespace zarvo::vrell::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = VRELL_SOURCE_DIR;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keys of a text table whose row has a text in the Korean, English and
// Japanese columns; `short_rows` gets the keys of the others.
void AddKeys(std::string_view table, std::set<std::string>& keys, std::vector<std::string>& short_rows) {
  Data::CSVParser parser;
  parser.Read(table);
  for (const Data::CSVParser::Row& row : *parser.listInputData) {
    if (row.empty()) continue;
    if (row.size() >= 4 && !row[1].empty() && !row[2].empty() && !row[3].empty()) {
      keys.insert(row[0]);
    } else {
      short_rows.push_back(row[0]);
    }
  }
}

// The key of each lookup whose whole argument is a written key: the text
// store's lookups and the files' own one-key helpers. A key put together at
// run time is left to the road tests' check.
std::vector<std::string> LookedUpKeys(const std::string& code) {
  static const std::regex kComment(R"(//[^\n]*)");
  static const std::regex kLookup(
      R"re((::)?\b(GetTextOfIdWithArgs|GetTextOfId|GetDialogTextOfId|DialogText|TextOf|Text|Warning|Warn|Toast|Confirm)\(\s*"((?:[^"\\]|\\.)+)"\s*[,)])re");
  const std::string plain = std::regex_replace(code, kComment, "");
  std::vector<std::string> keys;
  for (std::sregex_iterator it(plain.begin(), plain.end(), kLookup), end; it != end; ++it) {
    if (!(*it)[1].matched) keys.push_back((*it)[3]);  // a qualified Text( is no lookup
  }
  return keys;
}

TEST(TextKeysTest, EveryKeyTheCodeNamesHasATextInEveryLanguage) {
  std::set<std::string> keys;
  std::vector<std::string> short_rows;
  for (const char* table : {"Strings.csv", "Strings_Dialog.csv", "eError_add.csv"}) {
    const std::string text = ReadFile(kSource / "content" / "text" / table);
    ASSERT_FALSE(text.empty()) << table;
    AddKeys(text, keys, short_rows);
  }
  Util::BuiltInResources::Register();
  for (const char* table : {"Strings_System", "eError"}) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(table);
    ASSERT_NE(asset, nullptr) << table;
    AddKeys(asset->text(), keys, short_rows);
  }
  EXPECT_TRUE(short_rows.empty()) << "rows without a text in every language, the first: " << short_rows.front();

  std::size_t looked_up = 0;
  for (const char* folder : {"src", "app"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cc" && extension != ".h") continue;
      for (const std::string& key : LookedUpKeys(ReadFile(entry.path()))) {
        ++looked_up;
        EXPECT_TRUE(keys.contains(key)) << entry.path().lexically_relative(kSource).string() << " looks up \"" << key
                                        << "\", which has no row";
      }
    }
  }
  EXPECT_GT(looked_up, 300u) << "the scan finds the code's lookups";
}

TEST(TextKeysTest, TheScanTakesWrittenKeysAndLeavesTheRest) {
  const std::string code = R"(
    label->set_text(TextOf("Written_Key"));
    Warn("Title_Key", "ignored second");
    texts.GetTextOfIdWithArgs("With_Args", {n});
    // TextOf("In_A_Comment")
    TextOf("Prefix_" + std::to_string(n));
    form.push_back(http::FormPart::Text("usn", id));
    ShowText("Not_A_Lookup");
  )";
  EXPECT_EQ(LookedUpKeys(code), (std::vector<std::string>{"Written_Key", "Title_Key", "With_Args"}));
}

}  // namespace
}  // namespace zarvo::vrell::testing
