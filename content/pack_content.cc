// Packs the content set for the content server: reads the manifest, writes
// every bundle with the engine's bundle writer, then the bundle list
// "asset_list.xml" with each file's size and MD5.
//
//   vrell_pack_content MANIFEST OUTPUT_FOLDER
//
// A fault in the manifest or in a file it names stops the tool with the
// place and the reason, so a broken content set fails the build instead of
// reaching a device.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <pugixml.hpp>

#include "platform/engine/application.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/material.h"
#include "platform/engine/rect.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template_asset.h"
#include "platform/engine/text_asset.h"
#include "platform/engine/texture.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/csv_data.h"
#include "src/data/csv_parser.h"
#include "src/data/resource_mgr.h"
#include "src/data/stream_key_generate_helper.h"

namespace {

namespace fs = std::filesystem;
using engine::SystemLanguage;
using zarvo::vrell::Data::CSVParser;

// Taken from the client's own constant, so the tool and the client cannot disagree on the list's
// file name.
constexpr const char* kListName = zarvo::vrell::Data::AssetbundleMgr::kPatchListName;

// A fault of the content set; the text says where and what.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One asset line of the manifest. ReadAsset fills only the members that belong to its kind and
// leaves the others at their defaults, so read them only after looking at kind.
struct Asset {
  enum class Kind { Text, Template, Audio, Material, Sprite };
  Kind kind = Kind::Text;
  std::string name;
  fs::path file;      // text: the source file
  float seconds = 0;  // audio
  std::string shader;  // material
  std::int32_t width = 0;  // sprite
  std::int32_t height = 0;
  std::string where;  // manifest and line, for messages
};

// A bundle line with the asset lines that follow it. It becomes one output file, or one file per
// language code when languages are given.
struct Bundle {
  std::string name;
  std::int32_t option = 0;
  std::vector<std::string> languages;  // empty: one bundle serves every language
  std::vector<Asset> assets;
  std::string where;
};

// The whole manifest in file order, which is also the order of the files in the written list.
struct Manifest {
  std::int32_t version = 0;
  bool replaceForce = false;
  std::vector<Bundle> bundles;
};

// The language codes of bundle names and the text column of each.
struct Language {
  std::string_view code;
  SystemLanguage language;
  // Index into a parsed row, where 0 is the key and 4 the placeholder.
  std::size_t column;
};
constexpr Language kLanguages[] = {
    {"ko", SystemLanguage::Korean, 1},
    {"en", SystemLanguage::English, 2},
    {"ja", SystemLanguage::Japanese, 3},
};
// Key, the three languages, placeholder.
constexpr std::size_t kTextColumns = 5;

// Compares exactly, so "KO" is unknown. The result points into the static table and stays valid.
// ReadManifest refuses codes that give null, which is why later callers use the pointer without a
// test.
const Language* FindLanguage(std::string_view code) {
  for (const Language& language : kLanguages) {
    if (language.code == code) return &language;
  }
  return nullptr;
}

// Splits at runs of white space and knows no quoting, so a name or path in the manifest cannot
// contain a space.
std::vector<std::string> Words(std::string_view line) {
  std::istringstream in{std::string(line)};
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// Also strips '\r', so a manifest with Windows line ends reads the same. For " a b " the first
// kept index is 1 and the last 3, giving the 3 characters "a b"; a blank line gives an empty text.
std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t\r") - first + 1));
}

// Parses a manifest number between min and the largest 32-bit value; the upper bound is what lets
// the cast below keep the value. Callers pass min 0 for version and option, 1 for sprite sizes.
std::int32_t WholeNumber(const std::string& text, std::int64_t min, const std::string& where, const char* what) {
  const auto value = zarvo::vrell::Data::ParseInteger(text, min, std::numeric_limits<std::int32_t>::max());
  if (!value) throw ContentError(where + ": " + what + " \"" + text + "\" is not a whole number of at least " +
                                 std::to_string(min));
  return static_cast<std::int32_t>(*value);
}

// Opens in binary mode so line ends reach the bundle, and the empty-line check, as they are in the
// source.
std::vector<std::uint8_t> ReadFile(const fs::path& path, const std::string& where) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(where + ": cannot read " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing first brings out errors that buffered output would hide until the stream closes. A
  // failed write above shows here too, as the stream keeps its error state.
  if (!out.flush()) throw ContentError("cannot write " + path.string());
}

// A source path must stay inside the content folder.
fs::path SourcePath(const fs::path& folder, const std::string& relative, const std::string& where) {
  const fs::path path(relative);
  // Looks at whole path parts, so a file called "a..b.txt" passes, while "x/../y" is refused even
  // though it would end up inside the folder.
  const bool escapes = std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
  if (path.empty() || path.is_absolute() || escapes) {
    throw ContentError(where + ": \"" + relative + "\" is not a path inside the content folder");
  }
  // Joining with an absolute path would discard the folder altogether, which is why such paths are
  // refused above.
  return folder / path;
}

// Needs at least one word, which ReadManifest ensures by skipping blank lines. Each accepted kind
// checks its exact word count before it reads further words.
Asset ReadAsset(const std::vector<std::string>& words, const fs::path& folder, const std::string& where) {
  Asset asset;
  asset.where = where;
  const std::string& kind = words[0];
  const auto expect = [&](std::size_t count, const char* form) {
    if (words.size() != count) throw ContentError(where + ": expected \"" + form + "\"");
  };
  if (kind == "text") {
    expect(3, "text NAME FILE");
    asset.kind = Asset::Kind::Text;
    // Only the form of the path is checked here. Whether the file can be read shows when
    // WriteBundle opens it.
    asset.file = SourcePath(folder, words[2], where);
  } else if (kind == "template") {
    expect(2, "template NAME");
    asset.kind = Asset::Kind::Template;
  } else if (kind == "audio") {
    expect(3, "audio NAME SECONDS");
    asset.kind = Asset::Kind::Audio;
    const auto seconds = zarvo::vrell::Data::ParseDecimal(words[2]);
    // The empty result is tested first because the other two tests read the value. Infinity and
    // NaN are refused before the sign is looked at.
    if (!seconds || !std::isfinite(*seconds) || *seconds <= 0) {
      throw ContentError(where + ": the length \"" + words[2] + "\" is not a positive number of seconds");
    }
    asset.seconds = static_cast<float>(*seconds);
  } else if (kind == "material") {
    expect(3, "material NAME SHADER");
    asset.kind = Asset::Kind::Material;
    asset.shader = words[2];
  } else if (kind == "sprite") {
    expect(4, "sprite NAME WIDTH HEIGHT");
    asset.kind = Asset::Kind::Sprite;
    asset.width = WholeNumber(words[2], 1, where, "the width");
    asset.height = WholeNumber(words[3], 1, where, "the height");
  } else {
    throw ContentError(where + ": unknown line \"" + kind + "\"");
  }
  // There is a second word at this point, since each branch above that does not throw has required
  // two or more.
  asset.name = words[1];
  // The bundle list joins asset names with commas.
  if (asset.name.find(',') != std::string::npos) throw ContentError(where + ": an asset name cannot hold a comma");
  return asset;
}

// Reads line by line and keeps one piece of state: the last bundle, to which asset lines are
// added. A repeated version or replace_force line replaces the earlier value.
Manifest ReadManifest(const fs::path& path) {
  std::ifstream in(path);
  if (!in) throw ContentError("cannot read the manifest " + path.string());
  // Source files are found relative to the manifest's folder. For a manifest given as a bare file
  // name this is empty, and they resolve from the working directory.
  const fs::path folder = path.parent_path();
  Manifest manifest;
  bool versioned = false;
  std::string line;
  // Counts blank and comment lines as well, so the number in a message is the one an editor shows.
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = path.filename().string() + ":" + std::to_string(number);
    const std::string text = Trimmed(line);
    // '#' starts a comment only at the beginning of a line; after an asset line it would count as
    // extra words and be refused.
    if (text.empty() || text[0] == '#') continue;
    const std::vector<std::string> words = Words(text);
    if (words[0] == "version") {
      if (words.size() != 2) throw ContentError(where + ": expected \"version N\"");
      manifest.version = WholeNumber(words[1], 0, where, "the version");
      // A separate flag because 0 is a valid version and so cannot mean that the line is absent.
      versioned = true;
    } else if (words[0] == "replace_force") {
      if (words.size() != 2 || (words[1] != "true" && words[1] != "false")) {
        throw ContentError(where + ": expected \"replace_force true\" or \"replace_force false\"");
      }
      manifest.replaceForce = words[1] == "true";
    } else if (words[0] == "bundle") {
      // Four words mean no languages and six or more name at least one. Exactly five would be
      // "languages" with no code after it, so that count is refused on its own.
      if (words.size() < 4 || words[2] != "option" || (words.size() > 4 && words[4] != "languages") ||
          words.size() == 5) {
        throw ContentError(where + ": expected \"bundle NAME option N [languages CODE ...]\"");
      }
      Bundle bundle;
      bundle.name = words[1];
      bundle.option = WholeNumber(words[3], 0, where, "the option group");
      bundle.where = where;
      // The codes start at index 5, after "bundle NAME option N languages". With four words the
      // loop does not run and the list stays empty.
      for (std::size_t i = 5; i < words.size(); ++i) {
        if (!FindLanguage(words[i])) throw ContentError(where + ": unknown language \"" + words[i] + "\"");
        if (std::ranges::find(bundle.languages, words[i]) != bundle.languages.end()) {
          throw ContentError(where + ": the language " + words[i] + " is named twice");
        }
        bundle.languages.push_back(words[i]);
      }
      manifest.bundles.push_back(std::move(bundle));
    } else {
      if (manifest.bundles.empty()) throw ContentError(where + ": an asset line before the first bundle");
      manifest.bundles.back().assets.push_back(ReadAsset(words, folder, where));
    }
  }
  if (!versioned) throw ContentError(path.filename().string() + ": no \"version N\" line");
  if (manifest.bundles.empty()) throw ContentError(path.filename().string() + ": no bundle");
  return manifest;
}

