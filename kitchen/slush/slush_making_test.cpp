// The slush making game on its real scene: the four fruit cycles, the glass's layers, the ice
// stage to the panel, and the presses and drops out of turn that must not move the game on.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/scene_loader.h"
#include "engine/present/animation.h"
#include "kitchen/slush/slush_test_road.h"

namespace {

using namespace slush_test;

// Plays the whole game in order on one scene, so each stage starts from the state the stage before
// really left. The waits are set just past the routines' own times; a longer wait in the game
// needs a longer one here.
TEST(SlushMaking, FourFruitsThenTheGlassThenTheIceToThePanel) {
    Road r;
    // start() slides the first fruit to the board in 1 s; the extra 0.05 s lets the slide end
    // before the loop compares positions.
    r.sim.seconds(1.05f);
    EXPECT_TRUE(r.colliderOn("/Knife")) << "the knife is armed at the start";

    // The juice colour a cut gives the juicer's stream, the sugar jug's stream and the sugar
    // layer; the first fruit keeps the scene's.
    auto juiceColours = [&r] {
        return std::vector<engine::Color>{
            r.sim.get<engine::ParticleSystem>("/Juicer/Stream").startColor,
            r.sim.get<engine::ParticleSystem>("/SugarJug/Stream").startColor,
            r.sim.get<engine::SpriteRenderer>("/Juicer/SugarLayer").color};
    };
    // Read before the first cut, since the first row of the cut table has no tint and these
    // colours must survive it.
    const auto sceneColours = juiceColours();
    // The list starts with the second fruit, so fruit f compares with entry f - 1: the second
    // fruit (f = 1) takes entry 0, red.
    const std::vector<engine::Color> cutColours{
        {1, 0, 0, 1}, {0, 0, 1, 1}, {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}};
    const std::vector<std::string> fills{"/SlushMachine/Fill1", "/SlushMachine/Fill2", "/SlushMachine/Fill3",
                                         "/SlushMachine/Fill4"};
    for (int f = 0; f < 4; ++f) {
        SCOPED_TRACE("fruit " + std::to_string(f + 1));
        const std::string fruit = kFruits[static_cast<std::size_t>(f)];
        // The first fruit was sent by start(), the later ones by the pour of the cycle before.
        EXPECT_TRUE(near(r.pos(fruit), r.pos("/Board"))) << "the fruit is on the board";
        r.cut(f);
        EXPECT_FALSE(r.shown(fruit));
        EXPECT_TRUE(r.shown("/FruitSlice" + std::to_string(f + 1)));
        EXPECT_EQ(r.m().fruitsCut(), f + 1);
        // The two counters differ by one after a cut: on the third fruit fruitsCut() is 3 while
        // FruitCounter1 is 2, the index that picks the fill.
        EXPECT_EQ(r.m().FruitCounter1, f);
        if (f == 0) {
            EXPECT_EQ(juiceColours(), sceneColours);
        } else {
            EXPECT_EQ(juiceColours(), std::vector<engine::Color>(3, cutColours[static_cast<std::size_t>(f - 1)]));
        }
        r.slices(f);
        EXPECT_EQ(r.obj(kJar).transform().childCount(), 4) << "the slices are the jar's children";
        EXPECT_TRUE(near(r.pos("/Juicer"), r.pos("/Board")));
        for (int k = 0; k < 3; ++k) {
            // The first jug is armed by the fourth slice, the other two by the pour of the jug
            // before them.
            EXPECT_TRUE(r.colliderOn(kJugs[static_cast<std::size_t>(k)])) << "jug " << k << " is armed";
            r.jug(k);
            EXPECT_FALSE(r.colliderOn(kJugs[static_cast<std::size_t>(k)])) << "one pour per arming";
            EXPECT_TRUE(near(r.obj(kJugs[static_cast<std::size_t>(k)]).transform().localEulerAngles(), Vector3::zero()));
        }
        // Checked before the mix, which sets the layer's height down to 0.08.
        EXPECT_GT(r.scaleY("/Juicer/WaterLayer"), 0.4f);
        EXPECT_TRUE(r.shown("/Canvas/MixButton"));
        EXPECT_TRUE(r.shown("/Juicer/JarLid"));
        r.mix();
        EXPECT_FALSE(r.shown("/Canvas/MixButton"));
        EXPECT_TRUE(r.colliderOn("/Juicer")) << "the juicer is armed after mixing";
        const std::string hole = "/SlushMachine/Hole" + std::to_string(f + 1);
        EXPECT_TRUE(r.shown(hole));
        EXPECT_TRUE(r.colliderOn(hole));
        r.pour(f);
        EXPECT_NEAR(r.scaleY(fills[static_cast<std::size_t>(f)]), 1.0f, 1e-3f) << "the hole's fill is full";
        EXPECT_EQ(r.obj(kJar).transform().childCount(), 0) << "the slices went with the pour";
        EXPECT_TRUE(near(r.pos("/Juicer"), r.pos("/JuicerHome")));
        EXPECT_FALSE(r.colliderOn("/Juicer")) << "the juicer's report switched its collider off";
        // The count is raised in the last statement of the pour routine, so this also shows that
        // the routine ran to its end.
        EXPECT_EQ(r.m().poursDone(), f + 1);
    }
    // Looked at again after the last cycle, to show that later pours leave the earlier fills
    // alone.
    for (int f = 0; f < 4; ++f)
        EXPECT_NEAR(r.scaleY(fills[static_cast<std::size_t>(f)]), 1.0f, 1e-3f) << "fill " << f + 1 << " stays";
    EXPECT_FALSE(r.m().canCut()) << "four fruits are cut";

    // The glass.
    r.sim.seconds(2.5f);
    EXPECT_TRUE(r.colliderOn("/Glass"));
    EXPECT_TRUE(r.colliderOn("/Layer1"));
    EXPECT_TRUE(r.shown("/GlassShadow"));
    // The end of the fourth pour armed the knife once more; Complete1 has to undo that.
    EXPECT_FALSE(r.colliderOn("/Knife"));
    r.dropOn("/Glass", "/Layer1");
    // The layer routine waits 0.6 s and then 2 s before it shows its button, 2.6 s in total.
    r.sim.seconds(2.7f);
    EXPECT_TRUE(near(r.pos("/Glass"), r.pos("/GlassShadow")));
    EXPECT_FALSE(r.shown("/GlassShadow"));
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE("layer " + std::to_string(k));
        EXPECT_NEAR(r.scaleY("/Glass/Band" + std::to_string(k)), 1.0f, 1e-3f);
        EXPECT_TRUE(r.shown("/Canvas/SlushButton" + std::to_string(k)));
        if (k < 4) {
            EXPECT_NEAR(r.scaleY("/Glass/Band" + std::to_string(k + 1)), 0.0f, 1e-3f);
        }
        r.sim.click("/Canvas/SlushButton" + std::to_string(k));
        // For the first three buttons the wait covers the next layer's 2.6 s, so the next pass
        // finds its button shown. After the fourth it covers the glass's move of 1 s and its
        // scaling of 1.5 s.
        r.sim.seconds(k < 4 ? 3.2f : 2.1f);
        EXPECT_FALSE(r.shown("/Canvas/SlushButton" + std::to_string(k)));
        if (k < 4) {
            // Button k sends the glass to ColorLayers[k], counted from 0: button 1 leads to
            // /Layer2, and the glass stands 0.2 above it.
            EXPECT_TRUE(near(r.pos("/Glass"), r.pos("/Layer" + std::to_string(k + 1)) + Vector3{0, 0.2f, 0}));
        }
    }
    EXPECT_TRUE(near(r.pos("/Glass"), {-4.268f, -2.27f, 0}));
    EXPECT_TRUE(near(r.obj("/Glass").transform().localScale(), {0.7f, 0.7f, 1}));

