#include "platform/system/BoundedJson.h"

namespace platform {

nlohmann::json BoundedJson::Parse(std::string_view text, int maxDepth) {
    bool tooDeep = false;
    const nlohmann::json::parser_callback_t watch = [&](int depth, nlohmann::json::parse_event_t event,
                                                        nlohmann::json&) {
        if (depth >= maxDepth && (event == nlohmann::json::parse_event_t::object_start ||
                                  event == nlohmann::json::parse_event_t::array_start))
            tooDeep = true;
        // Keep nothing below the limit: the document is thrown away anyway.
        return !tooDeep;
    };
    nlohmann::json doc = nlohmann::json::parse(text, watch, /*allow_exceptions=*/false);
    if (tooDeep) return nlohmann::json(nlohmann::json::value_t::discarded);
    return doc;
}

}  // namespace platform