// The lines of a text as the client's table reader cuts them.
std::vector<std::string_view> Lines(std::string_view text) {
  // The views point into the caller's text, which must outlive them.
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    // Takes "\r\n" as one break; otherwise it would add an empty line after each row. "a\r\nb\n"
    // gives "a" and "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // Keeps a last line that has no line break. A text that ends in a break adds no empty line here.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The client stops reading a table at its first empty line, so rows after
// one would be lost without a word.
void RequireNoRowsAfterEmptyLine(std::string_view text, const std::string& where) {
  const std::vector<std::string_view> lines = Lines(text);
  const auto empty = std::ranges::find_if(lines, [](std::string_view line) { return line.empty(); });
  if (empty == lines.end()) return;
  const auto after = std::find_if(std::next(empty), lines.end(), [](std::string_view line) { return !line.empty(); });
  if (after != lines.end()) {
    throw ContentError(where + ": line " + std::to_string(std::distance(lines.begin(), empty) + 1) +
                       " is empty, so the rows after it would never be read");
  }
}

std::string JoinedRow(const CSVParser::Row& cells) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += ',';
    std::string cell = cells[i];
    // A comma inside a cell would split it into two columns when the table is read again, so it
    // becomes a semicolon: the cells "k", "a,b", "c" give "k,a;b,c".
    std::replace(cell.begin(), cell.end(), ',', ';');
    line += cell;
  }
  return line + '\n';
}

