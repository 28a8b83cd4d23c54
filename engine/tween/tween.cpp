// The tween system: every tween of one World, started, advanced and ended in the World's
// afterUpdate hook. The rules are in tween.h.
#include "engine/tween/tween.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/core/world.h"

namespace engine {

namespace detail {
// The alpha of the object's sprite renderer, else of its image (fade.cpp); false when it has none.
bool readTweenAlpha(GameObject& obj, float& alpha);
void writeTweenAlpha(GameObject& obj, float alpha);
}  // namespace detail

namespace {

enum class Kind : uint8_t {
    moveTo,
    moveFrom,
    moveBy,
    rotateTo,
    rotateBy,
    scaleTo,
    value,
    punchPosition,
    punchScale,
    punchRotation,
    shakeRotation,
    fadeTo,
};

// Kinds whose isLocal makes a variant of its own.
bool hasVariant(Kind k) {
    return k != Kind::scaleTo && k != Kind::value && k != Kind::punchScale && k != Kind::fadeTo;
}

const char* kindName(Kind k) {
    switch (k) {
        case Kind::moveTo:
            return "moveTo";
        case Kind::moveFrom:
            return "moveFrom";
        case Kind::moveBy:
            return "moveBy";
        case Kind::rotateTo:
            return "rotateTo";
        case Kind::rotateBy:
            return "rotateBy";
        case Kind::scaleTo:
            return "scaleTo";
        case Kind::value:
            return "valueTo";
        case Kind::punchPosition:
            return "punchPosition";
        case Kind::punchScale:
            return "punchScale";
        case Kind::punchRotation:
            return "punchRotation";
        case Kind::shakeRotation:
            return "shakeRotation";
        case Kind::fadeTo:
            return "fadeTo";
    }
    return "tween";
}

enum class Phase : uint8_t { waiting, running, ended };

constexpr uint32_t kNoSlot = 0xFFFFFFFFu;

// Kept apart from the record: most tweens have no callback.
struct Callbacks {
    MethodCall onComplete;
    MethodCall onUpdate;
    std::function<void()> completeFn;
    std::function<void()> updateFn;
    std::function<void(float)> valueFn;
};

// What every pass reads comes first, so that a pass over many tweens reads little memory: the
// marking stays within the first 64 bytes, the step of a plain tween within the first 128 (its
// callbacks and its object's transform included, so a step never reads the object itself).
struct Rec {
    Ref<GameObject> obj;
    Kind kind = Kind::moveTo;
    Phase phase = Phase::waiting;
    bool isLocal = false;
    bool ignoreTimeScale = false;
    bool paused = false;
    bool forward = true;  // pingPong leg
    bool fresh = true;    // started but not yet applied
    bool due = false;     // the first loop of this pass found it ready to take a step
    LoopType loop = LoopType::none;
    Ease ease = Ease::easeOutExpo;
    int64_t createdFrame = 0;
    float delay = 0.0f;  // left to wait
    float step = 0.0f;   // time to advance in this pass
    // Whether the object is alive and active in its hierarchy, as worked out when the object
    // trees had seen `treesSeen` changes (every destruction is one): while they have seen no
    // other, the marking reads this rather than the object and its handle.
    uint64_t treesSeen = 0;
    bool objAlive = false;
    bool objActive = false;
    float time = 1.0f;
    float elapsed = 0.0f;  // in the current leg
    EaseFunction easeFn = nullptr;
    uint32_t objSlot = 0;  // the object's handle slot, where the system lists its tweens
    Vector3 from, to;      // the ends of the interpolation, read when the tween starts
    std::unique_ptr<Callbacks> cb;
    Transform* tr = nullptr;  // the object's, which it keeps for life; set when stored
    Vector3 target;           // as given; valueTo: (from, to, 0); fadeTo: (alpha, 0, 0)
    Vector3 base;             // relative kinds: the value without the offset (local position or scale)
    Vector3 lastWritten;      // relative kinds: what was written last, to notice other code's changes
    Quaternion baseRot, lastRot, lastLeft, lastRight;
    // The object's other tweens, in creation order (pool slots; kNoSlot ends the list), and the
    // generation of the object's handle when the tween was listed.
    uint32_t prevOfObject = kNoSlot, nextOfObject = kNoSlot;
    uint32_t objGeneration = 0;
};

bool same(Vector3 a, Vector3 b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
bool same(Quaternion a, Quaternion b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

bool identical(const Rec& a, const Rec& b) {
    return a.kind == b.kind && (!hasVariant(a.kind) || a.isLocal == b.isLocal) && same(a.target, b.target) &&
           a.time == b.time && a.ease == b.ease && a.loop == b.loop;
}

// Storage. Tweens live in a pool of records (a slot each, reused once ended); order_ lists the
// live slots in creation order, which is the order of every pass; each object's slots are listed
// under its handle slot, in creation order too (a list through the records, so that starting a
// tween allocates nothing once the pool has grown), so that pause, resume, stop, count and the
// replacement rule look at that object's tweens only. Tweens started by a callback during a pass
// wait in incoming_ until the pass is over (the pool must not move under the pass).
class TweenSystem final : public System {
public:
    void add(Rec r) {
        if (inPass_) incoming_.push_back(std::move(r));
        else store(std::move(r));
    }

    template <class F>
    void forEachOf(const GameObject& obj, F&& f) {
        for (uint32_t s = firstOf(obj); s != kNoSlot; s = pool_[s].nextOfObject) {
            Rec& r = pool_[s];
            if (r.phase != Phase::ended && r.obj.get() == &obj) f(r);
        }
        for (Rec& r : incoming_)
            if (r.phase != Phase::ended && r.obj.get() == &obj) f(r);
    }
    int count(const GameObject& obj) {
        int n = 0;
        forEachOf(obj, [&n](Rec&) { ++n; });
        return n;
    }

    void afterUpdate(World& world) override;

private:
    struct ObjectTweens {
        uint32_t generation = 0;  // of the object whose tweens these are
        uint32_t first = kNoSlot, last = kNoSlot;
    };

    void store(Rec r);
    void release(uint32_t slot);
    uint32_t firstOf(const GameObject& obj) const {
        if (obj.slot() >= byObject_.size()) return kNoSlot;
        const ObjectTweens& t = byObject_[obj.slot()];
        return t.generation == obj.generation() ? t.first : kNoSlot;
    }

    void prepare(Rec& r, const TimeState& ts);
    void takeStep(Rec& r);
    void begin(Rec& r, GameObject& g);
    void advance(Rec& r, GameObject& g);
    void apply(Rec& r, GameObject& g, float t, bool end);
    void finish(Rec& r, GameObject& g);
    void callUpdate(Rec& r, float value);
    void callComplete(Rec& r);
    void offsetPosition(Rec& r, Transform& tr, Vector3 offset);
    void offsetScale(Rec& r, Transform& tr, Vector3 offset);
    void offsetRotation(Rec& r, Transform& tr, Vector3 euler);
    float random11();

    std::vector<Rec> pool_;
    std::vector<uint32_t> freeSlots_;
    std::vector<uint32_t> order_;       // live slots in creation order
    std::vector<ObjectTweens> byObject_;  // by the object's handle slot
    std::vector<Rec> incoming_;         // started by callbacks during the current pass
    bool inPass_ = false;
    int64_t frame_ = 0;
    bool callbacksRan_ = false;
    bool mayWait_ = true;       // a tween may be waiting to begin (kept from pass to pass)
    bool mayHaveEnded_ = false;  // a tween of this pass may have ended
    uint32_t rng_ = 0x9E3779B9u;
};

void TweenSystem::store(Rec r) {
    const GameObject* obj = r.obj.unsafeRaw();
    uint32_t objSlot = obj->slot(), objGeneration = obj->generation();
    r.objSlot = objSlot;
    r.tr = &obj->transform();
    if (r.phase == Phase::waiting) mayWait_ = true;
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        pool_[slot] = std::move(r);
    } else {
        slot = static_cast<uint32_t>(pool_.size());
        pool_.push_back(std::move(r));
    }
    order_.push_back(slot);
    // Room for every handle made so far, so that the first tween of each object already there
    // does not grow the list again.
    if (objSlot >= byObject_.size()) byObject_.resize(std::max(objSlot + 1, detail::slotCount()));
    ObjectTweens& t = byObject_[objSlot];
    if (t.generation != objGeneration) {
        // The handle slot belonged to an object that is gone; its tweens end in the next pass and
        // leave no list behind (release leaves the lists of other generations alone).
        t.generation = objGeneration;
        t.first = t.last = kNoSlot;
    }
    Rec& stored = pool_[slot];
    stored.objGeneration = objGeneration;
    stored.prevOfObject = t.last;
    stored.nextOfObject = kNoSlot;
    if (t.last != kNoSlot) pool_[t.last].nextOfObject = slot;
    else t.first = slot;
    t.last = slot;
}

void TweenSystem::release(uint32_t slot) {
    Rec& r = pool_[slot];
    ObjectTweens& t = byObject_[r.objSlot];
    if (t.generation == r.objGeneration) {
        if (r.prevOfObject != kNoSlot) pool_[r.prevOfObject].nextOfObject = r.nextOfObject;
        else t.first = r.nextOfObject;
        if (r.nextOfObject != kNoSlot) pool_[r.nextOfObject].prevOfObject = r.prevOfObject;
        else t.last = r.prevOfObject;
    }
    r = Rec{};
    freeSlots_.push_back(slot);
}

// The first loop's work on one record: ends it when its object is gone, counts its delay down,
// begins it, and marks it due with the time it advances in this pass.
void TweenSystem::prepare(Rec& r, const TimeState& ts) {
    r.step = 0.0f;
    r.due = false;
    if (r.phase == Phase::ended) {
        mayHaveEnded_ = true;
        return;
    }
    const uint64_t trees = GameObject::hierarchyChangeCount();
    if (r.treesSeen != trees) {
        const GameObject* g = r.obj.get();
        r.objAlive = g != nullptr;
        r.objActive = g && g->activeInHierarchy();
        r.treesSeen = trees;
    }
    if (!r.objAlive) {
        r.phase = Phase::ended;
        mayHaveEnded_ = true;
        return;
    }
    if (r.paused || !r.objActive) {
        if (r.phase == Phase::waiting) mayWait_ = true;
        return;
    }
    float dt = r.createdFrame == frame_ ? 0.0f : (r.ignoreTimeScale ? ts.unscaledDeltaTime : ts.deltaTime);
    if (r.phase == Phase::waiting) {
        if (r.delay > 0.0f) {
            r.delay -= dt;
            if (r.delay > 0.0f) {
                mayWait_ = true;
                return;
            }
            dt = -r.delay;
            r.delay = 0.0f;
        }
        mayHaveEnded_ = true;  // it may replace another, or be dropped
        begin(r, *r.obj.unsafeRaw());
        if (r.phase != Phase::running) return;
    }
    r.step = dt;
    r.due = true;
}

// The second loop's work on one record: a due tween takes its step.
void TweenSystem::takeStep(Rec& r) {
    if (r.phase != Phase::running || r.paused || !r.due) return;
    if (r.step <= 0.0f && !r.fresh) return;  // no time passed: it stands still
    GameObject* g = r.obj.unsafeRaw();
    if (callbacksRan_) {
        g = r.obj.get();
        if (!g) {
            r.phase = Phase::ended;
            return;
        }
        if (!g->activeInHierarchy()) return;
    }
    advance(r, *g);
    if (r.phase == Phase::ended) mayHaveEnded_ = true;
}

void TweenSystem::afterUpdate(World& world) {
    const TimeState& ts = world.time();
    frame_ = ts.frameCount;
    inPass_ = true;
    const std::size_t n = order_.size();
    // Worked out again in this pass: whether a tween is left waiting, whether one has ended.
    const bool noneWaiting = !mayWait_;
    mayWait_ = false;
    mayHaveEnded_ = false;
    callbacksRan_ = false;

    // Delays and starts first, in creation order, so that every replacement of this frame is
    // settled before anything moves (prepare); then every due tween takes its step (takeStep).
    // Callbacks may pause, stop or start tweens: those only change flags here or go to
    // incoming_, so references into the pool stay valid. Until the first callback has run, the
    // objects' state is what the first loop saw.
    //
    // With no tween waiting to begin, marking a tween due reads only its own record and object,
    // and no step changes what another's marking reads: each tween then takes its step right
    // after its marking, while its record is in the cache, up to the first tween that has
    // callbacks. From there every remaining tween is marked first and then steps, so that
    // callbacks find (and change) the same state as with two loops over all.
    std::size_t i = 0;
    if (noneWaiting)
        for (; i < n; ++i) {
            Rec& r = pool_[order_[i]];
            if (r.cb) break;
            prepare(r, ts);
            takeStep(r);
        }
    for (std::size_t k = i; k < n; ++k) prepare(pool_[order_[k]], ts);
    for (std::size_t k = i; k < n; ++k) takeStep(pool_[order_[k]]);

    inPass_ = false;
    // Ended tweens leave the order; with none ended (no callback ran, none began, none was seen
    // ended) the order is left as it is.
    if (mayHaveEnded_ || callbacksRan_)
        std::erase_if(order_, [this](uint32_t slot) {
            if (pool_[slot].phase != Phase::ended) return false;
            release(slot);
            return true;
        });
    for (Rec& r : incoming_)
        if (r.phase != Phase::ended) store(std::move(r));
    incoming_.clear();
}

void TweenSystem::begin(Rec& r, GameObject& g) {
    const Rec* replaced = nullptr;
    if (r.kind != Kind::value) {
        for (uint32_t slot = byObject_[r.objSlot].first; slot != kNoSlot; slot = pool_[slot].nextOfObject) {
            Rec& o = pool_[slot];
            if (&o == &r || o.phase != Phase::running || o.kind != r.kind) continue;
            if (hasVariant(r.kind) && o.isLocal != r.isLocal) continue;
            if (!(o.obj == r.obj)) continue;
            if (identical(o, r)) {
                r.phase = Phase::ended;
                return;
            }
            o.phase = Phase::ended;
            replaced = &o;
        }
    }

    Transform& tr = g.transform();
    switch (r.kind) {
        case Kind::moveTo:
            r.from = r.isLocal ? tr.localPosition() : tr.position();
            r.to = r.target;
            break;
        case Kind::moveFrom:
            r.from = r.target;
            r.to = r.isLocal ? tr.localPosition() : tr.position();
            break;
        case Kind::moveBy:
            r.base = r.lastWritten = tr.localPosition();
            break;
        case Kind::rotateTo: {
            Vector3 e = r.isLocal ? tr.localEulerAngles() : tr.eulerAngles();
            r.from = e;
            r.to = Vector3(e.x + Mathf::DeltaAngle(e.x, r.target.x), e.y + Mathf::DeltaAngle(e.y, r.target.y),
                           e.z + Mathf::DeltaAngle(e.z, r.target.z));
            break;
        }
        case Kind::rotateBy:
            r.baseRot = r.lastRot = tr.localRotation();
            r.lastLeft = r.lastRight = Quaternion::identity();
            break;
        case Kind::scaleTo:
            r.from = tr.localScale();
            r.to = r.target;
            break;
        case Kind::value:
            r.from = Vector3(r.target.x, 0, 0);
            r.to = Vector3(r.target.y, 0, 0);
            break;
        case Kind::punchPosition:
        case Kind::punchScale:
        case Kind::punchRotation:
        case Kind::shakeRotation:
            if (replaced) {
                // The new punch takes over the value the replaced one swung around, so that
                // punching again and again never leaves the object off its place.
                r.base = replaced->base;
                r.lastWritten = replaced->lastWritten;
                r.baseRot = replaced->baseRot;
                r.lastRot = replaced->lastRot;
                r.lastLeft = replaced->lastLeft;
                r.lastRight = replaced->lastRight;
            } else if (r.kind == Kind::punchPosition) {
                r.base = r.lastWritten = tr.localPosition();
            } else if (r.kind == Kind::punchScale) {
                r.base = r.lastWritten = tr.localScale();
            } else {
                r.baseRot = r.lastRot = tr.localRotation();
                r.lastLeft = r.lastRight = Quaternion::identity();
            }
            break;
        case Kind::fadeTo: {
            float a = 0.0f;
            if (!detail::readTweenAlpha(g, a)) {
                log("fadeTo on " + g.path() + ": it has no sprite renderer or image.");
                r.phase = Phase::ended;
                return;
            }
            r.from = Vector3(a, 0, 0);
            r.to = Vector3(r.target.x, 0, 0);
            break;
        }
    }
    r.phase = Phase::running;
}

void TweenSystem::advance(Rec& r, GameObject& g) {
    r.fresh = false;
    if (r.time <= 0.0f) {
        finish(r, g);
        return;
    }
    r.elapsed += r.step;
    float t = 0.0f;
    if (r.elapsed >= r.time) {
        if (r.loop == LoopType::none) {
            finish(r, g);
            return;
        }
        float legs = std::floor(r.elapsed / r.time);
        r.elapsed = std::max(0.0f, r.elapsed - legs * r.time);
        if (r.elapsed >= r.time) r.elapsed = 0.0f;
        if (r.loop == LoopType::pingPong && std::fmod(legs, 2.0f) != 0.0f) r.forward = !r.forward;
    }
    t = r.elapsed / r.time;
    if (r.loop == LoopType::pingPong && !r.forward) t = 1.0f - t;
    apply(r, g, t, false);
    if (r.phase != Phase::running) return;
    callUpdate(r, r.kind == Kind::value ? r.from.x + (r.to.x - r.from.x) * r.easeFn(t) : 0.0f);
}

void TweenSystem::finish(Rec& r, GameObject& g) {
    apply(r, g, 1.0f, true);
    callUpdate(r, r.to.x);
    if (r.phase == Phase::ended) return;  // the update callback stopped it
    r.phase = Phase::ended;
    callComplete(r);
}

void TweenSystem::apply(Rec& r, GameObject& g, float t, bool end) {
    Transform& tr = *r.tr;
    float e = end ? 1.0f : r.easeFn(t);
    switch (r.kind) {
        case Kind::moveTo:
        case Kind::moveFrom: {
            Vector3 p = end ? r.to : Vector3::LerpUnclamped(r.from, r.to, e);
            if (r.isLocal)
                tr.setLocalPosition(p);
            else
                tr.setPosition(p);
            break;
        }
        case Kind::moveBy:
            offsetPosition(r, tr, r.target * e);
            break;
        case Kind::rotateTo: {
            Quaternion q = Quaternion::Euler(end ? r.target : Vector3::LerpUnclamped(r.from, r.to, e));
            if (r.isLocal)
                tr.setLocalRotation(q);
            else
                tr.setRotation(q);
            break;
        }
        case Kind::rotateBy:
            offsetRotation(r, tr, r.target * e);
            break;
        case Kind::scaleTo:
            tr.setLocalScale(end ? r.to : Vector3::LerpUnclamped(r.from, r.to, e));
            break;
        case Kind::value:
            break;
        case Kind::punchPosition:
            offsetPosition(r, tr, end ? Vector3{} : r.target * easeFunction(Ease::punch)(t));
            break;
        case Kind::punchScale:
            offsetScale(r, tr, end ? Vector3{} : r.target * easeFunction(Ease::punch)(t));
            break;
        case Kind::punchRotation:
            offsetRotation(r, tr, end ? Vector3{} : r.target * easeFunction(Ease::punch)(t));
            break;
        case Kind::shakeRotation: {
            Vector3 off;
            if (!end) {
                float k = 1.0f - t;
                off = Vector3(r.target.x * k * random11(), r.target.y * k * random11(),
                              r.target.z * k * random11());
            }
            offsetRotation(r, tr, off);
            break;
        }
        case Kind::fadeTo:
            detail::writeTweenAlpha(g, end ? r.to.x : r.from.x + (r.to.x - r.from.x) * e);
            break;
    }
}

// Relative tweens (moveBy, rotateBy, punches, shakes) write an offset on top of a base value:
// when other code changed the value since the tween wrote it last, that change moves the base.
void TweenSystem::offsetPosition(Rec& r, Transform& tr, Vector3 offset) {
    Vector3 cur = tr.localPosition();
    if (!same(cur, r.lastWritten)) r.base += cur - r.lastWritten;
    Vector3 d = r.isLocal ? tr.rotation() * offset : offset;  // a world displacement
    if (Transform* p = tr.parent()) d = p->inverseTransformPoint(p->position() + d);
    Vector3 v = offset.x == 0.0f && offset.y == 0.0f && offset.z == 0.0f ? r.base : r.base + d;
    tr.setLocalPosition(v);
    r.lastWritten = tr.localPosition();
}

void TweenSystem::offsetScale(Rec& r, Transform& tr, Vector3 offset) {
    Vector3 cur = tr.localScale();
    if (!same(cur, r.lastWritten)) r.base += cur - r.lastWritten;
    tr.setLocalScale(r.base + offset);
    r.lastWritten = tr.localScale();
}

// Own axes: local = base * E. World axes: local = (P^-1 * E * P) * base, P the parent's rotation.
void TweenSystem::offsetRotation(Rec& r, Transform& tr, Vector3 euler) {
    Quaternion cur = tr.localRotation();
    if (!same(cur, r.lastRot)) r.baseRot = (r.lastLeft.inverse() * cur * r.lastRight.inverse()).normalized();
    bool zero = euler.x == 0.0f && euler.y == 0.0f && euler.z == 0.0f;
    Quaternion left = Quaternion::identity(), right = Quaternion::identity();
    if (!zero) {
        Quaternion e = Quaternion::Euler(euler);
        if (r.isLocal) {
            right = e;
        } else {
            Quaternion p = tr.parent() ? tr.parent()->rotation() : Quaternion::identity();
            left = p.inverse() * e * p;
        }
    }
    tr.setLocalRotation(zero ? r.baseRot : left * r.baseRot * right);
    r.lastRot = tr.localRotation();
    r.lastLeft = left;
    r.lastRight = right;
}

// xorshift32 mapped to [-1, 1].
float TweenSystem::random11() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

void TweenSystem::callUpdate(Rec& r, float value) {
    if (!r.cb) return;
    callbacksRan_ = true;
    Callbacks& cb = *r.cb;
    if (r.kind == Kind::value) {
        if (cb.valueFn) guard("Tween.onUpdate", [&] { cb.valueFn(value); });
        if (!cb.onUpdate.method.empty()) {
            cb.onUpdate.arg.kind = ArgKind::Float;
            cb.onUpdate.arg.f = value;
            guard("Tween.onUpdate", [&] { cb.onUpdate.invoke(); });
        }
        return;
    }
    if (cb.updateFn) guard("Tween.onUpdate", [&] { cb.updateFn(); });
    if (!cb.onUpdate.method.empty()) guard("Tween.onUpdate", [&] { cb.onUpdate.invoke(); });
}

void TweenSystem::callComplete(Rec& r) {
    if (!r.cb) return;
    callbacksRan_ = true;
    Callbacks& cb = *r.cb;
    if (cb.completeFn) guard("Tween.onComplete", [&] { cb.completeFn(); });
    if (!cb.onComplete.method.empty()) guard("Tween.onComplete", [&] { cb.onComplete.invoke(); });
}

TweenSystem& systemOf(const GameObject& obj) {
    TweenSystem* s = obj.world().system<TweenSystem>();
    if (!s) throw std::logic_error("tweens need engine::registerTween() before the World is created");
    return *s;
}

// Fills what every kind shares and hands the tween to its object's system.
template <class O>
void add(GameObject& obj, Kind kind, Vector3 target, bool isLocal, Ease ease, O& o,
         std::function<void(float)> valueFn = {}) {
    TweenSystem& sys = systemOf(obj);
    if (!obj.alive()) return;
    Rec r;
    r.obj = &obj;
    r.kind = kind;
    r.isLocal = isLocal;
    r.ignoreTimeScale = o.ignoreTimeScale;
    r.loop = o.loop;
    r.ease = ease;
    r.easeFn = easeFunction(ease);
    r.time = o.time;
    r.delay = o.delay;
    r.createdFrame = obj.world().time().frameCount;
    r.target = target;
    bool hasCallbacks = !o.onComplete.method.empty() || !o.onUpdate.method.empty() || o.onCompleteFn ||
                        o.onUpdateFn || valueFn;
    if (hasCallbacks) {
        r.cb = std::make_unique<Callbacks>();
        r.cb->onComplete = std::move(o.onComplete);
        r.cb->onUpdate = std::move(o.onUpdate);
        for (MethodCall* m : {&r.cb->onComplete, &r.cb->onUpdate})
            if (!m->target.unsafeRaw()) m->target = &obj;  // an unset target is the tweened object
        r.cb->completeFn = std::move(o.onCompleteFn);
        if constexpr (std::is_same_v<O, ValueOptions>)
            r.cb->valueFn = std::move(o.onUpdateFn);
        else
            r.cb->updateFn = std::move(o.onUpdateFn);
    }
    sys.add(std::move(r));
}

Kind kindFromName(std::string_view name) {
    static constexpr Kind kinds[] = {Kind::moveTo,        Kind::moveFrom,      Kind::moveBy,
                                     Kind::rotateTo,      Kind::rotateBy,      Kind::scaleTo,
                                     Kind::value,         Kind::punchPosition, Kind::punchScale,
                                     Kind::punchRotation, Kind::shakeRotation, Kind::fadeTo};
    for (Kind k : kinds) {
        std::string_view n = kindName(k);
        if (n.size() == name.size() && std::equal(n.begin(), n.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return k;
    }
    throw std::invalid_argument("no tween kind '" + std::string(name) + "'");
}

}  // namespace

namespace Tween {

void moveTo(GameObject& obj, MoveOptions o) {
    add(obj, Kind::moveTo, o.position, o.isLocal, o.ease, o);
}
void moveFrom(GameObject& obj, MoveOptions o) {
    add(obj, Kind::moveFrom, o.position, o.isLocal, o.ease, o);
}
void moveBy(GameObject& obj, MoveByOptions o) {
    add(obj, Kind::moveBy, o.amount, o.isLocal, o.ease, o);
}
void rotateTo(GameObject& obj, RotateOptions o) {
    add(obj, Kind::rotateTo, o.rotation, o.isLocal, o.ease, o);
}
void rotateBy(GameObject& obj, RotateByOptions o) {
    add(obj, Kind::rotateBy, o.amount, o.isLocal, o.ease, o);
}
void scaleTo(GameObject& obj, ScaleOptions o) {
    add(obj, Kind::scaleTo, o.scale, false, o.ease, o);
}
void valueTo(GameObject& obj, ValueOptions o) {
    add(obj, Kind::value, Vector3(o.from, o.to, 0), false, o.ease, o, o.onUpdateFn);
}
void punchPosition(GameObject& obj, PunchOptions o) {
    add(obj, Kind::punchPosition, o.amount, o.isLocal, Ease::punch, o);
}
void punchScale(GameObject& obj, PunchOptions o) {
    add(obj, Kind::punchScale, o.amount, false, Ease::punch, o);
}
void punchRotation(GameObject& obj, PunchOptions o) {
    add(obj, Kind::punchRotation, o.amount, o.isLocal, Ease::punch, o);
}
void shakeRotation(GameObject& obj, PunchOptions o) {
    add(obj, Kind::shakeRotation, o.amount, o.isLocal, Ease::punch, o);
}
void fadeTo(GameObject& obj, FadeOptions o) {
    add(obj, Kind::fadeTo, Vector3(o.alpha, 0, 0), false, o.ease, o);
}

void moveTo(GameObject& obj, const TweenTable& t) {
    moveTo(obj, moveOptions(t, "moveTo"));
}
void moveFrom(GameObject& obj, const TweenTable& t) {
    moveFrom(obj, moveOptions(t, "moveFrom"));
}
void moveBy(GameObject& obj, const TweenTable& t) {
    moveBy(obj, moveByOptions(t));
}
void rotateTo(GameObject& obj, const TweenTable& t) {
    rotateTo(obj, rotateOptions(t));
}
void rotateBy(GameObject& obj, const TweenTable& t) {
    rotateBy(obj, rotateByOptions(t));
}
void scaleTo(GameObject& obj, const TweenTable& t) {
    scaleTo(obj, scaleOptions(t));
}
void valueTo(GameObject& obj, const TweenTable& t) {
    valueTo(obj, valueOptions(t));
}
void punchPosition(GameObject& obj, const TweenTable& t) {
    punchPosition(obj, punchOptions(t, "punchPosition"));
}
void punchScale(GameObject& obj, const TweenTable& t) {
    punchScale(obj, punchOptions(t, "punchScale"));
}
void punchRotation(GameObject& obj, const TweenTable& t) {
    punchRotation(obj, punchOptions(t, "punchRotation"));
}
void shakeRotation(GameObject& obj, const TweenTable& t) {
    shakeRotation(obj, punchOptions(t, "shakeRotation"));
}
void fadeTo(GameObject& obj, const TweenTable& t) {
    fadeTo(obj, fadeOptions(t));
}

void start(GameObject& obj, std::string_view kind, const TweenTable& t) {
    switch (kindFromName(kind)) {
        case Kind::moveTo:
            return moveTo(obj, t);
        case Kind::moveFrom:
            return moveFrom(obj, t);
        case Kind::moveBy:
            return moveBy(obj, t);
        case Kind::rotateTo:
            return rotateTo(obj, t);
        case Kind::rotateBy:
            return rotateBy(obj, t);
        case Kind::scaleTo:
            return scaleTo(obj, t);
        case Kind::value:
            return valueTo(obj, t);
        case Kind::punchPosition:
            return punchPosition(obj, t);
        case Kind::punchScale:
            return punchScale(obj, t);
        case Kind::punchRotation:
            return punchRotation(obj, t);
        case Kind::shakeRotation:
            return shakeRotation(obj, t);
        case Kind::fadeTo:
            return fadeTo(obj, t);
    }
}

void pause(GameObject& obj) {
    systemOf(obj).forEachOf(obj, [](Rec& r) { r.paused = true; });
}

void resume(GameObject& obj) {
    systemOf(obj).forEachOf(obj, [](Rec& r) { r.paused = false; });
}

void stop(GameObject& obj) {
    systemOf(obj).forEachOf(obj, [](Rec& r) { r.phase = Phase::ended; });
}

int count(const GameObject& obj) {
    return systemOf(obj).count(obj);
}

}  // namespace Tween

void registerTween() {
    static bool done = false;
    if (done) return;
    done = true;
    World::addSystemFactory([] { return std::make_unique<TweenSystem>(); });
}

}  // namespace engine
