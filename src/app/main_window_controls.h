#pragma once

#include "design/lines.h"
#include "platform/controls/button_controls.h"
#include "platform/controls/surface_controls.h"
#include "platform/controls/text_controls.h"
#include "platform/controls/value_controls.h"

namespace orvello {

// Tab pages of the main window.
enum Page : int {
    kPageLines = 0,
    kPageLineParams = 1,
    kPageCentre = 2,
    kPageShape = 3,
    kPageCreate = 4,
};

inline constexpr int kClientWidth = 504;
inline constexpr int kClientHeight = 338;
inline constexpr int kBannerHeight = 89;
inline constexpr int kStatusHeight = 19;

// Group indices of the button groups.
inline constexpr int kShapeGroup = 1;
inline constexpr int kPadGroup = 2;

constexpr ui::Place at(int page, int left, int top, int width, int height) {
    return {page, left, top, width, height};
}

// A font size spin: 30 points at start, within the sizes a line is drawn in.
inline ui::SpinEdit fontSize(ui::ControlRegistry* owner, const char* name, ui::Place place) {
    return {owner, name, place, kMinFontSize, kMaxFontSize, 30};
}

// Every control of the main window with its place, design-time text, range
// and start value, page by page. The view builds one widget per control.
struct MainWindowControls : ui::ControlRegistry {
    MainWindowControls();

    // --- the window itself
    ui::Image Image1{this, "Image1", at(ui::Place::kOnWindow, 0, 0, kClientWidth, kBannerHeight),
                     kClientWidth, kBannerHeight};
    ui::TabbedNotebook TabbedNotebook1{
        this,
        "TabbedNotebook1",
        at(ui::Place::kOnWindow, 0, kBannerHeight, kClientWidth,
           kClientHeight - kBannerHeight - kStatusHeight),
        {"Строки", "Параметры строк", "Центр печти", "Форма печати", "Создание и редактирование"}};
    ui::StatusBar StatusBar1{
        this, "StatusBar1",
        at(ui::Place::kOnWindow, 0, kClientHeight - kStatusHeight, kClientWidth, kStatusHeight)};
    ui::MenuItem File1{this, "File1", "File"};
    ui::MenuItem N4{this, "N4", "Сохранить печать"};
    ui::MenuItem N5{this, "N5", "Сохранить параметры"};
    ui::MenuItem N6{this, "N6", "Загрузить параметры"};
    ui::MenuItem N7{this, "N7", "Выход"};
    ui::FileDialog OpenDialog1{this, "OpenDialog1", "Неупакованный BMP|*.bmp"};
    ui::FileDialog SaveDialog1{this, "SaveDialog1",
                               "Неупакованный BMP|*.bmp|PNG с прозрачным фоном|*.png"};
    ui::FileDialog SaveDialog2{this, "SaveDialog2", "Файл параметров|*.o70"};
    ui::FileDialog OpenDialog2{this, "OpenDialog2", "Файл параметров|*.o70"};
    ui::PrintDialog PrintDialog1{this, "PrintDialog1"};

