/*
 * Turns the bytes of a bundle into shared assets and keeps the opened bundles in one process-wide
 * list. Both load functions end in Open, which has Decode check the header, read a directory of
 * entries and then decode each entry's body, textures before the rest. Reader carries the first
 * failure through all these steps, so decoding code can read several fields and test once
 * afterwards. A bundle joins the list only when its whole content decoded and no open bundle has
 * its name. The list owns the bundles, and the pointers handed out last until the bundle is
 * unloaded.
 */
#include "platform/engine/asset_bundle.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/engine/asset_bundle_format.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/material.h"
#include "platform/engine/sprite.h"
#include "platform/engine/template_asset.h"
#include "platform/engine/text_asset.h"
#include "platform/engine/texture.h"

namespace engine {

namespace {

using bundle_format::Kind;

// Files larger than this are refused before reading.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{1} << 30;

// Each bundle sits behind its own unique_ptr, so the raw pointers given to callers stay valid when
// the vector grows or other bundles are erased.
std::vector<std::unique_ptr<AssetBundle>>& OpenBundles() {
  static std::vector<std::unique_ptr<AssetBundle>> bundles;
  return bundles;
}

// Reads little-endian values from a span, never past its end. The first
// failure is kept with the offset where it happened; later reads fail too.
class Reader {
 public:
  // Borrows the bytes; the buffer must outlive the reader and every span it hands out.
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // An empty message means no failure so far, which works because Fail never stores an empty one.
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }
  bool done() const { return pos_ == bytes_.size(); }
  std::size_t remaining() const { return bytes_.size() - pos_; }

  // The offset is the current position: the start of the bytes asked for when Take runs short, but
  // just past a value that was read and then rejected. It returns false in either case.
  bool Fail(const std::string& what) {
    if (ok()) error_ = what + " at byte " + std::to_string(pos_);
    return false;
  }

  std::span<const std::uint8_t> Take(std::size_t count) {
    if (!ok()) return {};
    // Compared with what is left rather than as pos_ + count, which could wrap round for a huge
    // count. On failure the position stays put.
    if (count > remaining()) {
      Fail("truncated: " + std::to_string(count) + " bytes needed, " + std::to_string(remaining()) + " left");
      return {};
    }
    auto out = bytes_.subspan(pos_, count);
    pos_ += count;
    return out;
  }

