// The diaper change game on its real scene file: the whole road from the pacifier to the home
// button, and the edge cases of its steps.
#include "care/diaper/diaper_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "care/register_care.h"
#include "common/drag.h"
#include "engine/ads/ads.h"
#include "engine/ads/fake_ads.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/services/preferences.h"
#include "engine/testing/sim.h"
#include "shell/screens/register_screens.h"
#include "shell/sound_registries.h"
#include "shell/tween_helpers.h"

namespace {

using care::DiaperManager;
using common::Drag;
using engine::GameObject;
using engine::Vector3;
using engine::testing::Sim;

// Comes first in every test, ahead of the Road, whose constructor opens a scene: both
// registrations must be in place by then.
void setUp() {
    care::registerCare();
    shell::registerScreens();  // the road starts and ends on the main menu
}

// The object that tools, the rubbing hand and the new diaper are dragged onto. It also carries the
// sprite renderer that shows the new diaper once that is on. It becomes active after the used
// diaper is binned.
constexpr const char* kTarget = "/Baby/DummyCollider";

// The tolerance is an absolute distance, not a per-axis or relative one, and the limit itself
// still passes. Scales are compared with it as well as positions.
bool near(Vector3 a, Vector3 b, float eps = 1e-3f) {
    return Vector3::Distance(a, b) <= eps;
}

// One care tool of the scene and what it does while it works on the baby.
struct ToolCase {
    const char* holder;  // path
    const char* tool;    // path
    const char* sound;   // the registry source that plays while in contact
    const char* layer;   // the layer it changes
    // Contact moves the slider and the alpha by 0.002 a call, and completion comes at call 486:
    // 486 * 0.002 = 0.972. The tissue takes that off a full layer, 1 - 0.972 = 0.028, and the
    // powder adds it to an empty one.
    float alphaAfter;    // that layer's alpha when the tool completes
};
// The rows stand in the order of play, since the road test expects row i + 1 to slide in when row
// i is done. Powder and lotion share one layer, so lotion starts from 0.972 and ends at 1.944.
// Swapping rows would break both expectations.
const ToolCase kTools[] = {
    {"/Tray/ToolsGrid/TissueHolder", "/Tray/ToolsGrid/TissueHolder/TissueTool", "RubSound",
     "/Baby/Dirtylayer", 0.028f},
    {"/Tray/ToolsGrid/powder", "/Tray/ToolsGrid/powder/PowderTool", "BlastSound", "/Baby/PowderLayer",
     0.972f},
    {"/Tray/ToolsGrid/Lotion", "/Tray/ToolsGrid/Lotion/LotionTool", "DropSound", "/Baby/PowderLayer", 1.944f},
    {"/Tray/ToolsGrid/RashTube", "/Tray/ToolsGrid/RashTube/RashTubeTool", "DropSound", "/Baby/PowderLayer2",
     0.972f},
};

// The road through the scene, step by step; each step checks what it needs to go on.
struct Road {
    // Owned by the Road, so the scene lives as long as the Road does. The helpers below look
    // objects up by path on each call rather than keeping references, which lets them go on
    // working after a scene reload.
    Sim sim;
    // A test that enters from the main menu passes that scene's name instead and has to reach the
    // diaper scene itself before it uses the step helpers.
    explicit Road(const std::string& scene = "DiaperLevel") : sim(scene, 5) {}

    DiaperManager& manager() { return sim.get<DiaperManager>("Manager"); }
    GameObject& obj(const std::string& p) { return sim.obj(p); }
    // The slider is read while its object is hidden too: a finished tool hides it and puts it back
    // to 0, and the next tool is timed from that 0.
    engine::Slider& slider() { return sim.get<engine::Slider>("/Canvas/StatusSlider"); }
    // Reads the component's own switch, which says nothing about whether the object is active;
    // tests check that separately.
    bool colliderOn(const std::string& p) { return sim.get<engine::BoxCollider2D>(p).enabled(); }
    // The lock is Drag's isStop. It is independent of the collider, so steps that free or retire
    // an object are checked for both.
    bool locked(const std::string& p) { return sim.get<Drag>(p).isStop; }
    // Covers the sources under /Sounds. The baby's crying and happy sources hang under /Baby and
    // have to be read directly.
    bool playing(const std::string& source) {
        return sim.get<engine::AudioSource>("/Sounds/" + source).isPlaying();
    }
    // The value is not limited to 1: two creams on one layer read back as 1.944.
    float alpha(const std::string& p) { return sim.get<engine::SpriteRenderer>(p).color.a; }
    // Asks whether at least one of the four full-screen effects runs, so a test does not depend on
    // which one was started.
    bool anyEffectPlaying() {
        for (int i = 1; i <= 4; ++i)
            if (sim.get<engine::ParticleSystem>("/Effects/Effect" + std::to_string(i)).isPlaying())
                return true;
        return false;
    }

