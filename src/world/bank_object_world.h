#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/material.h"
#include "platform/engine/object.h"
#include "platform/engine/renderer.h"

namespace zarvo::vrell::World {

// A partner-bank advert surface standing in the open world, shown from the
// row of its banner number.
class BankObject_World : public engine::Component {
 public:
  // The advert type that opens the exchange page instead of the pop-up.
  static constexpr std::int32_t kExchangeAdType = 999;

  BankObject_World() : Component(false) {}

  // Shows the board with its row's materials and placement, or hides it when
  // its row is missing or inactive.
  void SetDatas();
  // A tap: the exchange page for the exchange type, the advert pop-up with
  // the type for any other; nothing while the board has no row.
  void OnClickObject();

  std::int32_t _banner_ID = 1;
  engine::Handle<engine::MeshRenderer> meshRenderer;
  std::vector<std::shared_ptr<engine::Material>> materials;
  std::int32_t cur_adType = -1;
  // Opens the world's vertical exchange page; the world state sets it.
  std::function<void()> showExchangePage;
};

}  // namespace zarvo::vrell::World
