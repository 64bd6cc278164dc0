/*
 * Builds and inverts transforms.
 */
#include "engine/math/matrix.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

namespace engine {

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    // The scaled axes are the first three columns, and the position is the last.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Mat4 Inverse(const Mat4& matrix) {
    // Tiny scales count as flat too: 1e-11 on all axes has a determinant near 1e-33.
    return std::abs(glm::determinant(matrix)) < 1e-30f ? Mat4(0) : glm::inverse(matrix);
}

}  // namespace engine
