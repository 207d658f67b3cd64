#include "app/tform1.h"

namespace orvello {

// Each pair's stepper writes its field and each field sets its stepper.
void TForm1::wireNumericPairs() {
    UpDown2.onClick = [this](ui::UpDownButton) { UpDown2Click(); };
    UpDown3.onClick = [this](ui::UpDownButton) { UpDown3Click(); };
    UpDown4.onClick = [this](ui::UpDownButton) { UpDown4Click(); };
    UpDown5.onClick = [this](ui::UpDownButton) { UpDown5Click(); };
    UpDown6.onClick = [this](ui::UpDownButton) { UpDown6Click(); };
    UpDown7.onClick = [this](ui::UpDownButton) { UpDown7Click(); };
    UpDown8.onClick = [this](ui::UpDownButton) { UpDown8Click(); };
    UpDown9.onClick = [this](ui::UpDownButton) { UpDown9Click(); };
    UpDown10.onClick = [this](ui::UpDownButton) { UpDown10Click(); };
    UpDown11.onClick = [this](ui::UpDownButton) { UpDown11Click(); };
    UpDown12.onClick = [this](ui::UpDownButton) { UpDown12Click(); };
    UpDown13.onClick = [this](ui::UpDownButton) { UpDown13Click(); };
    UpDown17.onClick = [this](ui::UpDownButton) { UpDown17Click(); };
    UpDown19.onClick = [this](ui::UpDownButton) { UpDown19Click(); };
    UpDown20.onClick = [this](ui::UpDownButton) { UpDown20Click(); };
    UpDown21.onClick = [this](ui::UpDownButton) { UpDown21Click(); };
    UpDown22.onClick = [this](ui::UpDownButton) { UpDown22Click(); };
    UpDown23.onClick = [this](ui::UpDownButton) { UpDown23Click(); };
    UpDown24.onClick = [this](ui::UpDownButton) { UpDown24Click(); };
    Edit10.onChange = [this] { Edit10Exit(); };
    Edit11.onChange = [this] { Edit11Exit(); };
    Edit12.onChange = [this] { Edit12Exit(); };
    Edit13.onChange = [this] { Edit13Change(); };
    Edit14.onChange = [this] { Edit14Change(); };
    Edit15.onChange = [this] { Edit15Change(); };
    Edit16.onChange = [this] { Edit16Change(); };
    Edit17.onChange = [this] { Edit17Change(); };
    Edit18.onChange = [this] { Edit18Change(); };
    Edit19.onChange = [this] { Edit19Change(); };
    Edit20.onChange = [this] { Edit20Change(); };
    Edit21.onChange = [this] { Edit21Change(); };
    Edit25.onChange = [this] { Edit25Change(); };
    Edit29.onChange = [this] { Edit29Change(); };
    Edit30.onChange = [this] { Edit30Change(); };
    Edit31.onChange = [this] { Edit31Change(); };
    Edit32.onChange = [this] { Edit32Change(); };
    Edit33.onChange = [this] { Edit33Change(); };
    Edit34.onChange = [this] { Edit34Change(); };
}

void TForm1::UpDown2Click() {
    pairAngle1_.stepperClicked();
}
void TForm1::UpDown3Click() {
    pairAngle2_.stepperClicked();
}
void TForm1::UpDown4Click() {
    pairAngle3_.stepperClicked();
}
void TForm1::UpDown5Click() {
    pairUnderline1_.stepperClicked();
}
void TForm1::UpDown6Click() {
    pairUnderline2_.stepperClicked();
}
void TForm1::UpDown7Click() {
    pairUnderline3_.stepperClicked();
}
void TForm1::UpDown8Click() {
    pairUpIndent1_.stepperClicked();
}
void TForm1::UpDown9Click() {
    pairUpIndent2_.stepperClicked();
}
void TForm1::UpDown10Click() {
    pairUpIndent3_.stepperClicked();
}
void TForm1::UpDown11Click() {
    pairDownIndent1_.stepperClicked();
}
void TForm1::UpDown12Click() {
    pairDownIndent2_.stepperClicked();
}
void TForm1::UpDown13Click() {
    pairDownIndent3_.stepperClicked();
}
void TForm1::UpDown17Click() {
    pairLetterSpacing_.stepperClicked();
}
void TForm1::UpDown19Click() {
    pairCentreIndent1_.stepperClicked();
}
void TForm1::UpDown20Click() {
    pairCentreIndent2_.stepperClicked();
}
void TForm1::UpDown21Click() {
    pairCentreIndent3_.stepperClicked();
}
void TForm1::UpDown22Click() {
    pairPictureX_.stepperClicked();
}
void TForm1::UpDown23Click() {
    pairPictureY_.stepperClicked();
}
void TForm1::UpDown24Click() {
    pairOutline_.stepperClicked();
}

// The angle handlers keep their historical "Exit" names but run on every
// change of the text.
void TForm1::Edit10Exit() {
    pairAngle1_.fieldChanged();
}
void TForm1::Edit11Exit() {
    pairAngle2_.fieldChanged();
}
void TForm1::Edit12Exit() {
    pairAngle3_.fieldChanged();
}
void TForm1::Edit13Change() {
    pairUnderline1_.fieldChanged();
}
void TForm1::Edit14Change() {
    pairUnderline2_.fieldChanged();
}
void TForm1::Edit15Change() {
    pairUnderline3_.fieldChanged();
}
void TForm1::Edit16Change() {
    pairUpIndent1_.fieldChanged();
}
void TForm1::Edit17Change() {
    pairUpIndent2_.fieldChanged();
}
void TForm1::Edit18Change() {
    pairUpIndent3_.fieldChanged();
}
void TForm1::Edit19Change() {
    pairDownIndent1_.fieldChanged();
}
void TForm1::Edit20Change() {
    pairDownIndent2_.fieldChanged();
}
void TForm1::Edit21Change() {
    pairDownIndent3_.fieldChanged();
}
void TForm1::Edit25Change() {
    pairLetterSpacing_.fieldChanged();
}
void TForm1::Edit29Change() {
    pairCentreIndent1_.fieldChanged();
}
void TForm1::Edit30Change() {
    pairCentreIndent2_.fieldChanged();
}
void TForm1::Edit31Change() {
    pairCentreIndent3_.fieldChanged();
}
void TForm1::Edit32Change() {
    pairPictureX_.fieldChanged();
}
void TForm1::Edit33Change() {
    pairPictureY_.fieldChanged();
}
void TForm1::Edit34Change() {
    pairOutline_.fieldChanged();
}

} // namespace orvello