    // The ice stage.
    EXPECT_EQ(r.m().iceStage(), Stage::WaterJug);
    EXPECT_TRUE(r.colliderOn("/WaterJug"));
    EXPECT_TRUE(r.colliderOn("/IceBox"));
    // Where the door will stand once the freezer is at x = 6.3, with its offset to the freezer
    // kept. If the freezer has 6 units to travel to the left, this is the door's present x minus
    // 6.
    const float doorX = r.pos("/Freezer/Door").x - (r.pos("/Freezer").x - 6.3f);
    r.dropOn("/WaterJug", "/IceBox");
    r.sim.seconds(3.6f);
    EXPECT_NEAR(r.scaleY("/IceBox/IceWater1"), 1.0f, 1e-3f);
    EXPECT_NEAR(r.pos("/WaterJug").x, 10, 1e-3f);
    EXPECT_NEAR(r.pos("/Juicer").x, 10, 1e-3f);
    EXPECT_NEAR(r.pos("/Knife").y, -10, 1e-3f);
    EXPECT_NEAR(r.pos("/Freezer").x, 6.3f, 1e-3f);
    EXPECT_TRUE(r.shown("/Canvas/FreezerButton"));

    r.sim.click("/Canvas/FreezerButton");
    r.sim.seconds(0.2f);
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/Freezer/Door").sprite.name(), "slushMakingFreezerDoorOpen");
    // An open door stands 2.1 to the right of its shut place.
    EXPECT_NEAR(r.pos("/Freezer/Door").x, doorX + 2.1f, 1e-3f);
    r.drop("/IceBox", kInFreezer);
    // Stops between the two changes: the door is already shut on the box, and the box is not yet
    // checked for being frozen.
    r.sim.seconds(1.5f);
    EXPECT_EQ(r.sim.get<engine::SpriteRenderer>("/Freezer/Door").sprite.name(), "slushMakingFreezerDoor");
    r.sim.seconds(1.6f);
    EXPECT_EQ(r.m().iceStage(), Stage::Frozen);
    EXPECT_TRUE(r.shown("/IceBox/Cube1"));
    EXPECT_FALSE(r.shown("/IceBox/IceWater1"));
    EXPECT_TRUE(r.shown("/IceBoxShadow"));
    EXPECT_TRUE(r.colliderOn("/IceBox"));
    r.drop("/IceBox", kOnShadow);
    EXPECT_NEAR(r.pos("/Freezer/Door").x, doorX, 1e-3f) << "the door stands where it stood";
    EXPECT_NEAR(r.pos("/Freezer/Door").z, 0, 1e-6f);
    r.sim.seconds(2.1f);
    EXPECT_FALSE(r.shown("/IceBoxShadow"));
    EXPECT_TRUE(near(r.pos("/Hammer"), {0, -2.25f, 0}));

