#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/data/game_table_base.h"
#include "src/net/messages/bad_words_spec.h"

namespace Shared::Container::Server {

// The shared banned-word table. Its join step makes one pattern of all its
// words, each an alternative taken as written, and that pattern serves every
// word table until the next join replaces it. The client tests texts against
// its own local word list instead and never builds this table.
class BadWordsTableBase : public GameListTableBase<bad_words_spec> {
 public:
  BadWordsTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner);

  // Joins the words with '|'. A pattern that does not compile throws
  // std::invalid_argument and keeps the earlier one.
  void TableJoin() override;

  // The pattern of the last join; absent before any.
  static const std::optional<std::string>& regex_bad_string();
  // Whether the pattern matches anywhere in the text, case ignored; false
  // before any join.
  static bool has_bad_words(std::string_view text);
};

}  // namespace Shared::Container::Server
