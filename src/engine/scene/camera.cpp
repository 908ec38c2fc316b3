/*
 * Picks a camera by the layer it draws and converts points between world, pixels and canvas units.
 * Each conversion rests on WorldToScreen or its inverse, so both directions agree.
 */
#include "engine/scene/camera.h"

#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace orv {
namespace {

Camera* FirstCamera(bool lifted) {
  for (Camera* camera : Camera::All()) {
    if (camera->drawsLiftedLayer == lifted) return camera;
  }
  return nullptr;
}

}  // namespace

Camera* Camera::Main() {
  return FirstCamera(false);
}

Camera* Camera::Lifted() {
  return FirstCamera(true);
}

Affine Camera::WorldToScreen() const {
  const Vec2 screen = TheScreen().size;
  // Pixels per world unit: 1000 rows at size 5 give 100. The size must not be 0.
  const float zoom = screen.y / (2 * orthographicSize);
  return Affine::Of(screen * 0.5f - GetNode().WorldPosition() * zoom, 0, Vec2(zoom));
}

Vec2 Camera::WorldToCanvas(Vec2 world) const {
  return TheScreen().ToCanvas(WorldToScreen() * world);
}

Vec2 Camera::CanvasToWorld(Vec2 canvas) const {
  return ScreenToWorld(TheScreen().ToPixels(canvas));
}

Rect Camera::View() const {
  return {ScreenToWorld({0, 0}), ScreenToWorld(TheScreen().size)};
}

}  // namespace orv