    // Taken before the hit, because the cubes rise by 0.2 when they break loose.
    const Vector3 cubeBefore = r.pos("/IceBox/Cube1");
    r.sim.press("/Hammer");
    r.sim.frame();
    r.sim.release();
    r.sim.seconds(3.1f);
    EXPECT_NEAR(r.pos("/IceBox/Cube1").y, cubeBefore.y + 0.2f, 1e-3f);
    EXPECT_TRUE(r.colliderOn("/IceBox/Cube5")) << "every cube is armed";
    EXPECT_FALSE(r.colliderOn("/IceBox"));
    r.sim.seconds(1.9f);
    // The lid was the glass's child 0 and is now found at the root. The glass's remaining children
    // have moved down by one index, so Band1 is child 0 from here on.
    GameObject& lid = r.obj("/GlassLid");
    EXPECT_EQ(lid.transform().parent(), nullptr) << "the lid came off the glass";
    EXPECT_TRUE(r.colliderOn("/Glass"));

    for (int k = 1; k <= 4; ++k) {
        r.drop("/IceBox/Cube" + std::to_string(k), kGlassMouth);
        EXPECT_FALSE(r.shown("/Canvas/CompletedPanel"));
    }
    // The panel must come with a delay after the fourth cube: still hidden after this wait, shown
    // after the next one of the same length.
    r.sim.seconds(1.2f);
    EXPECT_FALSE(r.shown("/Canvas/CompletedPanel"));
    r.sim.seconds(1.2f);
    EXPECT_TRUE(r.shown("/Canvas/CompletedPanel"));
    EXPECT_TRUE(r.sim.get<engine::AudioSource>("/Sounds/slushMakingCheer").isPlaying());
    EXPECT_TRUE(near(lid.transform().position(), {0, 0.8f, 0})) << "the final move takes the lid";
    // A final step that took the glass's child 0 for the lid would now reach Band1 instead.
    EXPECT_TRUE(r.shown("/Glass/Band1")) << "not the glass's first layer";
    EXPECT_FALSE(r.sim.exists("/Glass/Cube1"));
    r.noExceptions();
}

