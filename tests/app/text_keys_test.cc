// Every text key the client's code names outright has a row in the content
// set or the built-in texts, with a text in each of the set's languages: the
// keys given to the text store's lookups and to every helper that hands its
// argument on to one, whichever argument that is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/resources.h"
#include "platform/engine/text_asset.h"
#include "src/core/built_in_resources.h"
#include "src/core/date_text.h"
#include "src/data/csv_parser.h"
#include "tests/app/source_tree.h"

namespace zarvo::vrell::testing {
namespace {

namespace fs = std::filesystem;

// The text stores a key is looked up in.
enum class Store { Screen, Dialog, Error };

// A source file by its path from the source root, e.g. "src/ui/ui_root.cc".
struct SourceFile {
  std::string path;
  std::string code;
};

struct FoundKey {
  std::string file;
  std::string key;
  Store store;
  bool operator==(const FoundKey&) const = default;
};

// ---- Reading the code

// Whether a text or character literal starts at `at` (a quote after a digit
// separates digits).
bool StartsLiteral(std::string_view code, std::size_t at) {
  const char c = code[at];
  return c == '"' || (c == '\'' && (at == 0 || !std::isalnum(static_cast<unsigned char>(code[at - 1]))));
}

// The index after the text or character literal that starts at `at`.
std::size_t PastLiteral(std::string_view code, std::size_t at) {
  std::size_t j = at + 1;
  while (j < code.size() && code[j] != code[at]) j += code[j] == '\\' ? 2 : 1;
  return std::min(j + 1, code.size());
}

// The code with its comments blanked, texts and line breaks kept.
std::string WithoutComments(std::string_view code) {
  std::string out(code);
  for (std::size_t i = 0; i < out.size();) {
    const char c = out[i];
    if (c == '/' && i + 1 < out.size() && (out[i + 1] == '/' || out[i + 1] == '*')) {
      const bool line = out[i + 1] == '/';
      const std::size_t end = line ? out.find('\n', i) : out.find("*/", i + 2);
      const std::size_t stop = end == std::string::npos ? out.size() : (line ? end : end + 2);
      for (std::size_t j = i; j < stop; ++j) {
        if (out[j] != '\n') out[j] = ' ';
      }
      i = stop;
    } else if (StartsLiteral(out, i)) {
      i = PastLiteral(out, i);
    } else {
      ++i;
    }
  }
  return out;
}

// The index of the bracket that closes the one at `open`; npos when none does.
std::size_t Closing(std::string_view code, std::size_t open) {
  int depth = 0;
  for (std::size_t j = open; j < code.size();) {
    const char c = code[j];
    if (StartsLiteral(code, j)) {
      j = PastLiteral(code, j);
      continue;
    }
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') {
      if (--depth == 0) return j;
    }
    ++j;
  }
  return std::string_view::npos;
}

std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1));
}

// The arguments of a call or the parameters of a definition, split at the
// commas outside brackets and texts.
std::vector<std::string> SplitArguments(std::string_view list) {
  std::vector<std::string> parts;
  if (Trimmed(list).empty()) return parts;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t j = 0; j < list.size();) {
    const char c = list[j];
    if (StartsLiteral(list, j)) {
      j = PastLiteral(list, j);
      continue;
    }
    if (c == '(' || c == '{' || c == '[' || c == '<') ++depth;
    if (c == ')' || c == '}' || c == ']' || c == '>') --depth;
    if (c == ',' && depth == 0) {
      parts.push_back(Trimmed(list.substr(start, j - start)));
      start = j + 1;
    }
    ++j;
  }
  parts.push_back(Trimmed(list.substr(start)));
  return parts;
}

// The two branches of a choice `c ? a : b`; none for anything else.
std::optional<std::pair<std::string, std::string>> Branches(std::string_view argument) {
  int depth = 0;
  int open_choices = 0;
  std::size_t question = std::string_view::npos;
  for (std::size_t j = 0; j < argument.size();) {
    const char c = argument[j];
    if (StartsLiteral(argument, j)) {
      j = PastLiteral(argument, j);
      continue;
    }
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') --depth;
    if (depth == 0 && c == '?') {
      if (question == std::string_view::npos) question = j;
      ++open_choices;
    }
    const bool scope = (j + 1 < argument.size() && argument[j + 1] == ':') || (j > 0 && argument[j - 1] == ':');
    if (depth == 0 && c == ':' && !scope && question != std::string_view::npos && --open_choices == 0) {
      return std::pair(Trimmed(argument.substr(question + 1, j - question - 1)), Trimmed(argument.substr(j + 1)));
    }
    ++j;
  }
  return std::nullopt;
}

