// ExitPanel: offers to quit the app when the back key goes down, in any scene. A component of the
// first scene that makes itself a persistent singleton, so one panel outlives every scene load.
// The panel is child 0 of the component's object (scene data, with its No and quit buttons bound
// to No and ExitApplication): the back key puts it at local (0, 0, 0), No parks it off screen at
// local (1700, 0, 0), both keeping it active. Nothing underneath is paused. Main thread only.
#pragma once
#include "engine/core/registry.h"

namespace shell {

class ExitPanel : public engine::Behaviour {
public:
    static inline engine::Ref<ExitPanel> Instance;

    void awake() override;
    void update() override;

    void No();
    void ExitApplication();

    static void describe(engine::Describer<ExitPanel>& d);

private:
    // Child 0 active at the given local position.
    void place(engine::Vector3 localPosition);
};

void registerExitPanel(engine::Registry& registry);

}  // namespace shell