// A text table of one language: every row keeps its key and placeholder and
// carries that language's text in each language column.
std::string LanguageTable(std::string_view source, const Language& language, const std::string& where) {
  CSVParser parser;
  parser.Read(source);
  // The header may have more columns than five, but the rows below must have exactly five.
  if (!parser.strHeader || parser.strHeader->size() < kTextColumns) {
    throw ContentError(where + ": a text table starts with the header key, ko, en, ja, placeholder");
  }
  std::string table = JoinedRow(*parser.strHeader);
  std::set<std::string> keys;
  const std::vector<CSVParser::Row>& rows = *parser.listInputData;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string at = where + ": line " + std::to_string(i + 2);
    CSVParser::Row row = rows[i];
    if (row.size() != kTextColumns) throw ContentError(at + " needs exactly a key, three texts and a placeholder");
    if (row[0].empty()) throw ContentError(at + " has no key");
    // insert reports whether the key was new, so the second row with a key stops the tool instead
    // of one text hiding the other.
    if (!keys.insert(row[0]).second) throw ContentError(at + " repeats the key " + row[0]);
    const std::string text = row[language.column];
    if (text.empty()) throw ContentError(at + " has no " + std::string(language.code) + " text for " + row[0]);
    // All three language columns get the chosen text, so a reader finds it whichever column it
    // takes. For ja the row "k,A,B,C,p" becomes "k,C,C,C,p".
    for (const Language& other : kLanguages) row[other.column] = text;
    table += JoinedRow(row);
  }
  return table;
}

