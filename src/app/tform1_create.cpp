/*
 * Builds the seal into Image6 and shows it, zooms the preview and takes back the last finishing
 * step. Whatever changes Image6 has to call showimage afterwards, because Image5 holds a separate
 * picture.
 */
#include "app/tform1.h"
#include "finish/undo.h"
#include "render/create.h"
#include "render/preview.h"

namespace orvello {

CreateContext TForm1::createContext() {
    // The values are matched by position, so their order must follow CreateContext.
    return {Image6,
            trig,
            geometry,
            contour,
            lines,
            glyphs,
            lettering,
            progress,
            {{Edit9, CheckBox14, CheckBox15, CheckBox16, SpinEdit10, frame.Image4},
             {UpDown17, CheckBox21, CheckBox20, CheckBox1, CheckBox30, Edit34, CheckBox28},
             {CheckBox29, SpinEdit14, SpinEdit15, Edit32, Edit33, TrackBar1, centrePicture.Image8}},
            finishing.InkColour};
}

void TForm1::SpeedButton2Click() {
    CreateContext context = createContext();
    create(context);
    // The inset is left in the local context, so it is copied to the form before the context goes.
    frame.RingInset = context.RingInset;
    showimage();
    progress.clear();
    SpeedButton15.setVisible(true);
    N4.setEnabled(true);
    // Hidden so that a snapshot of the former seal cannot replace the new one.
    SpeedButton31.setVisible(false);
}

void TForm1::showimage() {
    orvello::showimage(Image6, geometry.ImagePx,
                       {ZoomOn != 0, ScrollBar1.position(), ScrollBar2.position()},
                       Image5.picture());
}

void TForm1::SpeedButton15Click() {
    // Flips between 0 and 1, and relies on no other value being stored.
    ZoomOn = 1 - ZoomOn;
    SpeedButton15.setCaption(ZoomOn != 0 ? "-" : "+");
    ScrollBar1.setVisible(ZoomOn != 0);
    ScrollBar2.setVisible(ZoomOn != 0);
    showimage();
}

void TForm1::ScrollBar1Change() {
    showimage();
}
void TForm1::ScrollBar2Change() {
    showimage();
}

void TForm1::undos() {
    SpeedButton31.setVisible(true);
    orvello::undos(Image6, finishing.Image11);
}

void TForm1::SpeedButton31Click() {
    // There is one snapshot, so the button goes after a single use.
    SpeedButton31.setVisible(false);
    restoreUndo(Image6, finishing.Image11);
    showimage();
}

} // namespace orvello