    // --- page 0 "Строки"
    ui::Label Label5{this, "Label5", at(0, 4, 1, 150, 14), "Верхние строки:"};
    ui::Label Label4{this, "Label4", at(0, 4, 15, 22, 14), "№"};
    ui::Label Label6{this, "Label6", at(0, 28, 15, 90, 14), "Текст:"};
    ui::Label Label7{this, "Label7", at(0, 218, 15, 90, 14), "Шрифт:"};
    ui::Label Label8{this, "Label8", at(0, 346, 15, 50, 14), "Размер:"};
    ui::Label Label9{this, "Label9", at(0, 396, 15, 34, 14), "Bold:"};
    ui::Label Label10{this, "Label10", at(0, 432, 15, 40, 14), "Italic:"};
    ui::Label Label1{this, "Label1", at(0, 4, 32, 22, 14)};
    ui::Label Label2{this, "Label2", at(0, 4, 53, 22, 14)};
    ui::Label Label3{this, "Label3", at(0, 4, 74, 22, 14)};
    ui::Edit Edit1{this, "Edit1", at(0, 28, 29, 186, 20)};
    ui::Edit Edit2{this, "Edit2", at(0, 28, 50, 186, 20)};
    ui::Edit Edit3{this, "Edit3", at(0, 28, 71, 186, 20)};
    ui::ComboBox ComboBox1{this, "ComboBox1", at(0, 218, 29, 124, 20)};
    ui::ComboBox ComboBox2{this, "ComboBox2", at(0, 218, 50, 124, 20)};
    ui::ComboBox ComboBox3{this, "ComboBox3", at(0, 218, 71, 124, 20)};
    ui::SpinEdit SpinEdit1 = fontSize(this, "SpinEdit1", at(0, 346, 29, 48, 20));
    ui::SpinEdit SpinEdit2 = fontSize(this, "SpinEdit2", at(0, 346, 50, 48, 20));
    ui::SpinEdit SpinEdit3 = fontSize(this, "SpinEdit3", at(0, 346, 71, 48, 20));
    ui::CheckBox CheckBox2{this, "CheckBox2", at(0, 404, 31, 16, 16)};
    ui::CheckBox CheckBox3{this, "CheckBox3", at(0, 442, 31, 16, 16)};
    ui::CheckBox CheckBox4{this, "CheckBox4", at(0, 404, 52, 16, 16)};
    ui::CheckBox CheckBox5{this, "CheckBox5", at(0, 442, 52, 16, 16)};
    ui::CheckBox CheckBox6{this, "CheckBox6", at(0, 404, 73, 16, 16)};
    ui::CheckBox CheckBox7{this, "CheckBox7", at(0, 442, 73, 16, 16)};
    ui::Label Label14{this, "Label14", at(0, 4, 95, 150, 14), "Нижние строки:"};
    ui::Label Label11{this, "Label11", at(0, 4, 112, 22, 14)};
    ui::Label Label12{this, "Label12", at(0, 4, 133, 22, 14)};
    ui::Label Label13{this, "Label13", at(0, 4, 154, 22, 14)};
    ui::Edit Edit4{this, "Edit4", at(0, 28, 109, 186, 20)};
    ui::Edit Edit5{this, "Edit5", at(0, 28, 130, 186, 20)};
    ui::Edit Edit6{this, "Edit6", at(0, 28, 151, 186, 20)};
    ui::ComboBox ComboBox4{this, "ComboBox4", at(0, 218, 109, 124, 20)};
    ui::ComboBox ComboBox5{this, "ComboBox5", at(0, 218, 130, 124, 20)};
    ui::ComboBox ComboBox6{this, "ComboBox6", at(0, 218, 151, 124, 20)};
    ui::SpinEdit SpinEdit4 = fontSize(this, "SpinEdit4", at(0, 346, 109, 48, 20));
    ui::SpinEdit SpinEdit5 = fontSize(this, "SpinEdit5", at(0, 346, 130, 48, 20));
    ui::SpinEdit SpinEdit6 = fontSize(this, "SpinEdit6", at(0, 346, 151, 48, 20));
    ui::CheckBox CheckBox8{this, "CheckBox8", at(0, 404, 111, 16, 16)};
    ui::CheckBox CheckBox9{this, "CheckBox9", at(0, 442, 111, 16, 16)};
    ui::CheckBox CheckBox10{this, "CheckBox10", at(0, 404, 132, 16, 16)};
    ui::CheckBox CheckBox11{this, "CheckBox11", at(0, 442, 132, 16, 16)};
    ui::CheckBox CheckBox12{this, "CheckBox12", at(0, 404, 153, 16, 16)};
    ui::CheckBox CheckBox13{this, "CheckBox13", at(0, 442, 153, 16, 16)};
    ui::Button SpeedButton8{this, "SpeedButton8", at(0, 456, 176, 20, 20), "◀"};
    ui::Button SpeedButton9{this, "SpeedButton9", at(0, 478, 176, 20, 20), "▶"};

