/*
 * Splits a multipart/form-data body into its fields, strictly: the body must begin with the
 * boundary, each part needs a name, and a closing boundary must follow the last part, or nothing
 * is returned. The loop shortens a view of the body part by part and copies the data out.
 */
#include "tests/platform/http/form_reader.h"

namespace http_test {
namespace {

// The value of `key="..."` in a Content-Disposition line.
std::optional<std::string> Quoted(std::string_view line, std::string_view key) {
  // The leading "; " keeps name from matching inside filename=.
  const std::string marker = "; " + std::string(key) + "=\"";
  const auto start = line.find(marker);
  if (start == line.npos) return std::nullopt;
  const auto from = start + marker.size();
  const auto end = line.find('"', from);
  if (end == line.npos) return std::nullopt;
  return std::string(line.substr(from, end - from));
}

}  // namespace

std::optional<std::vector<FormField>> ReadForm(std::string_view content_type,
                                               std::string_view body) {
  const auto at = content_type.find("boundary=");
  if (!content_type.starts_with("multipart/form-data") || at == content_type.npos) {
    return std::nullopt;
  }
  // 9 is the length of "boundary="; all that follows it is taken, so boundary=xyz gives --xyz.
  const std::string delimiter = "--" + std::string(content_type.substr(at + 9));
  if (!body.starts_with(delimiter)) return std::nullopt;
  body.remove_prefix(delimiter.size());

  std::vector<FormField> fields;
  // The line break before a boundary belongs to the boundary, not to the data.
  const std::string next = "\r\n" + delimiter;
  while (body.starts_with("\r\n")) {
    body.remove_prefix(2);
    const auto head_end = body.find("\r\n\r\n");
    const auto data_end = body.find(next);
    if (head_end == body.npos || data_end == body.npos || data_end < head_end) return std::nullopt;
    const std::string_view head = body.substr(0, head_end);
    const auto name = Quoted(head, "name");
    if (!name) return std::nullopt;
    fields.push_back({*name, Quoted(head, "filename"),
                      std::string(body.substr(head_end + 4, data_end - head_end - 4))});
    // What remains starts with a line break if another part follows, or with -- at the end.
    body.remove_prefix(data_end + next.size());
  }
  if (!body.starts_with("--")) return std::nullopt;
  return fields;
}

}  // namespace http_test
