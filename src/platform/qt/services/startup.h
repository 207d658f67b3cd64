#pragma once

#include <QString>

namespace orvello::qt {

// What both programs set up before building a form: numbers are read and
// written with the locale's decimal separator.
void applyLocale();

// The shipped pictures: share/orvello beside the executable's bin folder.
QString defaultDataFolder();

} // namespace orvello::qt
