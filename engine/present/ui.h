// The interface: canvases, rect transforms and widgets (image, slider, button, canvas group,
// scroll view and bar, text). State only; the front end draws it on top of the world and the
// input module hit-tests it with RectTransform::screenRect / containsScreenPoint.
//
// Layout. Every object keeps its Transform; a RectTransform adds a size, a pivot and anchors in the
// parent's rectangle. The Transform's local position is where the element's pivot sits in the
// parent (units of the canvas), so tweens and code that move the transform move the element;
// anchoredPosition is that same position measured from the anchor reference point (the anchors'
// points in the parent's rectangle, blended by the pivot). Changing anchors, pivot or size keeps
// the anchored positions of the element and of its descendants, as on the original platform.
// For UI objects write "anchoredPosition" in the scene rather than "position" (it wins anyway:
// fields are set after the object's transform).
//
// Canvases. The canvas scaler is part of Canvas: scaleFactor() blends width and height ratios to
// referenceResolution in log space by matchWidthOrHeight. A root canvas places its own transform
// each time layout is read (applyLayout):
//   screenSpaceOverlay (default): centred on the screen, scaled by scaleFactor, so world
//     coordinates of its elements are screen pixels;
//   screenSpaceCamera: in front of the main camera at planeDistance, scaled so that one canvas
//     unit is 1 / scaleFactor screen pixel; its elements live in world units like sprites;
//   worldSpace: left where the scene put it.
// Nested canvases are plain containers. An element that is not under any canvas lives in world
// units (an Image there is drawn like a sprite, at its rect or, without a RectTransform, at its
// sprite's world size).
//
// Drawing order of the interface: root canvases by sortingOrder, then scene order; inside a canvas,
// depth first in sibling order. A ScrollRect clips its content to its viewport.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/present/assets.h"
#include "engine/present/rendering.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
template <>
struct EnumNames<RenderMode> {
    static constexpr std::pair<RenderMode, const char*> values[] = {
        {RenderMode::ScreenSpaceOverlay, "screenSpaceOverlay"},
        {RenderMode::ScreenSpaceCamera, "screenSpaceCamera"},
        {RenderMode::WorldSpace, "worldSpace"}};
};

// Scene fields: "renderMode", "referenceResolution" ([w, h], default 1280 x 720),
// "matchWidthOrHeight" (0 width .. 1 height, default 0.5), "sortingOrder", "planeDistance"; "enabled".
class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;
    float planeDistance = 100;

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas rectangle's size in canvas units (the screen divided by the scale factor; for a
    // world-space canvas, its RectTransform's size).
    Vector2 size() const;
    bool isRootCanvas() const;
    // The outermost canvas above or at this one.
    Canvas* rootCanvas();
    // Places this root canvas's transform for its render mode (no-op for world space or nested);
    // when the canvas size changed since the last layout, its elements keep their anchored positions.
    void applyLayout();
    // The size the elements are laid out in: the size of the last layout (size() before the first).
    Vector2 layoutSize() const;
    // The root canvas `obj` is drawn in, or nullptr when it is not under an enabled canvas.
    static Canvas* rootOf(const GameObject& obj);

    void awake() override { applyLayout(); }
    static void describe(Describer<Canvas>& d);

private:
    std::optional<Vector2> layoutSize_;
};

// Scene fields: "anchorMin", "anchorMax" (default [0.5, 0.5]), "anchoredPosition", "sizeDelta"
// (default [100, 100]), "pivot" (default [0.5, 0.5]).
class RectTransform : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    Vector2 anchoredPosition() const;
    void setAnchorMin(Vector2 v);
    void setAnchorMax(Vector2 v);
    void setPivot(Vector2 v);
    void setSizeDelta(Vector2 v);
    void setAnchoredPosition(Vector2 v);

    // The element's rectangle in its own local units, relative to its pivot (x = -pivot.x * width).
    Rect rect() const;
    // The size of the parent's rectangle: the canvas size for a canvas's child, the parent's
    // rect for a parent with a RectTransform, else zero.
    Vector2 parentSize() const;
    // World corners: bottom-left, top-left, top-right, bottom-right (overlay canvas: screen pixels).
    void worldCorners(Vector3 out[4]) const;
    // The element's bounding rectangle on the screen, in pixels with the origin at the bottom-left
    // (the pointer's coordinates). Places the root canvas first.
    Rect screenRect() const;
    // True when the screen point lies inside the element's rectangle (its rotation honoured).
    bool containsScreenPoint(Vector2 screenPoint) const;
    // The root canvas the element is drawn in, or nullptr.
    Canvas* canvas() const { return Canvas::rootOf(gameObject()); }

    static void describe(Describer<RectTransform>& d);