    // Presses on `what` and drags it onto `onto`, frame by frame until `done` holds (at most 2 s).
    template <class Done>
    void dragOnto(const std::string& what, const std::string& onto, Done done) {
        // The press gets a frame of its own before the pointer moves, so the drag begins on the
        // object and not at the destination.
        sim.press(what);
        sim.frame();
        sim.moveTo(onto);
        // The condition is tested before each frame, so the loop stops on the first frame where it
        // holds, with the pointer still down. Callers can then check the state at the drop itself
        // and must release afterwards. 120 frames are the 2 s limit at 60 frames a second.
        for (int f = 0; f < 120 && !done(); ++f) sim.frame();
        // A fatal assertion leaves just this helper, which must therefore return void. A test that
        // has to stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(done()) << what << " onto " << onto;
    }

    // Holds `what` on the target until the status slider moves: the first call of the manager's
    // contact step. Answers the number of physics steps that took.
    int startRubbing(const std::string& what) {
        // The starting value is remembered instead of assuming 0, because a tool that was lifted
        // off resumes at its old value, for example 0.4 after 200 calls.
        const float from = slider().value();
        sim.press(what);
        sim.frame();
        sim.moveTo(kTarget);
        int steps = 0;
        // Exact comparison is right here, as the value stays untouched until the first contact
        // call. The limit of 100 steps ends the loop when contact never comes; the caller then
        // gets 100.
        while (slider().value() == from && steps < 100) {
            sim.fixedSteps(1);
            ++steps;
        }
        // On return one contact call has been made and the pointer is still held, so callers count
        // one step fewer than the calls they want.
        return steps;
    }

    // The drop shows in the hierarchy: the pacifier becomes a child of the face collider. That
    // change of parent, not the distance, ends the drag.
    void pacifier() {
        dragOnto("pecifier", "/Baby/FaceCollider", [&] {
            return obj("pecifier").transform().parent() == &obj("/Baby/FaceCollider").transform();
        });
        sim.release();
        sim.frame();
    }

    // Needs the pacifier in place, because the strips' colliders are off until then. The second
    // strip is the one that unlocks the used diaper.
    void openStrips() {
        sim.click("/Baby/Diaper/LeftStrip");
        sim.frame();
        sim.click("/Baby/Diaper/RightStrip");
        sim.frame();
        sim.seconds(0.6f);  // the bin slides in
    }

    void binDiaper() {
        // The drop is recognised by the diaper's collider going off, which happens on reaching the
        // bin and before the release.
        dragOnto("/Baby/Diaper", "/Bin", [&] { return !colliderOn("/Baby/Diaper"); });
        sim.release();
        sim.frame();
        sim.seconds(2.8f);  // the tools come, the first holder slides in
    }

    // Works a tool to completion (486 calls of the contact step) and lets go.
    void tool(const ToolCase& t) {
        startRubbing(t.tool);
        // The first call was made inside startRubbing, so 485 more steps bring the count to 486.
        // This relies on the tool staying in contact on every step.
        sim.fixedSteps(485);
        sim.release();
        sim.frame();
        sim.seconds(0.6f);  // the next holder slides in
    }

    // Needs the four tools finished, since the hand slides in after the fourth. It takes the same
    // 1 + 485 calls as a tool.
    void rubbingHand() {
        startRubbing("/HandCollider");
        sim.fixedSteps(485);
        sim.release();
        sim.frame();
        sim.seconds(0.4f);  // the diaper grid slides in
    }

    void newDiaper(const std::string& item) {
        // Looks at the item's own active flag. The grid around it is hidden as well, so
        // activeInHierarchy could not tell the two apart.
        dragOnto(item, kTarget, [&] { return !obj(item).activeSelf(); });
        sim.release();
        sim.frame();
        // 7.2 s is the sum of the waits that the road test makes in the same stretch: 0.9 + 0.2 +
        // 1.5 + 4.6.
        sim.seconds(7.2f);  // zoom in, then the decoration menu
    }

    // The default wait lets slides and scale punches finish. Pass 0 to check what the click has
    // done before any further time passes.
    void click(const std::string& p, float wait = 0.6f) {
        sim.click(p);
        sim.frame();
        sim.seconds(wait);
    }

    void decorate() {
        click("/Canvas/diaperdone/1");
        click("/Canvas/diaperdone/TextureGrid/Texture2");
        click("/Canvas/diaperdone/2");
        click("/Canvas/diaperdone/StickerGrid/Sticker1");
        click("/Canvas/diaperdone/0");
        click("/Canvas/diaperdone/DiaperStyleGrid/Diaper3");
    }

    void closeStrips() {
        click("/Canvas/diaperdone/DoneButton");
        click("/LeftStrip111", 0.1f);
        click("/RightStrip222");
    }

