// fadeTo's view of presentation: the alpha of the object's sprite renderer, else of its image.
#include "engine/present/rendering.h"
#include "engine/present/ui.h"

namespace engine::detail {

bool readTweenAlpha(GameObject& obj, float& alpha) {
    if (auto* r = obj.getComponent<SpriteRenderer>()) {
        alpha = r->color.a;
        return true;
    }
    if (auto* i = obj.getComponent<Image>()) {
        alpha = i->color.a;
        return true;
    }
    return false;
}

// Only the alpha changes: red, green and blue stay as they are.
void writeTweenAlpha(GameObject& obj, float alpha) {
    if (auto* r = obj.getComponent<SpriteRenderer>())
        r->color.a = alpha;
    else if (auto* i = obj.getComponent<Image>())
        i->color.a = alpha;
}

}  // namespace engine::detail
