#pragma once

#include "platform/settings.h"

namespace orvello {

// Choices kept between runs as whole numbers (lengths in hundredths of a
// millimetre) and flags ("1", "0"), so that no locale's decimal mark is in
// the way. A value missing or unreadable gives `otherwise`.
int keptNumber(const Settings& settings, const char* key, int otherwise);
double keptMillimetres(const Settings& settings, const char* key, double otherwise);
bool keptFlag(const Settings& settings, const char* key, bool otherwise);

void keepNumber(Settings& settings, const char* key, int value);
void keepMillimetres(Settings& settings, const char* key, double mm);
void keepFlag(Settings& settings, const char* key, bool on);

} // namespace orvello
