#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace http_test {

struct FormField {
  std::string name;
  std::optional<std::string> file_name;
  std::string data;
};

// Reads a multipart/form-data body as the server received it; nothing when
// the content type has no boundary or the body does not follow it.
std::optional<std::vector<FormField>> ReadForm(std::string_view content_type,
                                               std::string_view body);

}  // namespace http_test
