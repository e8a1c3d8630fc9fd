/*
 * Serialises assets into the bundle layout in memory. Each Add builds one asset's body in a Body
 * buffer and hands it to Append, which wraps it with its kind, name and size and adds it to
 * entries_. Finish puts the header and the entry count in front of those bytes, and WriteFile
 * saves the result. Entries keep the order of the Add calls, and nothing is checked against
 * earlier ones, so repeated names are written again.
 */
#include "platform/engine/asset_bundle_writer.h"

#include <bit>
#include <fstream>
#include <limits>
#include <span>
#include <string_view>

#include "platform/engine/asset_bundle_format.h"

namespace engine {

using bundle_format::Kind;

// Little-endian bytes in the bundle's layout; a length over the format's
// 32-bit limit marks the body as not fitting.
class AssetBundleWriter::Body {
 public:
  bool fits() const { return fits_; }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  template <typename T>
  Body& Int(T value) {
    // Shifting the unsigned form emits the lowest byte first on any host, so the 16-bit value
    // 0x1234 becomes 34 12, and negative values keep their two's complement bits.
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) bytes_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    return *this;
  }
  Body& Float(float value) { return Int(std::bit_cast<std::uint32_t>(value)); }
  Body& Length(std::size_t length) {
    // The flag is never set back, so one oversized length condemns the whole body. The truncated
    // length is still written, which is why fits() must be checked before the bytes are used.
    if (length > std::numeric_limits<std::uint32_t>::max()) fits_ = false;
    return Int(static_cast<std::uint32_t>(length));
  }
  Body& Raw(std::span<const std::uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    return *this;
  }
  Body& Data(std::span<const std::uint8_t> data) { return Length(data.size()).Raw(data); }
  Body& String(std::string_view text) {
    return Data({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  }

 private:
  std::vector<std::uint8_t> bytes_;
  bool fits_ = true;
};

namespace {

// A null texture gives an empty name, which the format reads as no texture.
std::string_view TextureName(const std::shared_ptr<Texture>& texture) {
  return texture ? std::string_view(texture->name()) : std::string_view();
}

}  // namespace

bool AssetBundleWriter::Append(std::uint8_t kind, const std::string& name, const Body& body) {
  Body entry;
  // A two-letter name with a three-byte body takes 14 bytes: 1 for the kind, 4 + 2 for the name, 4
  // + 3 for the body.
  entry.Int(kind).String(name).Data(body.bytes());
  // Both buffers are checked because the entry receives only the body's bytes, not its flag.
  // Returning before entries_ and count_ change keeps the two in step when an asset is refused.
  if (!body.fits() || !entry.fits() || count_ == std::numeric_limits<std::uint32_t>::max()) return false;
  entries_.insert(entries_.end(), entry.bytes().begin(), entry.bytes().end());
  ++count_;
  return true;
}

bool AssetBundleWriter::Add(const TextAsset& asset) {
  Body body;
  // Written without a length of its own, since the entry's size already gives it.
  body.Raw(asset.bytes());
  return Append(static_cast<std::uint8_t>(Kind::Text), asset.name(), body);
}

bool AssetBundleWriter::Add(const Texture2D& asset) {
  Body body;
  body.Int<std::int32_t>(asset.width()).Int<std::int32_t>(asset.height()).Data(asset.GetRawTextureData());
  return Append(static_cast<std::uint8_t>(Kind::Texture), asset.name(), body);
}

bool AssetBundleWriter::Add(const Sprite& asset) {
  Body body;
  const Rect& rect = asset.rect();
  body.String(TextureName(asset.texture()))
      .Float(rect.x)
      .Float(rect.y)
      .Float(rect.width)
      .Float(rect.height)
      .Float(asset.normalizedPivot().x)
      .Float(asset.normalizedPivot().y)
      .Float(asset.pixelsPerUnit());
  return Append(static_cast<std::uint8_t>(Kind::Sprite), asset.name(), body);
}

bool AssetBundleWriter::Add(const AudioClip& asset) {
  Body body;
  body.Float(asset.length());
  return Append(static_cast<std::uint8_t>(Kind::Audio), asset.name(), body);
}

bool AssetBundleWriter::Add(const Material& asset) {
  Body body;
  body.String(asset.shaderName()).Int<std::int32_t>(asset.renderQueue());
  // Each group's count is written even when it is zero, because the reader needs it to find where
  // the next group starts.
  body.Length(asset.floats().size());
  for (const auto& [name, value] : asset.floats()) body.String(name).Float(value);
  body.Length(asset.vectors().size());
  for (const auto& [name, v] : asset.vectors()) body.String(name).Float(v.x).Float(v.y).Float(v.z).Float(v.w);
  body.Length(asset.textures().size());
  for (const auto& [name, slot] : asset.textures()) {
    body.String(name)
        .String(TextureName(slot.texture))
        .Float(slot.offset.x)
        .Float(slot.offset.y)
        .Float(slot.scale.x)
        .Float(slot.scale.y);
  }
  return Append(static_cast<std::uint8_t>(Kind::Material), asset.name(), body);
}

bool AssetBundleWriter::Add(const TemplateAsset& asset) {
  return Append(static_cast<std::uint8_t>(Kind::Template), asset.name(), Body());
}

std::vector<std::uint8_t> AssetBundleWriter::Finish() const {
  Body file;
  // Nothing is consumed, so more assets can be added afterwards and Finish called again.
  file.Raw(bundle_format::kMagic).Int(bundle_format::kVersion).String(bundle_name_).Int(count_).Raw(entries_);
  return file.bytes();
}

bool AssetBundleWriter::WriteFile(const std::string& path) const {
  const std::vector<std::uint8_t> bytes = Finish();
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing first makes errors in buffered output show up in the stream's state. A failed open
  // also ends here as false.
  return static_cast<bool>(file.flush());
}

}  // namespace engine
