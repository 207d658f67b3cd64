#pragma once

#include <string>

namespace orvello {

enum class SaveAnswer { Save, Discard, Cancel };

// The questions the window asks before it could lose or replace the user's
// work. The form words each question in the window's language.
class Questions {
public:
    virtual ~Questions() = default;
    // Save / Don't save / Cancel.
    virtual SaveAnswer saveChanges(const std::string& question) = 0;
    // Yes replaces the file, No keeps it.
    virtual bool replaceFile(const std::string& question) = 0;
};

} // namespace orvello
