#include "platform/render/ModelPart.h"

namespace platform {

Mat4 ModelPart::Matrix() const {
    return glm::translate(Mat4(1), position) * glm::mat4_cast(math::FromEuler(rotation)) *
           glm::scale(Mat4(1), scale);
}

}  // namespace platform
