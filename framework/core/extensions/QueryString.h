#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/base/Text.h"

/// The steps that the readers of query strings share.
namespace Talvek::Utilities::Misc::ClassExtention::QueryString {

/// What stands between the "&", after any leading "?". An empty query has no part.
[[nodiscard]] inline std::vector<std::string> Parts(std::string_view query) {
    query.remove_prefix(std::min(query.find_first_not_of('?'), query.size()));
    return query.empty() ? std::vector<std::string>() : Engine::Text::Split(query, '&');
}

/// A name that is there already keeps its values, with "," before the new one.
inline void Add(Engine::OrderedMap<std::string, std::string>& parameters, const std::string& name,
                const std::string& value) {
    parameters.insert_or_assign(name, parameters.contains(name) ? parameters.at(name) + "," + value : value);
}

} // namespace Talvek::Utilities::Misc::ClassExtention::QueryString
