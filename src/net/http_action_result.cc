/*
 * Builds a reply list in call order: the constructor's reply goes in first, later ones behind it.
 */
#include "src/net/http_action_result.h"

#include <utility>

namespace Shared {

HttpActionResult::HttpActionResult(std::unique_ptr<ActionResultBase> main_ack) { AddAck(std::move(main_ack)); }

void HttpActionResult::AddAck(std::unique_ptr<ActionResultBase> ack) {
  if (!results) results.emplace();
  results->push_back(std::move(ack));
}

}  // namespace Shared
