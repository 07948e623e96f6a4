#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Format.h"
#include "framework/core/extensions/EnumNames.h"

namespace Talvek::Utilities::Misc::ClassExtention::NumberExtension {

/// Cut down to whole cents, and without decimals when none are left. Only a culture brings a currency sign.
[[nodiscard]] std::string FormatCurrency(double amount, const std::optional<Engine::Culture>& cultureInfo = {});
/// With four decimals.
[[nodiscard]] std::string FormatCurrencyLong(double amount, const std::optional<Engine::Culture>& cultureInfo = {});
/// Whole thousands ("K") from 10,000 on, and whole millions ("M") from 10,000,000 on.
[[nodiscard]] std::string KiloFormat(std::int64_t num, const Engine::Culture& ci = {});

/// The member that has that number.
template <NamedEnum T>
[[nodiscard]] T ToEnum(int index, T defaultValue) {
    for (const auto& member : EnumNames(defaultValue)) {
        if (static_cast<int>(member.value) == index) {
            return member.value;
        }
    }
    return defaultValue;
}

} // namespace Talvek::Utilities::Misc::ClassExtention::NumberExtension
