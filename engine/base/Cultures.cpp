/*
 * Answers questions about cultures and currencies from ICU's locale data. Each lookup builds or
 * walks ICU locales and turns the result back into a `Culture` or a UTF-8 code, with an empty
 * optional where there is no currency.
 */
#include "engine/base/Cultures.h"

#include <array>
#include <cstdint>
#include <span>

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/ucurr.h>

#include "engine/base/Text.h"

namespace Engine::Cultures {

namespace {

Culture CultureOf(const icu::Locale& locale) {
    return Culture(fmt::format("{}-{}", locale.getLanguage(), locale.getCountry()));
}

std::optional<std::string> Currency(const icu::Locale& locale) {
    // Room for three letters and the terminator that ICU writes.
    std::array<char16_t, 4> code{};
    UErrorCode status = U_ZERO_ERROR;
    const auto length = ucurr_forLocale(locale.getName(), code.data(), code.size(), &status);
    if (U_FAILURE(status) || length == 0) {
        return std::nullopt;
    }
    return Text::ToUtf8({code.data(), static_cast<std::size_t>(length)});
}

} // namespace

Culture Specific(const std::string& locale) {
    icu::Locale likely(locale.c_str());
    UErrorCode status = U_ZERO_ERROR;
    // Fills in what the name leaves out: "en" becomes "en-Latn-US", which `CultureOf` shortens to
    // "en-US".
    likely.addLikelySubtags(status);
    return U_SUCCESS(status) && *likely.getCountry() != '\0' ? CultureOf(likely) : Culture(locale);
}

std::optional<std::string> CurrencyOf(const Culture& culture) {
    return Currency(icu::Locale(culture.Name().c_str()));
}

std::optional<Culture> FirstWithCurrency(std::string_view currencyCode) {
    std::int32_t count = 0;
    const icu::Locale* first = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& locale : std::span(first, static_cast<std::size_t>(count))) {
        // An empty optional equals no code, so locales without a currency are passed over.
        if (Currency(locale) == currencyCode) {
            return CultureOf(locale);
        }
    }
    return std::nullopt;
}

} // namespace Engine::Cultures
