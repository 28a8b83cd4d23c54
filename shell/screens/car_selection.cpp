/*
 * Turns button presses into page moves, a saved car number and a delayed scene change. Next and
 * Back change `counter` within its limits and leave the layout to showPage. Level1 reads the
 * number from the pressed button's name, stores it, sets belt and car in motion when the number is
 * in the table, and starts waitt in either case. describe publishes the names that scenes bind to
 * and checks the list sizes and belt parts that Level1 relies on.
 */
#include "shell/screens/car_selection.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/input/input.h"
#include "engine/present/animation.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"
#include "engine/tween/tween.h"
#include "shell/small_behaviours.h"

namespace shell {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kPages = 3;
constexpr int kCarCount = 12;
constexpr int kBeltCount = 4;
constexpr float kPageAwayX = -20;
constexpr float kCarAwayX = 20;

void movePage(GameObject& page, Vector3 to) {
    engine::Tween::moveTo(
        page, {.position = to, .time = 0.5f, .ease = engine::Ease::easeOutBounce, .isLocal = true});
}

// n - 1 with the wrap-around of 32-bit integer arithmetic, so that no car number overflows.
int minusOne(int n) {
    // The subtraction is done unsigned because signed overflow is undefined: -2147483648 becomes
    // 2147483647.
    return static_cast<int>(static_cast<uint32_t>(n) - 1u);
}

}  // namespace

void selectionManager::showPage() {
    for (std::size_t i = 0; i < Groups.size(); ++i) {
        // The loop sends the current page away too, so its move to the centre has to be issued
        // after the loop.
        movePage(*Groups[i], {kPageAwayX, 0, 0});
        engine::at(Groups2, static_cast<long long>(i))->setActive(false);
    }
    movePage(*engine::at(Groups, counter), {0, 0, 0});
    engine::at(Groups2, counter)->setActive(true);
}

void selectionManager::Next() {
    // Returning before showPage keeps a press at the end from restarting the page moves.
    if (counter > 1) return;  // already on the last page
    counter += 1;
    showPage();
}

void selectionManager::Back() {
    if (counter <= 0) return;
    counter -= 1;
    showPage();
}

void selectionManager::Level1() {
    const int n = engine::parseInt(engine::EventSystem::selectedButton().name);  // a name that is no number ends here
    // Saved before the range check, so a number outside the table is stored too: 13 leaves 12.
    engine::Prefs::setInt("CurrentCar", minusOne(n));
    if (n >= 1 && n <= kCarCount) {
        // Car 7 gives (7 - 1) % 4 = 2: the third belt, whose cars slide towards x = -20.
        const int belt = (n - 1) % kBeltCount;
        GameObject& beltObject = *engine::at(Belts, belt);
        auto* animator = beltObject.getComponent<engine::Animator>();
        if (!animator) throw engine::MissingReference("belt '" + beltObject.path() + "' has no Animator");
        animator->setEnabled(true);
        for (engine::Transform* roller : beltObject.transform().getChild(0).children()) {
            auto* rotate = roller->gameObject().getComponent<Rotate>();
            if (!rotate)
                throw engine::MissingReference("roller '" + roller->gameObject().path() + "' has no Rotate");
            rotate->setEnabled(true);
        }
        // The target keeps the car's own height: it slides sideways off the screen.
        GameObject& car = *engine::at(Cars, n - 1);
        const float x = belt < 2 ? kCarAwayX : -kCarAwayX;
        const float y = car.transform().localPosition().y;
        engine::Tween::moveTo(
            car, {.position = {x, y, 0}, .time = 5, .ease = engine::Ease::linear, .isLocal = true});
    }
    // Outside the range check: each press that gets this far starts its own wait, and a second
    // press does not cancel the first.
    startCoroutine("waitt");
}

void selectionManager::Home() {
    gameObject().world().loadScene("main");
}

void selectionManager::PlayRandomSounds() {
    engine::Random::pick(RandomSounds)->play();
}

engine::Routine selectionManager::waitt() {
    PlayRandomSounds();
    co_await engine::waitSeconds(2);
    gameObject().world().loadScene("RacingLevel");
}

void selectionManager::describe(engine::Describer<selectionManager>& d) {
    using S = selectionManager;
    d.field("Groups", &S::Groups);
    d.field("Groups2", &S::Groups2);
    d.field("counter", &S::counter);
    d.field("Belts", &S::Belts);
    d.field("Cars", &S::Cars);
    d.field("RandomSounds", &S::RandomSounds);
    d.method("Next", &S::Next);
    d.method("Back", &S::Back);
    d.method("Level1", &S::Level1);
    d.method("Home", &S::Home);
    d.method("PlayRandomSounds", &S::PlayRandomSounds);
    d.routine("waitt", &S::waitt);

    // Groups must cover every value of `counter`, Cars and Belts every index Level1 computes, and
    // RandomSounds needs an entry for pick to choose from.
    d.minSize("Groups", &S::Groups, kPages);
    d.minSize("Cars", &S::Cars, kCarCount);
    d.minSize("Belts", &S::Belts, kBeltCount);
    d.minSize("RandomSounds", &S::RandomSounds, 1);
    d.require([](const S& s) -> std::optional<std::string> {
        if (s.Groups2.size() < s.Groups.size())
            return "Groups2 needs a companion for each of the " + std::to_string(s.Groups.size()) + " pages";
        return std::nullopt;
    });
    // Checks up front what Level1 needs from a belt, since by the time Level1 looks, CurrentCar is
    // already written. The null test comes first because the later ones dereference the belt.
    d.require([](const S& s) -> std::optional<std::string> {
        for (const auto& belt : s.Belts) {
            if (!belt) return std::string("every entry of Belts must name a belt");
            if (!belt->getComponent<engine::Animator>())
                return "belt '" + belt->path() + "' needs an Animator";
            if (belt->transform().childCount() == 0)
                return "belt '" + belt->path() + "' needs its rollers as child 0";
            for (engine::Transform* roller : belt->transform().getChild(0).children())
                if (!roller->gameObject().getComponent<Rotate>())
                    return "roller '" + roller->gameObject().path() + "' needs a Rotate";
        }
        return std::nullopt;
    });
}

void registerCarSelection(engine::Registry& registry) {
    registry.add<selectionManager>("selectionManager");
}

}  // namespace shell
