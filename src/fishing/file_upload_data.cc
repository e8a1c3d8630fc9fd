#include "src/fishing/file_upload_data.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/json/typed_value.h"

namespace zarvo::vrell::GameManager {

namespace {

using Json = nlohmann::json;

// Each Read leaves the field alone when the member is missing or null and fails when
// it holds another kind. A number with a fraction or an exponent, or past 64 bits,
// is a float and refused as a whole number, as one past the field's range is.
template <class T>
bool Read(const Json& object, const char* name, T& field) {
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return true;
  auto value = json_read::As<T>(*it);
  if (!value) return false;
  field = std::move(*value);
  return true;
}

bool Read(const Json& object, const char* name, std::optional<resultObject>& field) {
  const auto it = object.find(name);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_object()) return false;
  resultObject stored;
  if (!Read(*it, "file_dir", stored.file_dir) || !Read(*it, "file_name", stored.file_name) ||
      !Read(*it, "usn", stored.usn) || !Read(*it, "file_temp_seq", stored.file_temp_seq) ||
      !Read(*it, "uploadFileSeq", stored.uploadFileSeq) || !Read(*it, "tranKey", stored.tranKey)) {
    return false;
  }
  field = std::move(stored);
  return true;
}

}  // namespace

std::optional<FileUploadData> FileUploadData::Parse(std::string_view text) {
  // Without exceptions a text that is not JSON parses to a discarded value, which is no object either.
  const Json object = Json::parse(text.begin(), text.end(), nullptr, false);
  if (!object.is_object()) return std::nullopt;
  FileUploadData data;
  if (!Read(object, "resultCode", data.resultCode) || !Read(object, "resultMessage", data.resultMessage) ||
      !Read(object, "resultObject", data.resultObject)) {
    return std::nullopt;
  }
  return data;
}

}  // namespace zarvo::vrell::GameManager
