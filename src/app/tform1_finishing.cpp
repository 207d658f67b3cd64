#include "app/tform1.h"

namespace orvello {

void TForm1::movep() {
    const int p = finishing.SheetXmm * 3 / 10;
    const int q = finishing.SheetYmm * 3 / 10;
    Shape6.setLeft(p);
    Shape6.setTop(q - 4);
    Shape7.setLeft(p - 4);
    Shape7.setTop(q);
}

} // namespace orvello