    // Everything up to the first care tool in place.
    void toTools() {
        // The order is fixed by the scene, as each step switches on the colliders or locks that
        // the next one needs.
        pacifier();
        openStrips();
        binDiaper();
    }
    void toHand() {
        toTools();
        for (const ToolCase& t : kTools) tool(t);
    }
    void toDecoration() {
        toHand();
        rubbingHand();
        newDiaper("/Tray/DiaperGrid/NewDiaper2");
    }
};

// ---- the whole road -----------------------------------------------------------------------------

TEST(DiaperLevel, PlaysFromThePacifierToTheHomeButton) {
    setUp();
    Road r;
    EXPECT_EQ(r.sim.scene(), "DiaperLevel");
    EXPECT_EQ(DiaperManager::Instance.get(), &r.manager());
    EXPECT_TRUE(r.sim.get<engine::AudioSource>("/Baby/BabyCrySound").isPlaying());

    // 1. The pacifier onto the face.
    ASSERT_NO_FATAL_FAILURE(r.dragOnto("pecifier", "/Baby/FaceCollider", [&] {
        return r.obj("pecifier").transform().parent() == &r.obj("/Baby/FaceCollider").transform();
    }));
    EXPECT_FALSE(r.obj("PacifierGlow").activeSelf()) << "the press hides its hint";
    EXPECT_FALSE(r.colliderOn("pecifier"));
    EXPECT_TRUE(r.locked("pecifier"));
    for (const char* s : {"/Baby/Diaper/LeftStrip", "/Baby/Diaper/RightStrip"}) {
        EXPECT_TRUE(r.colliderOn(s)) << s;
        EXPECT_TRUE(r.obj(std::string(s) + "/Hint").activeSelf()) << s;
    }
    EXPECT_TRUE(r.playing("CompletionSound"));
    EXPECT_TRUE(r.anyEffectPlaying());
    r.sim.release();
    r.sim.seconds(0.6f);
    auto& pt = r.obj("pecifier").transform();
    // The position is relative to the face collider, which is the pacifier's parent by now.
    EXPECT_TRUE(near(pt.localPosition(), {0, -0.197f, 0}));
    EXPECT_TRUE(near(pt.localScale(), {1.53f, 1.53f, 3}));

    // 2. The opening strips: the first only turns, the second frees the used diaper.
    r.sim.click("/Baby/Diaper/LeftStrip");
    r.sim.frame();
    // Angles read back between 0 and 360, so a turn of -85 degrees shows as 360 - 85 = 275. The
    // right strip is the mirror image at 85.
    EXPECT_NEAR(r.obj("/Baby/Diaper/LeftStrip").transform().localEulerAngles().z, 275, 1e-3f);
    EXPECT_FALSE(r.obj("/Baby/Diaper/LeftStrip/Hint").activeSelf());
    // The shared counter stands at one after the first strip, and the diaper is freed at two.
    EXPECT_FALSE(r.colliderOn("/Baby/Diaper"));
    EXPECT_TRUE(r.playing("TouchSound"));
    r.sim.click("/Baby/Diaper/RightStrip");
    r.sim.frame();
    EXPECT_NEAR(r.obj("/Baby/Diaper/RightStrip").transform().localEulerAngles().z, 85, 1e-3f);
    EXPECT_TRUE(r.colliderOn("/Baby/Diaper"));
    EXPECT_FALSE(r.locked("/Baby/Diaper"));
    EXPECT_TRUE(r.sim.get<shell::ScaleHelper2>("/Baby/Diaper").enabled());
    EXPECT_TRUE(r.obj("/Baby/DiaperHand").activeSelf());
    r.sim.seconds(0.6f);
    EXPECT_TRUE(near(r.obj("/Bin").transform().position(), {-4, -2.58f, 0}));

    // 3. The used diaper into the bin.
    ASSERT_NO_FATAL_FAILURE(
        r.dragOnto("/Baby/Diaper", "/Bin", [&] { return !r.colliderOn("/Baby/Diaper"); }));
    EXPECT_TRUE(r.locked("/Baby/Diaper"));
    EXPECT_TRUE(r.playing("binSound"));
    EXPECT_TRUE(near(r.obj("/BinEffect").transform().position(), {-4, -2.58f, 0}));
    EXPECT_TRUE(r.sim.get<engine::Animation>("/Baby/Diaper").isPlaying());
    EXPECT_FALSE(r.obj("/Baby/DiaperHand").activeSelf());
    r.sim.release();
    r.sim.seconds(2.1f);
    // The target was inactive until now; without it the tools would have nothing to touch.
    EXPECT_TRUE(r.obj(kTarget).activeSelf());
    EXPECT_TRUE(r.obj("/Tray/ToolsGrid").activeSelf());
    EXPECT_FALSE(r.obj("/Baby/Diaper").activeSelf());
    r.sim.seconds(0.7f);
    EXPECT_TRUE(near(r.obj("/Bin").transform().position(), {-4, -10, 0}));
    EXPECT_TRUE(near(r.obj(kTools[0].holder).transform().localPosition(), {0, 0, 0}));

    // 4. The four care tools, each held on the baby until its 486th contact step.
    for (std::size_t i = 0; i < 4; ++i) {
        const ToolCase& t = kTools[i];
        SCOPED_TRACE(t.tool);
        EXPECT_TRUE(r.colliderOn(t.tool));
        // The holder's tag carries the tool's progress: "drop" while there is work left, "done"
        // after completion.
        EXPECT_EQ(r.obj(t.holder).tag, "drop");
        r.sim.press(t.tool);
        r.sim.frame();
        EXPECT_TRUE(r.obj("/Baby/DummyHand").activeSelf());
        EXPECT_FALSE(r.sim.get<shell::ScaleHelper2>(t.holder).enabled());
        r.sim.moveTo(kTarget);
        int steps = 0;
        // Comparing with 0 is enough here because the slider was reset when the previous tool was
        // completed.
        while (r.slider().value() == 0 && steps < 100) {
            r.sim.fixedSteps(1);
            ++steps;
        }
        EXPECT_LE(steps, 3) << "contact begins within a few steps";
        EXPECT_TRUE(r.obj("/Canvas/StatusSlider").activeSelf());
        EXPECT_FALSE(r.obj("/Baby/DummyHand").activeSelf());
        // The loop above made the first call, so this is call 485. The sum of 485 steps of 0.002
        // still lies just under 0.97 in floats, and so the tool is not finished yet.
        r.sim.fixedSteps(484);  // 485 calls
        EXPECT_EQ(r.obj(t.holder).tag, "drop");
        EXPECT_LT(r.slider().value(), 0.97f);
        EXPECT_TRUE(r.playing(t.sound));
        // The effect is a child named after its tool, for example TissueTool/TissueToolEffect.
        EXPECT_TRUE(
            r.sim.get<engine::ParticleSystem>(std::string(t.tool) + "/" + r.obj(t.tool).name + "Effect")
                .isPlaying());
        r.sim.fixedSteps(1);  // the 486th completes the tool
        EXPECT_EQ(r.obj(t.holder).tag, "done");
        EXPECT_FALSE(r.obj("/Canvas/StatusSlider").activeSelf());
        EXPECT_EQ(r.slider().value(), 0);
        // The tolerance of 0.002 equals the change made by a single call.
        EXPECT_NEAR(r.alpha(t.layer), t.alphaAfter, 2e-3f);
        EXPECT_FALSE(r.colliderOn(t.tool));
        EXPECT_TRUE(r.locked(t.tool));
        EXPECT_FALSE(r.playing("RubSound"));
        EXPECT_TRUE(r.playing("CompletionSound"));
        EXPECT_TRUE(r.sim.get<engine::AudioSource>("/Baby/BabyHappySound").isPlaying());
        EXPECT_FALSE(r.sim.get<engine::AudioSource>("/Baby/BabyCrySound").isPlaying());
        EXPECT_TRUE(r.sim.get<engine::Animator>("/Baby").getBool("isHappy"));
        EXPECT_FALSE(r.obj("/Baby/FaceCollider/wheepParti1").activeSelf());
        EXPECT_FALSE(r.obj("/Baby/FaceCollider/wheepParti2").activeSelf());
        r.sim.release();
        r.sim.frame();
        // Letting go of a finished tool must not bring the hint hand back.
        EXPECT_FALSE(r.obj("/Baby/DummyHand").activeSelf());
        EXPECT_FALSE(r.sim.get<shell::ScaleHelper2>(t.holder).enabled()) << "a done holder stays still";
        r.sim.seconds(0.6f);
        EXPECT_EQ(r.sim.get<engine::Animator>("/Baby").currentState(), "BabyHappy") << "the baby looks happy";
        EXPECT_NEAR(r.obj("/Baby/FaceCollider").transform().localEulerAngles().z, 0, 1e-3f) << "no crying wobble";
        EXPECT_TRUE(near(r.obj(t.tool).transform().localPosition(), {0, 0, 0}));
        EXPECT_TRUE(near(r.obj(t.holder).transform().localPosition(), {500, 0, 0}));
        // The fourth tool has no successor in the table; what follows it is checked after the
        // loop.
        if (i + 1 < 4) {
            const ToolCase& next = kTools[i + 1];
            EXPECT_TRUE(r.obj(next.holder).activeSelf());
            EXPECT_TRUE(r.sim.get<shell::ScaleHelper2>(next.holder).enabled());
            EXPECT_TRUE(r.colliderOn(next.tool));
            EXPECT_TRUE(near(r.obj(next.holder).transform().localPosition(), {0, 0, 0}));
        }
    }
    EXPECT_TRUE(near(r.obj("/HandCollider").transform().localPosition(), {5, -1.88f, 0}))
        << "after the fourth tool the rubbing hand comes instead of a fifth";

    // 5. The rubbing hand.
    EXPECT_LE(r.startRubbing("/HandCollider"), 3);
    EXPECT_TRUE(r.playing("BubbleGen"));
    // Stops at call 485, one short of completion, because the last call hides both layers.
    r.sim.fixedSteps(484);
    EXPECT_TRUE(r.obj("/Baby/PowderLayer").activeSelf());
    // The hand takes 485 * 0.002 = 0.97 off both layers at once, leaving 0.974 on the first and
    // 0.002 on the second.
    EXPECT_NEAR(r.alpha("/Baby/PowderLayer"), 1.944f - 0.97f, 3e-3f);
    EXPECT_NEAR(r.alpha("/Baby/PowderLayer2"), 0.972f - 0.97f, 3e-3f);
    r.sim.fixedSteps(1);
    EXPECT_FALSE(r.obj("/Canvas/StatusSlider").activeSelf());
    EXPECT_FALSE(r.colliderOn("/HandCollider"));
    EXPECT_TRUE(r.locked("/HandCollider"));
    // Completion hides the layer whatever is left of it: the first still had an alpha of about
    // 0.97.
    EXPECT_FALSE(r.obj("/Baby/PowderLayer").activeSelf());
    EXPECT_FALSE(r.obj("/Baby/PowderLayer2").activeSelf());
    EXPECT_TRUE(r.obj("/Tray/DiaperGrid").activeSelf());
    r.sim.release();
    r.sim.seconds(0.4f);
    EXPECT_TRUE(near(r.obj("/HandCollider").transform().localPosition(), {0, -10, 0}));
    EXPECT_TRUE(near(r.obj("/Tray/DiaperGrid").transform().localPosition(), {0, 0, 0}));
    EXPECT_TRUE(near(r.obj("/Tray/ToolsGrid").transform().localPosition(), {500, 0, 0}));

    // 6-7. A new diaper from the grid onto the baby.
    ASSERT_NO_FATAL_FAILURE(r.dragOnto("/Tray/DiaperGrid/NewDiaper2", kTarget,
                                       [&] { return !r.obj("/Tray/DiaperGrid/NewDiaper2").activeSelf(); }));
    auto& shown = r.sim.get<engine::SpriteRenderer>(kTarget);
    EXPECT_TRUE(shown.enabled());
    EXPECT_EQ(shown.sprite.name(), "diaperPink");
    EXPECT_EQ(r.obj("/Tray/DiaperGrid/NewDiaper2").tag, "Finish");
    EXPECT_FALSE(r.obj("/Tray/DiaperGrid").activeSelf()) << "the whole grid goes";
    EXPECT_TRUE(near(r.obj(kTarget).transform().localScale(), {0.568f, 0.568f, 0.568f}));
    EXPECT_EQ(r.sim.get<engine::Animator>("/Baby").currentState(), "BabyClap");
    r.sim.release();
    // Together with the next wait this brackets the clap: it still runs 0.9 s after the release
    // and is over at 1.1 s.
    r.sim.seconds(0.9f);
    EXPECT_EQ(r.sim.get<engine::Animator>("/Baby").currentState(), "BabyClap");
    r.sim.seconds(0.2f);
    EXPECT_EQ(r.sim.get<engine::Animator>("/Baby").currentState(), "BabyHappy") << "happy again after the clap";
    r.sim.seconds(1.5f);
    EXPECT_TRUE(r.obj("/DiaperObject").activeSelf());
    EXPECT_TRUE(near(r.obj("/ZoomRoot/Zoomin").transform().localPosition(), {0, -91, 0}));
    EXPECT_TRUE(near(r.obj("/DiaperObject").transform().localPosition(), {0, -1.16f, 0}));
    EXPECT_FALSE(r.obj("/Canvas/diaperdone").activeSelf());
    r.sim.seconds(4.6f);
    EXPECT_TRUE(r.obj("/Canvas/diaperdone").activeSelf());

    // 8. A decoration from each grid.
    r.click("/Canvas/diaperdone/1");
    EXPECT_TRUE(near(r.obj("/Canvas/diaperdone/TextureGrid").transform().localPosition(),
                     r.obj("/Canvas/diaperdone/GridPoss").transform().localPosition()));
    EXPECT_TRUE(near(r.obj("/Canvas/diaperdone/DiaperStyleGrid").transform().localPosition(),
                     r.obj("/Canvas/diaperdone/GridPoss").transform().localPosition() + Vector3{800, 0, 0}));
    // Opening a grid decorates nothing yet; the layer appears with the first choice from it.
    EXPECT_FALSE(r.obj("/DiaperObject/Texture").activeSelf());
    r.click("/Canvas/diaperdone/TextureGrid/Texture2");
    EXPECT_TRUE(r.obj("/DiaperObject/Texture").activeSelf());
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/DiaperObject/Texture").sprite.name(), "diaperTexStripes");
    EXPECT_EQ(r.obj("ray").transform().parent(),
              &r.obj("/Canvas/diaperdone/TextureGrid/Texture2").transform());
    r.click("/Canvas/diaperdone/2");
    r.click("/Canvas/diaperdone/StickerGrid/Sticker1");
    EXPECT_TRUE(r.obj("/DiaperObject/Sticker").activeSelf());
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/DiaperObject/Sticker").sprite.name(), "diaperStickerStar");
    r.click("/Canvas/diaperdone/0");
    r.click("/Canvas/diaperdone/DiaperStyleGrid/Diaper3");
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/DiaperObject").sprite.name(), "diaperYellow");
    EXPECT_TRUE(near(r.obj("/DiaperObject").transform().localScale(), {1, 1, 1}))
        << "the punches end where they began";

    // 9. The closing strips and the level-complete panel.
    r.click("/Canvas/diaperdone/DoneButton");
    EXPECT_FALSE(r.obj("/Canvas/diaperdone").activeSelf());
    EXPECT_TRUE(near(r.obj("/ZoomRoot/Zoomin").transform().localPosition(), {0, -900, 0}));
    EXPECT_TRUE(near(r.obj("/DiaperObject").transform().localPosition(), {0, -2, 0}));
    EXPECT_TRUE(near(r.obj("/DiaperObject").transform().localScale(), {0.4f, 0.4f, 0.4f}));
    // No wait, so the turn and the missing panel are checked right after the click. One closed
    // strip is not enough; the panel needs both.
    r.click("/LeftStrip111", 0);
    // A turn of -16.9 degrees, read back as 343.1.
    EXPECT_NEAR(r.obj("/LeftStrip111").transform().localEulerAngles().z, 360 - 16.9f, 1e-3f);
    EXPECT_FALSE(r.obj("/Canvas/levelComplete").activeSelf());
    r.click("/RightStrip222", 0);
    EXPECT_NEAR(r.obj("/RightStrip222").transform().localEulerAngles().z, 8, 1e-3f);
    EXPECT_TRUE(r.obj("/Canvas/levelComplete").activeSelf());
    EXPECT_TRUE(r.playing("CompletionSound"));
    r.sim.seconds(0.6f);
    for (const char* gone : {"/DiaperObject", "/LeftStrip111", "/RightStrip222"})
        EXPECT_FALSE(r.sim.exists(gone)) << gone;

    // 10. Home.
    EXPECT_EQ(engine::Prefs::getInt("home"), 0);
    r.sim.click("/Canvas/levelComplete/HomeButton");
    r.sim.frame();
    EXPECT_EQ(engine::Prefs::getInt("home"), 1);
    EXPECT_EQ(r.sim.scene(), "MainPage");
    EXPECT_FALSE(DiaperManager::Instance) << "the instance goes with its scene";
    EXPECT_FALSE(r.sim.log().contains("Exception")) << ::testing::PrintToString(r.sim.log().lines());
}

// The same road entered from the main menu's activity tile "0".
TEST(DiaperLevel, IsOpenedByActivityTileZeroAndAsksForAnInterstitial) {
    setUp();
    // The menu's ads controller needs an SDK; the test double completes nothing by itself.
    engine::ads::FakeAdsInstalled sdk;
    {
        // The Road lives in an inner block so that its scenes are gone before the fake SDK is
        // taken down.
        Road r("MainPage");
        const std::string tile = "/Tiles/0/0";
        // Waits up to 10 s for the tile to show. Its parents count too, so the check is on the
        // hierarchy and not on the tile's own flag.
        for (int f = 0; f < 600 && !r.obj(tile).activeInHierarchy(); ++f) r.sim.frame();
        ASSERT_TRUE(r.obj(tile).activeInHierarchy());
        r.sim.click(tile);
        r.sim.frame();
        r.sim.frame();
        ASSERT_EQ(r.sim.scene(), "DiaperLevel");
        EXPECT_EQ(engine::Prefs::getInt("CurrentCharacter"), 0);
        // The request is made although no ad is ready, and the game opens all the same.
        EXPECT_TRUE(r.sim.log().has("Interstitial ad is not ready yet."));
        r.toTools();
        EXPECT_TRUE(near(r.obj(kTools[0].holder).transform().localPosition(), {0, 0, 0}));
        EXPECT_FALSE(r.sim.log().contains("Exception")) << ::testing::PrintToString(r.sim.log().lines());
    }
}

// ---- edge cases -----------------------------------------------------------------------------------

TEST(DiaperLevel, ToolsWorkOnlyOnTheTargetAndResumeWhereTheyStoppedWhenLiftedOff) {
    setUp();
    Road r;
    r.toTools();
    const ToolCase& t = kTools[0];
    r.startRubbing(t.tool);
    r.sim.fixedSteps(199);  // 200 calls
    const float half = r.slider().value();
    EXPECT_NEAR(half, 0.4f, 1e-3f);
    r.sim.moveTo(-6, 3);  // off the baby
    r.sim.fixedSteps(20);
    // Exact equality is meant: without contact no call is made, so the value cannot drift.
    EXPECT_EQ(r.slider().value(), half) << "lifted off, the step pauses";
    EXPECT_TRUE(r.obj("/Canvas/StatusSlider").activeSelf()) << "the slider stays shown at its value";
    r.sim.release();
    r.sim.seconds(0.5f);
    EXPECT_TRUE(near(r.obj(t.tool).transform().position(), r.obj(t.holder).transform().position()))
        << "an unfinished tool glides back to its holder";
    EXPECT_TRUE(r.sim.get<shell::ScaleHelper2>(t.holder).enabled()) << "and its holder pulses again";

    r.startRubbing(t.tool);
    // startRubbing made call 201, and 284 more reach 485, one short of completion. Progress thus
    // survives a release.
    r.sim.fixedSteps(284);  // 200 + 286 = 486 calls
    EXPECT_EQ(r.obj(t.holder).tag, "drop");
    r.sim.fixedSteps(1);
    EXPECT_EQ(r.obj(t.holder).tag, "done");
}

TEST(DiaperLevel, AToolPressedWhileItsHolderSlidesInEndsUpOnItsHolder) {
    // A child grabs the tissue as its holder comes up, pulls it aside and lets go: the pulse
    // switched off by the press holds the slide, which finishes after the release, and the tool
    // glides back onto its holder rather than to the world point where it was pressed.
    setUp();
    Road r;
    r.pacifier();
    r.openStrips();
    // The steps of binDiaper are written out here because its 2.8 s wait would let the holder
    // arrive before the press.
    r.dragOnto("/Baby/Diaper", "/Bin", [&] { return !r.colliderOn("/Baby/Diaper"); });
    r.sim.release();
    r.sim.frame();
    const ToolCase& t = kTools[0];
    GameObject& holder = r.obj(t.holder);
    const Vector3 arrived = r.obj("/Tray/ToolsGrid/ToolPos").transform().position();
    r.sim.seconds(2.35f);  // the holder is on its way up
    // These two checks guard the timing: the holder must have left its start and still be on its
    // way, or the press would not test a slide in progress.
    ASSERT_GT(Vector3::Distance(holder.transform().position(), arrived), 1.0f);
    ASSERT_GT(holder.transform().position().y, -7.6f) << "it has set off";

    r.sim.press(t.tool);
    r.sim.frame();
    ASSERT_FALSE(r.sim.get<shell::ScaleHelper2>(t.holder).enabled());
    r.sim.moveTo(4, 2);
    r.sim.seconds(0.3f);
    r.sim.release();
    r.sim.seconds(1.5f);
    EXPECT_TRUE(near(holder.transform().position(), arrived)) << "the holder finishes its slide";
    EXPECT_TRUE(near(r.obj(t.tool).transform().position(), holder.transform().position()))
        << "and the tool is back on it, at " << r.obj(t.tool).transform().position().y;
    EXPECT_FALSE(r.sim.get<Drag>(t.tool).isDone);
    EXPECT_FALSE(r.sim.log().contains("Exception in"));
}

TEST(DiaperLevel, TheTissueHidesItsImageHalfASecondAfterRelease) {
    setUp();
    Road r;
    r.toTools();
    auto& image = r.sim.get<engine::Image>(kTools[0].tool);
    EXPECT_TRUE(image.enabled());
    r.sim.press(kTools[0].tool);
    r.sim.frame();
    r.sim.release();
    r.sim.frame();
    // Half a second is bracketed: the image still shows after 0.4 s and is gone at 0.55 s.
    r.sim.seconds(0.4f);
    EXPECT_TRUE(image.enabled());
    r.sim.seconds(0.15f);
    EXPECT_FALSE(image.enabled());
    r.sim.press(kTools[0].tool);
    r.sim.frame();
    EXPECT_TRUE(image.enabled()) << "a press shows it again";
}

TEST(DiaperLevel, ThePacifierSettlesAgainTwoAndFiveSecondsAfterReachingTheFace) {
    setUp();
    Road r;
    r.pacifier();
    auto& pt = r.obj("pecifier").transform();
    auto& collider = r.sim.get<engine::BoxCollider2D>("pecifier");
    r.sim.seconds(1.0f);
    // The first round knocks the pacifier loose at about 1 s and looks at 2.2 s, past the first
    // settling. The second knocks it loose again and looks at 5.2 s, past the other.
    for (float at : {2.0f, 5.0f}) {
        SCOPED_TRACE(at);
        // Something knocks it off its place and switches it back on meanwhile.
        pt.setLocalPosition({1, 1, 0});
        pt.setLocalEulerAngles({0, 0, 40});
        collider.setEnabled(true);
        r.sim.get<Drag>("pecifier").isStop = false;
        r.sim.seconds(at == 2.0f ? 1.2f : 3.0f);
        EXPECT_FALSE(collider.enabled());
        EXPECT_TRUE(r.locked("pecifier"));
        EXPECT_TRUE(near(pt.localPosition(), {0, -0.197f, 0}));
        EXPECT_NEAR(pt.localEulerAngles().z, 0, 1e-3f);
    }
    EXPECT_EQ(pt.parent(), &r.obj("/Baby/FaceCollider").transform());
}

TEST(DiaperLevel, OnlyOneNewDiaperCanBePutOn) {
    setUp();
    Road r;
    r.toDecoration();
    for (const char* other : {"/Tray/DiaperGrid/NewDiaper1", "/Tray/DiaperGrid/NewDiaper3"}) {
        SCOPED_TRACE(other);
        EXPECT_FALSE(r.obj(other).activeInHierarchy());
        // The place is noted beforehand, since an unmoved position is the proof that no drag
        // began.
        const Vector3 at = r.obj(other).transform().position();
        r.sim.press(other);  // where it stood: nothing is left there to press
        r.sim.frame();
        r.sim.moveTo(kTarget);
        r.sim.seconds(0.3f);
        r.sim.release();
        r.sim.frame();
        EXPECT_TRUE(near(r.obj(other).transform().position(), at));
        EXPECT_FALSE(r.obj("/Baby/DummyHand").activeSelf());
    }
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>(kTarget).sprite.name(), "diaperPink");
    EXPECT_FALSE(r.obj("/Baby/DummyHand").activeSelf());
    EXPECT_FALSE(r.sim.log().contains("Exception")) << ::testing::PrintToString(r.sim.log().lines());
}

