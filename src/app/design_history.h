#pragma once

#include "finish/finishing_steps.h"
#include "paramfile/design_file.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace orvello {

// The design as undo brings it back: what its file holds, the finishing
// steps of its seal, and the smallest capitals its rings may be fitted to,
// as typed.
struct DesignState {
    DesignFile file;
    std::vector<FinishingStep> steps;
    std::string floorText;
    bool operator==(const DesignState&) const = default;
};

// What a change is called in the Edit menu, in both languages.
struct ChangeName {
    std::string russian;
    std::string english;
};

// The changes that can be undone and redone, the oldest dropped beyond
// kDepth. Each entry is the state before (undo) or after (redo) its change.
class DesignHistory {
public:
    static constexpr std::size_t kDepth = 200;

    // A change left `before` behind; what was undone can no longer be redone.
    void record(DesignState before, ChangeName name);
    [[nodiscard]] bool canUndo() const { return !undo_.empty(); }
    [[nodiscard]] bool canRedo() const { return !redo_.empty(); }
    [[nodiscard]] const ChangeName& nextUndo() const { return undo_.back().name; }
    [[nodiscard]] const ChangeName& nextRedo() const { return redo_.back().name; }
    // The state to go back (or forward) to; `current` is kept for the way back.
    DesignState undo(DesignState current);
    DesignState redo(DesignState current);
    void clear();
    // Roughly the memory the kept states take.
    [[nodiscard]] std::size_t bytes() const;

private:
    struct Entry {
        DesignState state;
        ChangeName name;
    };
    std::deque<Entry> undo_;
    std::deque<Entry> redo_;
};

} // namespace orvello
