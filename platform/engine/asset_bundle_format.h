#pragma once

#include <array>
#include <cstdint>

// The bundle file, shared by the reader and the writer. Little-endian:
//
//   file     := magic[4] version:u16 bundleName:str count:u32 entry{count}
//   entry    := kind:u8 name:str size:u32 body[size]
//   str      := length:u32 UTF-8 bytes
//   Text     := the body's bytes
//   Texture  := width:i32 height:i32 dataLength:u32 data
//   Sprite   := texture:str rect:f32{4} pivot:f32{2} pixelsPerUnit:f32
//   Audio    := length:f32
//   Material := shader:str renderQueue:i32
//               floats:u32 (name:str value:f32)*  vectors:u32 (name:str f32{4})*
//               textures:u32 (name:str texture:str offset:f32{2} scale:f32{2})*
//   Template := empty (the entry's name is the template's)
//
// Sprites and materials name textures of the same bundle; an empty name is
// no texture. Every float is finite.
namespace engine::bundle_format {

inline constexpr std::array<std::uint8_t, 4> kMagic = {'V', 'B', 'N', 'D'};
inline constexpr std::uint16_t kVersion = 1;

enum class Kind : std::uint8_t { Text = 1, Texture = 2, Sprite = 3, Audio = 4, Material = 5, Template = 6 };

// Larger textures are refused as corrupt.
inline constexpr std::int32_t kMaxTextureSide = 16384;

}  // namespace engine::bundle_format
