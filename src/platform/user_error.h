#pragma once

#include <stdexcept>
#include <string>

namespace orvello {

// A failure the user is told about in a message box: a field that does not
// hold a number, a picture file that cannot be read. The view catches it at
// the event boundary; state already changed by the handler stays changed.
// The program's own messages carry a Russian text beside the English one;
// messages of the platform (the number conversions) keep one exact text.
class UserError : public std::runtime_error {
public:
    explicit UserError(const std::string& message) : std::runtime_error(message) {}
    UserError(const std::string& english, std::string russian)
        : std::runtime_error(english), russian_(std::move(russian)) {}

    [[nodiscard]] std::string russian() const { return russian_.empty() ? what() : russian_; }
    [[nodiscard]] std::string in(bool english) const { return english ? what() : russian(); }

private:
    std::string russian_;
};

// "'abc' is not a valid floating point value" and its integer twin.
class ConversionError : public UserError {
public:
    using UserError::UserError;
};

// A field whose text is not a number: the conversion's own message, and the
// name of the field so that the window can point at it.
class FieldError : public ConversionError {
public:
    FieldError(std::string field, const std::string& message)
        : ConversionError(message), field_(std::move(field)) {}
    [[nodiscard]] const std::string& field() const { return field_; }

private:
    std::string field_;
};

// Input from outside refused at a named place: a web request's parameter,
// a field of an order ("rings[1].upper").
class InputError : public UserError {
public:
    InputError(std::string field, const std::string& english, std::string russian)
        : UserError(english, std::move(russian)), field_(std::move(field)) {}
    [[nodiscard]] const std::string& field() const { return field_; }

private:
    std::string field_;
};

// A picture or data file that cannot be opened or decoded.
class FileError : public UserError {
public:
    using UserError::UserError;
};

// Command-line arguments that make no job (exit status 2).
class UsageError : public UserError {
public:
    using UserError::UserError;
};

// A message that stays on its line and cannot steer a terminal, whatever a
// file or a name put in it: line breaks are shown as \n and \r, every other
// control character (an escape sequence's ESC included) as \x1b and the like.
inline std::string oneLine(const std::string& message) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string line;
    for (const char c : message) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (byte < 0x20 || byte == 0x7f) {
            line += "\\x";
            line += kHex[byte >> 4];
            line += kHex[byte & 0xf];
        } else {
            line += c;
        }
    }
    return line;
}

} // namespace orvello
