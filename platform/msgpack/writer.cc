#include "platform/msgpack/writer.h"

namespace pack {

void Writer::Sync() {
  out_.resize(size());
  end_ = cur_;
}

void Writer::Grow(std::size_t count) {
  const std::size_t at = size();
  std::size_t want = at + count;
  // Inside a batch the room doubles, so a message grows the buffer a few
  // times, not once per value; outside one the buffer stays exact.
  if (depth_ != 0) want = std::max({want, 2 * out_.size(), std::size_t{256}});
  out_.resize(want);
  cur_ = out_.data() + at;
  end_ = out_.data() + out_.size();
}

void Writer::WriteLongTimestamp(Timestamp value) {
  constexpr std::uint8_t kType = 0xFF;  // extension type -1
  const auto seconds = static_cast<std::uint64_t>(value.seconds);
  if (value.seconds >= 0 && (seconds >> 34) == 0) {
    std::uint8_t* out = Room(10);
    out[0] = 0xD7;
    out[1] = kType;
    StoreBigEndian<8>(out + 2, (std::uint64_t{value.nanoseconds} << 34) | seconds);
    Advance(out + 10);
    return;
  }
  std::uint8_t* out = Room(15);
  out[0] = 0xC7;
  out[1] = 12;
  out[2] = kType;
  StoreBigEndian<4>(out + 3, value.nanoseconds);
  StoreBigEndian<8>(out + 7, seconds);
  Advance(out + 15);
}

}  // namespace pack
