/*
 * Keeps one node per class, so that identities compare by node address alone, and turns mangled
 * type names into readable ones.
 */
#include "src/data/table_type.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace Shared {

const TableType::Node& TableType::Intern(std::type_index type, const Node* parent) {
  static std::unordered_map<std::type_index, std::unique_ptr<Node>> nodes;
  auto& node = nodes[type];
  // The first call for a type fixes its parent; later calls get the same node and their parent
  // argument is ignored.
  if (!node) node = std::make_unique<Node>(Node{type, parent});
  return *node;
}

std::optional<TableType> TableType::Parent() const {
  if (!node_->parent) return std::nullopt;
  return TableType(*node_->parent);
}

std::string TypeName(std::type_index type) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 ? std::string(demangled.get()) : std::string(type.name());
}

}  // namespace Shared
