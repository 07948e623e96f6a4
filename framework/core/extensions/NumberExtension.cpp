/*
 * Turns money amounts and large counts into short text, with the culture deciding signs and
 * separators where one is given.
 */
#include "framework/core/extensions/NumberExtension.h"

#include <cmath>

namespace Talvek::Utilities::Misc::ClassExtention::NumberExtension {

using Engine::FormatNumber;

std::string FormatCurrency(double amount, const std::optional<Engine::Culture>& cultureInfo) {
    // The margin keeps 1.15, which is held as 1.1499999..., from losing a cent.
    const double cut = std::floor(amount * 100 + 1e-6) / 100;
    // Judged after the cut: 5.001 becomes 5 and prints without decimals, while 3.999 becomes 3.99
    // and keeps two.
    const bool hasFraction = cut != std::trunc(cut);
    if (cultureInfo) {
        return FormatNumber(cut, hasFraction ? "C" : "C0", *cultureInfo);
    }
    return FormatNumber(cut, hasFraction ? "0.00" : "0");
}

std::string FormatCurrencyLong(double amount, const std::optional<Engine::Culture>& cultureInfo) {
    return cultureInfo ? FormatNumber(amount, "C4", *cultureInfo) : FormatNumber(amount, "F4");
}

std::string KiloFormat(std::int64_t num, const Engine::Culture& ci) {
    // The larger limit comes first, as such numbers pass the second test too. Division drops the
    // rest, so 12,999 gives 12K. Negative numbers are written in full.
    if (num >= 10'000'000) {
        return FormatNumber(num / 1'000'000, "#,0M", ci);
    }
    if (num >= 10'000) {
        return FormatNumber(num / 1'000, "#,0K", ci);
    }
    return FormatNumber(num, "#,0", ci);
}

} // namespace Talvek::Utilities::Misc::ClassExtention::NumberExtension
