#pragma once

#include <string>
#include <vector>

namespace device {

// The system's address handler: the browser, or the app that owns the address.
class SystemBrowser {
 public:
  virtual ~SystemBrowser() = default;
  virtual void OpenURL(std::string url) = 0;
};

class HeadlessSystemBrowser final : public SystemBrowser {
 public:
  void OpenURL(std::string url) override { opened_.push_back(std::move(url)); }
  // Every address opened, in order.
  const std::vector<std::string>& opened() const { return opened_; }

 private:
  std::vector<std::string> opened_;
};

}  // namespace device