    // --- page 1 "Параметры строк"
    ui::Label Label28{this, "Label28", at(1, 4, 2, 22, 14), "№"};
    ui::Label Label35{this, "Label35", at(1, 28, 2, 56, 14), "Звезда"};
    ui::Label Label34{this, "Label34", at(1, 84, 2, 62, 14), "Инверсия"};
    ui::Label Label30{this, "Label30", at(1, 150, 2, 88, 14), "Толщина линии"};
    ui::Label Label31{this, "Label31", at(1, 150, 15, 88, 14), "подчёркивания"};
    ui::Label Label32{this, "Label32", at(1, 240, 2, 84, 14), "Отступ сверху"};
    ui::Label Label33{this, "Label33", at(1, 324, 2, 84, 14), "Отступ снизу"};
    ui::Label Label29{this, "Label29", at(1, 408, 2, 92, 14), "Угол поворота"};
    ui::Label Label25{this, "Label25", at(1, 4, 35, 22, 14)};
    ui::Label Label26{this, "Label26", at(1, 4, 57, 22, 14)};
    ui::Label Label27{this, "Label27", at(1, 4, 79, 22, 14)};
    ui::Edit Edit22{this, "Edit22", at(1, 28, 32, 28, 20), "*"};
    ui::Edit Edit23{this, "Edit23", at(1, 28, 54, 28, 20), "*"};
    ui::Edit Edit24{this, "Edit24", at(1, 28, 76, 28, 20), "*"};
    ui::UpDown UpDown14{this, "UpDown14", at(1, 56, 32, 16, 20), 1, 17, 1};
    ui::UpDown UpDown15{this, "UpDown15", at(1, 56, 54, 16, 20), 1, 17, 1};
    ui::UpDown UpDown16{this, "UpDown16", at(1, 56, 76, 16, 20), 1, 17, 1};
    ui::CheckBox CheckBox17{this, "CheckBox17", at(1, 104, 34, 16, 16)};
    ui::CheckBox CheckBox18{this, "CheckBox18", at(1, 104, 56, 16, 16)};
    ui::CheckBox CheckBox19{this, "CheckBox19", at(1, 104, 78, 16, 16)};
    ui::Edit Edit13{this, "Edit13", at(1, 150, 32, 56, 20), "0"};
    ui::Edit Edit14{this, "Edit14", at(1, 150, 54, 56, 20), "0"};
    ui::Edit Edit15{this, "Edit15", at(1, 150, 76, 56, 20), "0"};
    ui::UpDown UpDown5{this, "UpDown5", at(1, 206, 32, 16, 20), 0, 1000, 0};
    ui::UpDown UpDown6{this, "UpDown6", at(1, 206, 54, 16, 20), 0, 1000, 0};
    ui::UpDown UpDown7{this, "UpDown7", at(1, 206, 76, 16, 20), 0, 1000, 0};
    ui::Edit Edit16{this, "Edit16", at(1, 240, 32, 56, 20)};
    ui::Edit Edit17{this, "Edit17", at(1, 240, 54, 56, 20), "0"};
    ui::Edit Edit18{this, "Edit18", at(1, 240, 76, 56, 20), "0"};
    ui::UpDown UpDown8{this, "UpDown8", at(1, 296, 32, 16, 20), 0, 1000, 2};
    ui::UpDown UpDown9{this, "UpDown9", at(1, 296, 54, 16, 20), 0, 1000, 0};
    ui::UpDown UpDown10{this, "UpDown10", at(1, 296, 76, 16, 20), 0, 1000, 0};
    ui::Edit Edit19{this, "Edit19", at(1, 324, 32, 56, 20)};
    ui::Edit Edit20{this, "Edit20", at(1, 324, 54, 56, 20)};
    ui::Edit Edit21{this, "Edit21", at(1, 324, 76, 56, 20)};
    ui::UpDown UpDown11{this, "UpDown11", at(1, 380, 32, 16, 20), 0, 1000, 0};
    ui::UpDown UpDown12{this, "UpDown12", at(1, 380, 54, 16, 20), 0, 1000, 0};
    ui::UpDown UpDown13{this, "UpDown13", at(1, 380, 76, 16, 20), 0, 1000, 0};
    ui::Edit Edit10{this, "Edit10", at(1, 408, 32, 50, 20), "0"};
    ui::Edit Edit11{this, "Edit11", at(1, 408, 54, 50, 20), "0"};
    ui::Edit Edit12{this, "Edit12", at(1, 408, 76, 50, 20), "0"};
    ui::UpDown UpDown2{this, "UpDown2", at(1, 458, 32, 16, 20), -360, 360, 0};
    ui::UpDown UpDown3{this, "UpDown3", at(1, 458, 54, 16, 20), -360, 360, 0};
    ui::UpDown UpDown4{this, "UpDown4", at(1, 458, 76, 16, 20), -360, 360, 0};
    ui::Button SpeedButton11{this, "SpeedButton11", at(1, 456, 102, 20, 20), "◀"};
    ui::Button SpeedButton10{this, "SpeedButton10", at(1, 478, 102, 20, 20), "▶"};
    ui::CheckBox CheckBox20{this, "CheckBox20", at(1, 4, 104, 170, 18), "Автораспределение", true};
    ui::CheckBox CheckBox21{this, "CheckBox21", at(1, 4, 124, 170, 18), "Минимальный отступ"};
    ui::Label Label38{this, "Label38", at(1, 184, 107, 104, 14), "Отступ в строке"};
    ui::Edit Edit25{this, "Edit25", at(1, 290, 104, 44, 20)};
    ui::UpDown UpDown17{this, "UpDown17", at(1, 334, 104, 16, 20), 0, 100, 1};
    ui::CheckBox CheckBox1{this, "CheckBox1", at(1, 184, 126, 200, 18), "Разбиение по сторонам"};
    ui::CheckBox CheckBox30{this, "CheckBox30", at(1, 184, 146, 200, 18), "Звёзды в улах", true};
    ui::Label Label21{this, "Label21", at(1, 4, 170, 60, 14), "Язык:"};

