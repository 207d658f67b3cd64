#pragma once

#include <string>

namespace orvello {

// The help window's title and text, in the window's language.
const char* helpTitle(bool english);
const char* helpText(bool english);

// The About box's title and text: the version, the copyright and the
// libraries the program is built on, `toolkit` ("Qt 6.4.2") among them
// when it is known.
const char* aboutTitle(bool english);
std::string aboutText(bool english, const std::string& toolkit);

} // namespace orvello
