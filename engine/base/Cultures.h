#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Format.h"

/// Looks cultures up in the system's locale data.
namespace Engine::Cultures {

/// The culture of a locale such as "en-US"; a language alone gets its most likely region.
[[nodiscard]] Culture Specific(const std::string& locale);

/// A code such as "EUR"; nothing for a culture without a region.
[[nodiscard]] std::optional<std::string> CurrencyOf(const Culture& culture);
[[nodiscard]] std::optional<Culture> FirstWithCurrency(std::string_view currencyCode);

} // namespace Engine::Cultures
