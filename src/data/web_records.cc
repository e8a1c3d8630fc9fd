#include "src/data/web_records.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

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

bool JsonObjectReader::Read(std::string_view name, std::string& field) const {
  const nlohmann::json* member = Member(name);
  if (!member) return true;
  if (!member->is_string()) return false;
  field = member->get_ref<const std::string&>();
  return true;
}

bool JsonObjectReader::Read(std::string_view name, std::optional<std::string>& field) const {
  const nlohmann::json* member = Member(name);
  if (!member) return true;
  if (member->is_null()) {
    field.reset();
    return true;
  }
  if (!member->is_string()) return false;
  field = member->get_ref<const std::string&>();
  return true;
}

bool JsonObjectReader::Read(std::string_view name, bool& field) const {
  const nlohmann::json* member = Member(name);
  if (!member) return true;
  if (!member->is_boolean()) return false;
  field = member->get<bool>();
  return true;
}

bool JsonObjectReader::Read(std::string_view name, std::int32_t& field) const {
  using Limits = std::numeric_limits<std::int32_t>;
  const nlohmann::json* member = Member(name);
  if (!member) return true;
  // A whole number past 64 bits, or written with a fraction or an exponent,
  // parses as a float and is refused with the other kinds.
  if (member->is_number_unsigned()) {
    const auto value = member->get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(Limits::max())) return false;
    field = static_cast<std::int32_t>(value);
    return true;
  }
  if (!member->is_number_integer()) return false;
  const auto value = member->get<std::int64_t>();
  if (value < Limits::min() || value > Limits::max()) return false;
  field = static_cast<std::int32_t>(value);
  return true;
}

}  // namespace zarvo::vrell::Data::detail
