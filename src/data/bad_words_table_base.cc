/*
 * Builds one case-insensitive pattern from the banned words and tests texts against it. TableJoin
 * compiles the pattern into function-local static storage, and the two static queries read it from
 * there without needing a table object.
 */
#include "src/data/bad_words_table_base.h"

#include <cstddef>
#include <regex>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/ui/utf8_char.h"

namespace Shared::Container::Server {
namespace {

// Matched by character, so that '.' stands for a whole Hangul syllable.
std::wstring Widen(std::string_view text) {
  std::wstring wide;
  while (!text.empty()) wide.push_back(static_cast<wchar_t>(engine::ui::PopUtf8Char(text).code));
  return wide;
}

struct Pattern {
  std::optional<std::string> text;
  std::wregex regex;
};

// Shared by every word table.
Pattern& CurrentPattern() {
  static Pattern pattern;
  return pattern;
}

}  // namespace

BadWordsTableBase::BadWordsTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group,
                                     GameTableManagerBase* owner)
    : GameListTableBase(std::move(rows), table_version, group, owner, false) {}

void BadWordsTableBase::TableJoin() {
  const std::vector<bad_words_spec>& rows = List();
  std::string text;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i != 0) text += '|';
    text += rows[i].nick.value_or("");
  }
  std::wregex regex;
  // Compiled into a local first, so a throw leaves the shared pattern untouched. Rows "ab" and
  // "cd" give "ab|cd".
  try {
    regex.assign(Widen(text), std::regex_constants::ECMAScript | std::regex_constants::icase);
  } catch (const std::regex_error& error) {
    throw std::invalid_argument("the banned words make no pattern: " + std::string(error.what()));
  }
  CurrentPattern() = Pattern{std::move(text), std::move(regex)};
}

const std::optional<std::string>& BadWordsTableBase::regex_bad_string() { return CurrentPattern().text; }

bool BadWordsTableBase::has_bad_words(std::string_view text) {
  const Pattern& pattern = CurrentPattern();
  // The text is widened just as the pattern was, so both sides compare whole characters; before
  // the first join the search is skipped.
  return pattern.text && std::regex_search(Widen(text), pattern.regex);
}

}  // namespace Shared::Container::Server