  template <typename T>
  T Int() {
    static_assert(std::is_integral_v<T>);
    auto raw = Take(sizeof(T));
    // No integer type has size zero, so an empty span here can only mean a failed read, which
    // yields 0.
    if (raw.empty()) return T{};
    std::make_unsigned_t<T> value = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
      // Each byte is widened before the shift and the result cut back to T's width, so the outcome
      // does not depend on the host's byte order. The bytes 0x2C 0x01 read as 16 bits give 0x2C +
      // 0x100 = 300.
      value |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(raw[i]) << (8 * i));
    }
    return static_cast<T>(value);
  }

  float Float() {
    const float value = std::bit_cast<float>(Int<std::uint32_t>());
    // NaN must be stopped here: comparisons with it are false, so it would slip past range tests
    // such as length < 0 in the decoders.
    if (ok() && !std::isfinite(value)) Fail("a number that is not finite");
    return ok() ? value : 0.0f;
  }

  std::string String() {
    const std::uint32_t length = Int<std::uint32_t>();
    // Take checks the length against the remaining bytes before anything is copied, so a huge
    // length fails without a huge allocation.
    auto raw = Take(length);
    return {raw.begin(), raw.end()};
  }

  std::uint32_t Count() { return Int<std::uint32_t>(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::string error_;
};

// The body is a view into the caller's buffer, so entries must not outlive it. Decoders copy what
// they keep, which lets the buffer go once Decode returns.
struct Entry {
  Kind kind;
  std::string name;
  std::span<const std::uint8_t> body;
};

std::optional<Kind> KindOf(std::uint8_t value) {
  // A plain range test, valid only while the kinds run without gaps from Text to Template. A kind
  // added outside these bounds must move them and needs a case in BodyDecoder::Decode.
  if (value < static_cast<std::uint8_t>(Kind::Text) || value > static_cast<std::uint8_t>(Kind::Template)) {
    return std::nullopt;
  }
  return static_cast<Kind>(value);
}

// Decodes the bodies; sprites and materials find their textures in `textures`.
class BodyDecoder {
 public:
  explicit BodyDecoder(const std::map<std::string, std::shared_ptr<Texture2D>>& textures) : textures_(textures) {}

  // The result may be built from zeros after a failed read, so the caller must test the reader
  // before using it.
  std::shared_ptr<Asset> Decode(const Entry& entry, Reader& in) const {
    switch (entry.kind) {
      case Kind::Text: {
        auto raw = in.Take(in.remaining());
        return std::make_shared<TextAsset>(entry.name, std::string(raw.begin(), raw.end()));
      }
      case Kind::Texture:
        return DecodeTexture(entry, in);
      case Kind::Sprite:
        return DecodeSprite(entry, in);
      case Kind::Audio: {
        const float length = in.Float();
        if (in.ok() && length < 0) in.Fail("a negative clip length");
        return std::make_shared<AudioClip>(entry.name, length);
      }
      case Kind::Material:
        return DecodeMaterial(entry, in);
      case Kind::Template:
        // Reads nothing, so a template entry with a non-empty body is refused by the caller's
        // check for leftover data.
        return std::make_shared<TemplateAsset>(entry.name);
    }
    return nullptr;
  }

 private:
  static std::shared_ptr<Asset> DecodeTexture(const Entry& entry, Reader& in) {
    const auto width = in.Int<std::int32_t>();
    const auto height = in.Int<std::int32_t>();
    // The sides are read as signed so that negative ones can be told apart; zero is accepted.
    if (in.ok() && (width < 0 || height < 0 || width > bundle_format::kMaxTextureSide ||
                    height > bundle_format::kMaxTextureSide)) {
      in.Fail("a texture size out of range");
    }
    auto data = in.Take(in.Count());
    return std::make_shared<Texture2D>(entry.name, width, height, std::vector<std::uint8_t>(data.begin(), data.end()));
  }

  std::shared_ptr<Asset> DecodeSprite(const Entry& entry, Reader& in) const {
    auto texture = FindTexture(in.String(), in);
    // Each read has its own variable because the order of the reads is the file layout, and C++
    // does not fix the order in which function arguments are evaluated.
    const float x = in.Float(), y = in.Float(), w = in.Float(), h = in.Float();
    const float px = in.Float(), py = in.Float(), pixels_per_unit = in.Float();
    if (in.ok() && (w < 0 || h < 0 || pixels_per_unit <= 0)) in.Fail("a sprite of negative size or scale");
    return std::make_shared<Sprite>(entry.name, std::move(texture), Rect(x, y, w, h), Vector2(px, py),
                                    pixels_per_unit);
  }

  std::shared_ptr<Asset> DecodeMaterial(const Entry& entry, Reader& in) const {
    auto material = std::make_shared<Material>(entry.name, in.String());
    material->set_renderQueue(in.Int<std::int32_t>());
    // Testing the reader on each pass ends the loop at the first failed read, however large a
    // count the data claims.
    for (std::uint32_t n = in.Count(); in.ok() && n > 0; --n) {
      std::string name = in.String();
      material->SetFloat(name, in.Float());
    }
    for (std::uint32_t n = in.Count(); in.ok() && n > 0; --n) {
      std::string name = in.String();
      const float x = in.Float(), y = in.Float(), z = in.Float(), w = in.Float();
      material->SetVector(name, Vector4(x, y, z, w));
    }
    for (std::uint32_t n = in.Count(); in.ok() && n > 0; --n) {
      std::string name = in.String();
      material->SetTexture(name, FindTexture(in.String(), in));
      const float ox = in.Float(), oy = in.Float(), sx = in.Float(), sy = in.Float();
      material->SetTextureOffset(name, Vector2(ox, oy));
      material->SetTextureScale(name, Vector2(sx, sy));
    }
    return material;
  }

  std::shared_ptr<Texture2D> FindTexture(const std::string& name, Reader& in) const {
    // An empty name means "no texture" and is no failure; an unknown name is one.
    if (name.empty() || !in.ok()) return nullptr;
    auto it = textures_.find(name);
    if (it == textures_.end()) {
      in.Fail("a reference to the missing texture '" + name + "'");
      return nullptr;
    }
    return it->second;
  }

  // A reference, not a copy: Decode adds textures to the map after this decoder is built, and the
  // second pass has to see them.
  const std::map<std::string, std::shared_ptr<Texture2D>>& textures_;
};

// Result of decoding; name and assets count only when error is empty.
struct Decoded {
  std::string name;
  std::vector<std::shared_ptr<Asset>> assets;
  std::string error;
};

Decoded Failed(std::string error) { return {{}, {}, std::move(error)}; }

AssetBundle::LoadResult Refused(std::string error) { return {nullptr, std::move(error)}; }

Decoded Decode(std::span<const std::uint8_t> bytes) {
  Reader in(bytes);
  auto magic = in.Take(bundle_format::kMagic.size());
  if (!in.ok() || !std::equal(magic.begin(), magic.end(), bundle_format::kMagic.begin())) {
    return Failed("not an asset bundle (no bundle header)");
  }
  // A version cut short by the end of the data passes this test and is reported as corruption
  // further down.
  if (const auto version = in.Int<std::uint16_t>(); in.ok() && version != bundle_format::kVersion) {
    return Failed("unsupported bundle version " + std::to_string(version));
  }
  Decoded out;
  out.name = in.String();
  const std::uint32_t count = in.Count();
  if (in.ok() && out.name.empty()) in.Fail("a bundle without a name");

  // The directory first, so textures can be decoded before what uses them.
  std::vector<Entry> entries;
  // Keyed by kind and name: a texture and a sprite may both be called "hero", two textures may
  // not. That is why the texture map below can go by name alone.
  std::set<std::pair<Kind, std::string>> seen;
  for (std::uint32_t i = 0; in.ok() && i < count; ++i) {
    const auto kind = KindOf(in.Int<std::uint8_t>());
    if (in.ok() && !kind) in.Fail("an unknown asset kind");
    std::string name = in.String();
    auto body = in.Take(in.Count());
    // Must come before *kind is used, since an unknown kind leaves it empty and has failed the
    // reader.
    if (!in.ok()) break;
    if (!seen.emplace(*kind, name).second) in.Fail("a second asset '" + name + "' of the same kind");
    entries.push_back({*kind, std::move(name), body});
  }
  if (in.ok() && !in.done()) in.Fail("data after the last asset");
  if (!in.ok()) return Failed("corrupt bundle: " + in.error());

  std::map<std::string, std::shared_ptr<Texture2D>> textures;
  // Sized up front so that assets keep the directory's order although textures come first. For a
  // sprite followed by its texture, the first pass fills slot 1 and the second slot 0.
  std::vector<std::shared_ptr<Asset>> assets(entries.size());
  BodyDecoder decoder(textures);
  for (const bool texture_pass : {true, false}) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& entry = entries[i];
      if ((entry.kind == Kind::Texture) != texture_pass) continue;
      // A reader of its own confines each asset to its body, and offsets in its errors count from
      // the body's start.
      Reader body(entry.body);
      assets[i] = decoder.Decode(entry, body);
      if (body.ok() && !body.done()) body.Fail("data after the asset's end");
      if (!body.ok()) return Failed("corrupt bundle: asset '" + entry.name + "': " + body.error());
      // The static cast holds because this pass lets through only texture entries, which
      // DecodeTexture makes as Texture2D.
      if (texture_pass) textures.emplace(entry.name, std::static_pointer_cast<Texture2D>(assets[i]));
    }
  }
  out.assets = std::move(assets);
  return out;
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::vector<std::shared_ptr<Asset>> assets)
    : name_(std::move(name)), assets_(std::move(assets)) {}