// The knife cuts only when no cut runs, the last fruit's juice is poured and fewer than four are
// cut; a knife dropped out of turn is not taken and glides back.
TEST(SlushMaking, CuttingAgainDuringACycleDoesNothing) {
    Road r;
    r.sim.frames(2);
    r.drop("/Knife", r.pos("/Strawberry") + kOnFruit);  // during the fruit's slide in
    r.sim.seconds(1);
    EXPECT_TRUE(r.sim.get<engine::Animation>("/Knife").isPlaying()) << "the knife chops while the cut runs";
    // Fruits cut and pours are both still 0 here, so the flag for a running cut is the one guard
    // that can refuse this call.
    r.m().Fruit1Cutting();  // during the cut
    // Together with the second above this passes the 5 s of the cut, so a second cut wrongly
    // started during it has not ended unnoticed in the counters checked below.
    r.sim.seconds(4.2f);
    EXPECT_FALSE(r.sim.get<engine::Animation>("/Knife").isPlaying());
    EXPECT_EQ(r.m().fruitsCut(), 1);
    EXPECT_TRUE(r.shown("/Apple"));

    // During the slices, by the handler and by a knife armed again.
    r.m().Fruit1Cutting();
    // Switched on by hand to get past the collider and reach the drag script's own question,
    // canCut(). The collider staying on after the drop shows that nothing was reported.
    r.sim.get<engine::BoxCollider2D>("/Knife").setEnabled(true);
    const Vector3 home = r.pos("/Knife");
    r.drop("/Knife", r.pos("/Board") + kOnFruit);
    r.sim.seconds(0.2f);
    EXPECT_TRUE(r.colliderOn("/Knife")) << "not reported";
    r.sim.seconds(1.5f);
    EXPECT_TRUE(near(r.pos("/Knife"), home)) << "it glides back";
    r.slices(0);
    r.m().Fruit1Cutting();
    // Longer than the 5 s of a cut, so a cut wrongly accepted would show in the counters.
    r.sim.seconds(5.5f);
    EXPECT_EQ(r.m().fruitsCut(), 1);
    EXPECT_EQ(r.m().FruitCounter1, 0);
    EXPECT_FALSE(r.shown("/FruitSlice2"));
    EXPECT_TRUE(r.shown("/Apple"));
    r.noExceptions();
}

// Guards the batch flag: after four slices a further one may enter the jar and leave with the
// pour, but must not count towards another batch.
TEST(SlushMaking, AFifthSliceSettlesButDoesNotCompleteAgain) {
    Road r;
    r.cut(0);
    r.slices(0);
    // Counted after the batch has played its own effect, so that a later difference can come only
    // from the extra slice.
    const uint32_t confetti = r.plays("/Effects/Confetti");
    // Borrowed from the second fruit, because the four slices of the first are already in the jar.
    GameObject& extra = r.obj("/FruitSlice2/Slice1");
    const engine::Ref<GameObject> extraLeft(&extra);  // the slice is freed by the pour
    r.m().appleSlice(extra, r.obj(kJar));
    r.m().appleSlice(extra, r.obj(kJar));  // the same slice twice counts once
    // A slice becomes the jar's child 1 s after its drop. A closing batch would hold the jar's
    // collider off for the next 0.8 s, and this looks inside that time.
    r.sim.seconds(1.1f);
    EXPECT_EQ(extra.transform().parent(), &r.obj(kJar).transform());
    EXPECT_TRUE(r.colliderOn(kJar)) << "the batch does not shut the jar again";
    r.sim.seconds(1);
    EXPECT_EQ(r.plays("/Effects/Confetti"), confetti);
    // A counted fifth slice would leave 1 here, and the next fruit would then complete after three
    // slices.
    EXPECT_EQ(r.m().dropCounter(), 0);
    for (int k = 0; k < 3; ++k) r.jug(k);
    r.mix();
    r.pour(0);
    EXPECT_FALSE(extraLeft.alive()) << "the recorded slices go with the pour";
    EXPECT_EQ(r.obj(kJar).transform().childCount(), 0);
    r.noExceptions();
}

