/*
 * Lengths pass through the whole-number pair, so reading and writing must keep the same factor of
 * 100.
 */
#include "app/kept_settings.h"

#include <cmath>
#include <exception>
#include <string>

namespace orvello {

int keptNumber(const Settings& settings, const char* key, int otherwise) {
    try {
        const std::string text = settings.text(key);
        // stoi throws on text with no leading number or one too large for int; "12abc" still reads
        // as 12.
        return text.empty() ? otherwise : std::stoi(text);
    } catch (const std::exception&) {
        return otherwise;
    }
}

double keptMillimetres(const Settings& settings, const char* key, double otherwise) {
    return keptNumber(settings, key, static_cast<int>(std::lround(otherwise * 100))) / 100.0;
}

bool keptFlag(const Settings& settings, const char* key, bool otherwise) {
    const std::string text = settings.text(key);
    // Only empty text gives `otherwise`: "true" reads as false.
    return text.empty() ? otherwise : text == "1";
}

void keepNumber(Settings& settings, const char* key, int value) {
    settings.setText(key, std::to_string(value));
}

void keepMillimetres(Settings& settings, const char* key, double mm) {
    // Rounded because 0.29 * 100 falls just below 29 in binary, and a bare cast would store 28.
    keepNumber(settings, key, static_cast<int>(std::lround(mm * 100)));
}

void keepFlag(Settings& settings, const char* key, bool on) {
    settings.setText(key, on ? "1" : "0");
}

} // namespace orvello