TEST(DiaperLevel, ATabNamedAfterNoGridEndsItsStepAfterTheGridsLeave) {
    setUp();
    Road r;
    r.toDecoration();
    // The manager reads the tab's name as a grid index, so renaming the object is enough to give
    // it a bad one. Its path changes with the name.
    r.obj("/Canvas/diaperdone/2").name = "3";  // only grids 0 to 2 exist
    const Vector3 home = r.obj("/Canvas/diaperdone/GridPoss").transform().localPosition();
    r.click("/Canvas/diaperdone/3");
    EXPECT_TRUE(r.sim.log().contains("Exception")) << "the bad index ends the step, logged";
    for (const char* g : {"DiaperStyleGrid", "TextureGrid", "StickerGrid"})
        EXPECT_TRUE(near(r.obj(std::string("/Canvas/diaperdone/") + g).transform().localPosition(),
                         home + Vector3{800, 0, 0}))
            << g;
    // The ray stays where it was, so the step ended before reaching the pressed tab.
    EXPECT_NE(r.obj("ray").transform().parent(), &r.obj("/Canvas/diaperdone/3").transform());
    r.click("/Canvas/diaperdone/0");
    EXPECT_TRUE(near(r.obj("/Canvas/diaperdone/DiaperStyleGrid").transform().localPosition(), home))
        << "the menu goes on working";
}