    // --- page 2 "Центр печти"
    ui::Label Label46{this, "Label46", at(2, 4, 1, 60, 14), "Строки:"};
    ui::Label Label40{this, "Label40", at(2, 4, 15, 18, 14), "№"};
    ui::Label Label41{this, "Label41", at(2, 24, 15, 90, 14), "Текст:"};
    ui::Label Label42{this, "Label42", at(2, 126, 15, 78, 14), "Шрифт:"};
    ui::Label Label43{this, "Label43", at(2, 206, 15, 46, 14), "Размер:"};
    ui::Label Label44{this, "Label44", at(2, 252, 15, 32, 14), "Bold:"};
    ui::Label Label45{this, "Label45", at(2, 284, 15, 34, 14), "Italic:"};
    ui::Label Label47{this, "Label47", at(2, 320, 15, 62, 14), "Отступ:"};
    ui::Label Label36{this, "Label36", at(2, 4, 32, 20, 14)};
    ui::Label Label37{this, "Label37", at(2, 4, 53, 20, 14)};
    ui::Label Label39{this, "Label39", at(2, 4, 74, 20, 14)};
    ui::Edit Edit26{this, "Edit26", at(2, 24, 29, 100, 20)};
    ui::Edit Edit27{this, "Edit27", at(2, 24, 50, 100, 20)};
    ui::Edit Edit28{this, "Edit28", at(2, 24, 71, 100, 20)};
    ui::ComboBox ComboBox8{this, "ComboBox8", at(2, 126, 29, 78, 20)};
    ui::ComboBox ComboBox9{this, "ComboBox9", at(2, 126, 50, 78, 20)};
    ui::ComboBox ComboBox10{this, "ComboBox10", at(2, 126, 71, 78, 20)};
    ui::SpinEdit SpinEdit11 = fontSize(this, "SpinEdit11", at(2, 206, 29, 44, 20));
    ui::SpinEdit SpinEdit12 = fontSize(this, "SpinEdit12", at(2, 206, 50, 44, 20));
    ui::SpinEdit SpinEdit13 = fontSize(this, "SpinEdit13", at(2, 206, 71, 44, 20));
    ui::CheckBox CheckBox22{this, "CheckBox22", at(2, 258, 31, 16, 16)};
    ui::CheckBox CheckBox23{this, "CheckBox23", at(2, 292, 31, 16, 16)};
    ui::CheckBox CheckBox24{this, "CheckBox24", at(2, 258, 52, 16, 16)};
    ui::CheckBox CheckBox25{this, "CheckBox25", at(2, 292, 52, 16, 16)};
    ui::CheckBox CheckBox26{this, "CheckBox26", at(2, 258, 73, 16, 16)};
    ui::CheckBox CheckBox27{this, "CheckBox27", at(2, 292, 73, 16, 16)};
    ui::Edit Edit29{this, "Edit29", at(2, 320, 29, 46, 20), "0"};
    ui::Edit Edit30{this, "Edit30", at(2, 320, 50, 46, 20), "0"};
    ui::Edit Edit31{this, "Edit31", at(2, 320, 71, 46, 20), "0"};
    ui::UpDown UpDown19{this, "UpDown19", at(2, 366, 29, 16, 20), 0, 1000, 0};
    ui::UpDown UpDown20{this, "UpDown20", at(2, 366, 50, 16, 20), 0, 1000, 0};
    ui::UpDown UpDown21{this, "UpDown21", at(2, 366, 71, 16, 20), 0, 1000, 0};
    ui::Button SpeedButton13{this, "SpeedButton13", at(2, 320, 94, 20, 20), "◀"};
    ui::Button SpeedButton12{this, "SpeedButton12", at(2, 342, 94, 20, 20), "▶"};
    ui::Image Image7{this, "Image7", at(2, 404, 1, 89, 89), 89, 89};
    ui::Button SpeedButton14{this, "SpeedButton14", at(2, 386, 94, 114, 22), "Загрузить картинку"};
    ui::Label Label48{this, "Label48", at(2, 4, 124, 72, 14), "Яркость:"};
    ui::TrackBar TrackBar1{
        this, "TrackBar1", at(2, 76, 120, 156, 22), ui::Orientation::Horizontal, -384, 383, 0};
    ui::Label Label49{this, "Label49", at(2, 4, 150, 82, 14), "Размеры в %:"};
    ui::Label Label50{this, "Label50", at(2, 88, 150, 14, 14), "X:"};
    ui::SpinEdit SpinEdit14{this, "SpinEdit14", at(2, 102, 147, 52, 20), 1, 1000, 90};
    ui::Label Label51{this, "Label51", at(2, 160, 150, 14, 14), "Y:"};
    ui::SpinEdit SpinEdit15{this, "SpinEdit15", at(2, 174, 147, 52, 20), 1, 1000, 90};
    ui::Label Label52{this, "Label52", at(2, 4, 176, 48, 14), "Центр:"};
    ui::Label Label53{this, "Label53", at(2, 52, 176, 32, 14), "по X"};
    ui::Edit Edit32{this, "Edit32", at(2, 84, 173, 44, 20), "0"};
    ui::UpDown UpDown22{this, "UpDown22", at(2, 128, 173, 16, 20), -1000, 1000, 0};
    ui::Label Label54{this, "Label54", at(2, 150, 176, 32, 14), "по Y"};
    ui::Edit Edit33{this, "Edit33", at(2, 182, 173, 44, 20), "0"};
    ui::UpDown UpDown23{this, "UpDown23", at(2, 226, 173, 16, 20), -1000, 1000, 0};
    ui::Label Label55{this, "Label55", at(2, 248, 124, 106, 14), "Толщина обвода:"};
    ui::Edit Edit34{this, "Edit34", at(2, 354, 121, 40, 20)};
    ui::UpDown UpDown24{this, "UpDown24", at(2, 394, 121, 16, 20), 0, 100, 2};
    ui::CheckBox CheckBox28{this, "CheckBox28", at(2, 248, 148, 170, 18), "Картинка в центре",
                            true};
    ui::CheckBox CheckBox29{this, "CheckBox29", at(2, 248, 170, 170, 18), "Авторазмер", true};

