/*
 * Shows a stage's name and percentage in the bar, skipping a write that would repeat the last one.
 */
#include "platform/progress_line.h"

#include <array>
#include <string>

namespace orvello {

namespace {

struct StagePair {
    const char* russian;
    const char* english;
};

// Indexed by the value of Stage, so the order here has to follow that enum.
constexpr std::array<StagePair, 9> kStages = {{
    {"Создание рамки: ", "Making of frame: "},
    {"Наложение строк: ", "Imposition of lines: "},
    {"Наложение центральной картинки: ", "Imposition of central picture: "},
    {"Наложение центральных строк: ", "Imposition of central lines: "},
    {"Преобразование картинки: ", "Transformation of picture: "},
    {"Преобразование цветов: ", "Transformation of colours: "},
    {"Поворот печати: ", "Rotating of stamp: "},
    {"Коррекция печати: ", "Correcting the stamp: "},
    {"Сохранение печати: ", "Сохранение печати: "},
}};

} // namespace

const char* stageText(Stage stage, bool english) {
    const StagePair& pair = kStages[static_cast<std::size_t>(stage)];
    return english ? pair.english : pair.russian;
}

void ProgressLine::write(Stage stage, int percent) {
    // Runs before the early return, so the callback is reached even when the percentage has not
    // moved.
    if (interruption_) interruption_();
    // A changed revision forces a rewrite of the same percentage; it is therefore stored after
    // setText below.
    if (stage == lastStage_ && percent == lastPercent_ && bar_.revision() == lastRevision_) return;
    bar_.setText(stageText(stage, english_ != 0) + std::to_string(percent) + "%");
    lastStage_ = stage;
    lastPercent_ = percent;
    lastRevision_ = bar_.revision();
}

void ProgressLine::clear() {
    bar_.setText({});
}

} // namespace orvello
