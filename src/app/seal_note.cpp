/*
 * Builds one status string from the results of fitting a seal's texts. Each entry becomes a clause
 * in the order given, its parts joined by commas and the clauses by semicolons, with the cut frame
 * last. The language is picked word by word through one flag, and nothing is kept between calls.
 */
#include "app/seal_note.h"

#include "platform/numbers.h"

#include <vector>

namespace orvello {

std::string sealNote(std::span<const FittedText> fitted, bool frameCut, bool english) {
    std::string note;
    for (const FittedText& f : fitted) {
        if (!note.empty()) note += "; ";
        const char* what =
            f.centreLine ? (english ? "Line " : "Строка ") : (english ? "Ring " : "Кольцо ");
        std::vector<std::string> parts;
        if (f.fontPercent != 100)
            parts.push_back((english ? "font reduced to " : "шрифт уменьшен до ") +
                            std::to_string(f.fontPercent) + " %");
        if (f.widthPercent != 100)
            parts.push_back((english ? "letters narrowed to " : "буквы сужены до ") +
                            std::to_string(f.widthPercent) + " %");
        if (f.shortMm > 0)
            parts.push_back((english ? "does not fit by " : "не помещается на ") +
                            formatDecimal(f.shortMm) + (english ? " mm" : " мм"));
        // An entry with number 2, font 80 and width 90 reads "Ring 2: font reduced to 80 %,
        // letters narrowed to 90 %".
        note += what + std::to_string(f.number) + ": ";
        for (std::size_t i = 0; i < parts.size(); ++i)
            note += (i == 0 ? "" : ", ") + parts[i];
    }
    // The separator depends on the note so far, so a cut frame with no fitted texts stands alone.
    if (frameCut)
        note += std::string(note.empty() ? "" : "; ") +
                (english ? "The seal's edge cuts the frame" : "Край печати обрезает рамку");
    return note;
}

} // namespace orvello
