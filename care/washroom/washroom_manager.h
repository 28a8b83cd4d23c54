// WashRoomManager: the scene manager of the washroom game (scene "Washroomlevel"). The chosen
// character walks through its washroom door, the child switches the light on, the character uses
// the toilet (12 s) and the child flushes; then a pair of hands is washed in two passes: soap on
// every foam spot, the shower (5 s), the towel on every water drop. The last drop of the second
// pass loads "BrushLevel".
//
// Views: the door view (bg1, with the two doors), the toilet view (bg2, secondWorking and the
// dark blackLayer that the switch takes away) and the hand-washing view (bg3, Hands, ThirdPart).
// Doors: character indices 1 and 2 use RightDoor, every other index leftDoor. A door is a button
// whose image is the closed door, with child 0 its hint, child 1 the open doorway and child 2 its
// sign; the pressed button's name picks the walk ("0" walk, "1" and "2" girlWalk).
//
// Passes: each pass counts against the foam spots that are active when it starts (the second
// pass brings back every spot, the towel's "part" row may have switched some off), and against
// every water drop of waterParent, all of which the shower brings back. `counter` holds the spots
// or drops done in the running step.
//
// The soap, the towel and the fixtures carry Drag6, which calls the handlers below through the
// static Instance (published when the manager wakes; a later manager overwrites it; it reads as
// absent once the scene is gone). The door and switch buttons are bound to OpenDoor and SwitchOff
// and act on the interface's selected object, the pressed button. The sound registry is used
// through its static instance without a test, so the scene must hold one. The character index
// (preferences `CurrentCharacter`) is read once at the start step; an index outside `characters`
// shows character 0. The scene owns every object; the manager holds them by Ref.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/assets.h"
#include "engine/present/rendering.h"

namespace care {

class WashRoomManager : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    static inline engine::Ref<WashRoomManager> Instance;

    ObjectRef leftDoor;
    ObjectRef RightDoor;
    std::vector<ObjectRef> characters;
    // The shown character, set at the start step.
    ObjectRef CurrentCharacter;
    ObjectRef bg1;
    ObjectRef bg2;
    ObjectRef secondWorking;
    ObjectRef blackLayer;
    engine::Ref<engine::ParticleSystem> fullScreenEffect;
    ObjectRef ToiletHand;
    // Entry 0: the lips of "PlayBoy2"; entry 1: those of "PlayBoy3".
    std::vector<ObjectRef> lips;
    engine::Color cl{0, 0, 0, 0};
    ObjectRef Flush;
    ObjectRef FlushHand;
    ObjectRef bg3;
    ObjectRef ThirdPart;
    // Spots or drops done in the running washing step.
    int counter = 0;
    ObjectRef SoapMaskParent;
    ObjectRef shower;
    ObjectRef waterParent;
    ObjectRef Towel;
    // The second washing pass is running.
    bool isSecond = false;
    engine::Sprite Hand1N;
    engine::Sprite Hand2N;
    ObjectRef Hands;
    ObjectRef SoapTool;

    void awake() override;
    void start() override;

    // Buttons: a door, the light switch; Home on the home button.
    void OpenDoor();
    void SwitchOff();
    void Home();
    // Press handlers, called by Drag6.
    void ToiletTouch(engine::GameObject& toilet);
    void FlushClick();
    void showerClick(engine::GameObject& pressedShower);
    // Trigger-enter handlers, called by Drag6.
    void soapCollider(engine::GameObject& soap, engine::GameObject& spot);
    void TowelCollider(engine::GameObject& towel, engine::GameObject& drop);

    // The door view as the scene starts.
    void FirstWorking();
    // The hand-washing view.
    void startThirt();
    // Back to the door view with the character idle; no code calls it, a scene may bind it.
    void LastWorking();

    // Timed sequences, in game time.
    engine::Routine SecondWorkin();
    engine::Routine toiletWait();
    engine::Routine flushWait();
    engine::Routine showerWait();

    // The foam spots the running pass counts against.
    int spotsThisPass() const { return spotsThisPass_; }

    static void describe(engine::Describer<WashRoomManager>& d);

private:
    // The lips of the shown character when it is "PlayBoy2" or "PlayBoy3", else nullptr.
    engine::GameObject* strainingLips();
    void playEffectAndCompletion();
    int spotsThisPass_ = 0;
};

void registerWashroom(engine::Registry& registry);

}  // namespace care
