/*
 * Builds the production sheet dialog from an offered request, runs it modally and reads the
 * widgets back into a new request. The list holds the designs: row 0 is the open design and stays
 * there, the design files follow. Until OK is pressed the choices live in the widgets alone, so
 * Cancel returns nothing and leaves the offer as it was. One flag picks Russian or English
 * captions.
 */
#include "ui/qt_sheet_chooser.h"

#include "app/production_sheet.h"
#include "platform/qt/services/qt_convert.h"
#include "ui/die_option_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace orvello::qt {

namespace {

// The list's first row is the open design, ticked when it goes on the sheet;
// the others are design files, each by its full name.
QListWidgetItem* openDesignRow(QListWidget& list, const QString& caption, bool on) {
    // Passing the list as parent appends the row at once, so this must run before a file is added
    // for the row to be the first.
    auto* row = new QListWidgetItem(caption, &list);
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
    row->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    return row;
}

} // namespace

std::optional<SheetRequest> QtSheetChooser::choose(const SheetRequest& offered,
                                                   const std::string& openDesign, bool english) {
    const auto said = [english](const char* russian, const char* inEnglish) {
        return QString::fromUtf8(english ? inEnglish : russian);
    };
    // The dialog lives on the stack and becomes the parent of the widgets put in its layouts, so
    // those made with new below go when choose() returns.
    QDialog dialog(parent_);
    dialog.setWindowTitle(said("Лист для изготовления", "Production sheet"));
    dialog.setMinimumWidth(520); // room for a design file's whole name
    auto* layout = new QVBoxLayout(&dialog);

    auto* list = new QListWidget;
    list->setAccessibleName(said("Дизайны на листе", "Designs on the sheet"));
    auto* listCaption = new QLabel(said("&Дизайны на листе:", "&Designs on the sheet:"));
    listCaption->setBuddy(list);
    layout->addWidget(listCaption);
    layout->addWidget(list);
    // The pointer stays valid for the whole dialog because Remove passes this row over; the tick
    // is read through it at the end.
    QListWidgetItem* open = openDesignRow(
        *list, said("Открытый дизайн: ", "Open design: ") + toQ(openDesign), offered.openDesign);
    for (const std::string& file : offered.designs)
        list->addItem(toQ(file));
    auto* buttons = new QHBoxLayout;
    auto* add = new QPushButton(said("До&бавить…", "&Add…"));
    auto* remove = new QPushButton(said("&Убрать", "&Remove"));
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The slots capture locals by reference, which holds because clicks arrive only inside exec()
    // below, while those locals exist.
    QObject::connect(add, &QPushButton::clicked, &dialog, [&] {
        const QStringList files = QFileDialog::getOpenFileNames(
            &dialog, said("Дизайны для листа", "Designs for the sheet"), QString(),
            said("Дизайны печатей (*.orvello *.o70)", "Seal designs (*.orvello *.o70)"));
        // Picked files go below the rows already there; one picked twice gets two rows and is
        // passed on twice. Cancelling the picker gives an empty list and adds nothing.
        list->addItems(files);
    });
    // Deleting a QListWidgetItem takes it out of its list. selectedItems() returns a list of its
    // own, so the loop does not run over the rows it deletes.
    QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
        for (QListWidgetItem* row : list->selectedItems())
            if (row != open) delete row;
    });

    auto* form = new QFormLayout;
    layout->addLayout(form);
    auto* sheet = new QComboBox;
    sheet->setEditable(true);
    sheet->addItems({QStringLiteral("A4"), QStringLiteral("A3")});
    sheet->setCurrentText(toQ(offered.sheet));
    sheet->setToolTip(said("A4, A3 или ширина x высота в мм, например 300x200",
                           "A4, A3 or width x height in mm, such as 300x200"));
    form->addRow(said("&Лист:", "&Sheet:"), sheet);
    auto* copies = new QSpinBox;
    copies->setRange(1, kMostSheetCopies);
    // setValue() clamps to the range set just before, so an offer of 0 copies shows as 1.
    copies->setValue(offered.copies);
    form->addRow(said("&Копий каждого:", "&Copies of each:"), copies);
    auto* gap = millimetreField(100, 2, 0.5, offered.gapMm, english);
    form->addRow(said("&Промежуток:", "&Gap:"), gap);
    auto* margin = millimetreField(50, 2, 0.5, offered.marginMm, english);
    form->addRow(said("&Отступ реза:", "Cut &margin:"), margin);
    auto* dpi = resolutionField(offered.die.dpi);
    form->addRow(said("&Разрешение PNG, dpi:", "&PNG resolution, dpi:"), dpi);
    auto* shoulder = shoulderField(offered.die.shoulderMm, english);
    form->addRow(said("Пле&чи (PNG):", "S&houlders (PNG):"), shoulder);
    const auto check = [&](const char* russian, const char* inEnglish, bool on) {
        return addCheckRow(*form, said(russian, inEnglish), on);
    };
    auto* cut = check("Ко&нтур реза", "C&ut outlines", offered.cut);
    auto* mirror = check("&Зеркально (для клише)", "M&irrored (for the die)", offered.die.mirror);
    auto* negative =
        check("Нега&тив (белым по чёрному)", "&Negative (white on black)", offered.die.negative);
    auto* grey =
        check("PNG в оттенках &серого (8 бит)", "Gre&yscale PNG (8 bits)", offered.die.grey);

    auto* answer = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(answer, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(answer, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(answer);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    SheetRequest chosen;
    chosen.openDesign = open->checkState() == Qt::Checked;
    // Row 0 is told by its tick instead. With two files listed count() is 3, and rows 1 and 2 are
    // taken in the order shown.
    for (int row = 1; row < list->count(); ++row)
        chosen.designs.push_back(fromQ(list->item(row)->text()));
    // The sheet goes out as the text shown, less outer spaces; it is not parsed here.
    chosen.sheet = fromQ(sheet->currentText().trimmed());
    chosen.copies = copies->value();
    chosen.gapMm = gap->value();
    chosen.marginMm = margin->value();
    chosen.cut = cut->isChecked();
    chosen.die.dpi = dpi->currentText().toInt();
    chosen.die.shoulderMm = shoulder->value();
    chosen.die.mirror = mirror->isChecked();
    chosen.die.negative = negative->isChecked();
    chosen.die.grey = grey->isChecked();
    return chosen;
}

} // namespace orvello::qt
