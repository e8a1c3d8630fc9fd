#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/bounded_record.h"

namespace device {

// Parameter keys and values, in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

// Where analytics events leave the client.
class AnalyticsSink {
 public:
  virtual ~AnalyticsSink() = default;
  virtual void LogEvent(std::string name, AnalyticsParameters parameters) = 0;
  virtual void LogSignUp(std::string nickname) = 0;
};

class HeadlessAnalyticsSink final : public AnalyticsSink {
 public:
  struct Entry {
    std::string name;
    AnalyticsParameters parameters;
    bool operator==(const Entry&) const = default;
  };

  void LogEvent(std::string name, AnalyticsParameters parameters) override {
    events_.push_back({std::move(name), std::move(parameters)});
  }
  void LogSignUp(std::string nickname) override { sign_ups_.push_back(std::move(nickname)); }

  // The newest events and sign-ups only, so a long run does not grow without end.
  const std::vector<Entry>& events() const { return events_.entries(); }
  const std::vector<std::string>& sign_ups() const { return sign_ups_.entries(); }
  void SetRecordLimit(std::size_t limit) {
    events_.set_limit(limit);
    sign_ups_.set_limit(limit);
  }

 private:
  BoundedRecord<Entry> events_;
  BoundedRecord<std::string> sign_ups_;
};

}  // namespace device
