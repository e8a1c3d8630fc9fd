#pragma once

#include <string>

#include "platform/engine/event.h"

namespace device {

// Links that opened or reached the app.
class DynamicLinks {
 public:
  virtual ~DynamicLinks() = default;
  // The link's full address.
  engine::Event<const std::string&> LinkReceived;
};

class HeadlessDynamicLinks final : public DynamicLinks {
 public:
  void ReceiveLink(const std::string& url) { LinkReceived.Invoke(url); }
};

}  // namespace device
