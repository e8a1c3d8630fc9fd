#pragma once

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/json/typed_value.h"

namespace devserver {

// A whole number of a request that fits the type; none when absent, of
// another kind or out of range.
template <class T>
std::optional<T> NumberOf(const nlohmann::json& request, const char* key) {
  return json_read::MemberAs<T>(request, key);
}

}  // namespace devserver
