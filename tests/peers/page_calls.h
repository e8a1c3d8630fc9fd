#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/web_view.h"
#include "src/data/web_records.h"

namespace peers {

// What the client asked of a headless page: its calls of the form
// "name( json)", read back as records.

// The records of every call of page function `name`, oldest first.
template <class T>
std::vector<T> PageCallRecords(const device::HeadlessWebView& page, const std::string& name) {
  const std::string head = name + "( ";
  std::vector<T> records;
  for (const std::string& script : page.scripts()) {
    if (script.rfind(head, 0) != 0 || script.back() != ')') continue;
    const std::string_view json = std::string_view(script).substr(head.size(), script.size() - head.size() - 1);
    if (auto record = zarvo::vrell::Data::FromJson<T>(json)) records.push_back(*record);
  }
  return records;
}

// How many times page function `name` was called, readable argument or not.
inline int PageCalls(const device::HeadlessWebView& page, const std::string& name) {
  int calls = 0;
  for (const std::string& script : page.scripts()) calls += script.rfind(name + "( ", 0) == 0;
  return calls;
}

// The page's error pop-ups, in order.
inline std::vector<zarvo::vrell::Data::setErrorPup> PagePops(const device::HeadlessWebView& page) {
  return PageCallRecords<zarvo::vrell::Data::setErrorPup>(page, "setErrorPup");
}

}  // namespace peers
