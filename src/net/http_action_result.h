#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/reply_union.h"

namespace Shared {

// The body of every HTTP reply; the first element answers the request.
struct HttpActionResult {
  static constexpr std::string_view kTypeName = "HttpActionResult";

  std::optional<std::vector<std::unique_ptr<ActionResultBase>>> results;

  HttpActionResult() = default;
  explicit HttpActionResult(std::unique_ptr<ActionResultBase> main_ack);

  // Appends to `results`, making the list when there is none.
  void AddAck(std::unique_ptr<ActionResultBase> ack);

  static constexpr auto Fields() {
    return MessagePack::FieldList{MessagePack::Field("results", &HttpActionResult::results)};
  }
};

}  // namespace Shared
