// Parsing JSON that comes from outside (downloads, files a server wrote).
// nlohmann's parser is iterative, but copying or writing a value recurses
// once per level of nesting: a document of a few hundred thousand '[' (an
// 8 MB download holds four million) overflows the stack the moment anything
// dumps it. Such a document is refused as a whole, like one that does not
// parse.
#pragma once
#include <nlohmann/json.hpp>
#include <string_view>

namespace platform {

class BoundedJson {
public:
    // Deeper than any document we write or a person writes by hand.
    static constexpr int kMaxDepth = 100;

    // The document, or a discarded value when it does not parse or nests
    // deeper than maxDepth.
    static nlohmann::json Parse(std::string_view text, int maxDepth = kMaxDepth);
};

}  // namespace platform
