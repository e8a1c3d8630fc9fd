#include "platform/msgpack/writer.h"

#include <bit>

namespace pack {

void Writer::WriteFloat32(float value) { PutFormat(0xCA, std::bit_cast<std::uint32_t>(value), 4); }

void Writer::WriteFloat64(double value) { PutFormat(0xCB, std::bit_cast<std::uint64_t>(value), 8); }

void Writer::WriteTimestamp(Timestamp value) {
  constexpr std::uint64_t kType = 0xFF;  // extension type -1
  const auto seconds = static_cast<std::uint64_t>(value.seconds);
  if (value.seconds >= 0 && (seconds >> 34) == 0) {
    if (value.nanoseconds == 0 && (seconds >> 32) == 0) {
      PutFormat(0xD6, (kType << 32) | seconds, 5);
    } else {
      std::uint8_t* out = Extend(10);
      out[0] = 0xD7;
      out[1] = static_cast<std::uint8_t>(kType);
      PutBigEndian(out + 2, (std::uint64_t{value.nanoseconds} << 34) | seconds, 8);
    }
    return;
  }
  std::uint8_t* out = Extend(15);
  out[0] = 0xC7;
  out[1] = 12;
  out[2] = static_cast<std::uint8_t>(kType);
  PutBigEndian(out + 3, value.nanoseconds, 4);
  PutBigEndian(out + 7, seconds, 8);
}

}  // namespace pack