// The handler is called directly because the juicer's collider is already off, so the flag for an
// open hole is what gets tested. The 3 s outlast the 2.5 s of a pour routine.
TEST(SlushMaking, ASecondPourOfTheSameJuiceDoesNothing) {
    Road r;
    r.fruitCycle(0);
    EXPECT_FALSE(r.colliderOn("/Juicer"));
    r.m().Hole1Collider(r.obj("/Juicer"));
    r.sim.seconds(3);
    EXPECT_EQ(r.m().poursDone(), 1);
    EXPECT_NEAR(r.scaleY("/SlushMachine/Fill2"), 0.0f, 1e-3f);
    // One cut and one pour match. A second counted pour would make it 1 against 2, and the knife
    // would stay shut.
    EXPECT_TRUE(r.m().canCut()) << "the next fruit can be cut";
    r.cut(1);
    EXPECT_EQ(r.m().fruitsCut(), 2);
    EXPECT_EQ(r.m().FruitCounter1, 1);
    r.noExceptions();
}

// The hole the juicer pours into is the one the last mix opened; an earlier hole takes nothing.
TEST(SlushMaking, TheJuicerPoursOnlyIntoTheOpenHole) {
    Road r;
    r.fruitCycle(0);
    r.cut(1);
    r.slices(1);
    for (int k = 0; k < 3; ++k) r.jug(k);
    r.mix();
    // The first hole was filled in the first cycle; after the second mix openHole() gives the
    // second one.
    r.dropOn("/Juicer", "/SlushMachine/Hole1");
    r.sim.seconds(0.2f);
    EXPECT_TRUE(r.colliderOn("/Juicer")) << "not reported";
    r.sim.seconds(2);
    // The refused drop must not have used up the pour: the same juice still goes into the right
    // hole.
    r.pour(1);
    EXPECT_EQ(r.m().poursDone(), 2);
    EXPECT_NEAR(r.scaleY("/SlushMachine/Fill2"), 1.0f, 1e-3f);
    r.noExceptions();
}

// Late in the game the glass has its collider on again, so it can be pressed. The drop tests the
// way through the pointer, the direct call tests the guard in the handler itself.
TEST(SlushMaking, TheGlassTakesItsFirstLayerOnce) {
    Road r;
    r.allFruits();
    r.layers();
    r.iceToCubes();
    EXPECT_TRUE(r.colliderOn("/Glass")) << "the cubes' target";
    const Vector3 at = r.pos("/Glass");
    r.dropOn("/Glass", "/Layer1");
    r.sim.seconds(3);
    EXPECT_TRUE(near(r.pos("/Glass"), at)) << "locked: it does not follow the pointer";
    EXPECT_FALSE(r.shown("/GlassShadow"));
    EXPECT_FALSE(r.shown("/Canvas/SlushButton1"));
    r.m().Layer1Collider(r.obj("/Glass"), r.obj("/Layer1"));
    // Longer than the 2.6 s of a layer routine, so a first layer poured again would have shown its
    // button by now.
    r.sim.seconds(3);
    EXPECT_TRUE(near(r.pos("/Glass"), at));
    EXPECT_FALSE(r.shown("/Canvas/SlushButton1"));
    r.noExceptions();
}

// The end of the game is latched by its stage, tested by a drop and by a direct call.
TEST(SlushMaking, AFifthCubeDoesNotShowThePanelAgain) {
    Road r;
    r.allFruits();
    r.layers();
    r.iceToCubes();
    for (int k = 1; k <= 4; ++k) r.drop("/IceBox/Cube" + std::to_string(k), kGlassMouth);
    r.sim.seconds(2.5f);
    ASSERT_TRUE(r.shown("/Canvas/CompletedPanel"));
    const uint32_t confetti = r.plays("/Effects/Confetti");
    // Silenced by hand, so that a second ending would be heard as the sound playing again.
    r.sim.get<engine::AudioSource>("/Sounds/slushMakingCheer").stop();
    const Vector3 home = r.pos("/IceBox/Cube5");
    r.drop("/IceBox/Cube5", kGlassMouth);
    EXPECT_TRUE(r.colliderOn("/IceBox/Cube5")) << "not taken after the end";
    r.sim.seconds(1.5f);
    EXPECT_TRUE(near(r.pos("/IceBox/Cube5"), home));
    r.m().appleSlice2(r.obj("/IceBox/Cube5"), r.obj("/Glass"));
    r.sim.seconds(2.5f);
    EXPECT_EQ(r.plays("/Effects/Confetti"), confetti);
    EXPECT_FALSE(r.sim.get<engine::AudioSource>("/Sounds/slushMakingCheer").isPlaying());
    EXPECT_EQ(r.m().dropCounter(), 0);
    r.noExceptions();
}

