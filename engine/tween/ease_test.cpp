// The ease table: values of every curve at chosen times, the ends of every curve, the name
// lookups and the scene-field codec of ease and loop types.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/tween.h"

using namespace engine;

namespace {

// Checks the tween library's easing and name-lookup functions from the outside, through plain
// calls and without building a World or a tween. A table of hand-computed samples pins the shape
// of the curves, while a sweep over EnumNames covers the ends and finiteness of every listed
// curve. The remaining tests take names to enum values and back, first through the lookup
// functions and then through FieldCodec, which reports bad input by throwing where the lookups
// return an empty optional.
struct EaseCase {
    Ease ease;
    // Normalised time, from 0 at the start of a tween to 1 at its end.
    float t;
    // May lie outside 0 to 1, since some curves overshoot: easeInBack gives -0.0876975 at 0.5 and
    // easeOutElastic gives 1.25 at 0.1.
    float expected;
};

// Expected values worked out from Penner's equations (and the spring and punch curves) by hand
// or in double precision.
const EaseCase kEaseCases[] = {
    {Ease::linear, 0.25f, 0.25f},
    {Ease::linear, 0.8f, 0.8f},
    {Ease::spring, 0.25f, 0.6633367f},
    {Ease::spring, 0.5f, 1.0510158f},
    {Ease::easeInQuad, 0.5f, 0.25f},
    {Ease::easeOutQuad, 0.5f, 0.75f},
    {Ease::easeInOutQuad, 0.25f, 0.125f},
    {Ease::easeInOutQuad, 0.75f, 0.875f},
    {Ease::easeInCubic, 0.5f, 0.125f},
    {Ease::easeOutCubic, 0.5f, 0.875f},
    {Ease::easeInOutCubic, 0.25f, 0.0625f},
    {Ease::easeInOutCubic, 0.75f, 0.9375f},
    {Ease::easeInQuart, 0.5f, 0.0625f},
    {Ease::easeOutQuart, 0.5f, 0.9375f},
    {Ease::easeInOutQuart, 0.25f, 0.03125f},
    {Ease::easeInOutQuart, 0.75f, 0.96875f},
    {Ease::easeInQuint, 0.5f, 0.03125f},
    {Ease::easeOutQuint, 0.5f, 0.96875f},
    {Ease::easeInOutQuint, 0.25f, 0.015625f},
    {Ease::easeInOutQuint, 0.75f, 0.984375f},
    {Ease::easeInSine, 0.5f, 0.2928932f},
    {Ease::easeOutSine, 0.5f, 0.7071068f},
    {Ease::easeInOutSine, 0.25f, 0.1464466f},
    {Ease::easeInOutSine, 0.5f, 0.5f},
    {Ease::easeInExpo, 0.5f, 0.03125f},
    {Ease::easeOutExpo, 0.5f, 0.96875f},
    {Ease::easeInOutExpo, 0.25f, 0.015625f},
    {Ease::easeInOutExpo, 0.75f, 0.984375f},
    {Ease::easeInCirc, 0.5f, 0.1339746f},
    {Ease::easeOutCirc, 0.5f, 0.8660254f},
    {Ease::easeInOutCirc, 0.25f, 0.0669873f},
    {Ease::easeInOutCirc, 0.75f, 0.9330127f},
    {Ease::easeInBounce, 0.5f, 0.234375f},
    {Ease::easeOutBounce, 0.2f, 0.3025f},
    {Ease::easeOutBounce, 0.5f, 0.765625f},
    {Ease::easeOutBounce, 0.8f, 0.94f},
    {Ease::easeOutBounce, 0.95f, 0.9845312f},
    {Ease::easeInOutBounce, 0.25f, 0.1171875f},
    {Ease::easeInOutBounce, 0.75f, 0.8828125f},
    {Ease::easeInBack, 0.5f, -0.0876975f},
    {Ease::easeOutBack, 0.5f, 1.0876975f},
    {Ease::easeInOutBack, 0.25f, -0.0996818f},
    {Ease::easeInOutBack, 0.75f, 1.0996818f},
    {Ease::easeInElastic, 0.5f, -0.015625f},
    {Ease::easeOutElastic, 0.1f, 1.25f},
    {Ease::easeOutElastic, 0.5f, 1.015625f},
    {Ease::easeInOutElastic, 0.25f, 0.0119694f},
    {Ease::easeInOutElastic, 0.75f, 0.9880306f},
    {Ease::punch, 0.05f, 0.6123724f},
    {Ease::punch, 0.25f, -0.1530931f},
};

TEST(Ease, ValuesAtChosenTimes) {
    // The tolerance absorbs float arithmetic as well as the rounding of the expected values to
    // about seven decimals.
    for (const auto& c : kEaseCases)
        EXPECT_NEAR(evaluateEase(c.ease, c.t), c.expected, 2e-6f) << easeName(c.ease) << " at " << c.t;
}

TEST(Ease, EveryCurveRunsFromZeroToOneAndPunchReturnsToZero) {
    // Walking the name table means that a curve added to it is tested here without further edits.
    for (const auto& [e, name] : EnumNames<Ease>::values) {
        float end = e == Ease::punch ? 0.0f : 1.0f;
        // The start is compared exactly, unlike the end, so a curve may not leave even a tiny
        // offset at time 0.
        EXPECT_EQ(evaluateEase(e, 0.0f), 0.0f) << name;
        EXPECT_NEAR(evaluateEase(e, 1.0f), end, 1e-6f) << name;
        // Adding 0.01f repeatedly gathers rounding error, so the sweep may miss 1 exactly; the end
        // has its own check above.
        for (float t = 0.0f; t <= 1.0f; t += 0.01f)
            EXPECT_TRUE(std::isfinite(evaluateEase(e, t))) << name << " " << t;
    }
}

TEST(Ease, NamesMatchWithoutRegardToCase) {
    EXPECT_EQ(easeFromName("linear"), Ease::linear);
    EXPECT_EQ(easeFromName("easeOutExpo"), Ease::easeOutExpo);
    EXPECT_EQ(easeFromName("EASEINOUTELASTIC"), Ease::easeInOutElastic);
    EXPECT_EQ(easeFromName("easeoutbounce"), Ease::easeOutBounce);
    EXPECT_EQ(easeFromName("Punch"), Ease::punch);
    // One letter short of easeOutExpo: a prefix must not match.
    EXPECT_EQ(easeFromName("easeOutExp"), std::nullopt);
    EXPECT_EQ(easeFromName(""), std::nullopt);
    // Round trip for each listed value, which would also expose two curves sharing one name.
    for (const auto& [e, name] : EnumNames<Ease>::values) EXPECT_EQ(easeFromName(easeName(e)), e) << name;

    EXPECT_EQ(loopTypeFromName("none"), LoopType::none);
    EXPECT_EQ(loopTypeFromName("Loop"), LoopType::loop);
    EXPECT_EQ(loopTypeFromName("pingpong"), LoopType::pingPong);
    EXPECT_EQ(loopTypeFromName("bounce"), std::nullopt);
    // The stored spelling comes back, capital included, although the lookup accepts any case.
    EXPECT_STREQ(loopTypeName(LoopType::pingPong), "pingPong");
}

// Components hold eases and loop types as scene fields through the enum codec.
TEST(Ease, SceneFieldsReadAndWriteByName) {
    LoadContext ctx;
    // Starts at a value that the first read must replace, so a read that did nothing would fail
    // the check.
    Ease e = Ease::linear;
    FieldCodec<Ease>::read(Json("easeOutBack"), e, ctx);
    EXPECT_EQ(e, Ease::easeOutBack);
    FieldCodec<Ease>::read(Json("EASEINSINE"), e, ctx);
    EXPECT_EQ(e, Ease::easeInSine);
    EXPECT_EQ(FieldCodec<Ease>::write(Ease::easeInOutQuad), Json("easeInOutQuad"));
    EXPECT_THROW(FieldCodec<Ease>::read(Json("wobbly"), e, ctx), FieldError);
    // A number is refused even though enums have integer values underneath; scenes must use names.
    EXPECT_THROW(FieldCodec<Ease>::read(Json(3), e, ctx), FieldError);

    LoopType l = LoopType::none;
    FieldCodec<LoopType>::read(Json("pingPong"), l, ctx);
    EXPECT_EQ(l, LoopType::pingPong);
    FieldCodec<LoopType>::read(Json("LOOP"), l, ctx);
    EXPECT_EQ(l, LoopType::loop);
    EXPECT_EQ(FieldCodec<LoopType>::write(LoopType::none), Json("none"));
}

}  // namespace
