/*
 * Keeps the main window both as window and as control registry.
 */
#include "app/window_page.h"

#include "app/main_window.h"

namespace orvello {

WindowPage::WindowPage(MainWindow& window) : window_(window), owner_(&window) {}

} // namespace orvello
