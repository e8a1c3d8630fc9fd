#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zarvo::vrell::GameManager {

// Details of a clip the recording-upload service stored.
struct resultObject {
  std::string file_dir;
  std::string file_name;
  std::int32_t usn = 0;
  std::int32_t file_temp_seq = 0;
  std::int64_t uploadFileSeq = 0;  // what the minting request names the clip by
  std::string tranKey;
  bool operator==(const resultObject&) const = default;
};

// The upload service's answer, a JSON object read by member name; members it
// does not know are skipped and missing ones keep their defaults.
struct FileUploadData {
  std::string resultCode;  // a decimal integer as text; "0" when the clip was accepted
  std::string resultMessage;
  std::optional<GameManager::resultObject> resultObject;

  // None unless the text is one JSON object whose known members have their
  // own kinds (texts, whole numbers within their widths, an object).
  static std::optional<FileUploadData> Parse(std::string_view text);
  bool operator==(const FileUploadData&) const = default;
};

}  // namespace zarvo::vrell::GameManager
