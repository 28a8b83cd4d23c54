// DressUp: the scene manager of the dress-up game (scene "DressUp"). The chosen character stands
// in the scene; a column of category buttons slides in one by one; a category button brings its
// grid of item buttons in; an item button puts its picture on the matching outfit piece (shirt,
// glasses, cap, watch, necklace, shoes, or a left-and-right pair of gloves or shoes) with a burst,
// sounds and a bounce; the photo button flashes (no picture is taken); home returns to the menu.
// Nothing is stored: the outfit lasts as long as the scene.
//
// Buttons act on the interface's selected object, the pressed button, whose name is read as an
// index (a category into `Grids`, an item into the category's sprite lists). A name that is not
// such an index is ignored before anything moves or changes. The character index comes from
// `CurrentCharacter` at the start step; one that is not one of `characters` shows the first. The
// per-character object lists must hold an entry per character (the loader checks it). The scene
// owns every object; the manager holds them by Ref. Sounds go through SoundManager's helpers.
#pragma once
#include <vector>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/present/audio.h"
#include "engine/present/rendering.h"

namespace care {

class DressUp : public engine::Behaviour {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using Sprites = std::vector<engine::Sprite>;

    static inline engine::Ref<DressUp> Instance;

    std::vector<ObjectRef> characters;
    ObjectRef currentCharacter;
    int CharacterNumber = 0;
    std::vector<ObjectRef> Buttons;
    engine::Ref<engine::ParticleSystem> applyEffect;
    std::vector<ObjectRef> Grids;
    ObjectRef pos;
    Sprites shirts;
    std::vector<ObjectRef> shirtObject;
    ObjectRef ray;
    std::vector<ObjectRef> fullScreenEffects;
    Sprites LeftGloves, RightGloves;
    std::vector<ObjectRef> LGloveObject, RGloveObject;
    Sprites GlassImges;
    std::vector<ObjectRef> GlassObject;
    Sprites CapImges;
    std::vector<ObjectRef> capObject;
    Sprites LeftshoeImges, RightshoeImges;
    std::vector<ObjectRef> LShoeObject, RShoeObject;
    engine::Ref<engine::AudioSource> CaptureSound;
    ObjectRef flash;
    Sprites WatchImges;
    std::vector<ObjectRef> WatchObject;
    Sprites NecklceImges;
    std::vector<ObjectRef> NecklceObject;
    Sprites ShoesImges;
    std::vector<ObjectRef> ShoesObject;

    void awake() override;
    void start() override;

    // Button handlers.
    void showGrids();
    void changeDress();
    void changeGlass();
    void changeCap();
    void changeWatch();
    void changeNecklce();
    void changeShoes();
    void changeGloves();
    void changeShow();
    void CaptureScreenShot();
    void Home();

    // The single-item feedback on the pressed button and the outfit piece.
    void RayPos(engine::GameObject& btn, engine::GameObject& outfit);

    // Timed sequences.
    engine::Routine ButtonIn();
    engine::Routine wait();
    engine::Routine Reactive();
    engine::Routine TakeScreenshotAndSave();

    static void describe(engine::Describer<DressUp>& d);

private:
    // The pressed button and its name as an index below `size`; nullptr (logged) when the name
    // is not one.
    engine::GameObject* pressed(std::size_t size, int& index, const char* handler);
    void changeSingle(const Sprites& pictures, const std::vector<ObjectRef>& outfit, const char* handler);
    void changePair(const Sprites& left, const Sprites& right, const std::vector<ObjectRef>& leftPiece,
                    const std::vector<ObjectRef>& rightPiece, const char* handler);
};

void registerDressUp(engine::Registry& registry);

}  // namespace care
