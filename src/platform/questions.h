#pragma once

#include <string>

namespace orvello {

enum class SaveAnswer { Save, Discard, Cancel };

// The questions the window asks before it could lose or replace the user's
// work, and its help. The form words each text in the window's language.
class Questions {
public:
    virtual ~Questions() = default;
    // Save / Don't save / Cancel.
    virtual SaveAnswer saveChanges(const std::string& question) = 0;
    // Yes replaces the file, No keeps it.
    virtual bool replaceFile(const std::string& question) = 0;
    // Yes saves a design into a file that cannot keep all of it, No does not.
    virtual bool saveWithLosses(const std::string& question) = 0;
    // Yes brings back the work a run that ended without saving left behind.
    virtual bool restoreWork(const std::string& question) = 0;
    // A page of help, read and closed.
    virtual void showHelp(const std::string& title, const std::string& text) = 0;
};

} // namespace orvello
