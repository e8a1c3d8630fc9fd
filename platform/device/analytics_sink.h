#pragma once

#include <string>
#include <utility>
#include <vector>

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

  const std::vector<Entry>& events() const { return events_; }
  const std::vector<std::string>& sign_ups() const { return sign_ups_; }

 private:
  std::vector<Entry> events_;
  std::vector<std::string> sign_ups_;
};

}  // namespace device
