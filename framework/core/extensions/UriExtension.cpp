/*
 * Cuts a URI into address, query and fragment, then reads its query, rebuilds it or takes out its
 * path. Every function starts from `Dissect`, which copies nothing and hands out views of the
 * caller's text. The two that deal with parameters read the query by different rules: one takes it
 * raw and accepts ";" as a separator, the other goes through `ParseQueryString`, which unescapes.
 */
#include "framework/core/extensions/UriExtension.h"

#include <fmt/format.h>

#include "engine/base/Url.h"
#include "framework/core/extensions/QueryString.h"
#include "framework/core/extensions/StringExtension.h"

namespace Talvek::Utilities::Misc::ClassExtention::UriExtension {
namespace {

/// The query and the fragment keep their "?" and "#".
struct UriParts {
    std::string_view address;
    std::string_view query;
    std::string_view fragment;
};

UriParts Dissect(std::string_view uri) {
    // The minimum turns "not found" into the end of the text. A "?" after the "#" belongs to the
    // fragment: in "/a#b?c" both starts are 2, so the query is empty.
    const std::size_t fragmentStart = std::min(uri.find('#'), uri.size());
    const std::size_t queryStart = std::min(uri.find('?'), fragmentStart);
    return {uri.substr(0, queryStart), uri.substr(queryStart, fragmentStart - queryStart), uri.substr(fragmentStart)};
}

} // namespace

Parameters DecodeQueryParameters(std::string_view uri) {
    Parameters parameters;
    for (const std::string& part : QueryString::Parts(Engine::Text::Replace(Dissect(uri).query, ";", "&"))) {
        auto pieces = Engine::Text::Split(part, '=');
        // Empty pieces go, and what follows the name is joined again: "a=b=c" gives "b=c" for "a".
        std::erase(pieces, "");
        if (!pieces.empty()) {
            QueryString::Add(parameters, pieces.front(),
                             fmt::to_string(fmt::join(pieces.begin() + 1, pieces.end(), "=")));
        }
    }
    return parameters;
}

std::string BuildUrl(std::string_view uri, const Parameters& parameters) {
    const UriParts parts = Dissect(uri);
    Parameters merged = StringExtension::ParseQueryString(parts.query);
    for (const auto& [name, value] : parameters) {
        merged.insert_or_assign(name, value);
    }
    std::string query;
    for (const auto& [name, value] : merged) {
        // The first pair brings the "?", so a URI without parameters ends up without one: "/p?"
        // becomes "/p".
        query +=
            fmt::format("{}{}={}", query.empty() ? '?' : '&', Engine::Url::Escape(name), Engine::Url::Escape(value));
    }
    return fmt::format("{}{}{}", parts.address, query, parts.fragment);
}

std::string_view AbsolutePath(std::string_view uri) {
    const std::string_view address = Dissect(uri).address;
    const std::size_t schemeEnd = address.find("://");
    const std::size_t pathStart = address.find('/', schemeEnd == std::string_view::npos ? 0 : schemeEnd + 3);
    return pathStart == std::string_view::npos ? "/" : address.substr(pathStart);
}

} // namespace Talvek::Utilities::Misc::ClassExtention::UriExtension
