// DragRows: the dispatch table of a drag script. A drag script class owns one static table; its
// press, release and contact handlers hand each event to the table, which tests every row of that
// event in key order, right before the row would act, and lets every matching row act. A row may
// change what the later ones see (a press that retags the object makes a row of the new tag match
// too). `other` is the other collider's object in contact rows, nullptr in press and release rows.
//
// The games that use a drag script add their rows when their folder registers, so the shared
// script names no game. A row's key is its place in the table: rows run in ascending key order
// whatever order the games registered in. Adding the same row again (same key, event and
// functions) changes nothing, so registering twice is harmless; a different row on a taken key is
// a programming error and throws std::logic_error naming the key.
//
//   common::Drag::rows.add({.key = 100, .event = common::DragEvent::Press,
//                           .matches = [](common::Drag& d, engine::GameObject*) { return common::tagged(d, "toy"); },
//                           .act = [](common::Drag& d, engine::GameObject*) { ... }});
//
// The table holds plain function pointers and no objects: the scene owns every object.
#pragma once
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace common {

enum class DragEvent { Press, Release, TriggerEnter, TriggerStay };

template <class Script>
class DragRows {
public:
    using Match = bool (*)(Script& self, engine::GameObject* other);
    using Act = void (*)(Script& self, engine::GameObject* other);

    struct Row {
        int key;
        DragEvent event;
        Match matches;
        Act act;
        bool operator==(const Row&) const = default;
    };

    void add(const Row& row) {
        auto at = std::upper_bound(rows_.begin(), rows_.end(), row.key,
                                   [](int key, const Row& r) { return key < r.key; });
        if (at != rows_.begin() && std::prev(at)->key == row.key) {
            if (*std::prev(at) == row) return;
            throw std::logic_error("drag row key " + std::to_string(row.key) + " is taken by another row");
        }
        rows_.insert(at, row);
    }
    void add(std::initializer_list<Row> rows) {
        for (const Row& r : rows) add(r);
    }

    void dispatch(Script& self, DragEvent event, engine::GameObject* other) const {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const Row& r = rows_[i];
            if (r.event == event && r.matches(self, other)) r.act(self, other);
        }
    }

    std::size_t size() const { return rows_.size(); }

private:
    std::vector<Row> rows_;  // ascending keys, each key once
};

// What rows compare: the script's own object name or tag, the other collider's object name or tag.
inline bool named(const engine::Component& self, std::string_view name) {
    return self.gameObject().name == name;
}
inline bool tagged(const engine::Component& self, std::string_view tag) {
    return self.gameObject().compareTag(tag);
}
inline bool otherNamed(const engine::GameObject* other, std::string_view name) {
    return other && other->name == name;
}
inline bool otherTagged(const engine::GameObject* other, std::string_view tag) {
    return other && other->compareTag(tag);
}

}  // namespace common
