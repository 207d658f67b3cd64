#pragma once

#include <optional>
#include <string>

namespace orvello {

// The open and save dialogs. A filter is "Description|*.ext" as the dialog
// controls hold it. Nothing comes back when the user cancels.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    virtual std::optional<std::string> openFile(const std::string& filter) = 0;
    virtual std::optional<std::string> saveFile(const std::string& filter) = 0;
};

} // namespace orvello
