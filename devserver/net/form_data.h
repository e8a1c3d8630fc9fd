#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

// One field of a multipart/form-data body.
struct FormField {
  std::string name;
  std::optional<std::string> file_name;  // set for a file field
  std::string data;
};

// Reads a multipart/form-data body (RFC 7578) in field order; none when the
// content type names no boundary or the body does not follow it.
std::optional<std::vector<FormField>> ReadFormData(std::string_view content_type, std::string_view body);

}  // namespace devserver
