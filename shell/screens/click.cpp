/*
 * Splits a tap into a lookup and its effects. onMouseDown reads the two object names from the
 * scene and hands them to tileStep with two callbacks; tileStep walks the fixed table and calls
 * them. Since tileStep touches neither the preferences nor the world itself, it can also run with
 * callbacks that just record.
 */
#include "shell/screens/click.h"

#include <array>
#include <utility>

#include "engine/core/errors.h"
#include "engine/services/preferences.h"

namespace shell {

namespace {

// The rows in the order they are tested; the last one is tile "9"'s second request.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kTiles{{
    {"0", "DiaperLevel"},
    {"1", "DiaperLevel"},
    {"2", "SpaLevel"},
    {"3", "DressUp"},
    {"4", "HideSeekLevel"},
    {"5", "EatingLevel"},
    {"6", "level3"},
    {"7", "Washroomlevel"},
    {"8", "checkup"},
    {"9", "Level1"},
    {"9", "Learning"},
}};

}  // namespace

void tileStep(std::string_view ownName, std::optional<std::string_view> parentName,
              const TileEffects& effects) {
    for (const auto& [key, scene] : kTiles) {
        // The scan goes on after a match, because "9" has two rows; stopping here would leave it
        // at Level1.
        if (ownName != key) continue;
        if (!parentName) throw engine::MissingReference("tile '" + std::string(ownName) + "' has no parent");
        // The parse comes before both callbacks, so a bad name throws with nothing saved.
        effects.writeCharacter(engine::parseInt(*parentName));
        effects.requestScene(std::string(scene));
    }
}

void Click::onMouseDown() {
    const engine::Transform* parent = transform().parent();
    std::optional<std::string_view> parentName;
    if (parent) parentName = parent->gameObject().name;
    engine::World& world = gameObject().world();
    tileStep(gameObject().name, parentName,
             {.writeCharacter = [](int character) { engine::Prefs::setInt("CurrentCharacter", character); },
              .requestScene = [&world](const std::string& scene) { world.loadScene(scene); }});
}

}  // namespace shell