// Each ice step acts only in its stage: out of turn, the buttons, drops and presses change nothing,
// and the door ends where it stood.
TEST(SlushMaking, IceStepsOutOfTurnDoNothing) {
    Road r;
    r.allFruits();
    r.layers();
    // The game waits for the water jug here, so these four calls all come too early and must leave
    // the stage as it is.
    r.m().DoorClick();
    r.m().DoorClose2();
    r.m().PlaceIceBox();
    r.m().HammerHit();
    EXPECT_EQ(r.m().iceStage(), Stage::WaterJug);
    const float door0 = r.pos("/Freezer/Door").x;
    r.m().JugColliderIce(r.obj("/WaterJug"));
    r.m().JugColliderIce(r.obj("/WaterJug"));
    EXPECT_EQ(r.m().iceStage(), Stage::Pouring);
    r.m().DoorClick();
    r.sim.seconds(3.6f);
    const float door1 = r.pos("/Freezer/Door").x;
    // The door moves 6 to the left along with the freezer. Had the early click opened it, the
    // difference would be -3.9, because an open door stands 2.1 to the right.
    EXPECT_NEAR(door1 - door0, -6, 1e-3f) << "the door came in with the freezer and did not open";

    const Vector3 box = r.pos("/IceBox");
    r.drop("/IceBox", kInFreezer);  // the door is still shut
    EXPECT_TRUE(r.colliderOn("/IceBox"));
    r.sim.seconds(2);
    EXPECT_TRUE(near(r.pos("/IceBox"), box)) << "it glides back";
    r.sim.click("/Canvas/FreezerButton");
    r.sim.frame();
    // The second click and the early placing come while the door is open; the door must stay at
    // one step of 2.1.
    r.m().DoorClick();
    r.m().PlaceIceBox();
    EXPECT_NEAR(r.pos("/Freezer/Door").x, door1 + 2.1f, 1e-3f);
    r.drop("/IceBox", kInFreezer);
    // Repeats the shutting right after the drop, and once more after the box has frozen, to show
    // that neither call moves the door from its normal course.
    r.m().DoorClose2();
    r.sim.seconds(3.1f);
    r.m().DoorClose2();
    r.sim.seconds(3.1f);
    EXPECT_NEAR(r.pos("/Freezer/Door").x, door1 + 2.1f, 1e-3f) << "frozen: open once more";
    r.drop("/IceBox", kOnShadow);
    r.m().PlaceIceBox();
    r.sim.press("/Hammer");  // the hammer is still coming
    r.sim.frame();
    r.sim.release();
    r.sim.seconds(1.5f);
    // The stage and the hammer's collider together show that the early press was not taken; the
    // later one switches the collider off.
    EXPECT_EQ(r.m().iceStage(), Stage::HammerComing);
    EXPECT_TRUE(r.colliderOn("/Hammer"));
    r.sim.seconds(0.6f);
    EXPECT_NEAR(r.pos("/Freezer/Door").x, door1, 1e-3f);
    r.sim.press("/Hammer");
    r.sim.frame();
    r.sim.release();
    r.sim.frame();
    EXPECT_FALSE(r.colliderOn("/Hammer"));
    EXPECT_TRUE(near(r.pos("/Hammer"), {0, -2.25f, 0})) << "the hammer never follows the pointer";
    r.m().HammerHit();
    r.sim.seconds(5);
    EXPECT_EQ(r.m().iceStage(), Stage::Cubes);
    r.noExceptions();
}

