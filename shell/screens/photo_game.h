// The photo game: the chosen character stands in front of a background that the child picks from
// a scrolling list of background buttons (each pick: particles, a clap, two sounds); the camera
// button freezes the character in a framed pose and switches on finger drawing over the picture.
//
//   PictureManager  the scene manager (static Instance, set when it wakes). Its start step asks the
//                   ads controller for an interstitial on every start of the scene, shows the
//                   character at CurrentCharacter (character 0 when the stored index is not one of
//                   `characters`) and the background list. Background buttons are named by their
//                   index into bgimages; a button whose name is not such an index is ignored.
//   DrawLine        on the drawing layer (LineRender, off until the capture): every press copies
//                   the line template into a new stroke; a held pointer adds a point each time it is
//                   more than 0.1 world units from the stroke's last point, with the rub sound
//                   playing; a release stops the sound. The template sits switched off in the
//                   scene; its copies are switched on, as a stored template's copies are.
//
// The two phases: choosing (character shown, background list on, drawing layer off) and drawing
// (after the capture). Nothing returns to choosing but reloading the scene.
//
// Ownership: the scene owns every object, strokes included: they are root objects of the scene
// that stay until it unloads. The components hold objects by Ref. Sounds go through SoundManager's
// instance (its helpers log and skip when the scene has none). Main thread only.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/rendering.h"

namespace shell {

class PictureManager : public engine::Behaviour {
public:
    static inline engine::Ref<PictureManager> Instance;

    std::vector<engine::Ref<engine::GameObject>> characters;
    engine::Ref<engine::ParticleSystem> fullScreenEffect;
    engine::Ref<engine::GameObject> currentCharacter;  // set by the start step
    engine::Ref<engine::GameObject> bgScroller;
    engine::Ref<engine::GameObject> bg;  // carries the background Image
    std::vector<engine::Sprite> bgimages;
    engine::Ref<engine::GameObject> blackLayer;
    engine::Ref<engine::GameObject> pop;
    engine::Ref<engine::GameObject> LineRender;

    void awake() override;
    void start() override;

    // Each background button.
    void changeBg();
    // The camera button.
    void capture();
    // The home button.
    void Home();

    static void describe(engine::Describer<PictureManager>& d);
};

class DrawLine : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> LinePrefabe;     // template: a line of two positions
    engine::Ref<engine::GameObject> CurrentLine;     // the current stroke
    engine::Ref<engine::LineRenderer> LineRenderer;  // its line
    std::vector<engine::Vector2> fingerPositions;    // its points, world units

    void update() override;
    // Starts a stroke at the pointer.
    void CreateLine();

    static void describe(engine::Describer<DrawLine>& d);

private:
    void UpdateLine(engine::Vector2 point);
};

void registerPhotoGame(engine::Registry& registry);

}  // namespace shell
