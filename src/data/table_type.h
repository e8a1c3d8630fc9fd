#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace Shared {

// A type's full name, for errors.
std::string TypeName(std::type_index type);

// The runtime identity of a table class: compared, hashed, named, and asked
// for the identity of the class it derives from, which the registry keys on.
//
// A class states its place with `TableSelf` (itself) and `TableParent`; the
// generic bases and the client's table template do. A class that states
// neither derives directly from the nearest class that does: a per-table base
// derives directly from its generic base and states nothing.
class TableType {
 public:
  // The identity of T itself.
  template <class T>
  static TableType Of();
  // The identity of the object's own class, of which Self is the nearest
  // class that states its place.
  template <class Self>
  static TableType OfObject(const Self& object);

  std::type_index type() const { return node_->type; }
  // None for the root of the tables.
  std::optional<TableType> Parent() const;
  std::string Name() const { return TypeName(node_->type); }

  friend bool operator==(TableType a, TableType b) { return a.node_ == b.node_; }
  std::size_t Hash() const { return std::hash<const void*>{}(node_); }

 private:
  struct Node {
    std::type_index type;
    const Node* parent;
  };

  explicit TableType(const Node& node) : node_(&node) {}
  // One node per class for the whole run.
  static const Node& Intern(std::type_index type, const Node* parent);
  template <class T>
  static const Node* ParentNode();

  const Node* node_;
};

template <class T>
TableType TableType::Of() {
  static const Node& node = Intern(typeid(T), ParentNode<T>());
  return TableType(node);
}

template <class Self>
TableType TableType::OfObject(const Self& object) {
  const std::type_index own = typeid(object);
  if (own == typeid(Self)) return Of<Self>();
  return TableType(Intern(own, Of<Self>().node_));
}

template <class T>
const TableType::Node* TableType::ParentNode() {
  using Stated = typename T::TableSelf;
  if constexpr (!std::is_same_v<Stated, T>) {
    return Of<Stated>().node_;
  } else if constexpr (std::is_void_v<typename T::TableParent>) {
    return nullptr;
  } else {
    return Of<typename T::TableParent>().node_;
  }
}

}  // namespace Shared

template <>
struct std::hash<Shared::TableType> {
  std::size_t operator()(Shared::TableType type) const noexcept { return type.Hash(); }
};
