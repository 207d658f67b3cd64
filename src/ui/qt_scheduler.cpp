/*
 * Hands work to a single-shot timer tied to context_, so the captured this outlives the call.
 */
#include "ui/qt_scheduler.h"

#include <QTimer>
#include <utility>

namespace orvello::qt {

void QtScheduler::later(int milliseconds, std::function<void()> work) {
    QTimer::singleShot(milliseconds, &context_,
                       [this, work = std::move(work)] { boundary_.run(work); });
}

} // namespace orvello::qt
