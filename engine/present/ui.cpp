/*
 * Works out where interface elements stand and keeps linked parts in step. A root canvas scales
 * and places itself to fit the screen or the main camera; rectangles derive their size and anchor
 * point from the parent, up to that canvas. Screen queries lay the root canvas out before they
 * measure. Positions live in the transforms, so changes to anchors, pivot or size save the
 * anchored positions below them and put them back afterwards. Sliders and scroll bars show their
 * value through anchors, while a scroll view moves its content and uses version counters to tell
 * which side changed.
 */
#include "engine/present/ui.h"

#include <algorithm>
#include <cmath>

#include "engine/present/present.h"

namespace engine {

namespace {

// Axis 0 is x and 1 is y, which lets the layout code below treat both directions with one formula.
float axisOf(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void setAxis(Vector2& v, int axis, float x) {
    (axis == 0 ? v.x : v.y) = x;
}

// Encloses all four corners, so a rotated element gets the upright box around it.
Rect boundsOf(const Vector3 c[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Walks the components in place: this runs for every interface element in every frame.
Canvas* enabledCanvas(const GameObject& g) {
    // A destroyed component can still be in the list, so it is checked for along with the enabled
    // flag.
    for (const auto& comp : g.components())
        if (auto* c = dynamic_cast<Canvas*>(comp.get()); c && !c->destroyed() && c->enabled()) return c;
    return nullptr;
}

// Whether points of this element's world space are screen pixels (overlay canvas), and the
// camera otherwise used to project them.
// Screen rectangles smaller than this (in square pixels) take no tap.
constexpr float kMinScreenArea = 1e-6f;

// Returns true when world coordinates already are pixels. When it returns false cam is set, so
// callers use it without a null check.
bool screenSpace(const GameObject& g, Camera*& cam) {
    Canvas* root = Canvas::rootOf(g);
    if (root) root->applyLayout();
    cam = nullptr;
    if (root && root->renderMode == RenderMode::ScreenSpaceOverlay) return true;
    cam = Camera::main();
    // Without a main camera applyLayout() places such a canvas in pixels, and this answer has to
    // match it.
    if (root && root->renderMode == RenderMode::ScreenSpaceCamera && !cam) return true;
    return cam == nullptr;
}

}  // namespace

// ---- Canvas

float Canvas::scaleFactor() const {
    const Screen& s = gameObject().world().screen();
    // Logarithms need positive sizes; without a usable reference or screen the canvas is not
    // scaled.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || s.width <= 0 || s.height <= 0) return 1;
    float logW = std::log2(static_cast<float>(s.width) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(s.height) / referenceResolution.y);
    // Mixing logarithms makes doubling and halving cancel out. Reference 800 x 600 on a 1600 x 300
    // screen gives 1 and -1; a match of 0.5 yields 0, so the factor is 1, where a plain average of
    // 2 and 0.5 would give 1.25.
    return std::exp2(Mathf::Lerp(logW, logH, matchWidthOrHeight));
}

Vector2 Canvas::size() const {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) {
        if (auto* rt = getComponent<RectTransform>()) return rt->rect().size();
        return {};
    }
    const Screen& s = gameObject().world().screen();
    float k = scaleFactor();
    // Measured in canvas units, not pixels: 1920 pixels at a factor of 2 are 960 units.
    return {static_cast<float>(s.width) / k, static_cast<float>(s.height) / k};
}

Vector2 Canvas::layoutSize() const {
    // Children measure against the last layout, not the present screen. Otherwise a screen change
    // would alter their anchored positions before applyLayout() could save them.
    return layoutSize_ ? *layoutSize_ : size();
}

bool Canvas::isRootCanvas() const {
    // Disabled canvases above do not count, so disabling the outer canvas makes the inner one a
    // root.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (enabledCanvas(t->gameObject())) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Each enabled canvas found higher up replaces the one before, so the topmost wins; with none
    // above, it is this one.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = enabledCanvas(t->gameObject())) root = c;
    return root;
}

Canvas* Canvas::rootOf(const GameObject& obj) {
    // Unlike rootCanvas(), this looks at the object itself first and yields nullptr when no
    // enabled canvas is found.
    Canvas* root = nullptr;
    for (const Transform* t = &obj.transform(); t; t = t->parent())
        if (Canvas* c = enabledCanvas(t->gameObject())) root = c;
    return root;
}

void Canvas::applyLayout() {
    if (renderMode == RenderMode::WorldSpace || !isRootCanvas()) return;
    const Screen& s = gameObject().world().screen();
    float k = scaleFactor();
    // In overlay mode world units are pixels, so the transform goes to the middle of the screen:
    // (640, 360) for 1280 x 720.
    Vector3 position{static_cast<float>(s.width) * 0.5f, static_cast<float>(s.height) * 0.5f, 0};
    float unit = k;  // world units per canvas unit
    if (renderMode == RenderMode::ScreenSpaceCamera) {
        if (Camera* cam = Camera::main()) {
            Vector3 c = cam->transform().position();
            position = {c.x, c.y, c.z + planeDistance};
            // The view is twice the orthographic size high, spread over the screen's pixels. With
            // size 5, height 1000 and k = 2, one canvas unit is 2 * 10 / 1000 = 0.02 world units.
            unit = k * 2 * cam->orthographicSize / static_cast<float>(std::max(1, s.height));
        }
    }
    Vector2 want = size();
    if (!layoutSize_ || !(*layoutSize_ == want)) {
        // The screen changed (or this is the first layout): children keep their anchored positions.
        auto* rt = getComponent<RectTransform>();
        // Must be gathered before layoutSize_ changes, because anchoredPosition() is computed from
        // the parent's size. The canvas's own rectangle is left out; it is placed at the end.
        std::vector<std::pair<RectTransform*, Vector2>> kept;
        auto collect = [&](auto& self, Transform& tr) -> void {
            if (auto* r = tr.gameObject().getComponent<RectTransform>(); r && r != rt)
                kept.push_back({r, r->anchoredPosition()});
            for (Transform* c : tr.children()) self(self, *c);
        };
        collect(collect, transform());
        layoutSize_ = want;
        if (rt) {
            // With both anchors on one point the size equals sizeDelta_, whatever the parent. The
            // fields are written directly because the setters would gather anchored positions
            // again, by now against the new size.
            rt->anchorMax_ = rt->anchorMin_;
            rt->sizeDelta_ = want;
        }
        // An element anchored to the right edge at -10 is again 10 units from that edge, wherever
        // the edge now is.
        for (auto& [r, ap] : kept) r->setAnchoredPosition(ap);
    }
    Transform& t = transform();
    Vector3 parentScale = t.parent() ? t.parent()->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0 ? a / b : a; };
    // Dividing by the parent's scale makes the resulting world scale equal unit. A parent scale of
    // 0 cannot be undone, so unit is used as it is.
    t.setLocalScale({div(unit, parentScale.x), div(unit, parentScale.y), div(unit, parentScale.z)});
    t.setRotation(Quaternion::identity());
    // Rotation and position are set in world space, so those of a parent do not displace the
    // canvas.
    t.setPosition(position);
}

void Canvas::describe(Describer<Canvas>& d) {
    d.field("renderMode", &Canvas::renderMode);
    d.field("referenceResolution", &Canvas::referenceResolution);
    d.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    d.field("sortingOrder", &Canvas::sortingOrder);
    d.field("planeDistance", &Canvas::planeDistance);
}

// ---- RectTransform

namespace {
struct ParentRect {
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
};
ParentRect parentRectOf(const RectTransform& rt) {
    Transform* p = rt.transform().parent();
    if (!p) return {};
    GameObject& pg = p->gameObject();
    // A root canvas on the screen answers with its layout size, even if it has no RectTransform;
    // its pivot then counts as the centre.
    if (Canvas* c = enabledCanvas(pg); c && c->isRootCanvas() && c->renderMode != RenderMode::WorldSpace) {
        auto* prt = pg.getComponent<RectTransform>();
        return {c->layoutSize(), prt ? prt->pivot() : Vector2{0.5f, 0.5f}};
    }
    // rect() asks for its own parent's size in turn, so sizes resolve step by step up the
    // hierarchy.
    if (auto* prt = pg.getComponent<RectTransform>()) return {prt->rect().size(), prt->pivot()};
    return {};
}
}  // namespace

Vector2 RectTransform::parentSize() const {
    return parentRectOf(*this).size;
}

Vector2 RectTransform::anchorReference() const {
    ParentRect pr = parentRectOf(*this);
    Vector2 r;
    for (int a = 0; a < 2; ++a) {
        float pmin = -axisOf(pr.pivot, a) * axisOf(pr.size, a);
        float lo = axisOf(anchorMin_, a), hi = axisOf(anchorMax_, a);
        // The reference lies inside the anchor span at the pivot's fraction. For a parent 200 wide
        // with pivot 0.5, anchors 0.5 to 1 and an own pivot of 0.5: -100 + 0.75 * 200 = 50 in the
        // parent's local space.
        setAxis(r, a, pmin + (lo + (hi - lo) * axisOf(pivot_, a)) * axisOf(pr.size, a));
    }
    return r;
}

Vector2 RectTransform::anchoredPosition() const {
    Vector3 lp = transform().localPosition();
    // Nothing is stored: the value is derived from the transform, so moving the transform changes
    // it too.
    return Vector2{lp.x, lp.y} - anchorReference();
}

void RectTransform::setAnchoredPosition(Vector2 v) {
    Vector3 lp = transform().localPosition();
    Vector2 p = anchorReference() + v;
    // Only x and y belong to the layout; the depth stays as it was.
    transform().setLocalPosition({p.x, p.y, lp.z});
}

// Runs a change to anchors, pivot or size without altering anchored positions. The local position
// does not follow such a change by itself, so anchoredPosition() would read differently
// afterwards. Descendants are included because their reference points depend on this element's
// size and pivot.
template <class F>
void RectTransform::keepingLayout(F change) {
    // The anchored positions of this element and of every descendant, parents first.
    std::vector<std::pair<RectTransform*, Vector2>> kept;
    auto collect = [&](auto& self, Transform& t) -> void {
        if (auto* rt = t.gameObject().getComponent<RectTransform>())
            kept.push_back({rt, rt->anchoredPosition()});
        // Objects without a RectTransform are passed through, so rectangles below them are kept as
        // well.
        for (Transform* c : t.children()) self(self, *c);
    };
    collect(collect, transform());
    change();
    for (auto& [rt, ap] : kept) rt->setAnchoredPosition(ap);
}

void RectTransform::setAnchorMin(Vector2 v) {
    keepingLayout([&] { anchorMin_ = v; });
}
void RectTransform::setAnchorMax(Vector2 v) {
    keepingLayout([&] { anchorMax_ = v; });
}
void RectTransform::setPivot(Vector2 v) {
    keepingLayout([&] { pivot_ = v; });
}
void RectTransform::setSizeDelta(Vector2 v) {
    keepingLayout([&] { sizeDelta_ = v; });
}

Rect RectTransform::rect() const {
    Vector2 ps = parentSize();
    // The anchors' share of the parent plus sizeDelta: in a parent 200 wide, anchors 0 to 1 with a
    // delta of -20 give 180. Coinciding anchors leave just the delta.
    Vector2 size{sizeDelta_.x + (anchorMax_.x - anchorMin_.x) * ps.x,
                 sizeDelta_.y + (anchorMax_.y - anchorMin_.y) * ps.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::worldCorners(Vector3 out[4]) const {
    // The canvas transform may still fit an earlier screen or camera, and the corners below are
    // computed through it.
    if (Canvas* root = canvas()) root->applyLayout();
    Rect r = rect();
    const Transform& t = transform();
    out[0] = t.transformPoint({r.xMin(), r.yMin(), 0});
    out[1] = t.transformPoint({r.xMin(), r.yMax(), 0});
    out[2] = t.transformPoint({r.xMax(), r.yMax(), 0});
    out[3] = t.transformPoint({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::screenRect() const {
    Vector3 c[4];
    worldCorners(c);
    Camera* cam = nullptr;
    // Projects each corner before taking the bounds, so the result is in pixels for camera and
    // world canvases too.
    if (!screenSpace(gameObject(), cam))
        for (auto& p : c) p = cam->worldToScreenPoint(p);
    return boundsOf(c);
}

bool RectTransform::containsScreenPoint(Vector2 screenPoint) const {
    // A rectangle of no area on the screen (zero size, or scaled to 0 on an axis by itself or a
    // parent) contains no point: the inverse transform would map every point into it.
    Vector3 c[4];
    worldCorners(c);
    Camera* cam = nullptr;
    if (!screenSpace(gameObject(), cam))
        for (auto& p : c) p = cam->worldToScreenPoint(p);
    // The cross product of two edges gives the area even when the element is rotated: edges (0,
    // 10) and (20, 0) give 200.
    float area = std::fabs((c[1].x - c[0].x) * (c[3].y - c[0].y) - (c[1].y - c[0].y) * (c[3].x - c[0].x));
    // Written as a negated comparison so that a NaN area is rejected as well.
    if (!(area >= kMinScreenArea)) return false;
    const Transform& t = transform();
    Vector3 world{screenPoint.x, screenPoint.y, 0};
    if (!screenSpace(gameObject(), cam)) world = cam->screenToWorldPoint(world);
    // The point is put on the element's own depth. The camera is orthographic, so x and y do not
    // depend on it.
    world.z = t.position().z;
    // Comparing in local space makes the test follow the element's rotation, unlike the upright
    // box of screenRect().
    Vector3 local = t.inverseTransformPoint(world);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    return rect().contains({local.x, local.y});
}

void RectTransform::describe(Describer<RectTransform>& d) {
    using R = RectTransform;
    // These go through the setters, so an anchored position that is already set survives a later
    // change of anchors, size or pivot.
    d.property<Vector2>(
        "anchorMin", [](const R& r) { return r.anchorMin(); }, [](R& r, Vector2 v) { r.setAnchorMin(v); });
    d.property<Vector2>(
        "anchorMax", [](const R& r) { return r.anchorMax(); }, [](R& r, Vector2 v) { r.setAnchorMax(v); });
    d.property<Vector2>(
        "anchoredPosition", [](const R& r) { return r.anchoredPosition(); },
        [](R& r, Vector2 v) { r.setAnchoredPosition(v); });
    d.property<Vector2>(
        "sizeDelta", [](const R& r) { return r.sizeDelta(); }, [](R& r, Vector2 v) { r.setSizeDelta(v); });
    d.property<Vector2>(
        "pivot", [](const R& r) { return r.pivot(); }, [](R& r, Vector2 v) { r.setPivot(v); });
}

// ---- CanvasGroup

GroupState CanvasGroup::resolve(const GameObject& obj) {
    GroupState s;
    for (const Transform* t = &obj.transform(); t; t = t->parent()) {
        bool stop = false;
        for (CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
            // A disabled group neither contributes nor stops the climb.
            if (!g->enabled()) continue;
            // Alphas multiply from the object upwards: 0.5 inside 0.5 gives 0.25. The two flags
            // hold only while each counted group grants them.
            s.alpha *= g->alpha;
            s.interactable = s.interactable && g->interactable;
            s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
            stop = stop || g->ignoreParentGroups;
        }
        // Leaves only after all groups on this object are counted; ignoreParentGroups cuts off
        // ancestors, not siblings.
        if (stop) break;
    }
    return s;
}

void CanvasGroup::describe(Describer<CanvasGroup>& d) {
    d.field("alpha", &CanvasGroup::alpha);
    d.field("interactable", &CanvasGroup::interactable);
    d.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    d.field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

// ---- Image

void Image::setCanvasAlpha(float a) {
    canvasAlpha_ = a;
    // Ends a running fade, whose next step would overwrite the value just set.
    fade_.active = false;
}

void Image::crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // Already at the target: a fade towards another value is cancelled and the alpha stays.
    if (canvasAlpha_ == alpha) {
        fade_.active = false;
        return;
    }
    // Jumps straight to the target. This also keeps a zero duration out of the division in
    // advanceFade().
    if (duration <= 0 || !gameObject().activeInHierarchy()) {
        setCanvasAlpha(alpha);
        return;
    }
    // Starts from the alpha shown now, so a fade that replaces another one continues without a
    // jump.
    fade_ = Fade{true, ignoreTimeScale, canvasAlpha_, alpha, duration, 0};
    World& w = gameObject().world();
    if (w.phase() != 0) {
        // The first step is taken at once, by this frame's delta.
        advanceFade(w.time().deltaTime, w.time().unscaledDeltaTime);
        // Notes the frame that has already had its step; -1 below means that none has.
        fadeFrame_ = w.time().frameCount;
    } else {
        fadeFrame_ = -1;
    }
    // A short fade can be over after that first step and then needs no enrolment.
    if (fade_.active)
        if (auto* s = PresentSystem::of(*this)) s->enrolFade(*this);
}

void Image::advanceFade(float scaledDt, float unscaledDt) {
    if (!fade_.active) return;
    fade_.elapsed += fade_.ignoreTimeScale ? unscaledDt : scaledDt;
    float t = Mathf::Clamp01(fade_.elapsed / fade_.duration);
    canvasAlpha_ = Mathf::Lerp(fade_.from, fade_.to, t);
    if (fade_.elapsed >= fade_.duration - 1e-5f) {  // float sums of frame times fall just short
        // Sets the exact target, which the equality test in crossFadeAlpha() relies on.
        canvasAlpha_ = fade_.to;
        fade_.active = false;
    }
}

void Image::setNativeSize() {
    if (sprite.empty()) return;
    if (auto* rt = getComponent<RectTransform>()) {
        // The anchors are brought together first, because only then does sizeDelta alone set the
        // size. A sprite of 1 x 0.5 world units becomes 100 x 50.
        rt->setAnchorMax(rt->anchorMin());
        rt->setSizeDelta(sprite.size() * 100.0f);
    }
}

Rect Image::localRect() const {
    if (auto* rt = getComponent<RectTransform>()) return rt->rect();
    // Without a RectTransform the sprite's own size is used, with the same factor of 100 under a
    // canvas and plain world units elsewhere.
    Vector2 size = sprite.size() * (Canvas::rootOf(gameObject()) ? 100.0f : 1.0f);
    Vector2 pivot = sprite.pivot();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void Image::describe(Describer<Image>& d) {
    d.field("sprite", &Image::sprite);
    d.field("color", &Image::color);
    d.field("raycastTarget", &Image::raycastTarget);
    d.field("imageType", &Image::type);
    d.field("fillMethod", &Image::fillMethod);
    d.field("fillOrigin", &Image::fillOrigin);
    d.property<float>(
        "fillAmount", [](const Image& i) { return i.fillAmount(); },
        [](Image& i, float v) { i.setFillAmount(v); });
}

// ---- Slider

void Slider::setMinValue(float v) {
    min_ = v;
    // Clamps the current value into the new range and redraws; narrowing 0..10 to 0..5 turns 8
    // into 5.
    setValue(value_);
}
void Slider::setMaxValue(float v) {
    max_ = v;
    setValue(value_);
}
void Slider::setValue(float v) {
    value_ = Mathf::Clamp(v, min_, max_);
    updateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range has no fraction to compute, so it reads as 0.
    if (Mathf::Approximately(min_, max_)) return 0;
    return Mathf::InverseLerp(min_, max_, value_);
}

void Slider::setNormalizedValue(float t) {
    setValue(Mathf::Lerp(min_, max_, t));
}

void Slider::updateVisuals() {
    float t = normalizedValue();
    if (RectTransform* f = fillRect.get()) {
        // The fill spans from 0 to t. Anchors are set only when they differ, because each set
        // walks the element and all its descendants.
        if (f->anchorMin().x != 0) f->setAnchorMin({0, f->anchorMin().y});
        if (f->anchorMax().x != t) f->setAnchorMax({t, f->anchorMax().y});
    }
    if (RectTransform* h = handleRect.get()) {
        // Both anchors of the handle sit at t, so it keeps its width and only moves: value 3 in
        // 0..10 puts it at 0.3.
        if (h->anchorMin().x != t) h->setAnchorMin({t, h->anchorMin().y});
        if (h->anchorMax().x != t) h->setAnchorMax({t, h->anchorMax().y});
    }
}

void Slider::onEnable() {
    // Without a present system the parts still follow setValue(), just not from frame to frame.
    if (auto* s = PresentSystem::of(*this)) s->enrol(*this);
}

void Slider::describe(Describer<Slider>& d) {
    // A value is clamped to the range in force when it is set: 50 under a maximum of 1 becomes 1,
    // so the range has to be set first.
    d.property<float>(
        "minValue", [](const Slider& s) { return s.minValue(); },
        [](Slider& s, float v) { s.setMinValue(v); });
    d.property<float>(
        "maxValue", [](const Slider& s) { return s.maxValue(); },
        [](Slider& s, float v) { s.setMaxValue(v); });
    d.property<float>(
        "value", [](const Slider& s) { return s.value(); }, [](Slider& s, float v) { s.setValue(v); });
    d.field("interactable", &Slider::interactable);
    d.field("fillRect", &Slider::fillRect);
    d.field("handleRect", &Slider::handleRect);
}

// ---- Button

bool Button::isInteractable() const {
    // One group above that is not interactable blocks the button, even if the button's own flag is
    // on.
    return interactable && isActiveAndEnabled() && CanvasGroup::resolve(gameObject()).interactable;
}

bool Button::click() {
    // A refused click runs no handler. An accepted one returns true even when nothing is bound.
    if (!isInteractable()) return false;
    std::vector<MethodCall> calls = onClick;  // a handler may change the bindings
    for (const MethodCall& c : calls) c.invoke();
    return true;
}

void Button::describe(Describer<Button>& d) {
    d.field("interactable", &Button::interactable);
    d.field("onClick", &Button::onClick);
}

// ---- Scrollbar

void Scrollbar::updateVisuals() {
    RectTransform* h = handleRect.get();
    if (!h) return;
    int axis = vertical() ? 1 : 0;
    bool reversed = direction == ScrollDirection::RightToLeft || direction == ScrollDirection::TopToBottom;
    // Reversed directions mirror the value, so the handle starts at the far end of the track.
    float v = reversed ? 1 - value_ : value_;
    // The handle covers size_ of the track and the rest is split by the value: size 0.25 at value
    // 0.5 gives anchors 0.375 to 0.625, and at value 1 gives 0.75 to 1.
    float lo = (1 - size_) * v, hi = lo + size_;
    Vector2 mn = h->anchorMin(), mx = h->anchorMax();
    // Leaves early when nothing moved, since setting anchors walks all descendants.
    if (axisOf(mn, axis) == lo && axisOf(mx, axis) == hi) return;
    setAxis(mn, axis, lo);
    setAxis(mx, axis, hi);
    h->setAnchorMin(mn);
    h->setAnchorMax(mx);
}

void Scrollbar::onEnable() {
    if (auto* s = PresentSystem::of(*this)) s->enrol(*this);
}

void Scrollbar::describe(Describer<Scrollbar>& d) {
    // Scene values are set without counting as a change (see ScrollRect).
    d.property<float>(
        "value", [](const Scrollbar& s) { return s.value(); },
        [](Scrollbar& s, float v) { s.value_ = Mathf::Clamp01(v); });
    d.property<float>(
        "size", [](const Scrollbar& s) { return s.size(); }, [](Scrollbar& s, float v) { s.setSize(v); });
    d.field("direction", &Scrollbar::direction);
    d.field("interactable", &Scrollbar::interactable);
    d.field("handleRect", &Scrollbar::handleRect);
}

// ---- ScrollRect

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    // Without a viewport the scroll view's own rectangle is the window.
    return getComponent<RectTransform>();
}

namespace {
struct ViewBounds {
    Rect view, content;
};
bool boundsOf(const ScrollRect& s, ViewBounds& out) {
    RectTransform* v = s.viewRect();
    RectTransform* c = s.content.get();
    // With either part missing, out stays untouched and callers must not read it. Both rectangles
    // are otherwise in world space, so they compare directly even under different parents.
    if (!v || !c) return false;
    Vector3 corners[4];
    v->worldCorners(corners);
    out.view = boundsOf(corners);
    c->worldCorners(corners);
    out.content = boundsOf(corners);
    return true;
}
float normalizedOn(const ViewBounds& b, int axis) {
    float cs = axisOf(b.content.size(), axis), vs = axisOf(b.view.size(), axis);
    float cmin = axisOf(b.content.min(), axis), vmin = axisOf(b.view.min(), axis);
    // Content that fits has nothing to scroll and would divide by zero or a negative number. It
    // reads 1 when its lower edge lies below the view's, otherwise 0.
    if (cs <= vs) return vmin > cmin ? 1.0f : 0.0f;
    // 0 means the lower edges meet, 1 the upper ones. Content 300 long in a view of 100, starting
    // 50 before it, gives 50 / 200 = 0.25.
    return (vmin - cmin) / (cs - vs);
}
}  // namespace

Vector2 ScrollRect::normalizedPosition() const {
    ViewBounds b;
    if (!boundsOf(*this, b)) return {};
    return {normalizedOn(b, 0), normalizedOn(b, 1)};
}

void ScrollRect::moveContent(int axis, float worldDelta) {
    RectTransform* c = content.get();
    if (!c || worldDelta == 0) return;
    // Moves in world space because the bounds were measured there.
    Vector3 p = c->transform().position();
    (axis == 0 ? p.x : p.y) += worldDelta;
    c->transform().setPosition(p);
}

void ScrollRect::setNormalizedPosition(Vector2 p) {
    setHorizontalNormalizedPosition(p.x);
    setVerticalNormalizedPosition(p.y);
}

void ScrollRect::setHorizontalNormalizedPosition(float x) {
    ViewBounds b;
    if (!boundsOf(*this, b)) return;
    float hidden = b.content.width - b.view.width;
    if (hidden <= 0) return;
    // Inverts normalizedOn(): with the view starting at 0 and 200 hidden, x = 0.25 puts the
    // content's left edge at -50. The current edge is subtracted because moveContent() takes a
    // distance.
    moveContent(0, (b.view.xMin() - Mathf::Clamp01(x) * hidden) - b.content.xMin());
}

void ScrollRect::setVerticalNormalizedPosition(float y) {
    ViewBounds b;
    if (!boundsOf(*this, b)) return;
    float hidden = b.content.height - b.view.height;
    if (hidden <= 0) return;
    moveContent(1, (b.view.yMin() - Mathf::Clamp01(y) * hidden) - b.content.yMin());
}

void ScrollRect::dragBy(Vector2 screenDelta) {
    ViewBounds b;
    if (!boundsOf(*this, b)) return;
    Camera* cam = nullptr;
    Vector2 d = screenDelta;
    if (!screenSpace(gameObject(), cam)) {
        const Screen& s = gameObject().world().screen();
        // Turns pixels into world units: with size 5 on a screen 1000 high, 100 pixels are 1 unit.
        // In screen space the two are the same and the delta is used as it is.
        d = d * (2 * cam->orthographicSize / static_cast<float>(std::max(1, s.height)));
    }
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float cs = axisOf(b.content.size(), axis), vs = axisOf(b.view.size(), axis);
        // Content that fits cannot be dragged, and the limits of the clamp below would be the
        // wrong way round.
        if (cs <= vs) continue;
        float cmin = axisOf(b.content.min(), axis), vmin = axisOf(b.view.min(), axis), vmax = vmin + vs;
        // Keeps the view filled: for a view from 0 to 100 and content 300 long, the content's
        // lower edge stays between -200 and 0.
        float target = Mathf::Clamp(cmin + axisOf(d, axis), vmax - cs, vmin);
        moveContent(axis, target - cmin);
    }
    updateBars();
}

void ScrollRect::updateBars() {
    Vector2 n = normalizedPosition();
    ViewBounds b;
    bool have = boundsOf(*this, b);
    if (Scrollbar* h = horizontalScrollbar.get()) {
        // Written directly, without touching valueVersion_, so the bar following the content is
        // not taken for a change made to the bar.
        h->value_ = Mathf::Clamp01(n.x);
        // The handle shows the visible share: 100 of 300 gives a third.
        if (have && b.content.width > 0) h->size_ = Mathf::Clamp01(b.view.width / b.content.width);
        h->updateVisuals();
    }
    if (Scrollbar* v = verticalScrollbar.get()) {
        v->value_ = Mathf::Clamp01(n.y);
        if (have && b.content.height > 0) v->size_ = Mathf::Clamp01(b.view.height / b.content.height);
        v->updateVisuals();
    }
}

void ScrollRect::syncScrollbars() {
    Scrollbar* h = horizontalScrollbar.get();
    Scrollbar* v = verticalScrollbar.get();
    // A bar that was just attached or swapped has its current version taken as seen, so its value
    // does not move the content.
    if (!(seenH_ == h)) {
        seenH_ = h;
        versionH_ = h ? h->valueVersion_ : 0;
    }
    if (!(seenV_ == v)) {
        seenV_ = v;
        versionV_ = v ? v->valueVersion_ : 0;
    }
    // A different version means the bar itself was changed since the last pass, so the content
    // follows it. Otherwise the content leads and updateBars() corrects the bar.
    if (h && h->valueVersion_ != versionH_) setHorizontalNormalizedPosition(h->value());
    if (v && v->valueVersion_ != versionV_) setVerticalNormalizedPosition(v->value());
    updateBars();
    // Recorded last, so that the next pass reacts only to changes made after this one.
    if (h) versionH_ = h->valueVersion_;
    if (v) versionV_ = v->valueVersion_;
}

void ScrollRect::onEnable() {
    // Changes to the bars reach the content through syncScrollbars(), so the view needs to be
    // visited again each frame.
    if (auto* s = PresentSystem::of(*this)) s->enrol(*this);
}

void ScrollRect::describe(Describer<ScrollRect>& d) {
    d.field("content", &ScrollRect::content);
    d.field("viewport", &ScrollRect::viewport);
    d.field("horizontal", &ScrollRect::horizontal);
    d.field("vertical", &ScrollRect::vertical);
    d.field("horizontalScrollbar", &ScrollRect::horizontalScrollbar);
    d.field("verticalScrollbar", &ScrollRect::verticalScrollbar);
}

// ---- Text

void Text::describe(Describer<Text>& d) {
    d.field("text", &Text::text);
    d.field("fontSize", &Text::fontSize);
    d.field("color", &Text::color);
    d.field("alignment", &Text::alignment);
    d.field("raycastTarget", &Text::raycastTarget);
}

}  // namespace engine
