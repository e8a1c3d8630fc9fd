#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/event.h"

namespace device {

struct PushMessage {
  // The message's data; empty when it carried none.
  std::map<std::string, std::string> data;
};

// The push-messaging client of the device.
class PushMessaging {
 public:
  virtual ~PushMessaging() = default;
  // Whether the client registers for a token by itself when the app starts.
  virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
  // `done` gets the device's registration token once the service has handed one out.
  virtual void RequestToken(std::function<void(const std::string&)> done) = 0;

  engine::Event<const std::string&> TokenReceived;
  engine::Event<const PushMessage&> MessageReceived;
};

class HeadlessPushMessaging final : public PushMessaging {
 public:
  void SetTokenRegistrationOnInitEnabled(bool enabled) override { registration_on_init_ = enabled; }
  void RequestToken(std::function<void(const std::string&)> done) override;

  // The service hands out `token`: waiting requests complete, then TokenReceived is raised.
  void IssueToken(std::string token);
  void Deliver(const PushMessage& message) { MessageReceived.Invoke(message); }

  bool token_registration_on_init_enabled() const { return registration_on_init_; }
  int token_requests() const { return token_requests_; }

 private:
  bool registration_on_init_ = false;
  int token_requests_ = 0;
  std::optional<std::string> token_;
  std::vector<std::function<void(const std::string&)>> waiting_;
};

}  // namespace device
