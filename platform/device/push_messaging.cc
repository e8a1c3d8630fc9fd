/*
 * Requests made before a token exists wait in a list until one is issued; later ones complete at
 * once, inside RequestToken.
 */
#include "platform/device/push_messaging.h"

#include <utility>

namespace device {

void HeadlessPushMessaging::RequestToken(std::function<void(const std::string&)> done) {
  ++token_requests_;
  if (!done) return;
  if (token_) {
    done(*token_);
  } else {
    waiting_.push_back(std::move(done));
  }
}

void HeadlessPushMessaging::IssueToken(std::string token) {
  token_ = token;
  const std::string issued = std::move(token);  // a listener may issue another
  // The list is emptied first, so a callback that issues another token cannot run these again.
  for (auto& done : std::exchange(waiting_, {})) done(issued);
  TokenReceived.Invoke(issued);
}

}  // namespace device
