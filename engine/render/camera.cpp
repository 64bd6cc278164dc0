/*
 * Turns a camera's settings into matrices and converts points between world and viewport. Both
 * rest on HalfView and ViewRise, which give the size and the middle of the view at a distance, so
 * drawing and picking agree as long as they share these two. Cameras enter and leave a shared list
 * as they are enabled and disabled, and Main searches that list first.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/describe.h"
#include "engine/device/screen.h"
#include "engine/render/device.h"
#include "engine/render/render_texture.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

struct RunningCameras {
    std::vector<Ref<Camera>> list;
};

Ref<Camera> FirstMain(const std::vector<Ref<Camera>>& cameras) {
    for (const Ref<Camera>& camera : cameras) {
        if (camera->isMain && !camera->target && camera->IsActiveAndEnabled()) return camera;
    }
    return {};
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView);
    schema.Field("extraHeightAbove", &Camera::extraHeightAbove);
    schema.Field("isOrthographic", &Camera::isOrthographic);
    schema.Field("orthographicSize", &Camera::orthographicSize);
    schema.Field("nearPlane", &Camera::nearPlane);
    schema.Field("farPlane", &Camera::farPlane);
    schema.Field("background", &Camera::background);
    schema.Field("layers", &Camera::layers);
    schema.Field("isMain", &Camera::isMain);
}

Ref<Camera> Camera::Main() {
    const Ref<Camera> running = FirstMain(Running());
    // While a scene is being created, none of it is running yet.
    return running ? running : FirstMain(FindComponents<Camera>());
}

const std::vector<Ref<Camera>>& Camera::Running() {
    return Service<RunningCameras>().list;
}

void Camera::Render() {
    RenderDevice* device = FindService<RenderDevice>();
    // Without a device or a target this does nothing.
    if (device && target) device->Render(*this, *target);
}

IVec2 Camera::PixelSize() const {
    // At least one pixel each way, so that the aspect and the conversions never divide by zero.
    return glm::max(target ? target->Size() : screen::Size(), 1);
}

Mat4 Camera::ViewMatrix() const {
    // Leaves out the object's scale, which would otherwise stretch the picture.
    return Inverse(Compose(transform().Position(), transform().Rotation()));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(nearPlane);
    const float rise = ViewRise(nearPlane);
    const float bottom = rise - half.y;
    const float top = rise + half.y;
    // The left-handed frustum adds its off-centre term with the sign of a right-handed one (z is positive ahead), so
    // its bottom and top are given mirrored.
    return isOrthographic ? glm::orthoLH_NO(-half.x, half.x, bottom, top, nearPlane, farPlane)
                          : glm::frustumLH_NO(-half.x, half.x, -top, -bottom, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(const Vec3& point) const {
    const Vec3 seen = Inverse(transform().Rotation()) * (point - transform().Position());
    const Vec2 half = HalfView(seen.z);
    const Vec2 centred(seen.x, seen.y - ViewRise(seen.z));
    // In perspective the view has no size at distance 0, so x and y are then 0 instead of a
    // division by zero. A point behind the camera comes out mirrored; its negative z tells.
    return {half.y == 0 ? Vec2() : centred / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(const Vec3& point) const {
    const Vec2 centred = (Vec2(point) * 2.0f - 1.0f) * HalfView(point.z);
    const Vec3 seen(centred.x, centred.y + ViewRise(point.z), point.z);
    return transform().Position() + transform().Rotation() * seen;
}

Ray Camera::ViewportRay(const Vec2& point) const {
    const Vec3 origin = ViewportToWorld({point, nearPlane});
    // Going through a point on each plane suits both projections: orthographic rays run parallel,
    // perspective ones spread.
    return {origin, Normalize(ViewportToWorld({point, farPlane}) - origin)};
}

void Camera::OnEnabled() {
    // Added at the end, so among several main cameras the one enabled first wins.
    Service<RunningCameras>().list.emplace_back(this);
}

void Camera::OnDisabled() {
    std::erase(Service<RunningCameras>().list, Ref<Camera>(this));
}

Vec2 Camera::HalfView(float distance) const {
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    const float framed = isOrthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    // On 1080 x 2400 the aspect is 0.45 and the factor 0.5625 / 0.45 = 1.25. Half the width is
    // then 0.45 * 1.25 = 0.5625 of `framed`, just as at 9:16, and the height grows by a quarter.
    return Vec2(aspect, 1) * (framed * std::max(1.0f, kPortraitAspect / aspect));
}

// With that height of 1.25 and `extraHeightAbove` 1, the middle rises by 0.25, which puts the
// bottom at -1, the frame's own. With 0 it sinks by 0.25 and the top is at 1.
float Camera::ViewRise(float distance) const {
    const float half = HalfView(distance).y;
    const float framed = isOrthographic ? orthographicSize : distance * std::tan(Radians(fieldOfView) / 2);
    // Zero unless the screen is taller than the portrait frame.
    return (half - framed) * (2 * Clamp01(extraHeightAbove) - 1);
}

}  // namespace engine