// One bundle file as the list names it.
struct PackedFile {
  // The file name with its language suffix, whereas assetPath below is the bundle's name without
  // it, the same for all its languages.
  std::string name;
  std::int64_t size = 0;
  std::string checksum;
  std::string assetPath;
  std::int32_t option = 0;
  std::string assetNames;
};

// Writes one file and returns its entry for the list. With a language, the name gains the code,
// "ui" and "ko" giving "ui-ko", and texts are cut to that language; with null both stay as they
// are.
PackedFile WriteBundle(const Bundle& bundle, const Language* language, const fs::path& out) {
  const std::string name = language ? bundle.name + "-" + std::string(language->code) : bundle.name;
  engine::AssetBundleWriter writer(name);
  std::string names;
  for (const Asset& asset : bundle.assets) {
    bool added = false;
    switch (asset.kind) {
      case Asset::Kind::Text: {
        const std::vector<std::uint8_t> bytes = ReadFile(asset.file, asset.where);
        std::string text(bytes.begin(), bytes.end());
        // Runs on the source text, before LanguageTable. That function rebuilds the table from
        // parsed rows, so rows lost in parsing would no longer show afterwards.
        if (asset.file.extension() == ".csv") RequireNoRowsAfterEmptyLine(text, asset.file.filename().string());
        // In a bundle with languages each text asset is treated as a text table, whatever its
        // extension, so a file of another shape stops the tool here.
        if (language) text = LanguageTable(text, *language, asset.file.filename().string());
        added = writer.Add(engine::TextAsset(asset.name, std::move(text)));
        break;
      }
      case Asset::Kind::Template:
        added = writer.Add(engine::TemplateAsset(asset.name));
        break;
      case Asset::Kind::Audio:
        added = writer.Add(engine::AudioClip(asset.name, asset.seconds));
        break;
      case Asset::Kind::Material:
        added = writer.Add(engine::Material(asset.name, asset.shader));
        break;
      case Asset::Kind::Sprite: {
        // Sprites name their texture, which travels in the same bundle.
        const auto texture = std::make_shared<engine::Texture2D>(asset.name, asset.width, asset.height);
        const engine::Rect whole(0, 0, static_cast<float>(asset.width), static_cast<float>(asset.height));
        // The texture goes in first, and if it is refused the sprite is not tried. Both carry the
        // asset's name, but the list names it once.
        added = writer.Add(*texture) && writer.Add(engine::Sprite(asset.name, texture, whole));
        break;
      }
    }
    if (!added) throw ContentError(asset.where + ": " + asset.name + " does not fit a bundle");
    if (!names.empty()) names += ',';
    names += asset.name;
  }
  // Size and checksum below are taken from these same bytes in memory, so they describe what was
  // handed to WriteFile.
  const std::vector<std::uint8_t> bytes = writer.Finish();
  WriteFile(out / name, bytes);
  return {name,
          static_cast<std::int64_t>(bytes.size()),
          zarvo::vrell::Data::StreamKeyGenerateHelper::GenerateKeyMD5(std::span<const std::uint8_t>(bytes)),
          bundle.name,
          bundle.option,
          names};
}

