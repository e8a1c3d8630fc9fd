/*
 * Loads a text table by name, or takes its text directly, and cuts it into lines and cells. Both
 * loaders start an empty row list and pass the text to Read, which numbers the lines for ParseData
 * to tell the header from the rows.
 */
#include "src/data/csv_parser.h"

#include <algorithm>

#include "platform/engine/resources.h"
#include "platform/engine/text_asset.h"
#include "src/core/asset_lookup.h"

namespace zarvo::vrell::Data {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

CSVParser::Row SplitCells(std::string_view line) {
  CSVParser::Row cells;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(',', start);
    // On the last cell end is npos, and substr cuts the huge length down to the rest of the line.
    // "a,b," gives three cells, the last one empty.
    std::string cell(line.substr(start, end - start));
    // Done after the split, so "a;b,c" stays two cells: "a,b" and "c".
    std::replace(cell.begin(), cell.end(), ';', ',');
    cells.push_back(std::move(cell));
    if (end == std::string_view::npos) return cells;
    start = end + 1;
  }
}

}  // namespace

void CSVParser::Clear() {
  strHeader.reset();
  listInputData.reset();
}

void CSVParser::LoadFile(const std::string& name) {
  listInputData.emplace();
  if (auto asset = Util::AssetLookup::LoadAsset<engine::TextAsset>(name)) Read(asset->text());
}

void CSVParser::LoadLocalFile(const std::string& name) {
  listInputData.emplace();
  if (auto asset = engine::Resources::Load<engine::TextAsset>(name)) Read(asset->text());
}

void CSVParser::Read(std::string_view text) {
  // Rows already held are kept, so a direct second call appends to them.
  if (!listInputData) listInputData.emplace();
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  int line = 0;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view current = text.substr(0, end);
    if (current.empty()) return;
    ParseData(SplitCells(current), line++);
    if (end == std::string_view::npos) return;
    // "\r\n" must go as one break; its second half would otherwise look like an empty line and end
    // the reading.
    const std::size_t next = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    text.remove_prefix(next);
  }
}

bool CSVParser::ParseData(Row cells, int line) {
  if (line == 0) {
    strHeader = std::move(cells);
    return true;
  }
  if (!VarifyKey(cells.front())) return false;
  Parse(std::move(cells));
  return true;
}

}  // namespace zarvo::vrell::Data
