#pragma once

#include "platform/bitmap.h"
#include "platform/controls/control.h"
#include "platform/raster.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orvello::ui {

// A picture shown at its own size, with a canvas to draw on it; the mouse
// reports moves and releases in its pixels. Any non-const access to the
// picture or the canvas counts as a change.
class Image : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    Image(ControlRegistry* owner, std::string name, Place place, int width, int height);

    [[nodiscard]] const Bitmap& picture() const {
        drawPending();
        return picture_;
    }
    [[nodiscard]] Bitmap& picture() {
        drawPending();
        touched();
        return picture_;
    }
    [[nodiscard]] Canvas& canvas() {
        drawPending();
        touched();
        return canvas_;
    }
    // The picture is to be drawn by `draw`, when it is next read: a picture
    // nobody looks at (the renderer's, the service's) costs nothing.
    void drawWhenRead(std::function<void(Bitmap&)> draw) {
        pending_ = std::move(draw);
        touched();
    }

    void mouseMove(int x, int y) {
        if (onMouseMove) onMouseMove(x, y);
    }
    void mouseUp(MouseButton button, int x, int y) {
        if (onMouseUp) onMouseUp(button, x, y);
    }
    std::function<void(int, int)> onMouseMove;
    std::function<void(MouseButton, int, int)> onMouseUp;

private:
    void drawPending() const {
        if (!pending_) return;
        const std::function<void(Bitmap&)> draw = std::move(pending_);
        pending_ = nullptr;
        draw(picture_);
    }

    mutable Bitmap picture_;
    Canvas canvas_{picture_};
    mutable std::function<void(Bitmap&)> pending_;
};

// A framed panel with a centred caption, and a note along its top or foot.
class Panel : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    Panel(ControlRegistry* owner, std::string name, Place place, std::string caption);
    [[nodiscard]] const std::string& caption() const { return caption_; }
    void setCaption(std::string caption);
    [[nodiscard]] const std::string& note() const { return note_; }
    [[nodiscard]] bool noteOnTop() const { return noteOnTop_; }
    void setNote(std::string note, bool onTop);
    void mouseUp(MouseButton button, int x, int y) {
        if (onMouseUp) onMouseUp(button, x, y);
    }
    // An arrow key: `dx`, `dy` steps (ten with Shift).
    void arrowKey(int dx, int dy) {
        if (onArrowKey) onArrowKey(dx, dy);
    }
    std::function<void(MouseButton, int, int)> onMouseUp;
    std::function<void(int, int)> onArrowKey;

private:
    std::string caption_;
    std::string note_;
    bool noteOnTop_ = false;
};

// A plain figure: a rectangle (or rounded square) with a pen and a brush.
class Shape : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    Shape(ControlRegistry* owner, std::string name, Place place, bool rounded = false);
    [[nodiscard]] bool rounded() const { return rounded_; }
    [[nodiscard]] Colour penColour() const { return pen_; }
    [[nodiscard]] Colour brushColour() const { return brush_; }
    void setBrushColour(Colour c);
    void setPenColour(Colour c);

private:
    bool rounded_;
    Colour pen_ = kBlack;
    Colour brush_ = kWhite;
};

// One line of simple text at the bottom of the window. Writing the text it
// already shows costs nothing and repaints nothing; a change calls
// `onRepaint` at once, so a long operation's progress shows while it runs.
class StatusBar : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    using Control::Control;
    [[nodiscard]] const std::string& text() const { return text_; }
    void setText(const std::string& text);
    std::function<void()> onRepaint;

private:
    std::string text_;
};

// The tab pages. The change handler gets the new page index before the
// switch; when it throws, the switch does not happen.
class TabbedNotebook : public Control {
public:
    void accept(ControlVisitor& v) override { v.visit(*this); }
    TabbedNotebook(ControlRegistry* owner, std::string name, Place place,
                   std::vector<std::string> captions);

    [[nodiscard]] int pageIndex() const { return page_; }
    [[nodiscard]] const std::vector<std::string>& captions() const { return captions_; }
    void setCaption(int page, std::string caption);
    void selectPage(int page);

    std::function<void(int)> onChange;

private:
    std::vector<std::string> captions_;
    int page_ = 0;
};

} // namespace orvello::ui
