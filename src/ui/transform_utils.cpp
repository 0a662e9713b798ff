/*
 * Hands the container's transform unchanged, null included, to ObjectExtensions::DestroyChildren.
 */
#include "src/ui/transform_utils.h"

#include "src/ui/object_extensions.h"

void TransformUtils::Clear(engine::Transform* transform) { ZeltorKorvo::ObjectExtensions::DestroyChildren(transform); }
