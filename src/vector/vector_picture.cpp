/*
 * Combines a scene's size and its mask-penned marks with one ground colour.
 */
#include "vector/vector_picture.h"

#include "vector/mask_pen.h"

namespace stelovir {

VectorPicture vector_picture(const VectorScene& scene, Colour ground) {
    return {.size_mm = scene.size_mm(),
            .ground = ground,
            .marks = under_mask_pen(scene.marks(), ground)};
}

} // namespace stelovir