    // --- page 3 "Форма печати"
    ui::Label Label15{this, "Label15", at(3, 4, 1, 130, 14), "Макет формы:"};
    ui::Image Image2{this, "Image2", at(3, 4, 16, 133, 133), 133, 133};
    ui::Button SpeedButton6{this, "SpeedButton6", at(3, 142, 16, 24, 24), "", kShapeGroup};
    ui::Button SpeedButton5{this, "SpeedButton5", at(3, 142, 42, 24, 24), "", kShapeGroup};
    ui::Button SpeedButton7{this, "SpeedButton7", at(3, 142, 68, 24, 24), "", kShapeGroup};
    ui::Button SpeedButton4{this, "SpeedButton4", at(3, 142, 94, 24, 24), "", kShapeGroup};
    ui::Button SpeedButton3{this, "SpeedButton3", at(3, 142, 120, 24, 24), "", kShapeGroup};
    ui::Label Label16{this, "Label16", at(3, 172, 19, 92, 14), "Размер в мм:"};
    ui::SpinEdit SpinEdit7{this, "SpinEdit7", at(3, 266, 16, 56, 20), 20, 160, 40};
    ui::Label Label18{this, "Label18", at(3, 172, 43, 92, 14), "Число сторон:"};
    ui::SpinEdit SpinEdit9{this, "SpinEdit9", at(3, 266, 40, 56, 20), 3, 16, 3};
    ui::Label Label19{this, "Label19", at(3, 172, 69, 92, 14), "Радиус X:"};
    ui::Edit Edit7{this, "Edit7", at(3, 266, 66, 44, 20)};
    ui::SpinButton SpinButton1{this, "SpinButton1", at(3, 310, 66, 14, 20)};
    ui::Label Label20{this, "Label20", at(3, 172, 93, 92, 14), "Радиус Y:"};
    ui::Edit Edit8{this, "Edit8", at(3, 266, 90, 44, 20)};
    ui::SpinButton SpinButton2{this, "SpinButton2", at(3, 310, 90, 14, 20)};
    ui::Label Label17{this, "Label17", at(3, 172, 143, 92, 14), "Размер в пикс.:"};
    ui::SpinEdit SpinEdit8{this, "SpinEdit8", at(3, 266, 140, 56, 20), 150, 2000, 768};
    ui::Label Label22{this, "Label22", at(3, 332, 1, 60, 14), "Рамка:"};
    ui::Image Image3{this, "Image3", at(3, 332, 16, 60, 39), 60, 39};
    ui::UpDown UpDown18{this, "UpDown18", at(3, 394, 16, 16, 39), 1, 4, 1};
    ui::Button SpeedButton1{this, "SpeedButton1", at(3, 414, 16, 86, 22), "Загрузить"};
    ui::Label Label23{this, "Label23", at(3, 332, 62, 110, 14), "Кол-во картинок:"};
    ui::SpinEdit SpinEdit10{this, "SpinEdit10", at(3, 444, 59, 56, 20), 1, 1000, 10};
    ui::Label Label24{this, "Label24", at(3, 332, 83, 168, 14), "Толщина рамки в мм:"};
    ui::Edit Edit9{this, "Edit9", at(3, 332, 98, 52, 20), "1"};
    ui::UpDown UpDown1{this, "UpDown1", at(3, 384, 98, 16, 20), -10000, 10000, 10};
    ui::CheckBox CheckBox14{this, "CheckBox14", at(3, 332, 122, 168, 18), "Выпуклость"};
    ui::CheckBox CheckBox15{this, "CheckBox15", at(3, 332, 142, 168, 18), "Равномерность", true};
    ui::CheckBox CheckBox16{this, "CheckBox16", at(3, 332, 162, 168, 18), "Распр-ние по стороне"};