private:
    friend class Canvas;
    Vector2 anchorReference() const;
    template <class F>
    void keepingLayout(F change);
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

// What the canvas groups above an object (itself included) add up to: alphas multiply, flags
// combine with "and"; a group with ignoreParentGroups ends the walk. Disabled groups count for
// nothing.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Scene fields: "alpha", "interactable", "blocksRaycasts", "ignoreParentGroups"; "enabled".
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static GroupState resolve(const GameObject& obj);
    static void describe(Describer<CanvasGroup>& d);
};

enum class ImageType { Simple, Filled };
template <>
struct EnumNames<ImageType> {
    static constexpr std::pair<ImageType, const char*> values[] = {{ImageType::Simple, "simple"},
                                                                   {ImageType::Filled, "filled"}};
};
enum class FillMethod { Horizontal, Vertical, Radial360 };
template <>
struct EnumNames<FillMethod> {
    static constexpr std::pair<FillMethod, const char*> values[] = {{FillMethod::Horizontal, "horizontal"},
                                                                    {FillMethod::Vertical, "vertical"},
                                                                    {FillMethod::Radial360, "radial360"}};
};

// Scene fields: "sprite", "color", "raycastTarget", "imageType" (simple / filled; "type" names the
// component in scene files), "fillMethod"
// (horizontal / vertical / radial360), "fillOrigin" (horizontal: 0 left, 1 right; vertical:
// 0 bottom, 1 top; radial: 0 bottom, 1 right, 2 top, 3 left; radial fills clockwise),
// "fillAmount" (0..1); "enabled".
// The canvas-renderer alpha multiplies the colour's alpha when drawn; crossFadeAlpha moves it.
class Image : public Behaviour {
public:
    Sprite sprite;
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    // The canvas renderer's alpha (1 unless set or faded).
    float canvasAlpha() const { return canvasAlpha_; }
    // Sets it and ends a running cross-fade.
    void setCanvasAlpha(float a);
    // Fades the canvas-renderer alpha from its current value to `alpha` over `duration` seconds,
    // in real time when ignoreTimeScale is set, else in game time. The fade advances by each
    // frame's delta from the frame it is started in and lands exactly on `alpha`; a duration of 0
    // or an inactive object sets it at once. A new fade replaces a running one.
    void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool isFading() const { return fade_.active; }
    // Size delta := the sprite's size in pixels at 100 pixels per unit (its world size * 100).
    void setNativeSize();
    // The element's local rectangle: its RectTransform's, else the sprite's (canvas units under a
    // canvas: world size * 100; world units outside one), around the sprite's pivot.
    Rect localRect() const;

    static void describe(Describer<Image>& d);

private:
    friend class PresentSystem;
    void advanceFade(float scaledDt, float unscaledDt);
    int64_t fadeFrame_ = -1;
    float fillAmount_ = 1;
    float canvasAlpha_ = 1;
    struct Fade {
        bool active = false;
        bool ignoreTimeScale = true;
        float from = 1, to = 1, duration = 0, elapsed = 0;
    } fade_;
};

// Scene fields: "minValue", "maxValue", "value" (kept inside [minValue, maxValue]), "interactable",
// "fillRect", "handleRect" (optional RectTransforms laid out from the value: the fill's anchorMax.x
// and the handle's anchors follow the normalised value, left to right); "enabled". Without a
// fillRect the front end draws a plain bar.
class Slider : public Behaviour {
public:
    bool interactable = true;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    float value() const { return value_; }
    void setMinValue(float v);
    void setMaxValue(float v);
    void setValue(float v);
    // (value - min) / (max - min), 0 when the range is empty.
    float normalizedValue() const;
    void setNormalizedValue(float t);
    // Lays out fillRect and handleRect from the value (done on every change and after each frame).
    void updateVisuals();
    void onEnable() override;

    static void describe(Describer<Slider>& d);

private:
    float min_ = 0, max_ = 1, value_ = 0;
};

