#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/mathf.h"
#include "platform/engine/physics.h"
#include "platform/engine/raycast_hit.h"
#include "platform/engine/vector2.h"

namespace engine {

class Collider2D;

// 2D physics queries in the x/y plane, and the per-engine world behind them:
// the enabled 2D colliders and their trigger contacts, found at the start of
// every fixed step. Queries see triggers, as the engine's do by default.
class Physics2D final : public EngineService {
 public:
  static constexpr int IgnoreRaycastLayer = Physics::IgnoreRaycastLayer;
  static constexpr int DefaultRaycastLayers = Physics::DefaultRaycastLayers;
  static constexpr int AllLayers = Physics::AllLayers;

  explicit Physics2D(Engine& engine);

  // The nearest hit within distance on the masked layers. Unlike the 3D
  // query, a ray that starts inside a collider hits it at its origin, with
  // the normal against the ray.
  static RaycastHit2D Raycast(const Vector2& origin, const Vector2& direction, float distance = Mathf::Infinity,
                              int layerMask = DefaultRaycastLayers);
  // A collider on the masked layers that holds the point, or null.
  static Collider2D* OverlapPoint(const Vector2& point, int layerMask = DefaultRaycastLayers);

 private:
  friend class Collider2D;

  static Physics2D& Current() { return Engine::Current().Service<Physics2D>(); }

  detail::ColliderSet<Collider2D> colliders_;
};

}  // namespace engine
