// BrushLevel: the scene manager of the tooth-brushing game (scene "BrushLevel", which the washroom
// game loads at its end). The child squeezes toothpaste onto the brush, brushes the character's
// teeth until the status slider is nearly full, hands over the rinse glass, watches the gargle and
// dries six water splashes with the towel; then the level-up panel shows with its home, next
// ("Washroomlevel") and back ("WashroomSpa") buttons. The scene asks for no interstitial.
//
// Steps: the paste on the brush arms the brush 3.5 s later and opens the mouth; 140 contact steps
// of the brush on the mouth (0.007 each, done at 0.98) bring the glass; the glass on the mouth
// brings the towel 3.5 s later and then the gargle frames, 0.2 s each, and the splashes; each
// splash fades by 0.007 of alpha per contact step and goes at 0.2 or less; the sixth brings the
// level-up panel 1 s later, once, with the rub sound stopped so it does not run on under the panel.
// The scene must hold at least six splashes tagged "sp" under waterSplash (a load error otherwise).
//
// The paste, the brush, the glass and the towel carry SpaDrag, which calls the handlers below
// through the static `instance` (published in the start step; absent once the scene is gone). The
// sound registry is used through its static instance without a test, so the scene must hold one.
// The character index (preferences `CurrentCharacter`) is read once at the start step; an index
// outside `characters` plays character 0, whose entries of the per-character lists are used. The
// scene owns every object; the manager holds them by Ref.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/rendering.h"
#include "engine/present/ui.h"

namespace care {

class BrushLevel : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<BrushLevel> instance;

    ObjectRef Brush;
    ObjectRef past;
    std::vector<ObjectRef> characters;
    // The shown character, set at the start step.
    ObjectRef currentCharacter;
    engine::Ref<engine::ParticleSystem> FullScreenEffect;
    engine::Ref<engine::ParticleSystem> HitEffect;
    ObjectRef Towel;
    std::vector<ObjectRef> Guggles;
    ObjectRef waterSplash;
    engine::Ref<engine::Slider> StatusSlider;
    std::vector<engine::Ref<engine::ParticleSystem>> Bubbleparti;
    std::vector<ObjectRef> OpenMouth;
    ObjectRef Glass;
    // Splashes dried.
    int TowelCounter = 0;
    engine::Color cl{0, 0, 0, 0};
    ObjectRef LevelUp;

    void start() override;

    // Contact handlers, called by SpaDrag.
    void TouchPaste(engine::GameObject& paste, engine::GameObject& brush);
    void TouchGlass(engine::GameObject& glass, engine::GameObject& mouth);
    // Once per physics step while the brush stays on the mouth.
    void BrushCollider(engine::GameObject& brush, engine::GameObject& mouth);
    // Once per physics step while the towel stays on a splash.
    void TowelCollider(engine::GameObject& towel, engine::GameObject& splash);

    // Buttons.
    void home();
    void Next();
    void back();

    // Timed sequences, in game time.
    engine::Routine FinisPast();
    engine::Routine FinisGlass();
    engine::Routine LoadNext();

    // The character index the scene plays.
    int character() const { return character_; }

    static void describe(engine::Describer<BrushLevel>& d);

private:
    int character_ = 0;
};

void registerBrush(engine::Registry& registry);

}  // namespace care