// Scene fields: "interactable", "onClick" (list of {"target", "method", "arg", "component"});
// "enabled". The input module makes a clicked button the selected object, then calls click().
class Button : public Behaviour {
public:
    bool interactable = true;
    std::vector<MethodCall> onClick;

    // Its own flag, enabled and active, and the canvas groups above it interactable.
    bool isInteractable() const;
    // Calls every onClick binding in order (each inside the failure guard) when interactable;
    // returns whether it did.
    bool click();

    static void describe(Describer<Button>& d);
};

enum class ScrollDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
template <>
struct EnumNames<ScrollDirection> {
    static constexpr std::pair<ScrollDirection, const char*> values[] = {
        {ScrollDirection::LeftToRight, "leftToRight"},
        {ScrollDirection::RightToLeft, "rightToLeft"},
        {ScrollDirection::BottomToTop, "bottomToTop"},
        {ScrollDirection::TopToBottom, "topToBottom"}};
};

// Scene fields: "value" (0..1), "size" (0..1, the handle's share of the track), "direction",
// "interactable", "handleRect" (laid out from value and size); "enabled".
class Scrollbar : public Behaviour {
public:
    ScrollDirection direction = ScrollDirection::LeftToRight;
    bool interactable = true;
    Ref<RectTransform> handleRect;

    float value() const { return value_; }
    // Clamped to 0..1; a linked scroll view follows the new value after the frame.
    void setValue(float v) {
        value_ = Mathf::Clamp01(v);
        ++valueVersion_;
    }
    float size() const { return size_; }
    void setSize(float s) { size_ = Mathf::Clamp01(s); }
    bool vertical() const {
        return direction == ScrollDirection::BottomToTop || direction == ScrollDirection::TopToBottom;
    }
    void updateVisuals();
    void onEnable() override;

    static void describe(Describer<Scrollbar>& d);

private:
    friend class ScrollRect;
    float value_ = 0;
    float size_ = 0.2f;
    uint32_t valueVersion_ = 0;  // counts setValue calls; scene values and scroll views' writes do not count
};

// A scroll view: moves `content` inside `viewport` (itself when unset), clamped to the content's
// edges. A linked scroll bar and the view follow each other after every frame: a bar whose value
// was set (setValue) since the last frame moves the content, otherwise the bar shows the content's
// position (so at the start the scene's content position wins over the bar's scene value).
// Normalised position: x 0 = content's left edge at the viewport's left, y 0 = bottom edge at the
// bottom. Scene fields: "content", "viewport", "horizontal", "vertical", "horizontalScrollbar",
// "verticalScrollbar"; "enabled".
class ScrollRect : public Behaviour {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void setHorizontalNormalizedPosition(float x);
    void setVerticalNormalizedPosition(float y);
    // Drags the content by a pointer movement in screen pixels (input module), along the enabled
    // axes, clamped; updates the linked bars.
    void dragBy(Vector2 screenDelta);
    // The viewport's RectTransform (viewport, else this object's own), or nullptr.
    RectTransform* viewRect() const;
    // Scroll bars <-> content, once per frame (present system).
    void syncScrollbars();
    void onEnable() override;

    static void describe(Describer<ScrollRect>& d);

private:
    void moveContent(int axis, float worldDelta);
    void updateBars();
    Ref<Scrollbar> seenH_, seenV_;          // the bars the versions below belong to
    uint32_t versionH_ = 0, versionV_ = 0;  // bar versions seen by the last sync
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::pair<TextAnchor, const char*> values[] = {
        {TextAnchor::UpperLeft, "upperLeft"},       {TextAnchor::UpperCenter, "upperCenter"},
        {TextAnchor::UpperRight, "upperRight"},     {TextAnchor::MiddleLeft, "middleLeft"},
        {TextAnchor::MiddleCenter, "middleCenter"}, {TextAnchor::MiddleRight, "middleRight"},
        {TextAnchor::LowerLeft, "lowerLeft"},       {TextAnchor::LowerCenter, "lowerCenter"},
        {TextAnchor::LowerRight, "lowerRight"}};
};

// Scene fields: "text", "fontSize" (canvas units), "color", "alignment", "raycastTarget"; "enabled".
// Wrapped to the element's width.
class Text : public Behaviour {
public:
    std::string text;
    int fontSize = 14;
    Color color{0.196f, 0.196f, 0.196f, 1};
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool raycastTarget = true;

    static void describe(Describer<Text>& d);
};

}  // namespace engine
