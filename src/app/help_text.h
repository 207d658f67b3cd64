#pragma once

namespace orvello {

// The help window's title and text, in the window's language.
const char* helpTitle(bool english);
const char* helpText(bool english);

} // namespace orvello