// The keys an argument names outright: a written text, or the written texts
// among the branches of a choice. An empty text asks for no text.
std::vector<std::string> WrittenKeys(const std::string& argument) {
  static const std::regex kLiteral(R"re("((?:[^"\\]|\\.)*)")re");
  std::smatch m;
  if (std::regex_match(argument, m, kLiteral)) {
    if (m[1].length() == 0) return {};
    return {m[1].str()};
  }
  std::vector<std::string> keys;
  if (const auto branches = Branches(argument)) {
    for (const std::string& branch : {branches->first, branches->second}) {
      for (std::string& key : WrittenKeys(branch)) keys.push_back(std::move(key));
    }
  }
  return keys;
}

// Whether an argument hands the parameter `name` on as it is, or as one
// branch of a choice.
bool HandsOn(const std::string& argument, const std::string& name) {
  const std::regex plain("(?:std::string(?:_view)?\\(\\s*)?" + name + "(?:\\.c_str\\(\\)|\\.data\\(\\))?(?:\\s*\\))?");
  if (std::regex_match(argument, plain)) return true;
  const auto branches = Branches(argument);
  return branches && (HandsOn(branches->first, name) || HandsOn(branches->second, name));
}

// ---- The helpers and their calls

struct Call {
  std::string qualifier;  // "http::FormPart" of http::FormPart::Text(...)
  std::string name;
  std::vector<std::string> arguments;
};

// A function with a body, and which of its parameters are looked up as keys.
struct Definition {
  std::size_t file;
  std::string qualifier;  // "UiRoot" of UiRoot::ShowToast, empty for a free one
  std::string name;
  std::vector<std::optional<std::string>> texts;  // the names of the text parameters
  std::size_t body_begin, body_end;
  std::map<std::size_t, std::set<Store>> keys;  // key parameters and where they are looked up
  std::vector<Call> calls;                      // in the body
};

const std::set<std::string, std::less<>> kNotFunctions = {"if",      "for",           "while",     "switch",
                                                          "catch",   "return",        "sizeof",    "decltype",
                                                          "alignof", "static_assert", "co_return", "operator"};

// The calls written in code[begin, end): name, qualifier and arguments.
std::vector<Call> CallsIn(std::string_view code, std::size_t begin, std::size_t end) {
  static const std::regex kName(R"re(((?:[A-Za-z_]\w*\s*::\s*)*)([A-Za-z_]\w*)\s*\()re");
  std::vector<Call> calls;
  const std::string part(code.substr(begin, end - begin));
  for (std::sregex_iterator it(part.begin(), part.end(), kName), stop; it != stop; ++it) {
    const std::string name = (*it)[2];
    if (kNotFunctions.contains(name)) continue;
    const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0) - 1);
    const std::size_t close = Closing(part, open);
    if (close == std::string::npos) continue;
    static const std::regex kSpaceOrLastScope(R"(\s|::$)");
    std::string qualifier = std::regex_replace(std::string((*it)[1]), kSpaceOrLastScope, "");
    calls.push_back(
        {std::move(qualifier), name, SplitArguments(std::string_view(part).substr(open + 1, close - open - 1))});
  }
  return calls;
}

class KeyScan {
 public:
  explicit KeyScan(std::vector<SourceFile> files) : files_(std::move(files)) {
    for (std::size_t i = 0; i < files_.size(); ++i) {
      files_[i].code = WithoutComments(files_[i].code);
      index_.emplace(files_[i].path, i);
    }
    for (std::size_t i = 0; i < files_.size(); ++i) ReadDefinitions(i);
    for (std::size_t i = 0; i < definitions_.size(); ++i) {
      Definition& def = definitions_[i];
      by_name_.emplace(def.name, i);
      def.calls = CallsIn(files_[def.file].code, def.body_begin, def.body_end);
    }
    // A helper of helpers is found once the one it calls is.
    for (bool grew = true; grew;) {
      grew = false;
      for (Definition& def : definitions_) grew |= LearnKeys(def);
    }
  }

  std::vector<FoundKey> Keys() const {
    std::vector<FoundKey> found;
    for (std::size_t file = 0; file < files_.size(); ++file) {
      const std::string& code = files_[file].code;
      for (const Call& call : CallsIn(code, 0, code.size())) {
        for (const auto& [at, stores] : KeyArguments(file, call)) {
          if (at >= call.arguments.size()) continue;
          for (const std::string& key : WrittenKeys(call.arguments[at])) {
            for (Store store : stores) found.push_back({files_[file].path, key, store});
          }
        }
      }
    }
    return found;
  }

 private:
  static constexpr std::size_t kNoFile = static_cast<std::size_t>(-1);

  void ReadDefinitions(std::size_t file) {
    static const std::regex kHead(R"re(([A-Za-z_][\w:]*)\s*\()re");
    static const std::regex kTail(R"re(^\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:final\s*)?\{)re");
    const std::string& code = files_[file].code;
    for (std::sregex_iterator it(code.begin(), code.end(), kHead), stop; it != stop; ++it) {
      const std::string full = (*it)[1];
      const std::size_t cut = full.rfind("::");
      const std::string name = cut == std::string::npos ? full : full.substr(cut + 2);
      if (name.empty() || kNotFunctions.contains(name)) continue;
      const std::size_t open = static_cast<std::size_t>(it->position(0) + it->length(0) - 1);
      const std::size_t close = Closing(code, open);
      if (close == std::string::npos) continue;
      std::smatch tail;
      const std::string after = code.substr(close + 1, 80);
      if (!std::regex_search(after, tail, kTail)) continue;
      Definition def{file, cut == std::string::npos ? "" : full.substr(0, cut), name, {}, 0, 0, {}, {}};
      bool any = false;
      for (const std::string& parameter : SplitArguments(std::string_view(code).substr(open + 1, close - open - 1))) {
        const std::string declared = Trimmed(parameter.substr(0, parameter.find('=')));
        // A text's type names a char or a string, and no container of them.
        static const std::regex kNamed(R"re(^(.*[^\w])([A-Za-z_]\w*)$)re");
        static const std::regex kTextType(R"(\bchar\b|\bstring(_view)?\b)");
        std::smatch m;
        const bool text = std::regex_match(declared, m, kNamed) && std::regex_search(m[1].str(), kTextType) &&
                          m[1].str().find('<') == std::string::npos;
        def.texts.push_back(text ? std::optional(m[2].str()) : std::nullopt);
        any |= text;
      }
      if (!any) continue;
      def.body_begin = close + 1 + static_cast<std::size_t>(tail.length(0)) - 1;
      const std::size_t body_end = Closing(code, def.body_begin);
      if (body_end == std::string::npos) continue;
      def.body_end = body_end;
      definitions_.push_back(std::move(def));
    }
  }

  // Whether `file` is `other` or includes it, at any depth.
  bool Sees(std::size_t file, std::size_t other) const {
    if (file == other) return true;
    return Included(file).contains(other);
  }
  const std::set<std::size_t>& Included(std::size_t file) const {
    if (const auto known = included_.find(file); known != included_.end()) return known->second;
    std::set<std::size_t>& all = included_[file];
    static const std::regex kInclude(R"re(#include\s+"([^"]+)")re");
    const std::string& code = files_[file].code;
    for (std::sregex_iterator it(code.begin(), code.end(), kInclude), stop; it != stop; ++it) {
      const auto header = index_.find((*it)[1]);
      if (header == index_.end() || all.contains(header->second)) continue;
      all.insert(header->second);
      for (std::size_t deeper : Included(header->second)) all.insert(deeper);
    }
    return all;
  }
  // The header that declares what a .cc file defines for others; none for a
  // header itself or a file without one.
  std::size_t HeaderOf(std::size_t file) const {
    const std::string& path = files_[file].path;
    if (!path.ends_with(".cc")) return kNoFile;
    const auto header = index_.find(path.substr(0, path.size() - 3) + ".h");
    return header == index_.end() ? kNoFile : header->second;
  }
  // Whether a call in `file` can mean `def`: defined in a file it sees, or a
  // member or declared function whose header it sees; a qualified call only
  // means a definition of that class or namespace.
  bool Means(std::size_t file, const Call& call, const Definition& def) const {
    if (call.name != def.name || call.arguments.size() > def.texts.size()) return false;
    if (!call.qualifier.empty()) {
      const std::string last =
          call.qualifier.substr(call.qualifier.rfind(':') == std::string::npos ? 0 : call.qualifier.rfind(':') + 1);
      const bool member = def.qualifier == last || def.qualifier.ends_with("::" + last);
      const std::regex opens("namespace\\s+[\\w:]*\\b" + last + "\\s*\\{");
      if (!member && !std::regex_search(files_[def.file].code, opens)) return false;
    }
    if (Sees(file, def.file)) return true;
    const std::size_t header = HeaderOf(def.file);
    if (header == kNoFile || !Sees(file, header)) return false;
    // A free helper of a .cc file is its own unless its header declares it.
    return !def.qualifier.empty() || std::regex_search(files_[header].code, std::regex("\\b" + def.name + "\\s*\\("));
  }

  // The arguments of a call that are looked up as keys, with their stores.
  std::map<std::size_t, std::set<Store>> KeyArguments(std::size_t file, const Call& call) const {
    static const std::map<std::string, Store, std::less<>> kLookups = {{"GetTextOfId", Store::Screen},
                                                                       {"GetTextOfIdWithArgs", Store::Screen},
                                                                       {"GetDialogTextOfId", Store::Dialog},
                                                                       {"GetErrorTextOfId", Store::Error}};
    std::map<std::size_t, std::set<Store>> keys;
    if (const auto lookup = kLookups.find(call.name); lookup != kLookups.end()) {
      keys[0].insert(lookup->second);
      return keys;
    }
    const auto [first, last] = by_name_.equal_range(call.name);
    for (auto it = first; it != last; ++it) {
      const Definition& def = definitions_[it->second];
      if (def.keys.empty() || !Means(file, call, def)) continue;
      for (const auto& [at, stores] : def.keys) keys[at].insert(stores.begin(), stores.end());
    }
    return keys;
  }

  bool LearnKeys(Definition& def) {
    bool grew = false;
    for (const Call& call : def.calls) {
      for (const auto& [at, stores] : KeyArguments(def.file, call)) {
        if (at >= call.arguments.size()) continue;
        for (std::size_t p = 0; p < def.texts.size(); ++p) {
          if (!def.texts[p] || !HandsOn(call.arguments[at], *def.texts[p])) continue;
          std::set<Store>& known = def.keys[p];
          const std::size_t before = known.size();
          known.insert(stores.begin(), stores.end());
          grew |= known.size() != before;
        }
      }
    }
    return grew;
  }

  std::vector<SourceFile> files_;
  std::map<std::string, std::size_t, std::less<>> index_;
  std::vector<Definition> definitions_;
  std::multimap<std::string, std::size_t, std::less<>> by_name_;
  mutable std::map<std::size_t, std::set<std::size_t>> included_;
};

std::vector<FoundKey> LookedUpKeys(std::vector<SourceFile> files) { return KeyScan(std::move(files)).Keys(); }

// ---- The texts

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

// The keys each store holds once every table is loaded, as the client loads
// them: screen texts from the screen and error tables, dialogue from its own.
struct Texts {
  std::map<Store, std::set<std::string>> keys;
  std::vector<std::string> short_rows;
};

Texts ContentTexts() {
  Texts texts;
  const auto add = [&](std::string_view table, std::initializer_list<Store> stores) {
    for (Store store : stores) AddKeys(table, texts.keys[store], texts.short_rows);
  };
  const auto file = [](const char* name) { return ReadFile(kSource / "content" / "text" / name); };
  add(file("Strings.csv"), {Store::Screen});
  add(file("Strings_Dialog.csv"), {Store::Dialog});
  add(file("eError_add.csv"), {Store::Error, Store::Screen});
  Util::BuiltInResources::Register();
  const auto built_in = [](const char* name) {
    const auto asset = engine::Resources::Load<engine::TextAsset>(name);
    return asset ? asset->text() : std::string();
  };
  add(built_in("Strings_System"), {Store::Screen});
  add(built_in("eError"), {Store::Error, Store::Screen});
  return texts;
}

const char* StoreName(Store store) {
  switch (store) {
    case Store::Screen:
      return "screen";
    case Store::Dialog:
      return "dialogue";
    case Store::Error:
      return "error";
  }
  return "";
}

TEST(TextKeysTest, EveryKeyTheCodeNamesHasATextInEveryLanguage) {
  const Texts texts = ContentTexts();
  ASSERT_FALSE(texts.keys.at(Store::Screen).empty());
  ASSERT_FALSE(texts.keys.at(Store::Dialog).empty());
  EXPECT_TRUE(texts.short_rows.empty()) << "rows without a text in every language, the first: "
                                        << texts.short_rows.front();

  std::vector<SourceFile> files;
  for (const char* folder : {"src", "app"}) {
    for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cc" && extension != ".h") continue;
      files.push_back({entry.path().lexically_relative(kSource).generic_string(), ReadFile(entry.path())});
    }
  }
  const std::vector<FoundKey> found = LookedUpKeys(std::move(files));
  for (const FoundKey& key : found) {
    EXPECT_TRUE(texts.keys.at(key.store).contains(key.key))
        << key.file << " looks up \"" << key.key << "\", which has no row among the " << StoreName(key.store)
        << " texts";
  }
  EXPECT_GT(found.size(), 400u) << "the scan finds the code's lookups";
}

// The names of days and months and the designators come from the texts.
TEST(TextKeysTest, TheDateNamesHaveATextInEveryLanguage) {
  const Texts texts = ContentTexts();
  for (std::string_view key : Util::DateText::NameKeys()) {
    EXPECT_TRUE(texts.keys.at(Store::Screen).contains(std::string(key))) << key;
  }
}

TEST(TextKeysTest, TheScanFollowsHelpersAndLeavesWhatIsNoLookup) {
  std::vector<SourceFile> files = {
      {"src/a/texts.h", R"(
        #pragma once
        namespace zarvo::vrell::Ui::Boxes {
        void Warn(const std::string& title, std::string_view message);
        }
        class Screen {
         public:
          std::string Label(const char* key) const { return Texts().GetTextOfId(key); }
        };
      )"},
      {"src/a/texts.cc", R"(
        #include "src/a/texts.h"
        namespace zarvo::vrell::Ui::Boxes {
        void Warn(const std::string& title, std::string_view message) {
          root->ShowSingleWarringPop(Tr(title), Texts().GetTextOfId(std::string(message)));
        }
        }
        namespace {
        std::string Tr(const std::string& key) { return LocalizationMgr::Instance().GetTextOfId(key); }
        // A helper of a helper, its key second.
        void Toast(UiRoot* root, const char* key) { root->ShowToast(Tr(key)); }
        std::string Line(const std::string& id) { return Texts().GetDialogTextOfId(id.c_str()); }
        void Pick(bool first, const char* key) { Tr(first ? "Fixed_Key" : key); }
        }
        void Use() {
          Boxes::Warn("Title_Key", "Message_Key");
          Toast(root, "Toast_Key");
          Line("Dialog_Key");
          label->set_text(Tr(open ? "Open_Key" : "Closed_Key"));
          Tr("Prefix_" + std::to_string(n));
          // Tr("In_A_Comment")
          Tr("");
          form.push_back(http::FormPart::Text("usn", id));
          root->ShowToast("Not_A_Key");
          Texts().GetErrorTextOfId("Error_Key");
        }
      )"},
      {"src/b/screen.cc", R"(
        #include "src/a/texts.h"
        void Screen::Draw() {
          title->set_text(Label("Label_Key"));
          Tr("Not_Seen_Here");  // another file's own helper
          Ui::Boxes::Warn("Title_Two", "Message_Two");
        }
      )"},
      {"src/c/other.cc", R"(
        // Its own Label, which is no lookup.
        std::string Label(const char* name) { return std::string(name); }
        void Draw() { Label("Not_A_Key_Either"); }
      )"},
  };
  const std::vector<FoundKey> found = LookedUpKeys(std::move(files));
  std::set<std::string> keys;
  for (const FoundKey& key : found) keys.insert(key.file + " " + key.key + " " + StoreName(key.store));
  EXPECT_EQ(keys, (std::set<std::string>{
                      "src/a/texts.cc Fixed_Key screen",
                      "src/a/texts.cc Title_Key screen",
                      "src/a/texts.cc Message_Key screen",
                      "src/a/texts.cc Toast_Key screen",
                      "src/a/texts.cc Dialog_Key dialogue",
                      "src/a/texts.cc Open_Key screen",
                      "src/a/texts.cc Closed_Key screen",
                      "src/a/texts.cc Error_Key error",
                      "src/b/screen.cc Label_Key screen",
                      "src/b/screen.cc Title_Two screen",
                      "src/b/screen.cc Message_Two screen",
                  }));
}

}  // namespace
}  // namespace zarvo::vrell::testing
