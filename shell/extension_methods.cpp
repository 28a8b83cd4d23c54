/*
 * Most helpers here are thin wrappers that read or write a component and return at once. The move,
 * scale, rotation and value helpers instead funnel into a few file-local functions, which put any
 * start state on the object immediately, fill an options struct and hand it to `engine::Tween`, so
 * the rest of the motion happens after the call has returned. Overloads that differ only in their
 * completion build a MethodCall for it, and a default-constructed one stands for no completion.
 * List overloads generally run the single-object version entry by entry, so an exception part-way
 * leaves the earlier entries already changed.
 */
#include "shell/extension_methods.h"

#include <cmath>
#include <cstddef>
#include <string_view>

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/input/input.h"
#include "engine/present/animation.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"
#include "engine/services/random.h"

namespace ExtensionMethods {

using engine::Ref;

namespace {

// The component the helper works on; a missing one ends the caller's handler.
engine::CanvasGroup& groupOf(GameObject& obj) {
    // Adds a group when the object has none, so callers can write to the result without a check. A
    // call can therefore change which components an object carries.
    if (auto* g = obj.getComponent<engine::CanvasGroup>()) return *g;
    return *obj.addComponent<engine::CanvasGroup>();
}

// Packs a target and a method name for a tween to use later. The name is only stored here, so a
// misspelt one goes unnoticed at this point.
engine::MethodCall call(GameObject& target, const std::string& method) {
    engine::MethodCall c;
    // The call is made after this function and its caller have returned, so the target is kept as
    // a Ref, not as a plain C++ reference.
    c.target = Ref<GameObject>(&target);
    c.method = method;
    return c;
}

// Builds on the overload without an argument and adds the int, so both forms fill in target and
// name the same way.
engine::MethodCall call(GameObject& target, const std::string& method, int arg) {
    engine::MethodCall c = call(target, method);
    c.arg = engine::Arg::of(arg);
    return c;
}

// Activates the object (unless told not to), places it at the start and moves it to `target`.
void placeAndMove(GameObject& obj, GameObject& startPosObj, Vector3 target, engine::MoveOptions o,
                  bool activate = true) {
    // `target` arrives by value, so callers have read the destination before the object is moved.
    // If the end object is `obj` itself, it still travels to where it stood before being placed at
    // the start.
    if (activate) obj.setActive(true);
    obj.transform().setPosition(startPosObj.transform().position());
    o.position = target;
    engine::Tween::moveTo(obj, std::move(o));
}

// Fills in only what the move helpers share. Position and completion are left for the caller to
// set before the tween starts.
engine::MoveOptions moveOpts(Ease ease, float time, engine::LoopType loop = engine::LoopType::none) {
    engine::MoveOptions o;
    o.ease = ease;
    o.time = time;
    o.loop = loop;
    return o;
}

// Counterpart of placeAndMove for motion that begins elsewhere: `from` goes into the same
// `position` field that otherwise holds the destination, and `Tween::moveFrom` is what gives it
// the other meaning. The object isn't placed by hand here, and it is always activated.
void moveFrom(GameObject& obj, Vector3 from, Ease easeType, float time, engine::MethodCall onComplete) {
    obj.setActive(true);
    engine::MoveOptions o = moveOpts(easeType, time);
    o.position = from;
    o.onComplete = std::move(onComplete);
    engine::Tween::moveFrom(obj, std::move(o));
}

void popUpWith(GameObject& obj, float StartScale, float endScale, float time, engine::MethodCall onComplete) {
    obj.setActive(true);
    // The starting size has to be written before the tween is launched, because the options carry
    // only the final scale. All three axes get the same value, so a non-uniform scale is lost.
    obj.transform().setLocalScale({StartScale, StartScale, StartScale});
    engine::ScaleOptions o;
    o.scale = {endScale, endScale, endScale};
    o.ease = Ease::spring;
    o.time = time;
    o.onComplete = std::move(onComplete);
    engine::Tween::scaleTo(obj, std::move(o));
}

// Unlike popUpWith, this neither activates the object nor sets a starting scale: the tween begins
// from whatever scale the object has now.
void scaleWith(GameObject& obj, Vector3 scale, float time, engine::LoopType loop,
               engine::MethodCall onComplete) {
    engine::ScaleOptions o;
    o.scale = scale;
    o.ease = Ease::linear;
    o.time = time;
    o.loop = loop;
    o.onComplete = std::move(onComplete);
    engine::Tween::scaleTo(obj, std::move(o));
}

void rotateWith(GameObject& obj, GameObject& startRotation, Vector3 target, float time,
                engine::MethodCall onComplete) {
    // The start is copied as a rotation while the target is given as Euler angles. Callers compute
    // `target` before this line runs, so passing `obj` as its own end object still uses its old
    // angles.
    obj.transform().setRotation(startRotation.transform().rotation());
    engine::RotateOptions o;  // the library's default ease
    o.rotation = target;
    o.time = time;
    o.onComplete = std::move(onComplete);
    engine::Tween::rotateTo(obj, std::move(o));
}

void valueWith(GameObject& obj, float fromValue, float toValue, float time, GameObject& ScriptRef,
               const std::string& onUpdate, engine::MethodCall onComplete) {
    engine::ValueOptions o;
    o.from = fromValue;
    o.to = toValue;
    o.time = time;
    o.ease = Ease::linear;
    // The update call carries no argument of its own and goes to the same ScriptRef that the
    // public overloads use for completion. `obj` is the object the tween is attached to, not the
    // one notified.
    o.onUpdate = call(ScriptRef, onUpdate);
    o.onComplete = std::move(onComplete);
    engine::Tween::valueTo(obj, std::move(o));
}

}  // namespace

// ---- 1. canvas-group visibility and alpha ---------------------------------------------------

void VisibleObj(GameObject& obj, bool mode) {
    engine::CanvasGroup& g = groupOf(obj);
    g.alpha = mode ? 1.0f : 0.0f;
    g.interactable = mode;
    g.blocksRaycasts = mode;
    // With this set, a shown object no longer follows the groups above it, for instance a faded
    // parent. Hiding clears it again.
    g.ignoreParentGroups = mode;
}

// Not a plain loop over the single-object version: `ignoreParentGroups` keeps its present value
// here, so listed objects stay subject to their parents' groups as before.
void VisibleObj(ObjectList& obj, bool mode) {
    for (const Ref<GameObject>& o : obj) {
        engine::CanvasGroup& g = groupOf(*o);
        g.alpha = mode ? 1.0f : 0.0f;
        g.interactable = mode;
        g.blocksRaycasts = mode;
    }
}

// Switches input without touching alpha, so an object can stay visible while it takes no pointer
// events.
void EnableDrag(GameObject& obj, bool mode) {
    engine::CanvasGroup& g = groupOf(obj);
    g.interactable = mode;
    g.blocksRaycasts = mode;
}

void EnableDrag(ObjectList& obj, bool mode) {
    for (const Ref<GameObject>& o : obj) EnableDrag(*o, mode);
}

float getAlpha(GameObject& obj) {
    const auto* g = obj.getComponent<engine::CanvasGroup>();
    return g ? g->alpha : 0.0f;
}

// Returns the sum, not an average: three objects at 0.5 give 1.5, and an empty list gives 0.
// Objects without a group count as 0.
float getAlpha(ObjectList& obj) {
    float sum = 0.0f;
    for (const Ref<GameObject>& o : obj) sum += getAlpha(*o);
    return sum;
}

// Needs an existing canvas group, whereas VisibleObj and EnableDrag add one. Input flags stay as
// they are, so an object at alpha 0 can still block raycasts.
void setAlpha(GameObject& obj, float alpha) {
    obj.require<engine::CanvasGroup>().alpha = alpha;
}

void setAlpha(ObjectList& obj, float alpha) {
    for (const Ref<GameObject>& o : obj) setAlpha(*o, alpha);
}

// Works on the image's own canvas alpha, a separate value from the group alpha that setAlpha
// writes and getAlpha reads.
void SetRenderAlpha(GameObject& obj, float value) {
    obj.require<engine::Image>().setCanvasAlpha(value);
}

void FadeTo(GameObject& obj, float startVal, float endVal, float time) {
    obj.setActive(true);
    engine::Image& image = obj.require<engine::Image>();
    // crossFadeAlpha is given only the end value, so the start has to be in place first. Without
    // this line the fade would begin from whatever alpha the image had.
    image.setCanvasAlpha(startVal);
    image.crossFadeAlpha(endVal, time, true);
}

void FadeTo(ObjectList& obj, float startVal, float endVal, float time) {
    for (const Ref<GameObject>& o : obj) FadeTo(*o, startVal, endVal, time);
}

// ---- 2. interface placement ----------------------------------------------------------------

void HAdHideAndSetDefaultPos(GameObject& obj) {
    HAdHideAndSetPos(obj, {-370.0f, -180.0f});
}

// Moves the anchored position and then deactivates. The object stays hidden until something else
// activates it, and then appears at the new place.
void HAdHideAndSetPos(GameObject& obj, Vector2 pos) {
    obj.require<engine::RectTransform>().setAnchoredPosition(pos);
    obj.setActive(false);
}

// Copies only the pivot; both objects need a RectTransform.
void SetPivot(GameObject& obj, GameObject& targetObj) {
    obj.require<engine::RectTransform>()
        .setPivot(targetObj.require<engine::RectTransform>().pivot());
}

// ---- 3. move tweens ------------------------------------------------------------------------

void moveToEffect(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, Ease easeType,
                  float time) {
    // The moves that end at another object go through placeAndMove with its default, so they
    // activate `obj`. The end position is read once, so later movement of the end object doesn't
    // bend the path.
    placeAndMove(obj, startPosObj, endPosObj.transform().position(), moveOpts(easeType, time));
}

void moveToEffect(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, Ease easeType, float time,
                  GameObject& ScriptRef, const std::string& onComplete) {
    engine::MoveOptions o = moveOpts(easeType, time);
    o.onComplete = call(ScriptRef, onComplete);
    placeAndMove(obj, startPosObj, endPosObj.transform().position(), std::move(o));
}

void moveToEffect(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, Ease easeType, float time,
                  GameObject& ScriptRef, const std::string& onComplete, int paramInt) {
    engine::MoveOptions o = moveOpts(easeType, time);
    o.onComplete = call(ScriptRef, onComplete, paramInt);
    placeAndMove(obj, startPosObj, endPosObj.transform().position(), std::move(o));
}

void moveTo(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, float time) {
    moveToEffect(obj, startPosObj, endPosObj, Ease::linear, time);
}

void moveTo(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, float time,
            GameObject& ScriptRef, const std::string& onComplete) {
    moveToEffect(obj, startPosObj, endPosObj, Ease::linear, time, ScriptRef, onComplete);
}

void moveTo(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, float time,
            GameObject& ScriptRef, const std::string& onComplete, int paramInt) {
    moveToEffect(obj, startPosObj, endPosObj, Ease::linear, time, ScriptRef, onComplete, paramInt);
}

// The overloads that take coordinates pass false for activation: an inactive object is placed and
// given its tween but stays inactive. The overloads with an end object do activate it.
void moveTo(GameObject& obj, GameObject& startPosObj, Vector3 Position, float time) {
    placeAndMove(obj, startPosObj, Position, moveOpts(Ease::linear, time), false);
}

void moveTo(GameObject& obj, GameObject& startPosObj, Vector3 Position, float time, GameObject& ScriptRef,
            const std::string& onComplete) {
    engine::MoveOptions o = moveOpts(Ease::linear, time);
    o.onComplete = call(ScriptRef, onComplete);
    placeAndMove(obj, startPosObj, Position, std::move(o), false);
}

void moveTo(GameObject& obj, GameObject& startPosObj, float addX, float addY, float time) {
    const Vector3 start = startPosObj.transform().position();
    // The offset is taken from the start object, not from `obj`, and the target z is fixed at 0. A
    // start of (2, 3, 5) with addX 1 and addY -1 gives the target (3, 2, 0).
    placeAndMove(obj, startPosObj, {start.x + addX, start.y + addY, 0.0f}, moveOpts(Ease::linear, time),
                 false);
}

// Runs with the pingPong loop type, while arrowhandAnim uses loop; otherwise the two are the same.
// Neither takes a completion call, and HideHand can end either.
void moveToLoop(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, float time) {
    placeAndMove(obj, startPosObj, endPosObj.transform().position(),
                 moveOpts(Ease::linear, time, engine::LoopType::pingPong));
}

void arrowhandAnim(GameObject& obj, GameObject& startPosObj, GameObject& endPosObj, float time) {
    placeAndMove(obj, startPosObj, endPosObj.transform().position(),
                 moveOpts(Ease::linear, time, engine::LoopType::loop));
}

// The start object is ignored: motion begins from the position of `endPosObj`, through the same
// path as moveFromEffect.
void moveToEffectHome(GameObject& obj, GameObject& /*startPosObj*/, GameObject& endPosObj, Ease easeType,
                      float time, GameObject& ScriptRef, const std::string& onComplete, int paramInt) {
    moveFrom(obj, endPosObj.transform().position(), easeType, time, call(ScriptRef, onComplete, paramInt));
}

void moveFromEffect(GameObject& obj, GameObject& startPosObj, Ease easeType, float time) {
    moveFrom(obj, startPosObj.transform().position(), easeType, time, {});
}

void moveFromEffect(GameObject& obj, GameObject& startPosObj, Ease easeType, float time,
                    GameObject& ScriptRef, const std::string& onComplete) {
    moveFrom(obj, startPosObj.transform().position(), easeType, time, call(ScriptRef, onComplete));
}

void moveFromEffect(GameObject& obj, GameObject& startPosObj, Ease easeType, float time,
                    GameObject& ScriptRef, const std::string& onComplete, int paramInt) {
    moveFrom(obj, startPosObj.transform().position(), easeType, time, call(ScriptRef, onComplete, paramInt));
}

void resetObjPos(GameObject& obj, Vector3 Position) {
    // Passing `obj` as its own start makes the placing step change nothing, so the object glides
    // from where it is now to `Position` in 0.3. It isn't activated.
    moveTo(obj, obj, Position, 0.3f);
}

void HideHand(GameObject& obj) {
    // Stops the tween before hiding, since a looping one, such as arrowhandAnim starts, has no end
    // of its own.
    engine::Tween::stop(obj);
    obj.setActive(false);
}

// ---- 4. scale tweens -----------------------------------------------------------------------

void popUp(GameObject& obj, float StartScale, float endScale, float time) {
    popUpWith(obj, StartScale, endScale, time, {});
}

void popUp(GameObject& obj, float StartScale, float endScale, float time, GameObject& ScriptRef,
           const std::string& onComplete) {
    popUpWith(obj, StartScale, endScale, time, call(ScriptRef, onComplete));
}

void popUp(GameObject& obj, float StartScale, float endScale, float time, GameObject& ScriptRef,
           const std::string& onComplete, int paramInt) {
    popUpWith(obj, StartScale, endScale, time, call(ScriptRef, onComplete, paramInt));
}

void scaleTo(GameObject& obj, float x, float y, float z, float time) {
    scaleWith(obj, {x, y, z}, time, engine::LoopType::none, {});
}

void scaleTo(GameObject& obj, float x, float y, float z, float time, GameObject& ScriptRef,
             const std::string& onComplete) {
    scaleWith(obj, {x, y, z}, time, engine::LoopType::none, call(ScriptRef, onComplete));
}

void scaleTo(GameObject& obj, float x, float y, float z, float time, GameObject& ScriptRef,
             const std::string& onComplete, int paramInt) {
    scaleWith(obj, {x, y, z}, time, engine::LoopType::none, call(ScriptRef, onComplete, paramInt));
}

// Swings between the present scale and the given one, so the scale at the moment of the call is
// one end of the motion.
void scaleToLoop(GameObject& obj, float x, float y, float z, float time) {
    scaleWith(obj, {x, y, z}, time, engine::LoopType::pingPong, {});
}

void DreamShow(GameObject& obj) {
    obj.setActive(true);
    // The current x scale is the size to grow back to, so it must be read before the scale is
    // zeroed on the next line. It is used for all axes: an object at (2, 3, 1) ends at (2, 2, 2).
    // The object has to hold its full size when this is called.
    const float s = obj.transform().localScale().x;
    obj.transform().setLocalScale(Vector3::zero());
    engine::ScaleOptions o;
    o.scale = {s, s, s};
    o.ease = Ease::easeOutBack;
    o.time = 1.0f;
    engine::Tween::scaleTo(obj, std::move(o));
}

// Shrinks from the current scale. There is no completion step, so the object is still active at
// zero scale when the tween ends.
void DreamHide(GameObject& obj) {
    obj.setActive(true);
    engine::ScaleOptions o;
    o.scale = Vector3::zero();
    o.ease = Ease::easeInBack;
    o.time = 1.0f;
    engine::Tween::scaleTo(obj, std::move(o));
}

// ---- 5. rotation tweens --------------------------------------------------------------------

void RotateTo(GameObject& obj, GameObject& startRotation, GameObject& endRotation, float time) {
    rotateWith(obj, startRotation, endRotation.transform().eulerAngles(), time, {});
}

void RotateTo(GameObject& obj, GameObject& startRotation, GameObject& endRotation, float time,
              GameObject& ScriptRef, const std::string& onComplete) {
    rotateWith(obj, startRotation, endRotation.transform().eulerAngles(), time, call(ScriptRef, onComplete));
}

void RotateTo(GameObject& obj, GameObject& startRotation, GameObject& endRotation, float time,
              GameObject& ScriptRef, const std::string& onComplete, int paramInt) {
    rotateWith(obj, startRotation, endRotation.transform().eulerAngles(), time,
               call(ScriptRef, onComplete, paramInt));
}

void RotateToZ(GameObject& obj, GameObject& startRotation, float endRotation, float time) {
    const Vector3 start = startRotation.transform().eulerAngles();
    // Only z differs between start and target. With start angles (10, 20, 30) and `endRotation`
    // 90, the target is (10, 20, 90).
    rotateWith(obj, startRotation, {start.x, start.y, endRotation}, time, {});
}

// ---- 6. value tween ------------------------------------------------------------------------

void ValueUpdate(GameObject& obj, float fromValue, float toValue, float time, GameObject& ScriptRef,
                 const std::string& onUpdate) {
    valueWith(obj, fromValue, toValue, time, ScriptRef, onUpdate, {});
}

// Update and completion both go to the same ScriptRef; the shorter overload passes an empty
// completion.
void ValueUpdate(GameObject& obj, float fromValue, float toValue, float time, GameObject& ScriptRef,
                 const std::string& onUpdate, const std::string& onComplete) {
    valueWith(obj, fromValue, toValue, time, ScriptRef, onUpdate, call(ScriptRef, onComplete));
}

// ---- 7. transform setters and getters ------------------------------------------------------

void SetPositionAndVisible(GameObject& obj, GameObject& targetObj, bool visible) {
    obj.transform().setPosition(targetObj.transform().position());
    obj.setActive(visible);
    // The canvas-group change goes to `targetObj`, the object whose position was taken, and adds a
    // group there if needed. `obj` gets only the position and the active state.
    EnableDrag(targetObj, true);
}

void SetPosition(GameObject& obj, Vector3 Pos) {
    obj.transform().setPosition(Pos);
}
void SetPosition(GameObject& obj, float posX, float posY, float posZ) {
    SetPosition(obj, {posX, posY, posZ});
}
void SetPosition(GameObject& obj, GameObject& targetObj) {
    SetPosition(obj, targetObj.transform().position());
}

void SetLocalPosition(GameObject& obj, Vector3 Pos) {
    obj.transform().setLocalPosition(Pos);
}
void SetLocalPosition(GameObject& obj, float posX, float posY, float posZ) {
    SetLocalPosition(obj, {posX, posY, posZ});
}
// Copies the local coordinates as numbers. If the two objects have different parents, they can end
// up at different world positions; SetPosition is the one that makes them coincide.
void SetLocalPosition(GameObject& obj, GameObject& targetObj) {
    SetLocalPosition(obj, targetObj.transform().localPosition());
}

Vector3 GetPosition(GameObject& obj) {
    return obj.transform().position();
}
Vector3 GetLocalPosition(GameObject& obj) {
    return obj.transform().localPosition();
}

// Relative, unlike the setters above, so repeated calls add up.
void ObjectOffset(GameObject& obj, float x, float y) {
    obj.transform().translate({x, y, 0.0f});
}

void SetScale(GameObject& obj, float scaleValue) {
    SetScale(obj, scaleValue, scaleValue, scaleValue);
}
void SetScale(GameObject& obj, float scaleValueX, float scaleValueY, float scaleValueZ) {
    obj.transform().setLocalScale({scaleValueX, scaleValueY, scaleValueZ});
}
void SetScale(GameObject& obj, GameObject& targetObj) {
    obj.transform().setLocalScale(targetObj.transform().localScale());
}

Vector3 GetScale(GameObject& obj) {
    return obj.transform().localScale();
}
// Adds the scales component by component: three objects at (1, 1, 1) give (3, 3, 3), not their
// average.
Vector3 GetScale(ObjectList& obj) {
    Vector3 sum;
    for (const Ref<GameObject>& o : obj) sum += GetScale(*o);
    return sum;
}

void SetRotation(GameObject& obj, float rotValueX, float rotValueY, float rotValueZ) {
    obj.transform().setEulerAngles({rotValueX, rotValueY, rotValueZ});
}
// Copies the rotation directly, with no detour through Euler angles.
void SetRotation(GameObject& obj, GameObject& targetObj) {
    obj.transform().setRotation(targetObj.transform().rotation());
}

// Returns nothing despite its name: the result is written to the position of `obj`. Called once,
// it places the object once, so following the pointer takes repeated calls.
void getMousePosition(GameObject& obj) {
    GameObject* cameraObj = engine::Find("Main Camera");
    if (!cameraObj) return;
    const auto* camera = cameraObj->getComponent<engine::Camera>();
    if (!camera) return;
    Vector3 screen = engine::Input::mousePosition();
    // The depth must be set before the conversion, because screenToWorldPoint takes it from z.
    screen.z = 100.0f;
    obj.transform().setPosition(camera->screenToWorldPoint(screen));
}

// Measures in the xy plane only: (0, 0, 0) and (3, 4, 50) are 5 apart.
float getDistance(GameObject& obj, GameObject& targetObj) {
    return Vector2::Distance(Vector2(obj.transform().position()), Vector2(targetObj.transform().position()));
}

bool CheckHit(GameObject& obj, GameObject& targetObj, float maxX, float maxY) {
    const Vector3 a = obj.transform().position();
    const Vector3 b = targetObj.transform().position();
    // A box test around the two positions that ignores z and the objects' sizes. Both comparisons
    // are strict, so with maxX 50 a gap of 49 can hit but one of exactly 50 can't, and a limit of
    // 0 never hits.
    return std::fabs(a.x - b.x) < maxX && std::fabs(a.y - b.y) < maxY;
}

// ---- 8. images and sprites -----------------------------------------------------------------

GameObject& SetSprite(GameObject& obj, const Sprite& spr, float ratio, bool visible) {
    // Both components are fetched before anything is written, so an object lacking either throws
    // with its sprite, size and active state unchanged.
    engine::Image& image = obj.require<engine::Image>();
    engine::RectTransform& rect = obj.require<engine::RectTransform>();
    image.sprite = spr;
    // The rectangle follows the sprite's own size times `ratio`, which keeps its proportions and
    // replaces any size set earlier. A sprite of 1.5 by 2 with ratio 100 gives 150 by 200.
    rect.setSizeDelta(spr.size() * ratio);
    obj.setActive(visible);
    return obj;
}

ObjectList& SetSprite(ObjectList& obj, const Sprite& spr, float ratio, bool visible) {
    for (const Ref<GameObject>& o : obj) SetSprite(*o, spr, ratio, visible);
    return obj;
}

// Like SetSprite with a ratio of 100, but the active state is left alone. The returned reference
// is the argument itself, so calls can be chained.
GameObject& ChangSprite(GameObject& obj, const Sprite& spr) {
    engine::Image& image = obj.require<engine::Image>();
    engine::RectTransform& rect = obj.require<engine::RectTransform>();
    image.sprite = spr;
    rect.setSizeDelta(spr.size() * 100.0f);
    return obj;
}

Sprite GetSprite(GameObject& obj) {
    return obj.require<engine::Image>().sprite;
}
void SetColor(GameObject& obj, Color targetColor) {
    obj.require<engine::Image>().color = targetColor;
}
Color GetColor(GameObject& obj) {
    return obj.require<engine::Image>().color;
}
void FillValue(GameObject& obj, float fillValue) {
    obj.require<engine::Image>().setFillAmount(fillValue);
}
void SetFill(GameObject& obj, float fillValue) {
    FillValue(obj, fillValue);
}
float GetFill(GameObject& obj) {
    return obj.require<engine::Image>().fillAmount();
}

// ---- 9. random orders, flags and numbers ---------------------------------------------------

// Drawing without replacement: entry i takes a uniformly drawn entry of what is left of the pool.
// A count beyond the list's length fills the list and stops there.
std::vector<int>& GenerateRandArray(std::vector<int>& ary, int maxN) {
    // A `maxN` of 0 means as many numbers as the list has entries, giving a permutation of 0 to
    // size - 1. A larger `maxN` widens the choice: 10 with a list of 3 gives three different
    // numbers from 0 to 9. A smaller one fills only the front and leaves the rest as it was; a
    // negative one changes nothing.
    const int count = maxN == 0 ? static_cast<int>(ary.size()) : maxN;
    if (count <= 0) return ary;
    std::vector<int> pool;
    pool.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pool.push_back(i);
    for (std::size_t i = 0; i < ary.size() && i < static_cast<std::size_t>(count); ++i) {
        // The draw is used as an index, so the upper bound must be exclusive. The loop stops by
        // `count`, the pool's initial length, so the pool is never empty at this point.
        const int pick = engine::Random::range(0, static_cast<int>(pool.size()));
        ary[i] = engine::at(pool, pick);
        // Removing the drawn entry is what rules out repeats. From {0, 1, 2, 3}, a pick of 1
        // yields 1 and leaves {0, 2, 3}; a second pick of 1 then yields 2.
        pool.erase(pool.begin() + pick);
    }
    return ary;
}

std::vector<int>& ShuffleArray(std::vector<int>& ary) {
    // Draws come from a copy because the loop overwrites the list as it goes. Values that occur
    // several times keep their number of occurrences, and an empty list draws nothing.
    std::vector<int> pool = ary;
    for (int& entry : ary) {
        const int pick = engine::Random::range(0, static_cast<int>(pool.size()));
        entry = engine::at(pool, pick);
        pool.erase(pool.begin() + pick);
    }
    return ary;
}

void BoolControl(std::vector<bool>& flags, bool mode) {
    // Passing the current size keeps the length, so this overwrites the flags and never grows or
    // shrinks the list.
    flags.assign(flags.size(), mode);
}

void CheckLevels(std::vector<bool>& flags, const std::string& str) {
    // One character per flag: '0' means false and any other character means true, so "1020" gives
    // true, false, true, false. Flags beyond the end of the string keep their values.
    for (std::size_t i = 0; i < str.size() && i < flags.size(); ++i) flags[i] = str[i] != '0';
}

// Tells whether the object's name parses as an integer; the parsed number itself is dropped.
bool NameCheck(GameObject& obj) {
    int value = 0;
    return engine::tryParseInt(obj.name, value);
}

float SetRange(GameObject& /*obj*/, float Value, float orgStartLimit, float orgEndLimit) {
    if (orgEndLimit == orgStartLimit) return 0.0f;
    // The result is not clamped: with limits 0 and 10, 5 gives 0.5 and 15 gives 1.5. Reversed
    // limits work too: from 10 to 0, the value 2 gives 0.8.
    return (Value - orgStartLimit) / (orgEndLimit - orgStartLimit);
}

float SetRange(GameObject& /*obj*/, float Value, float orgStartLimit, float orgEndLimit, float newStartLimit,
               float newEndLimit) {
    if (orgEndLimit == orgStartLimit) return 0.0f;
    // Maps linearly onto the new limits, again without clamping: 5 in 0 to 10 becomes 5 * 100 / 10
    // + 100 = 150 in 100 to 200. The early return above gives 0 even when 0 lies outside the new
    // limits.
    return (Value - orgStartLimit) * (newEndLimit - newStartLimit) / (orgEndLimit - orgStartLimit) +
           newStartLimit;
}

// ---- 10. children, activation, animation and effects ---------------------------------------

void Play(GameObject& obj, const std::string& StateName, bool Visible) {
    obj.setActive(Visible);
    engine::Animator& animator = obj.require<engine::Animator>();
    // An earlier EnableAnimation(obj, false) may have left the animator off, so it is enabled
    // before the state is played. This happens even when `Visible` is false.
    animator.setEnabled(true);
    animator.play(StateName, 0, 0.0f);
}

void EnableAnimation(GameObject& obj, bool mode) {
    obj.require<engine::Animator>().setEnabled(mode);
}

void EnableAnimation(ObjectList& obj, bool mode) {
    for (const Ref<GameObject>& o : obj) EnableAnimation(*o, mode);
}

void Active(ObjectList& obj, bool mode) {
    for (const Ref<GameObject>& o : obj)
        if (GameObject* g = o.get()) g->setActive(mode);
}

// Children in sibling order from index 0; a list shorter than the group keeps the first ones.
void getObjectsFromGroup(ObjectList& obj, GameObject& objGroup) {
    // Only the argument order differs. In both forms the ObjectList is the one written to and the
    // single object is the parent.
    getObjectsFromGroup(objGroup, obj);
}

// Overwrites entries in place and never resizes. With 2 children and a list of 5, entries 2 to 4
// keep their old references, so a reused list can still hold objects from an earlier group.
void getObjectsFromGroup(GameObject& obj, ObjectList& objArr) {
    const auto& children = obj.transform().children();
    for (std::size_t i = 0; i < children.size() && i < objArr.size(); ++i)
        objArr[i] = Ref<GameObject>(&children[i]->gameObject());
}

int Length(GameObject& obj) {
    return obj.transform().childCount();
}

void PlayRewardParticle(GameObject& obj) {
    GameObject* reward = engine::Find("Reward Particle");
    if (!reward) return;
    engine::ParticleSystem& particles = reward->require<engine::ParticleSystem>();
    // One shared effect object is moved to `obj` before playing, so the effect starts there. Each
    // call moves that same object again, and it doesn't follow `obj` afterwards.
    reward->transform().setPosition(obj.transform().position());
    particles.play();
}

}  // namespace ExtensionMethods