// Presses while objects slide: the jug dropped on the jar while the juicer still slides to the
// board pours; the glass pressed during its slide to the next place stays on its way.
TEST(SlushMaking, PressesDuringSlidesAndGlides) {
    Road r;
    r.cut(0);
    // The objects are collected before the first drop, because a slice becomes the jar's child and
    // its old path no longer leads to it.
    std::vector<GameObject*> four;
    for (int i = 1; i <= 4; ++i) four.push_back(&r.obj("/FruitSlice1/Slice" + std::to_string(i)));
    for (GameObject* s : four) r.drop(*s, r.pos(kJar));
    // The last slice needs 1 s to enter and the jar 0.8 s to open again, so the juicer's slide of
    // 1 s has only just begun.
    r.sim.seconds(2.0f);  // the juicer is on its way to the board
    ASSERT_TRUE(r.colliderOn("/WaterJug"));
    ASSERT_FALSE(near(r.pos("/Juicer"), r.pos("/Board")));
    r.dropOn("/WaterJug", kJar);
    // A jug tilts 0.5 s after its drop and pours for 2 s: here it is caught tilted, and after the
    // next wait it has finished and armed the second jug.
    r.sim.seconds(0.7f);
    EXPECT_FALSE(r.colliderOn("/WaterJug"));
    EXPECT_NEAR(r.obj("/WaterJug").transform().localEulerAngles().z, 35, 1e-3f);
    r.sim.seconds(2);
    EXPECT_TRUE(r.colliderOn("/MilkJug"));

    // A jug let go away from the jar glides back at 7 units a second; pressed again mid-glide it
    // follows the pointer from where it is.
    const Vector3 home = r.pos("/MilkJug");
    r.drop("/MilkJug", home + Vector3{0, -3.5f, 0});
    r.sim.seconds(0.25f);
    const Vector3 mid = r.pos("/MilkJug");
    // After 0.25 s at 7 units a second, 1.75 of the 3.5 units are left; the tolerance leaves room
    // for whole frames.
    EXPECT_NEAR(Vector3::Distance(mid, home), 3.5f - 7 * 0.25f, 0.15f);
    r.drop("/MilkJug", mid + Vector3{1, 0, 0});
    r.sim.seconds(1);
    EXPECT_TRUE(near(r.pos("/MilkJug"), mid, 1e-3f)) << "back at its last press point";
    r.jug(1);
    r.jug(2);
    r.mix();
    r.pour(0);
    for (int f = 1; f < 4; ++f) r.fruitCycle(f);
    r.sim.seconds(2.5f);
    r.dropOn("/Glass", "/Layer1");
    r.sim.seconds(2.7f);
    r.sim.click("/Canvas/SlushButton1");
    // The slide to the second place takes 0.5 s, so the drag tries to catch the glass on its way.
    r.sim.seconds(0.2f);
    r.drop("/Glass", {6, 3, 0});
    r.sim.seconds(0.5f);
    EXPECT_TRUE(near(r.pos("/Glass"), r.pos("/Layer2") + Vector3{0, 0.2f, 0}));
    r.noExceptions();
}

// Replay loads the scene again under its own name, so the counters start from 0 and r.m() must
// lead to the new game. For Home it is the request in the log that is checked.
TEST(SlushMaking, ReplayStartsAgainAndHomeAsksForTheSelection) {
    Road r;
    r.cut(0);
    r.sim.click("/Canvas/ReplayButton");
    r.sim.frames(2);
    EXPECT_EQ(r.sim.log().count("Scene loaded: SlushMaking"), 2);
    EXPECT_EQ(r.m().fruitsCut(), 0);
    EXPECT_TRUE(r.shown("/Strawberry"));
    EXPECT_FALSE(r.shown("/FruitSlice1"));
    // The new scene's start() has to send the first fruit to the board again.
    r.sim.seconds(1);
    EXPECT_TRUE(near(r.pos("/Strawberry"), r.pos("/Board")));
    r.cut(0);
    EXPECT_EQ(r.m().fruitsCut(), 1);
    r.sim.click("/Canvas/HomeButton");
    r.sim.frames(2);
    EXPECT_TRUE(r.sim.log().contains("Scene 'Selection'"));
    r.noExceptions();
}

// Takes the last child from the glass, which leaves 4 of the 5 that checkShape() asks for. Loading
// must fail with that message, before a step can reach for the absent layer.
TEST(SlushMaking, TheLoaderRefusesASceneWithoutWhatTheStepsAddress) {
    kitchen::registerKitchen();
    engine::Json scene = engine::Json::parse(std::ifstream("scenes/SlushMaking.scene.json"));
    for (auto& o : scene["objects"])
        if (o["name"] == "Glass") o["children"].erase(o["children"].size() - 1);
    try {
        Sim sim(scene);
        ADD_FAILURE() << "the scene loaded";
    } catch (const engine::SceneLoadError& e) {
        EXPECT_NE(std::string(e.what()).find("Glass needs 5 children"), std::string::npos) << e.what();
    }
}

}  // namespace
