#include "runtime/services/web.h"

#include <nlohmann/json.hpp>

namespace rt {

namespace {

// Keeps a hostile body from costing recursion depth when its fields are turned back into text.
constexpr int maxDepth = 32;

}  // namespace

std::optional<std::map<std::string, std::string>> NlohmannJsonDecoder::decode(const std::string& body) const {
  if (body.size() > maxWebReplyBytes) return std::nullopt;
  try {
    bool tooDeep = false;
    auto guard = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      if (depth > maxDepth) tooDeep = true;
      return !tooDeep;
    };
    nlohmann::json doc = nlohmann::json::parse(body, guard, /*allow_exceptions=*/false);
    if (tooDeep || !doc.is_object()) return std::nullopt;
    std::map<std::string, std::string> fields;
    for (auto& [key, value] : doc.items())
      fields[key] = value.is_string() ? value.get<std::string>()
                                      : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return fields;
  } catch (...) {  // out of memory, or anything else the library throws: no fields
    return std::nullopt;
  }
}

}  // namespace rt