AssetBundle::LoadResult AssetBundle::Open(std::span<const std::uint8_t> bytes) {
  Decoded decoded = Decode(bytes);
  if (!decoded.error.empty()) return Refused(std::move(decoded.error));
  // The name is stored inside the data, so a duplicate is found only after decoding; the new
  // assets are then dropped and the open bundle is left as it was.
  for (const auto& open : OpenBundles()) {
    if (open->name() == decoded.name) return Refused("the bundle '" + decoded.name + "' is already loaded");
  }
  std::unique_ptr<AssetBundle> bundle(new AssetBundle(std::move(decoded.name), std::move(decoded.assets)));
  AssetBundle* opened = bundle.get();
  OpenBundles().push_back(std::move(bundle));
  return {opened, {}};
}

AssetBundle::LoadResult AssetBundle::LoadFromMemory(std::span<const std::uint8_t> bytes) { return Open(bytes); }

AssetBundle::LoadResult AssetBundle::LoadFromFile(const std::string& path) {
  std::error_code code;
  // The error_code overload reports a missing file through code instead of throwing.
  const std::uintmax_t size = std::filesystem::file_size(path, code);
  if (code) return Refused("cannot open '" + path + "': " + code.message());
  if (size > kMaxFileBytes) return Refused("cannot open '" + path + "': the file is too large for a bundle");
  std::ifstream file(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // Fails if the file did not open or gave fewer bytes than its size promised, so one test covers
  // both.
  if (!file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    return Refused("cannot read '" + path + "'");
  }
  LoadResult result = Open(bytes);
  if (!result) result.error = "'" + path + "': " + result.error;
  return result;
}

// The pointers come in load order and own nothing; unloading a bundle leaves its pointer dangling.
std::vector<AssetBundle*> AssetBundle::GetAllLoadedAssetBundles() {
  std::vector<AssetBundle*> out;
  for (const auto& bundle : OpenBundles()) out.push_back(bundle.get());
  return out;
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllObjects) { OpenBundles().clear(); }

// Compares names only, without asking whether the asset is available.
bool AssetBundle::Contains(std::string_view assetName) const {
  return std::any_of(assets_.begin(), assets_.end(), [&](const auto& asset) { return asset->name() == assetName; });
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  for (const auto& asset : assets_) {
    // Assets of different kinds may share a name, which is listed once, at its first place.
    if (std::find(names.begin(), names.end(), asset->name()) == names.end()) names.push_back(asset->name());
  }
  return names;
}

// Destroys this bundle: nothing here may be touched after the erase.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
  auto& bundles = OpenBundles();
  std::erase_if(bundles, [this](const std::unique_ptr<AssetBundle>& bundle) { return bundle.get() == this; });
}

}  // namespace engine
