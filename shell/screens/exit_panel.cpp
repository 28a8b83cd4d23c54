/*
 * Shows or parks an exit panel by moving one child object between two local positions, and quits
 * the app on request. The key press and the No button both go through place, which takes child 0
 * without testing for it; describe makes that child a requirement.
 */
#include "shell/screens/exit_panel.h"

#include "engine/core/instance.h"
#include "engine/input/input.h"
#include "engine/services/application.h"

namespace shell {

void ExitPanel::describe(engine::Describer<ExitPanel>& d) {
    d.method("No", &ExitPanel::No);
    d.method("ExitApplication", &ExitPanel::ExitApplication);
    // An empty result means the requirement holds; a string is the reason it fails.
    d.require([](const ExitPanel& panel) -> std::optional<std::string> {
        if (panel.transform().childCount() > 0) return std::nullopt;
        return "the exit panel's object needs the panel as its child 0";
    });
}

void ExitPanel::awake() {
    engine::claimPersistentSingleton(Instance, *this);
}

void ExitPanel::update() {
    // Only the frame of a new press acts: holding the key shows the panel once.
    if (engine::Input::getKeyDown(engine::KeyCode::Escape)) place({0, 0, 0});
}

void ExitPanel::No() {
    place({1700, 0, 0});
}

void ExitPanel::ExitApplication() {
    engine::Application::quit(0);
}

void ExitPanel::place(engine::Vector3 localPosition) {
    engine::Transform& panel = transform().getChild(0);
    // Activated on both paths, so a panel that starts inactive appears at the first press.
    panel.gameObject().setActive(true);
    panel.setLocalPosition(localPosition);
}

void registerExitPanel(engine::Registry& registry) {
    registry.add<ExitPanel>("ExitPanel");
}

}  // namespace shell
