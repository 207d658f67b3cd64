/*
 * Keeps the line tables in step with the pages of controls that show a few records at a time. The
 * row builders tell the shared store and load functions which controls form each row, and a top
 * index tells them which records those rows show. The ring text and ring parameter pages share
 * RingTop as their active index, while LinesTop and ParamsTop remember where each page stands.
 * Controls must be stored before their index moves, and loaded after it.
 */
#include "app/tform1.h"

namespace orvello {

RingTextRows TForm1::ringTextRows() {
    // Each field has two controls, and their order must agree across the fields: Edit1 belongs
    // with ComboBox1 and SpinEdit1, Edit4 with ComboBox4 and SpinEdit4.
    return {{
        {{&Label1, &Label11},
         {&Edit1, &Edit4},
         {&ComboBox1, &ComboBox4},
         {&SpinEdit1, &SpinEdit4},
         {&CheckBox2, &CheckBox8},
         {&CheckBox3, &CheckBox9}},
        {{&Label2, &Label12},
         {&Edit2, &Edit5},
         {&ComboBox2, &ComboBox5},
         {&SpinEdit2, &SpinEdit5},
         {&CheckBox4, &CheckBox10},
         {&CheckBox5, &CheckBox11}},
        {{&Label3, &Label13},
         {&Edit3, &Edit6},
         {&ComboBox3, &ComboBox6},
         {&SpinEdit3, &SpinEdit6},
         {&CheckBox6, &CheckBox12},
         {&CheckBox7, &CheckBox13}},
    }};
}

RingParamRows TForm1::ringParamRows() {
    // One control of each kind per row, matched by position; UpDown14 and Edit22 share the first
    // row.
    return {{
        {&Label25, &UpDown14, &Edit22, &CheckBox17, &Edit13, &Edit16, &Edit19, &Edit10},
        {&Label26, &UpDown15, &Edit23, &CheckBox18, &Edit14, &Edit17, &Edit20, &Edit11},
        {&Label27, &UpDown16, &Edit24, &CheckBox19, &Edit15, &Edit18, &Edit21, &Edit12},
    }};
}

CentreRows TForm1::centreRows() {
    return {{
        {&Label36, &Edit26, &ComboBox8, &SpinEdit11, &CheckBox22, &CheckBox23, &UpDown19, &Edit29},
        {&Label37, &Edit27, &ComboBox9, &SpinEdit12, &CheckBox24, &CheckBox25, &UpDown20, &Edit30},
        {&Label39, &Edit28, &ComboBox10, &SpinEdit13, &CheckBox26, &CheckBox27, &UpDown21, &Edit31},
    }};
}

void TForm1::savelines() {
    orvello::savelines(lines, lines.RingTop, ringTextRows());
}
void TForm1::loadlines() {
    orvello::loadlines(lines, lines.RingTop, ringTextRows());
}
void TForm1::savelinesp() {
    orvello::savelinesp(lines, lines.RingTop, ringParamRows());
}
void TForm1::loadlinesp() {
    orvello::loadlinesp(lines, lines.RingTop, ringParamRows());
}
void TForm1::savelinesc() {
    orvello::savelinesc(lines, lines.CentreTop, centreRows());
}
void TForm1::loadlinesc() {
    orvello::loadlinesc(lines, lines.CentreTop, centreRows());
}

void TForm1::savepages() {
    // The shown ring page's window comes back even when a store fails, so
    // that its next store goes to the records it shows.
    struct RestoreTop {
        LineTables& t;
        std::uint8_t top;
        ~RestoreTop() { t.RingTop = top; }
    } restore{lines, lines.RingTop};
    // Both ring stores write through RingTop, so it is pointed at each page's own top in turn.
    // With LinesTop at 1 and ParamsTop at 4, the texts go to the records from 1 and the parameters
    // to those from 4. The centre page has its own index and needs no switch.
    lines.RingTop = static_cast<std::uint8_t>(lines.LinesTop);
    savelines();
    lines.RingTop = static_cast<std::uint8_t>(lines.ParamsTop);
    savelinesp();
    savelinesc();
}

void TForm1::pageRingLines(int step) {
    // Stored while RingTop still matches the controls; after the move, the old texts would
    // overwrite the records of the new page.
    savelines();
    lines.RingTop = static_cast<std::uint8_t>(pagedTop(lines.RingTop, step));
    // Remembered apart from RingTop, which the parameter page may take over in the meantime.
    lines.LinesTop = lines.RingTop;
    loadlines();
}

void TForm1::pageRingParams(int step) {
    savelinesp();
    lines.RingTop = static_cast<std::uint8_t>(pagedTop(lines.RingTop, step));
    lines.ParamsTop = lines.RingTop;
    loadlinesp();
}

void TForm1::pageCentreLines(int step) {
    // CentreTop serves this page alone, so no second copy is kept.
    savelinesc();
    lines.CentreTop = static_cast<std::uint8_t>(pagedTop(lines.CentreTop, step));
    loadlinesc();
}

void TForm1::SpeedButton8Click() {
    pageRingLines(-1);
}
void TForm1::SpeedButton9Click() {
    pageRingLines(+1);
}
void TForm1::SpeedButton11Click() {
    pageRingParams(-1);
}
void TForm1::SpeedButton10Click() {
    pageRingParams(+1);
}
void TForm1::SpeedButton13Click() {
    pageCentreLines(-1);
}
void TForm1::SpeedButton12Click() {
    pageCentreLines(+1);
}

void TForm1::TabbedNotebook1Change(int newPage) {
    StatusBar1.setText({});
    // These pages lie outside the ring pages, so edits made there are stored on arrival.
    if (newPage == kPageCentre || newPage == kPageShape || newPage == kPageCreate) savepages();
    // RingTop must follow the ring page being shown. Otherwise the next paging step would store
    // its controls into the records of the other ring page.
    if (newPage == kPageLines) lines.RingTop = static_cast<std::uint8_t>(lines.LinesTop);
    if (newPage == kPageLineParams) lines.RingTop = static_cast<std::uint8_t>(lines.ParamsTop);
}

void TForm1::ComboBoxChange() {
    // One handler refreshes the whole set of rows, so it need not know which box changed.
    previewRingTexts(ringTextRows());
}
void TForm1::ComboBox8Change() {
    previewCentreTexts(centreRows());
}

void TForm1::UpDown14Click() {
    // Each pair of arrows writes to the field of its own row in ringParamRows.
    showStar(UpDown14.position(), Edit22);
}
void TForm1::UpDown15Click() {
    showStar(UpDown15.position(), Edit23);
}
void TForm1::UpDown16Click() {
    showStar(UpDown16.position(), Edit24);
}

} // namespace orvello
