#pragma once

#include "platform/scheduler.h"
#include "ui/widget_sync.h"

#include <QObject>

namespace orvello::qt {

// Later work on Qt's event loop, through the event boundary like any event:
// its failures are shown and the windows repaint afterwards. Work still due
// when this goes is dropped.
class QtScheduler : public Scheduler {
public:
    explicit QtScheduler(EventBoundary& boundary) : boundary_(boundary) {}
    void later(int milliseconds, std::function<void()> work) override;

private:
    EventBoundary& boundary_;
    QObject context_;
};

} // namespace orvello::qt
