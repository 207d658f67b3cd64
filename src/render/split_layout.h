#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvello {

struct CreateContext;
struct Placement;

// The words of a text for sharing out over sides: runs of non-space
// characters, each keeping part of the spaces around it. A text without
// words is one word, itself.
std::vector<std::string> splitWords(std::string_view text);

// Which sides round the seam carry the upper text: the a sides ending with
// side M and the b sides starting with side 1, chosen so that each text's
// width per length of its sides is smallest in sum. len[k - 1] is side k's
// length.
std::pair<int, int> findUpperSpan(const std::vector<double>& len, unsigned upperWidth,
                                  unsigned lowerWidth);

// The sides each text goes on, in placing order: the upper text on the sides
// round the seam (all of them, from side 1, when there is no lower text),
// the lower text on the rest walked backward (all of them when there is no
// upper text).
struct SideLists {
    std::vector<int> upper;
    std::vector<int> lower;
};
SideLists sideLists(const std::vector<double>& len, unsigned upperWidth, unsigned lowerWidth,
                    bool upperEmpty);

// Shares the words (by width) out over the sides (by length), in order, so
// that the sum over sides of length / words' width is smallest; the first
// such sharing in the order that gives early sides the fewest words wins a
// tie. Returns each side's first word (1-based), or 0 for none.
std::vector<int> assignWordsToSides(const std::vector<double>& lengths,
                                    const std::vector<int>& widths);

// The record's texts laid side by side on a vertex outline, at the current
// depth, with corner stars.
void splitBySides(CreateContext& context, Placement& placement);

} // namespace orvello
