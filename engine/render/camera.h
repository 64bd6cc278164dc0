#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

class RenderTexture;

/// The width over the height that the game is framed for.
inline constexpr float kPortraitAspect = 9.0f / 16;

/// Looks along its object's z axis. The main camera fills the screen; an enabled camera with a target texture fills
/// that in every drawn frame.
///
/// A screen point is in pixels and a viewport point in 0..1, both from the bottom left; their z is the distance in
/// front of the camera.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);
    /// The first active, enabled camera that `isMain` and has no target.
    static Ref<Camera> Main();
    /// Those that are active and enabled.
    static const std::vector<Ref<Camera>>& Running();

    /// Draws into the target texture now, enabled or not, at the best quality.
    void Render();

    /// Of the target texture, or else of the screen.
    IVec2 PixelSize() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    Vec3 WorldToViewport(const Vec3& point) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 WorldToScreen(const Vec3& point) const { return ViewportToScreen(WorldToViewport(point)); }
    Vec3 ScreenToWorld(const Vec3& point) const { return ViewportToWorld(ScreenToViewport(point)); }
    Vec3 ViewportToScreen(const Vec3& point) const { return point * Vec3(PixelSize(), 1); }
    Vec3 ScreenToViewport(const Vec3& point) const { return point / Vec3(PixelSize(), 1); }
    Vec2 ViewportToScreen(const Vec2& point) const { return point * Vec2(PixelSize()); }
    Vec2 ScreenToViewport(const Vec2& point) const { return point / Vec2(PixelSize()); }
    /// Rays start on the near plane.
    Ray ViewportRay(const Vec2& point) const;
    Ray ScreenRay(const Vec2& point) const { return ViewportRay(ScreenToViewport(point)); }

    /// Vertical degrees. A picture that is taller than kPortraitAspect keeps the width of the view instead.
    float fieldOfView = 28.5f;
    /// Of the height that a taller screen adds, the share shown above the portrait frame: 0.5 splits it evenly, 1
    /// keeps the frame on the bottom of the screen, where the interface that belongs to it is anchored.
    float extraHeightAbove = 0.5f;
    bool isOrthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view.
    float nearPlane = 1;
    float farPlane = 100;
    Color background = kBlack;
    LayerMask layers = LayerMask::All();
    bool isMain = true;
    std::shared_ptr<RenderTexture> target;
    bool wantsDepthTexture = false;  ///< Only noted, as no shader reads the scene's depth.

private:
    void OnEnabled() override;
    void OnDisabled() override;

    /// Half the size of the view at that distance.
    Vec2 HalfView(float distance) const;
    /// How far above the camera's axis the middle of the view is at that distance.
    float ViewRise(float distance) const;
};

}  // namespace engine
