// The client's libraries include only what they link: a header of another
// folder of src/ or platform/ is included only by a library that links that
// folder's library, directly or through the ones it links, so no include runs
// upward past what the build declares.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/app/source_tree.h"

namespace zarvo::vrell::testing {
namespace {

namespace fs = std::filesystem;

// A folder's library and the libraries of ours it links.
struct Library {
  std::string name;
  std::set<std::string> links;
};

// The libraries of src/ and platform/ by folder ("src/data"), read from
// their vrell_library calls.
std::map<std::string, Library> Libraries() {
  static const std::regex kComment("#[^\n]*");
  static const std::regex kCall(R"(vrell_library\(([^)]*)\))");
  static const std::regex kWord(R"([\w:]+)");
  std::map<std::string, Library> libraries;
  for (const char* root : {"src", "platform"}) {
    for (const auto& entry : fs::directory_iterator(kSource / root)) {
      const fs::path lists = entry.path() / "CMakeLists.txt";
      if (!entry.is_directory() || !fs::exists(lists)) continue;
      const std::string text = std::regex_replace(ReadFile(lists), kComment, "");
      std::smatch call;
      if (!std::regex_search(text, call, kCall)) continue;
      const std::string words = call[1];
      Library library;
      for (std::sregex_iterator it(words.begin(), words.end(), kWord), end; it != end; ++it) {
        const std::string word = it->str();
        if (library.name.empty()) {
          library.name = word;
        } else if (word.starts_with("vrell_") || word.starts_with("platform_")) {
          library.links.insert(word);
        }
      }
      libraries.emplace(entry.path().lexically_relative(kSource).generic_string(), std::move(library));
    }
  }
  return libraries;
}

// Every library `name` reaches through its links, itself included.
std::set<std::string> Reached(const std::map<std::string, Library>& libraries, const std::string& name) {
  std::map<std::string, const Library*> by_name;
  for (const auto& [folder, library] : libraries) by_name.emplace(library.name, &library);
  std::set<std::string> reached{name};
  std::vector<std::string> open{name};
  while (!open.empty()) {
    const std::string next = open.back();
    open.pop_back();
    const auto found = by_name.find(next);
    if (found == by_name.end()) continue;
    for (const std::string& link : found->second->links) {
      if (reached.insert(link).second) open.push_back(link);
    }
  }
  return reached;
}

// The folder of our library an include names ("src/ui" for
// "src/ui/ui_root.h"); empty for any other include.
std::string FolderOf(const std::string& include) {
  const std::size_t root = include.find('/');
  if (root == std::string::npos) return {};
  const std::string top = include.substr(0, root);
  if (top != "src" && top != "platform") return {};
  const std::size_t folder = include.find('/', root + 1);
  return folder == std::string::npos ? std::string() : include.substr(0, folder);
}

TEST(LibraryLayersTest, EveryIncludeOfALibraryNamesOneItLinks) {
  const std::map<std::string, Library> libraries = Libraries();
  ASSERT_TRUE(libraries.contains("src/core"));
  ASSERT_TRUE(libraries.contains("src/data"));
  ASSERT_TRUE(libraries.contains("platform/engine"));
  static const std::regex kInclude(R"re(#include\s+"([^"]+)")re");
  std::size_t includes = 0;
  for (const auto& [folder, library] : libraries) {
    const std::set<std::string> reached = Reached(libraries, library.name);
    for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".cc" && extension != ".h") continue;
      const std::string code = ReadFile(entry.path());
      for (std::sregex_iterator it(code.begin(), code.end(), kInclude), end; it != end; ++it) {
        const std::string included = (*it)[1];
        const std::string other = FolderOf(included);
        if (other.empty() || other == folder) continue;
        ++includes;
        const auto target = libraries.find(other);
        ASSERT_NE(target, libraries.end()) << included << " names a folder without a library";
        EXPECT_TRUE(reached.contains(target->second.name))
            << entry.path().lexically_relative(kSource).generic_string() << " includes " << included << ", but "
            << library.name << " does not link " << target->second.name;
      }
    }
  }
  EXPECT_GT(includes, 1000u) << "the scan reads the libraries' includes";
}

}  // namespace
}  // namespace zarvo::vrell::testing