TEST(DiaperLevel, ReplayReloadsTheSceneFromItsStart) {
    setUp();
    Road r;
    r.toTools();
    r.manager().Replay();
    r.sim.frame();
    EXPECT_EQ(r.sim.scene(), "DiaperLevel");
    // One load by the Road and one by Replay.
    EXPECT_EQ(r.sim.world().sceneLoadCount(), 2);
    EXPECT_FALSE(r.obj("/Tray/ToolsGrid").activeSelf());
    // The pacifier was a child of the face before the reload; having no parent shows that it is
    // back at its start.
    EXPECT_EQ(r.obj("pecifier").transform().parent(), nullptr);
    EXPECT_EQ(DiaperManager::Instance.get(), &r.manager());
}

TEST(DiaperLevel, TheSpinnerTurnsFromTheStartAndIsPushedAgainEveryTenSeconds) {
    setUp();
    Road r;
    auto& body = r.sim.get<engine::Rigidbody2D>("/spinner");
    r.sim.fixedSteps(2);
    const float first = body.angularVelocity();
    EXPECT_GT(first, 0);
    // Stops short of the push at 10 s, so drag alone has acted in between. The next second crosses
    // that mark.
    r.sim.seconds(9.5f);
    const float before = body.angularVelocity();
    EXPECT_LT(before, first) << "angular drag slows it down";
    r.sim.seconds(1.0f);
    EXPECT_GT(body.angularVelocity(), before) << "the push at 10 s";
    const float pushed = body.angularVelocity();
    r.sim.click("/spinner");
    r.sim.fixedSteps(2);
    EXPECT_GT(body.angularVelocity(), pushed) << "a press pushes it too";
    EXPECT_TRUE(near(r.obj("/spinner").transform().position(), {7.4f, 3.7f, -1})) << "it is locked in place";
}

TEST(DiaperLevel, AStripPressedTwiceCountsOnce) {
    setUp();
    Road r;
    r.pacifier();
    r.sim.click("/Baby/Diaper/LeftStrip");
    r.sim.frame();
    r.sim.click("/Baby/Diaper/LeftStrip");  // its collider is off: the press finds nothing
    r.sim.frame();
    // Had the second press counted, the counter would stand at two and the diaper would be free
    // with the right strip still closed.
    EXPECT_FALSE(r.colliderOn("/Baby/Diaper"));
    EXPECT_TRUE(r.locked("/Baby/Diaper"));
}

}  // namespace
