#pragma once

#include "app/tform1.h"
#include "app/tform2.h"
#include "platform/desktop.h"
#include "platform/qt/main_window_view.h"
#include "platform/qt/qt_font_catalog.h"
#include "platform/qt/qt_image_source.h"
#include "platform/qt/start_dialog_view.h"
#include "platform/qt/widget_sync.h"

#include <memory>

namespace orvello::qt {

// The whole program on Qt: both forms and their windows.
class DesktopUi {
public:
    explicit DesktopUi(const QString& dataFolder = QtImageSource::defaultDataFolder());

    // Reports start-up failures once, then shows the start dialog.
    void start();

    TForm1& form1() { return *form1_; }
    TForm2& form2() { return *form2_; }
    MainWindowView& mainWindow() { return *mainView_; }
    StartDialogView& startDialog() { return *startView_; }

private:
    void afterEvent();

    QtImageSource images_;
    QtFontCatalog fonts_;
    Desktop desktop_;
    EventBoundary boundary_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<MainWindowView> mainView_;
    std::unique_ptr<StartDialogView> startView_;
};

} // namespace orvello::qt
