#pragma once

#include <QImage>
#include <string>
#include <vector>

// One design of the gallery as both layouts set it.
struct SheetRow {
    std::string name;
    QImage classic;
    QImage today;
    std::string note; // what the status line said of the new layout
};

// Writes the rows side by side, classic then today's layout, a few to a
// page, as PREFIX-1.png, PREFIX-2.png, ...
void writeContactSheets(const std::vector<SheetRow>& rows, const std::string& prefix);
