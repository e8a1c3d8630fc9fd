/*
 * Checks how CSVParser turns text into an optional header and a list of rows, first through Read
 * on strings held in memory and then through LoadFile and LoadLocalFile. The string cases get a
 * fresh parser each, while the loading test keeps one parser throughout, so rows left over from an
 * earlier load would show up. Bundled assets and the built-in asset come from separate places, and
 * the test depends on that split.
 */
#include "src/data/csv_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/resources.h"
#include "platform/engine/text_asset.h"
#include "tests/core/test_bundle.h"

namespace zarvo::vrell::Data {
namespace {

using Rows = std::vector<CSVParser::Row>;

TEST(CSVParserTest, ReadsCellsAsWrittenUpToTheFirstEmptyLine) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<CSVParser::Row> header;
    Rows rows;
  };
  // A separator always opens another cell, so "1,,3," with its three commas gives four cells, the
  // last one empty. A line of blanks still counts as a row; a line with no characters ends the
  // reading.
  const std::vector<Case> cases = {
      {"empty", "", std::nullopt, {}},
      {"empty first line", "\nid,name\n1,a", std::nullopt, {}},
      {"header only", "id,name\n", CSVParser::Row{"id", "name"}, {}},
      {"stops at an empty line", "id,name\n1,a\n\n2,b\n", CSVParser::Row{"id", "name"}, {{"1", "a"}}},
      {"semicolons are commas", "id\n1,x;y,z", CSVParser::Row{"id"}, {{"1", "x,y", "z"}}},
      {"empty cells", "id\n1,,3,", CSVParser::Row{"id"}, {{"1", "", "3", ""}}},
      {"blanks stay", "id\n 1 ,a\n   \n", CSVParser::Row{"id"}, {{" 1 ", "a"}, {"   "}}},
      {"line ends", "id,v\r\n1,a\r2,b\n3,c", CSVParser::Row{"id", "v"}, {{"1", "a"}, {"2", "b"}, {"3", "c"}}},
      {"byte-order mark", "\xEF\xBB\xBFid\n1", CSVParser::Row{"id"}, {{"1"}}},
  };
  for (const Case& c : cases) {
    CSVParser parser;
    parser.Read(c.text);
    // Text without a header must still leave a list behind, because the next check dereferences
    // listInputData even for the empty input.
    EXPECT_EQ(parser.strHeader, c.header) << c.name;
    EXPECT_EQ(*parser.listInputData, c.rows) << c.name;
    EXPECT_EQ(parser.DataCount(), static_cast<int>(c.rows.size())) << c.name;
  }
}

class CSVParserLoadTest : public testing::BundleTest {
 protected:
  // Registered resources would otherwise stay visible to later tests. Clearing in the destructor
  // also covers a test that stops early.
  ~CSVParserLoadTest() override { engine::Resources::Clear(); }
};

TEST_F(CSVParserLoadTest, LoadsFromBundlesOrBuiltInAndReplacesTheRows) {
  engine::AssetBundleWriter writer("tables");
  writer.Add(engine::TextAsset("first", "id\n1\n2\n"));
  writer.Add(engine::TextAsset("second", "id\n3\n"));
  Open(writer);
  engine::Resources::Register("local", std::make_shared<engine::TextAsset>("local", "id\nbuilt-in\n"));

  CSVParser parser;
  parser.LoadFile("first");
  EXPECT_EQ(parser.DataCount(), 2);
  parser.LoadFile("second");
  EXPECT_EQ(*parser.listInputData, (Rows{{"3"}}));
  // A failed load drops the row read from "second" instead of keeping it.
  parser.LoadFile("missing");
  EXPECT_EQ(parser.DataCount(), 0);
  parser.LoadFile("local");  // not in a bundle
  EXPECT_EQ(parser.DataCount(), 0);
  parser.LoadLocalFile("local");
  EXPECT_EQ(*parser.listInputData, (Rows{{"built-in"}}));
  parser.Clear();
  EXPECT_FALSE(parser.strHeader);
  EXPECT_FALSE(parser.listInputData);
  EXPECT_EQ(parser.DataCount(), 0);
}

}  // namespace
}  // namespace zarvo::vrell::Data
