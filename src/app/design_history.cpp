/*
 * Keeps whole design states on two stacks, newest at the back. Undo and redo take the newest entry
 * off one stack and put the caller's current state on the other under the same change name. Both
 * read the back without a check, so canUndo or canRedo must hold first.
 */
#include "app/design_history.h"

#include <utility>

namespace orvello {

namespace {

std::size_t blockBytes(const IntBlock& block) {
    return block.whole.size() * sizeof(std::int32_t);
}

std::size_t stateBytes(const DesignState& s) {
    const DesignFile& f = s.file;
    // The fixed part of the state, to which the larger heap blocks are added.
    std::size_t bytes = sizeof(DesignState) + s.steps.size() * sizeof(FinishingStep) +
                        f.viewPixels.size() * sizeof(ViewPixel);
    for (const IntBlock* block :
         {&f.vertexX, &f.vertexY, &f.vertexGaps, &f.traceX, &f.traceY, &f.traceDirs})
        bytes += blockBytes(*block);
    for (const std::string& text : f.controls.edits)
        bytes += text.capacity();
    return bytes;
}

} // namespace

void DesignHistory::record(DesignState before, ChangeName name) {
    undo_.push_back({std::move(before), std::move(name)});
    if (undo_.size() > kDepth) undo_.pop_front();
    redo_.clear();
}

DesignState DesignHistory::undo(DesignState current) {
    Entry entry = std::move(undo_.back());
    undo_.pop_back();
    redo_.push_back({std::move(current), entry.name});
    return std::move(entry.state);
}

DesignState DesignHistory::redo(DesignState current) {
    Entry entry = std::move(redo_.back());
    redo_.pop_back();
    // Needs no trimming: record leaves at most kDepth entries and an empty redo_, and undo and
    // redo only shift entries across, so both stacks together stay within kDepth.
    undo_.push_back({std::move(current), entry.name});
    return std::move(entry.state);
}

void DesignHistory::clear() {
    undo_.clear();
    redo_.clear();
}

std::size_t DesignHistory::bytes() const {
    std::size_t total = 0;
    for (const auto* side : {&undo_, &redo_})
        for (const Entry& e : *side)
            total += stateBytes(e.state);
    return total;
}

} // namespace orvello
