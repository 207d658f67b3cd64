/*
 * Cuts a trailing bracketed tag off each name and searches the list built so far for duplicates.
 */
#include "platform/font_catalog.h"

#include <algorithm>

namespace orvello {

std::vector<std::string> plainFamilies(const std::vector<std::string>& tagged) {
    std::vector<std::string> plain;
    for (const std::string& name : tagged) {
        std::string family = name;
        const auto open = family.rfind(" [");
        // Both ends must match: "A [b" has no closing bracket and stays whole.
        if (open != std::string::npos && family.back() == ']') family.erase(open);
        if (std::find(plain.begin(), plain.end(), family) == plain.end())
            plain.push_back(std::move(family));
    }
    return plain;
}

} // namespace orvello
