/*
 * Splits a multipart/form-data body into its fields by searching for the boundary named in the
 * content type. ReadFormData gets the boundary from Parameter, then walks the body part by part,
 * cutting each consumed part off the front, and uses Parameter again for the field and file names.
 * A break in the expected layout gives none for the whole body, not the fields read so far.
 */
#include "devserver/net/form_data.h"

#include <algorithm>
#include <cctype>

namespace devserver {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           // tolower is undefined for most negative values, which a plain char can hold.
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The value of parameter `key` in a header value's "; key=value" list, quoted or not.
std::optional<std::string> Parameter(std::string_view value, std::string_view key) {
  while (true) {
    const auto semicolon = value.find(';');
    if (semicolon == value.npos) return std::nullopt;
    value = Trim(value.substr(semicolon + 1));
    const auto equals = value.find('=');
    if (equals == value.npos) return std::nullopt;
    // Equal length plus equal start means equal names: without the size test, key "name" would
    // also match "name2".
    const bool match = Trim(value.substr(0, equals)).size() == key.size() && StartsWithNoCase(value, key);
    std::string_view rest = Trim(value.substr(equals + 1));
    std::string_view found;
    if (rest.starts_with('"')) {
      const auto close = rest.find('"', 1);
      if (close == rest.npos) return std::nullopt;
      found = rest.substr(1, close - 1);
      // The search resumes after the closing quote, so a semicolon inside a quoted file name does
      // not end the value.
      value = rest.substr(close + 1);
    } else {
      found = Trim(rest.substr(0, rest.find(';')));
      value = rest.substr(found.size());
    }
    if (match) return std::string(found);
  }
}

}  // namespace

std::optional<std::vector<FormField>> ReadFormData(std::string_view content_type, std::string_view body) {
  if (!StartsWithNoCase(Trim(content_type), "multipart/form-data")) return std::nullopt;
  const auto boundary = Parameter(content_type, "boundary");
  if (!boundary || boundary->empty()) return std::nullopt;
  const std::string delimiter = "--" + *boundary;
  const std::string next = "\r\n" + delimiter;
  if (!body.starts_with(delimiter)) return std::nullopt;
  body.remove_prefix(delimiter.size());

  std::vector<FormField> fields;
  // What follows a delimiter decides: a line break opens another part, two dashes end the body. A
  // body of only the closing delimiter gives an empty list.
  while (body.starts_with("\r\n")) {
    body.remove_prefix(2);
    const auto head_end = body.find("\r\n\r\n");
    if (head_end == body.npos) return std::nullopt;
    const auto data_end = body.find(next, head_end + 4);
    if (data_end == body.npos) return std::nullopt;

    std::optional<FormField> field;
    std::string_view head = body.substr(0, head_end);
    while (!head.empty()) {
      // The last head line has no line break of its own, so npos is clamped to the end.
      const auto line_end = std::min(head.find("\r\n"), head.size());
      const std::string_view line = head.substr(0, line_end);
      head.remove_prefix(std::min(line_end + 2, head.size()));
      constexpr std::string_view kDisposition = "content-disposition:";
      if (!StartsWithNoCase(line, kDisposition)) continue;
      const std::string_view value = Trim(line.substr(kDisposition.size()));
      auto name = Parameter(value, "name");
      if (!StartsWithNoCase(value, "form-data") || !name) return std::nullopt;
      field = FormField{std::move(*name), Parameter(value, "filename"), {}};
    }
    if (!field) return std::nullopt;
    // With head_end at 40 the data starts at 44; a delimiter found at 47 leaves 47 - 40 - 4 = 3
    // bytes.
    field->data = std::string(body.substr(head_end + 4, data_end - head_end - 4));
    fields.push_back(std::move(*field));
    body.remove_prefix(data_end + next.size());
  }
  if (!body.starts_with("--")) return std::nullopt;
  return fields;
}

}  // namespace devserver
