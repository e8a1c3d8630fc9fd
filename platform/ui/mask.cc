/*
 * Decides whether a screen point may hit what a mask clips, with one test against the mask
 * object's own rect shared by both mask types.
 */
#include "platform/ui/mask.h"

#include "platform/ui/rect_transform.h"

namespace engine::ui {

namespace {

bool InsideOwnRect(const Component& clip, const Vector2& screenPoint) {
  // A disabled mask, like one on a plain transform, lets every point through.
  if (!clip.isActiveAndEnabled()) return true;
  auto* rect = dynamic_cast<RectTransform*>(&clip.transform());
  return rect == nullptr || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint);
}

}  // namespace

bool Mask::IsRaycastLocationValid(const Vector2& screenPoint) { return InsideOwnRect(*this, screenPoint); }

bool RectMask2D::IsRaycastLocationValid(const Vector2& screenPoint) { return InsideOwnRect(*this, screenPoint); }

}  // namespace engine::ui