std::string Lower(std::string text) {
  // The lambda takes an unsigned char because tolower is undefined for negative values, which a
  // plain char can hold for bytes outside ASCII.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The client keys bundles by their lower-cased name and finds an asset by
// its name among the bundles of the current language; each must be unique
// where it is looked up.
void CheckNames(const Manifest& manifest) {
  // Keyed by the lowered name, so "UI" and "ui" clash, while asset names below are compared as
  // written. The mapped text is the manifest line for the message.
  std::map<std::string, std::string> files;                                 // lower-cased name -> where
  std::map<std::string, std::vector<std::pair<SystemLanguage, std::string>>> assets;  // name -> served by
  for (const Bundle& bundle : manifest.bundles) {
    if (bundle.assets.empty()) throw ContentError(bundle.where + ": the bundle " + bundle.name + " holds nothing");
    std::vector<std::pair<std::string, SystemLanguage>> variants;
    if (bundle.languages.empty()) {
      // Unknown stands for a bundle that serves all languages, both in the name check and in the
      // clash test further down.
      variants.emplace_back(bundle.name, SystemLanguage::Unknown);
    } else {
      for (const std::string& code : bundle.languages) {
        variants.emplace_back(bundle.name + "-" + code, FindLanguage(code)->language);
      }
    }
    for (const auto& [name, language] : variants) {
      // The list's own name is refused too, since WriteList would later replace a bundle file
      // written under it.
      if (!zarvo::vrell::Data::IsPlainBundleFileName(name) || name == kListName) {
        throw ContentError(bundle.where + ": \"" + name + "\" cannot name a bundle file");
      }
      // The client tells a bundle's language from its name alone, so the name must read as what
      // the manifest says. A bundle without languages has to read as Unknown.
      if (zarvo::vrell::Data::ResourceMgr::CheckAssetbundleLanguage(name) != language) {
        throw ContentError(bundle.where + ": the name " + name + " reads as another language than the bundle's");
      }
      if (const auto [at, added] = files.emplace(Lower(name), bundle.where); !added) {
        throw ContentError(bundle.where + ": the bundle name " + name + " is taken at " + at->second);
      }
    }
    std::set<std::string> own;
    for (const Asset& asset : bundle.assets) {
      // Looks within one bundle first, so a repeated line gets its own message rather than one
      // about another bundle.
      if (!own.insert(asset.name).second) throw ContentError(asset.where + ": " + asset.name + " is in the bundle twice");
      auto& servers = assets[asset.name];
      for (const auto& [name, language] : variants) {
        for (const auto& [served, where] : servers) {
          // Two bundles may share an asset name only when no language would see both. One in ko
          // and one in en pass; a bundle for all languages clashes with either.
          if (served == SystemLanguage::Unknown || language == SystemLanguage::Unknown || served == language) {
            throw ContentError(asset.where + ": " + asset.name + " is also in the bundle of " + where);
          }
        }
      }
      for (const auto& [name, language] : variants) servers.emplace_back(language, bundle.where);
    }
  }
}

// The files an earlier run listed that this one no longer writes.
void RemoveDropped(const fs::path& out, const std::vector<PackedFile>& files) {
  // The calls here that take this error code do not throw, so a leftover file that cannot be
  // deleted does not stop the packing.
  std::error_code ec;
  const fs::path listPath = out / kListName;
  // No earlier list, as on the first run into a folder, means there is nothing to remove.
  if (!fs::exists(listPath, ec)) return;
  std::ifstream in(listPath, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  zarvo::vrell::Data::PatchList::Failure failure{};
  std::string why;
  const auto earlier = zarvo::vrell::Data::PatchList::Parse(bytes, failure, why);
  // An old list that does not parse is no basis for deleting, so the files stay where they are.
  if (!earlier) return;
  for (const auto& file : earlier->files) {
    const bool kept = std::ranges::any_of(files, [&](const PackedFile& packed) { return packed.name == file.Name; });
    // The name comes from a file on disk, so it must be a plain file name before it is joined to
    // the folder; otherwise a path in the list could lead the removal outside it.
    if (!kept && zarvo::vrell::Data::IsPlainBundleFileName(file.Name)) fs::remove(out / file.Name, ec);
  }
}

void WriteList(const Manifest& manifest, const std::vector<PackedFile>& files, const fs::path& out) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = document.append_child("PatchList");
  pugi::xml_node info = root.append_child("PatchInfo");
  // The version and the replace flag come straight from the manifest; the File entries after them
  // keep the order in which the bundles were packed.
  info.append_attribute("ResVersion") = manifest.version;
  info.append_attribute("ReplaceForce") = manifest.replaceForce ? "true" : "false";
  for (const PackedFile& file : files) {
    pugi::xml_node node = root.append_child("File");
    node.append_attribute("Name") = file.name.c_str();
    node.append_attribute("Size") = static_cast<long long>(file.size);
    node.append_attribute("CheckSum") = file.checksum.c_str();
    node.append_attribute("AssetPath") = file.assetPath.c_str();
    node.append_attribute("Option") = file.option;
    node.append_attribute("AssetNames") = file.assetNames.c_str();
  }
  // Written aside and moved in whole: the list is what says the bundles are complete.
  const fs::path staged = out / (std::string(kListName) + ".part");
  // A failed save leaves the earlier list in place, because nothing has been renamed yet.
  if (!document.save_file(staged.c_str(), "  ", pugi::format_default, pugi::encoding_utf8)) {
    throw ContentError("cannot write " + staged.string());
  }
  // The staged file lies in the same folder, so the move stays on one file system and replaces the
  // old list. On failure this throws a standard exception, which main reports.
  fs::rename(staged, out / kListName);
}

// The order matters. Names are checked before a file is written; the list comes last, when the
// bundles it names exist; and dropped files are removed before it, as RemoveDropped reads the old
// list that WriteList replaces.
void Pack(const fs::path& manifestPath, const fs::path& out) {
  const Manifest manifest = ReadManifest(manifestPath);
  CheckNames(manifest);
  fs::create_directories(out);
  std::vector<PackedFile> files;
  for (const Bundle& bundle : manifest.bundles) {
    if (bundle.languages.empty()) {
      files.push_back(WriteBundle(bundle, nullptr, out));
      continue;
    }
    // Each code yields a file of its own, and the sources are read again for each.
    for (const std::string& code : bundle.languages) files.push_back(WriteBundle(bundle, FindLanguage(code), out));
  }
  RemoveDropped(out, files);
  WriteList(manifest, files, out);
}

}  // namespace

// Exits with 2 for wrong usage, 1 for a fault and 0 on success, so a build step can tell them
// apart.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: vrell_pack_content MANIFEST OUTPUT_FOLDER\n", stderr);
    return 2;
  }
  try {
    Pack(argv[1], argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vrell_pack_content: %s\n", e.what());
    return 1;
  }
  return 0;
}
