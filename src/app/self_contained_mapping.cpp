// The form's whole design, pictures and finishing steps with it, to and from
// an .orvello file, and what an .o70 file would lose of it.
#include "app/main_window.h"
#include "paramfile/control_order.h"
#include "platform/cp1251.h"

#include <filesystem>

namespace orvello {

namespace {

// The picture's own bytes: those the design brought, else its file's.
CarriedPicture carried(const PictureFiles& files, const std::string& name,
                       const std::vector<std::uint8_t>& brought, bool refuseMissing,
                       const char* english, const char* russian) {
    if (name.empty() || !brought.empty()) return {name, brought};
    try {
        return {name, files.fileBytes(name)};
    } catch (const UserError& e) {
        if (!refuseMissing) return {name, {}};
        // A design that says it has a picture it does not hold would arrive
        // without it: the save is refused instead.
        throw UserError(std::string("The design cannot take its ") + english + " \u201C" + name +
                            "\u201D with it: " + e.what() + " Choose the picture again.",
                        std::string("Дизайн не может взять с собой ") + russian + " «" + name +
                            "»: " + e.russian() + " Выберите картинку заново.");
    }
}

} // namespace

SelfContainedDesign MainWindow::selfContainedDesign(MissingPicture missing) {
    SelfContainedDesign d;
    d.values = designFile();
    const TypeFloor floor = typeFloor();
    d.floorCapitalMm = floor.capitalMm;
    d.floorStrokeMm = floor.strokeMm;
    d.finishing = createPage.finishing.steps;
    const PictureFiles& files = desktop_.pictures();
    const bool refuse = missing == MissingPicture::Refuse;
    d.emblem = carried(files, design.emblemFile, design.emblemCarried, refuse, "emblem", "эмблему");
    d.framePicture = carried(files, design.framePictureFile, design.framePictureCarried, refuse,
                             "frame picture", "картинку рамки");
    d.readDocument = designDocument_;
    return d;
}

void MainWindow::applySelfContainedDesign(const SelfContainedDesign& d) {
    design.rings.floor = {d.floorCapitalMm, d.floorStrokeMm};
    ringParamsPage.ringFloorEdit.setText(formatDecimal(d.floorCapitalMm));
    designDocument_ = d.readDocument;
    struct StepsAfterwards {
        MainWindow& form;
        const std::vector<FinishingStep>& steps;
        ~StepsAfterwards() {
            form.createPage.finishing.steps = steps;
            form.createPage.showFinishingSteps();
        }
    } stepsAfterwards{*this, d.finishing};
    applyDesignFile(d.values, d.emblem.bytes, d.framePicture.bytes);
    // The names as they were, whatever letters Windows-1251 lacks.
    if (!d.emblem.name.empty()) design.emblemFile = d.emblem.name;
    if (!d.framePicture.name.empty()) design.framePictureFile = d.framePicture.name;
}

std::vector<std::string> MainWindow::lostInO70(const std::string& path, bool english) {
    std::vector<std::string> lost;
    const auto lose = [&](const std::string& russian, const std::string& inEnglish) {
        lost.push_back(english ? inEnglish : russian);
    };
    if (!createPage.finishing.steps.empty())
        lose("шаги отделки (цвет, поворот, старение)",
             "the finishing steps (colour, rotation, ageing)");
    namespace fs = std::filesystem;
    const fs::path folder = fs::absolute(path).parent_path();
    // An .o70 names its pictures: those beside it and those every Orvello
    // ships travel with it, others stay behind. A picture only the design
    // holds is lost; one that neither a file nor the design holds any more
    // is not the save's to lose.
    const PictureFiles& files = desktop_.pictures();
    const auto travels = [&](const std::string& name, const std::vector<std::uint8_t>& brought) {
        if (name.empty() || files.isShipped(name)) return true;
        std::error_code error;
        const fs::path found = fs::absolute(files.locate(name), error);
        if (error || !fs::is_regular_file(found, error)) return brought.empty();
        return fs::equivalent(found.parent_path(), folder, error) && !error;
    };
    if (!travels(design.emblemFile, design.emblemCarried))
        lose("эмблему «" + design.emblemFile + "» (её нет в папке дизайна)",
             "the emblem \u201C" + design.emblemFile + "\u201D (not in the design's folder)");
    if (!travels(design.framePictureFile, design.framePictureCarried))
        lose("картинку рамки «" + design.framePictureFile + "» (её нет в папке дизайна)",
             "the frame picture \u201C" + design.framePictureFile +
                 "\u201D (not in the design's folder)");
    for (const std::string_view name : kEditOrder) {
        const auto* edit = ui::controlAs<ui::Edit>(*find(name));
        const std::string& text = edit->text();
        if (!inCp1251(text)) {
            lose("буквы, которых нет в кодировке Windows-1251 («" + text + "»)",
                 "letters Windows-1251 has no code for (\u201C" + text + "\u201D)");
            break;
        }
    }
    if (typeFloor() != TypeFloor{}) lose("наименьший размер букв", "the smallest letter size");
    return lost;
}

} // namespace orvello
