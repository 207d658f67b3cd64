/*
 * Supplies the titles and bodies of the help and about windows in Russian or English, chosen by
 * one flag that the caller passes to each function. Titles and help are fixed literals returned as
 * pointers, which stay valid for the whole run and must not be freed. The about text is assembled
 * on each call, because it names libraries known only at run time.
 */
#include "app/help_text.h"

#include "render/layer_trace.h"

namespace orvello {

namespace {

// Adjacent literals join into one string with nothing between them, so each piece that breaks
// inside a sentence ends in its own space, and a blank line between sections is an explicit \n\n.
constexpr const char* kRussianHelp =
    "Orvello — конструктор печатей и штампов.\n\n"
    "Строки — текст колец по краю печати: верхняя и нижняя строка каждого кольца, шрифт, "
    "размер, Bold и Italic. Кнопки ◀ ▶ листают кольца.\n\n"
    "Параметры строк — звезда между строками кольца, инверсия, подчёркивание, отступы и угол "
    "поворота каждого кольца.\n\n"
    "Центр печти — строки поперёк центра и картинка в центре: яркость, размер, положение. "
    "Картинку можно перетащить на её миниатюру.\n\n"
    "Форма печати — контур и рамка. Выберите фигуру кнопкой у макета формы, ведите мышью в "
    "макете и щёлкните, чтобы закрепить её. Ломаную рисуйте щелчками по вершинам, правый "
    "щелчок её заканчивает. Радиусы можно ввести и числами. Картинку рамки можно перетащить "
    "на её образец.\n\n"
    "Создание и редактирование — печать рисуется заново при каждом изменении; «Создать» "
    "рисует её заново сразу. Её можно перекрасить, повернуть, «состарить» (стрелки задают "
    "направление линий), расположить на листе A4 и распечатать. Шаги обработки видны в списке, "
    "✕ убирает шаг.\n\n"
    "Над печатью колесо мыши увеличивает и уменьшает её, перетаскивание двигает, «+» и «-» "
    "переключают между всей печатью и 100 %.\n\n"
    "Клавиши: Ctrl+N новый, Ctrl+O загрузить, Ctrl+S сохранить, Ctrl+Shift+S сохранить как, "
    "Ctrl+E сохранить печать, Ctrl+P печать, Ctrl+Z отменить, Ctrl+Shift+Z повторить, "
    "Ctrl+Enter создать, Ctrl+Q выход, F1 эта справка.";

// Has the same sections in the same order as the Russian text; a changed key or control has to be
// described in both.
constexpr const char* kEnglishHelp =
    "Orvello designs rubber seals and stamps.\n\n"
    "Lines: the text of the rings round the seal's edge, an upper and a lower line for each "
    "ring, with font, size, bold and italic. The ◀ ▶ buttons page through the rings.\n\n"
    "Lines' settings: the star between a ring's lines, inversion, underline, indents and "
    "rotation of each ring.\n\n"
    "Center of stamp: the lines across the centre and the picture in the centre, with its "
    "brightness, size and place. A picture can be dropped on its thumbnail.\n\n"
    "Form of stamp: the outline and the frame. Pick a figure with the buttons by the outline "
    "view, move the mouse in the view and click to fix it. Draw a broken line by clicking each "
    "corner; a right click ends it. The radii can also be typed. A frame picture can be dropped "
    "on its preview.\n\n"
    "Creation and editing: the seal is drawn again on every change, and Create draws it at "
    "once. It can be recoloured, rotated and aged (the arrows set the lines' direction), placed "
    "on an A4 sheet and printed. The finishing steps are listed; ✕ removes a step.\n\n"
    "Over the seal the mouse wheel zooms in and out and dragging moves it; \"+\" and \"-\" "
    "switch between the whole seal and 100 %.\n\n"
    "Keys: Ctrl+N new, Ctrl+O load, Ctrl+S save, Ctrl+Shift+S save as, Ctrl+E save the stamp, "
    "Ctrl+P print, Ctrl+Z undo, Ctrl+Shift+Z redo, Ctrl+Enter create, Ctrl+Q exit, F1 this "
    "help.";

} // namespace

const char* helpTitle(bool english) {
    return english ? "Orvello help" : "Справка Orvello";
}

// The text contains bare percent signs ("100 %"), so it must be shown as plain text and not used
// as a format string.
const char* helpText(bool english) {
    return english ? kEnglishHelp : kRussianHelp;
}

const char* aboutTitle(bool english) {
    return english ? "About Orvello" : "О программе Orvello";
}

// With toolkit "T" the English list reads "T (with FreeType, HarfBuzz, libpng, zlib), " followed
// by the tracer's version. With an empty toolkit the bracketed names go too, leaving the tracer
// alone.
std::string aboutText(bool english, const std::string& toolkit) {
    std::string libraries = toolkit.empty() ? "" : toolkit + (english ? " (with " : " (с ");
    libraries += toolkit.empty() ? "" : "FreeType, HarfBuzz, libpng, zlib), ";
    libraries += tracerVersion();
    // ORVELLO_VERSION must expand to a string literal, since it is joined to its neighbours at
    // compile time.
    if (english)
        return "Orvello " ORVELLO_VERSION " — designer of rubber ink seals and stamps.\n\n"
               "© 2026 The Orvello developers. All rights reserved.\n\n"
               "Built on " +
               libraries + ".";
    return "Orvello " ORVELLO_VERSION " — конструктор печатей и штампов.\n\n"
           "© 2026 Разработчики Orvello. Все права защищены.\n\n"
           "Использованы " +
           libraries + ".";
}

} // namespace orvello