    // --- page 4 "Создание и редактирование"
    ui::Button SpeedButton2{this, "SpeedButton2", at(4, 4, 2, 90, 22), "Создать"};
    ui::Button SpeedButton15{this, "SpeedButton15", at(4, 98, 3, 20, 20), "+"};
    ui::Button SpeedButton31{this, "SpeedButton31", at(4, 122, 3, 48, 20), "Undo"};
    ui::ScrollBar ScrollBar1{
        this, "ScrollBar1", at(4, 4, 27, 150, 15), ui::Orientation::Horizontal, 0, 617, 0};
    ui::Image Image5{this, "Image5", at(4, 4, 43, 150, 150), 150, 150};
    ui::ScrollBar ScrollBar2{
        this, "ScrollBar2", at(4, 155, 43, 15, 150), ui::Orientation::Vertical, 0, 617, 0};
    ui::Label Label57{this, "Label57", at(4, 182, 2, 20, 14), "R:"};
    ui::Label Label58{this, "Label58", at(4, 206, 2, 20, 14), "G:"};
    ui::Label Label59{this, "Label59", at(4, 230, 2, 20, 14), "B:"};
    ui::TrackBar TrackBar2{
        this, "TrackBar2", at(4, 178, 16, 22, 110), ui::Orientation::Vertical, 0, 252, 0};
    ui::TrackBar TrackBar3{
        this, "TrackBar3", at(4, 202, 16, 22, 110), ui::Orientation::Vertical, 0, 252, 0};
    ui::TrackBar TrackBar4{
        this, "TrackBar4", at(4, 226, 16, 22, 110), ui::Orientation::Vertical, 0, 254, 0};
    ui::Shape Shape1{this, "Shape1", at(4, 204, 130, 17, 17), true};
    ui::Button SpeedButton16{this, "SpeedButton16", at(4, 178, 152, 70, 22), "Цвет"};
    ui::Label Label60{this, "Label60", at(4, 256, 1, 100, 14), "Угол поворота"};
    ui::SpinEdit SpinEdit16{this, "SpinEdit16", at(4, 256, 16, 58, 20), -360, 360, 0};
    ui::Button SpeedButton17{this, "SpeedButton17", at(4, 318, 15, 84, 22), "Повернуть"};
    ui::Label Label61{this, "Label61", at(4, 256, 44, 146, 14), "Редактирование:"};
    ui::Button SpeedButton26{this, "SpeedButton26", at(4, 256, 60, 18, 18), "↖", kPadGroup};
    ui::Button SpeedButton25{this, "SpeedButton25", at(4, 274, 60, 18, 18), "↑", kPadGroup};
    ui::Button SpeedButton24{this, "SpeedButton24", at(4, 292, 60, 18, 18), "↗", kPadGroup};
    ui::Button SpeedButton23{this, "SpeedButton23", at(4, 256, 78, 18, 18), "←", kPadGroup};
    ui::Button SpeedButton22{this, "SpeedButton22", at(4, 274, 78, 18, 18), "·", kPadGroup};
    ui::Button SpeedButton21{this, "SpeedButton21", at(4, 292, 78, 18, 18), "→", kPadGroup};
    ui::Button SpeedButton20{this, "SpeedButton20", at(4, 256, 96, 18, 18), "↙", kPadGroup};
    ui::Button SpeedButton19{this, "SpeedButton19", at(4, 274, 96, 18, 18), "↓", kPadGroup};
    ui::Button SpeedButton18{this, "SpeedButton18", at(4, 292, 96, 18, 18), "↘", kPadGroup};
    ui::Label Label62{this, "Label62", at(4, 316, 60, 88, 14), "Кол-во линий:"};
    ui::SpinEdit SpinEdit18{this, "SpinEdit18", at(4, 316, 75, 60, 20), 1, 5000, 300};
    ui::Label Label63{this, "Label63", at(4, 316, 99, 46, 14), "Допуск:"};
    ui::SpinEdit SpinEdit19{this, "SpinEdit19", at(4, 362, 96, 40, 20), 1, 9, 3};
    ui::Button SpeedButton27{this, "SpeedButton27", at(4, 256, 122, 72, 22), "Размазать"};
    ui::Button SpeedButton28{this, "SpeedButton28", at(4, 330, 122, 74, 22), "Неточность"};
    ui::Button SpeedButton29{this, "SpeedButton29", at(4, 256, 146, 72, 22), "Авто"};
    ui::Button SpeedButton30{this, "SpeedButton30", at(4, 330, 146, 74, 22), "Испортить"};
    ui::Label Label64{this, "Label64", at(4, 410, 1, 92, 14), "Расположение:"};
    ui::Panel Panel1{this, "Panel1", at(4, 420, 17, 63, 82), "Лист A4"};
    ui::Shape Shape6{this, "Shape6", at(4, 45, 65, 1, 9)};
    ui::Shape Shape7{this, "Shape7", at(4, 41, 69, 9, 1)};
    ui::Button SpeedButton32{this, "SpeedButton32", at(4, 410, 104, 90, 22), "Распечатать"};
};

} // namespace orvello
