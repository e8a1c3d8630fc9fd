// Feeds arbitrary text to the reader of the recording-upload service's
// answer, which arrives from outside.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "src/fishing/file_upload_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto reply = zarvo::vrell::GameManager::FileUploadData::Parse(
      std::string_view(reinterpret_cast<const char*>(data), size));
  (void)reply;
  return 0;
}
