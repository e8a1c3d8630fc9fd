#include "src/data/web_records.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/json/typed_value.h"

namespace zarvo::vrell::Data::detail {

JsonObjectWriter::JsonObjectWriter()
    : object_(std::make_unique<nlohmann::ordered_json>(nlohmann::ordered_json::object())) {}

JsonObjectWriter::~JsonObjectWriter() = default;

void JsonObjectWriter::Add(std::string_view name, const std::string& value) { (*object_)[std::string(name)] = value; }
void JsonObjectWriter::Add(std::string_view name, bool value) { (*object_)[std::string(name)] = value; }
void JsonObjectWriter::Add(std::string_view name, std::int32_t value) { (*object_)[std::string(name)] = value; }
void JsonObjectWriter::Add(std::string_view name, const std::optional<std::string>& value) {
  if (value) {
    (*object_)[std::string(name)] = *value;
  } else {
    (*object_)[std::string(name)] = nullptr;
  }
}

std::string JsonObjectWriter::Text() const {
  return object_->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<JsonObjectReader> JsonObjectReader::Parse(std::string_view text) {
  // Without exceptions a text that is not JSON parses to a discarded value,
  // which is no object either.
  auto object = std::make_unique<nlohmann::json>(nlohmann::json::parse(text.begin(), text.end(), nullptr, false));
  if (!object->is_object()) return std::nullopt;
  return JsonObjectReader(std::move(object));
}

JsonObjectReader::JsonObjectReader(std::unique_ptr<nlohmann::json> object) : object_(std::move(object)) {}
JsonObjectReader::JsonObjectReader(JsonObjectReader&&) noexcept = default;
JsonObjectReader& JsonObjectReader::operator=(JsonObjectReader&&) noexcept = default;
JsonObjectReader::~JsonObjectReader() = default;

const nlohmann::json* JsonObjectReader::Member(std::string_view name) const {
  const auto it = object_->find(name);
  return it == object_->end() ? nullptr : &*it;
}

// Each Read leaves the field alone when the member is absent and fails when it
// holds another kind; a whole number past 32 bits, or written with a fraction
// or an exponent, is refused as an int32.
namespace {

template <class T>
bool ReadAs(const nlohmann::json* member, T& field) {
  if (!member) return true;
  auto value = json_read::As<T>(*member);
  if (!value) return false;
  field = std::move(*value);
  return true;
}

}  // namespace

bool JsonObjectReader::Read(std::string_view name, std::string& field) const { return ReadAs(Member(name), field); }

bool JsonObjectReader::Read(std::string_view name, std::optional<std::string>& field) const {
  const nlohmann::json* member = Member(name);
  if (!member) return true;
  if (member->is_null()) {
    field.reset();
    return true;
  }
  auto text = json_read::As<std::string>(*member);
  if (!text) return false;
  field = std::move(text);
  return true;
}

bool JsonObjectReader::Read(std::string_view name, bool& field) const { return ReadAs(Member(name), field); }

bool JsonObjectReader::Read(std::string_view name, std::int32_t& field) const { return ReadAs(Member(name), field); }

}  // namespace zarvo::vrell::Data::detail
