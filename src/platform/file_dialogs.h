#pragma once

#include <optional>
#include <string>

namespace orvello {

// A name chosen in a save dialog and the filter it was chosen under (0 for
// the first "Description|*.ext" pair of the filter).
struct ChosenFile {
    std::string name;
    int filter = 0;
};

// The open and save dialogs. A filter is "Description|*.ext" as the dialog
// controls hold it. A save dialog offers `suggested` (a path) when it is
// given, else opens in the folder last used for that kind of file. Nothing
// comes back when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::string> openFile(const std::string& filter) = 0;
    virtual std::optional<ChosenFile> saveFile(const std::string& filter,
                                               const std::string& suggested) = 0;
};

} // namespace orvello
