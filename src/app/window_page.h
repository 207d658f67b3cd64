#pragma once

#include "app/window_layout.h"
#include "platform/controls/control.h"

namespace orvello {

class MainWindow;

// Base of the main window's pages: each page's controls join the window's
// registry, and a page reaches the design, the frame and the other pages
// only through the window.
class WindowPage {
public:
    WindowPage(const WindowPage&) = delete;
    WindowPage& operator=(const WindowPage&) = delete;

protected:
    explicit WindowPage(MainWindow& window);
    ~WindowPage() = default;

    MainWindow& window_;
    ui::ControlRegistry* owner_;
};

} // namespace orvello
