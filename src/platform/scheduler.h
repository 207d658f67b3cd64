#pragma once

#include <functional>

namespace orvello {

// Runs work later on the program's own thread, once the event being handled
// is done: what follows the user's edits without holding up the typing.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual void later(int milliseconds, std::function<void()> work) = 0;
};

} // namespace orvello
