#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zarvo::vrell::Data {

// Reads a comma-separated text table into a header and rows of text cells.
// The first line is the header; reading stops at the first empty line; cells
// are split at every ',' without quoting or trimming, and a ';' inside a
// cell stands for a comma. A table that cannot be found gives no rows.
class CSVParser {
 public:
  using Row = std::vector<std::string>;

  // Forgets the header and the rows.
  void Clear();
  // The table of that name from the downloaded bundles.
  void LoadFile(const std::string& name);
  // The table of that name built into the application.
  void LoadLocalFile(const std::string& name);
  // Reads a table's text: UTF-8, an optional byte-order mark, lines ended by
  // "\n", "\r" or "\r\n".
  void Read(std::string_view text);

  // The number of data rows; 0 when there is no row list.
  int DataCount() const { return listInputData ? static_cast<int>(listInputData->size()) : 0; }

  // Line 0 is the header; a later line becomes a row when its key is accepted.
  bool ParseData(Row cells, int line);
  bool VarifyKey(const std::string& key) const { return true; }
  void Parse(Row cells) {
    if (!listInputData) listInputData.emplace();
    listInputData->push_back(std::move(cells));
  }

  std::optional<Row> strHeader;
  std::optional<std::vector<Row>> listInputData;
};

}  // namespace zarvo::vrell::Data
