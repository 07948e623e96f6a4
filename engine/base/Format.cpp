/*
 * Formats values into text by pattern and culture, and reads durations back. `Format` copies
 * literal text and hands each braced item to `FormatItem`, which picks the number or date path and
 * pads the result. Number patterns, apart from the general and hexadecimal ones, end up as a
 * `Shape` that `Spell` applies to decimal digits rounded by `Round`. Dates and durations share
 * `FillRuns`, which replaces runs of pattern letters. Malformed items and unfit standard patterns
 * throw `FormatError`.
 */
#include "engine/base/Format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include <fmt/format.h>
#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>

#include "engine/base/Regex.h"
#include "engine/base/Text.h"

namespace Engine {
namespace {

using namespace std::chrono;

// The largest precision that the two digits of a standard pattern can express; custom patterns are
// capped to match.
constexpr int MaxPrecision = 99;
constexpr int MaxWidth = 1000;
// One tick is 100 ns, the seventh decimal of a second.
constexpr std::size_t FractionDigits = 7;

/// A number's digits on both sides of the point; `whole` is empty below one.
struct Decimal {
    // Looks at the rounded digits, so -0.001 with two decimals shows as 0.00 without a minus.
    [[nodiscard]] std::string_view Sign() const {
        return negative && (whole + fraction).find_first_not_of('0') != std::string::npos ? "-" : "";
    }

    bool negative = false;
    std::string whole;
    std::string fraction;
};

/// Multiplies by ten to the power of `shift`, and rounds halves away from zero. It works on the decimal digits that the
/// number shows, so 2.675 rounds up although the nearest double lies below it.
Decimal Round(const Value& number, int decimals, int shift = 0) {
    // A double is spelled with 15 significant digits, which hides binary noise: 2.675 gives
    // "2.67500000000000e+00".
    std::string digits = number.Is<double>() ? fmt::format("{:.14e}", number.AsDouble()) : number.ToString();
    // This strips the exponent's minus as well, so 0.05 also counts as an erasure and the number
    // itself has to confirm that it is negative.
    const bool negative = std::erase(digits, '-') > 0 && number.AsDouble() < 0;
    int point = static_cast<int>(digits.size());
    if (const auto mark = digits.find('e'); mark != std::string::npos) {
        const int exponent = std::stoi(digits.substr(mark + 1));
        // The exponent has lost its sign, and the number's size restores it: 0.05 reads "e02",
        // which becomes -2 and puts `point` at -1.
        point = 1 + (std::abs(number.AsDouble()) < 1 ? -exponent : exponent);
        digits.erase(mark).erase(1, 1);
    }
    // At least one zero in front takes the carry.
    const int padding = std::max(1, 1 - (point + shift));
    // For 0.05 two zeros go in front and `point` moves from -1 to 1, which leaves "0" before it
    // and "05" after it.
    digits.insert(0, padding, '0');
    point += shift + padding;

    const auto kept = static_cast<std::size_t>(point) + decimals;
    // Rounding 9.995 to two decimals keeps "0999" and sees a 5 next. The carry turns that into
    // "1000", read as 10.00.
    bool carry = kept < digits.size() && digits[kept] >= '5';
    // Also lengthens short numbers: an integer has no decimals of its own and gets zeros here.
    digits.resize(kept, '0');
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    std::string whole = digits.substr(0, point);
    whole.erase(0, whole.find_first_not_of('0'));
    return {negative, std::move(whole), digits.substr(point)};
}

// What a number pattern boils down to. Decimals between the minimum and the maximum appear only
// when they are not trailing zeros, and the prefix and suffix are literal text around the digits.
struct Shape {
    std::size_t minWhole = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    bool percent = false;
    std::string prefix;
    std::string suffix;
};

std::string Spell(const Value& number, const Shape& shape, const Culture& culture) {
    // A percentage is scaled by moving the decimal point, so 0.125 becomes exactly 12.5.
    Decimal decimal = Round(number, shape.maxDecimals, shape.percent ? 2 : 0);
    // With a `minWhole` of 0 nothing stands before the point, so 0.5 under "#.#" is spelled ".5".
    std::string text = fmt::format("{:0>{}}", decimal.whole, shape.minWhole);
    // Works from the right, so an insertion does not shift the places still to come: 1234567 is
    // split at 4 and then at 1, whatever the separator's length in bytes.
    for (auto place = std::ssize(text) - 3; shape.grouped && place > 0; place -= 3) {
        text.insert(place, culture.GroupSeparator());
    }
    while (std::ssize(decimal.fraction) > shape.minDecimals && decimal.fraction.ends_with('0')) {
        decimal.fraction.pop_back();
    }
    if (!decimal.fraction.empty()) {
        text += culture.DecimalSeparator() + decimal.fraction;
    }
    // The sign goes before the prefix, so a negative price reads "-$5.00".
    return fmt::format("{}{}{}{}", decimal.Sign(), shape.prefix, text, shape.suffix);
}

// "#,##0.0#" gives one whole digit at least, one to two decimals, and grouping. Literal text goes
// to the prefix until the first digit or point, and to the suffix afterwards, even if it stands
// between digits.
Shape ReadCustomPattern(std::string_view pattern) {
    Shape shape{.minWhole = 0};
    bool started = false;
    bool afterPoint = false;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char symbol = pattern[i];
        if (symbol == '0' || symbol == '#') {
            started = true;
            if (afterPoint) {
                shape.maxDecimals = std::min(shape.maxDecimals + 1, MaxPrecision);
                // A '0' makes every decimal up to its place compulsory, so ".#0" demands two.
                shape.minDecimals = symbol == '0' ? shape.maxDecimals : shape.minDecimals;
            } else if (symbol == '0' || shape.minWhole > 0) {
                // Once a '0' has been seen, a '#' to its right holds a place too, so "0##" pads to
                // three digits.
                ++shape.minWhole;
            }
        } else if (symbol == '.') {
            started = afterPoint = true;
        } else if (symbol == ',') {
            // Only the comma's presence counts; groups are three digits long wherever it stands.
            shape.grouped = true;
        } else {
            // A percent sign both scales the number and is written out. Behind a backslash it is
            // only written, because `symbol` is then the backslash.
            shape.percent = shape.percent || symbol == '%';
            (started ? shape.suffix : shape.prefix) += symbol == '\\' && i + 1 < pattern.size() ? pattern[++i] : symbol;
        }
    }
    return shape;
}

// Takes only the text around the number from ICU; digits and separators remain the work of
// `Spell`.
void AddCurrencySign(Shape& shape, const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createCurrencyInstance(icu::Locale(culture.Name().c_str()), status));
    const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(format.get());
    // A format that could not be created is null, which the cast passes on, so it ends here with
    // the generic sign too.
    if (culture.Name().empty() || !decimal) {
        shape.prefix = "¤";
        return;
    }
    icu::UnicodeString affix;
    decimal->getPositivePrefix(affix).toUTF8String(shape.prefix);
    decimal->getPositiveSuffix(affix).toUTF8String(shape.suffix);
}

std::string FormatStandard(const Value& number, char letter, std::optional<int> precision, const Culture& culture) {
    const int decimals = precision.value_or(2);
    Shape shape{.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
    // Null for a number that is not held as an integer. 'D' and 'X' then leave the switch and
    // reach the throw at the end.
    const auto* integer = number.If<std::int64_t>();
    switch (std::toupper(letter)) {
    case 'C':
        AddCurrencySign(shape, culture);
        return Spell(number, shape, culture);
    case 'F':
        shape.grouped = false;
        return Spell(number, shape, culture);
    case 'N':
        return Spell(number, shape, culture);
    case 'P':
        shape.percent = true;
        shape.suffix = " %";
        return Spell(number, shape, culture);
    case 'G':
        // An empty optional compares less than 0, so a missing precision and a precision of 0 both
        // take the plain spelling.
        return Text::Replace(precision > 0 ? fmt::format("{:.{}G}", number.AsDouble(), *precision) : number.ToString(),
                             ".", culture.DecimalSeparator());
    case 'D':
        if (integer) {
            // The precision is a minimum of whole digits: "D5" spells 42 as 00042 and -42 as
            // -00042.
            return Spell(number, {.minWhole = static_cast<std::size_t>(std::max(precision.value_or(1), 1))}, culture);
        }
        break;
    case 'X':
        if (integer) {
            // Negative integers show their 64-bit two's complement, so -1 becomes sixteen f
            // digits.
            const auto bits = static_cast<std::uint64_t>(*integer);
            const std::string digits = fmt::format("{:0{}x}", bits, precision.value_or(1));
            return letter == 'X' ? Text::ToUpper(digits) : digits;
        }
        break;
    default:
        break;
    }
    throw FormatError(fmt::format("The pattern \"{}\" does not fit the number {}.", letter, number.ToString()));
}

/// Replaces each run of one of `letters` by what `field` makes of the letter and the run's length.
template <class Field>
std::string FillRuns(std::string_view pattern, std::string_view letters, const Field& field) {
    std::string text;
    while (!pattern.empty()) {
        const char symbol = pattern.front();
        std::size_t length = 1;
        if (letters.find(symbol) != std::string_view::npos) {
            // A run that reaches the end of the pattern yields `npos`, which the `min` turns into
            // the remaining length.
            length = std::min(pattern.find_first_not_of(symbol), pattern.size());
            text += field(symbol, length);
        } else {
            // A backslash makes the next character literal: both are consumed and the second is
            // written. A lone backslash at the end stands for itself.
            length = symbol == '\\' && pattern.size() > 1 ? 2 : 1;
            text += pattern[length - 1];
        }
        pattern.remove_prefix(length);
    }
    return text;
}

// The width is a minimum; a longer number is not cut.
std::string Padded(std::int64_t number, std::size_t width) {
    return fmt::format("{:0{}}", number, width);
}

// Expects a time from zero up to a day. The default serves 'h' and 'H' alike on a 24-hour clock,
// so 3 pm is 15 for both.
std::string ClockField(TimeSpan timeOfDay, char letter, std::size_t length) {
    const hh_mm_ss time(timeOfDay);
    switch (letter) {
    case 'm':
        return Padded(time.minutes().count(), length);
    case 's':
        return Padded(time.seconds().count(), length);
    case 'f':
        // Pads to seven digits first and then cuts without rounding: 250 ms is 2500000 ticks, and
        // "ff" gives "25". A longer run still gives seven digits.
        return Padded(time.subseconds().count(), FractionDigits).substr(0, length);
    default:
        return Padded(time.hours().count(), length);
    }
}

/// Fills one "index[,width][:pattern]".
std::string FormatItem(std::string_view item, const ValueList& arguments, const Culture& culture) {
    // The first colon ends the head, so commas in a pattern such as "{0:#,##0}" are not taken for
    // a width.
    const std::string_view head = item.substr(0, item.find(':'));
    const std::string_view pattern = item.substr(std::min(head.size() + 1, item.size()));
    const auto comma = head.find(',');
    const auto index = Text::ParseInt(head.substr(0, comma));
    const auto width = comma == std::string_view::npos ? 0 : Text::ParseInt(head.substr(comma + 1));
    // The index is checked here, before it is used on the list. The width limit bounds the padding
    // that a pattern can ask for.
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -MaxWidth || *width > MaxWidth) {
        throw FormatError(fmt::format("\"{{{}}}\" is malformed or has no argument.", item));
    }

    const Value& argument = arguments[*index];
    const auto* moment = argument.If<DateTime>();
    const std::string text = argument.IsNumber()          ? FormatNumber(argument, pattern, culture)
                             : moment && !pattern.empty() ? FormatDate(*moment, pattern)
                                                          : argument.ToString();
    // Text longer than the width is kept whole. A negative width puts the spaces behind it, so
    // "ab" under "{0,-5}" gets three trailing spaces.
    const std::string spaces(std::max(std::abs(*width) - static_cast<int>(Text::Length(text)), 0), ' ');
    return *width < 0 ? text + spaces : spaces + text;
}

} // namespace

Culture::Culture(std::string cultureName) : name(std::move(cultureName)) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(icu::Locale(name.c_str()), status);
    if (U_SUCCESS(status)) {
        // `toUTF8String` appends, so the defaults must go first. If ICU reports a failure, they
        // stay.
        decimalSeparator.clear();
        groupSeparator.clear();
        symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(decimalSeparator);
        symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol).toUTF8String(groupSeparator);
        // Few fonts have the narrow no-break space.
        groupSeparator = Text::Replace(groupSeparator, "\u202F", "\u00A0");
    }
}

std::string Format(std::string_view pattern, const ValueList& arguments, const Culture& culture) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        std::size_t length = 1;
        // Doubled braces are tested before items, so "{{0}}" comes out as the literal "{0}".
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest.front();
            length = 2;
        } else if (rest.front() != '{' && rest.front() != '}') {
            text += rest.front();
        } else if (const auto close = rest.find('}'); close != 0 && close != std::string_view::npos) {
            // An item ends at the first closing brace, so its pattern cannot contain one.
            text += FormatItem(rest.substr(1, close - 1), arguments, culture);
            length = close + 1;
        } else {
            throw FormatError(fmt::format("\"{}\" has a lone brace.", pattern));
        }
        rest.remove_prefix(length);
    }
    return text;
}

std::string FormatNumber(const Value& number, std::string_view pattern, const Culture& culture) {
    // Infinities and NaN have no decimal digits for `Round` to work on, so they leave here, as do
    // values that are not numbers.
    if (!number.IsNumber() || !std::isfinite(number.AsDouble())) {
        return number.ToString();
    }
    if (pattern.empty()) {
        return FormatStandard(number, 'G', std::nullopt, culture);
    }
    // One letter with up to two digits is a standard pattern, such as "N2". Everything else, such
    // as "0.00", is read symbol by symbol.
    static const Regex standard(R"(\A[A-Za-z][0-9]{0,2}\z)");
    return standard.IsMatch(pattern) ? FormatStandard(number, pattern[0], Text::ParseInt(pattern.substr(1)), culture)
                                     : Spell(number, ReadCustomPattern(pattern), culture);
}

std::string FormatDuration(TimeSpan span, std::string_view pattern) {
    const auto wholeDays = std::abs(span / days(1));
    // Quotient and remainder both truncate towards zero, so -36 hours splits into 1 day and 12
    // hours once the signs are dropped.
    const TimeSpan rest = abs(span % days(1));
    if (pattern.empty()) {
        // Picks the shortest pattern that loses nothing and calls itself once with it: 36 hours
        // gives "1.12:00:00". The minus is added only here; a pattern given by the caller shows no
        // sign.
        return (span < 0s ? "-" : "") + FormatDuration(span, fmt::format("{}hh:mm:ss{}", wholeDays > 0 ? "d." : "",
                                                                         rest % 1s != 0s ? ".fffffff" : ""));
    }
    return FillRuns(pattern, "dhmsf", [&](char letter, std::size_t length) {
        return letter == 'd' ? Padded(wholeDays, length) : ClockField(rest, letter, length);
    });
}

std::optional<TimeSpan> ParseDuration(std::string_view text) {
    // Seven digits of days are the most that fit: 9,999,999 days are about 8.64e18 ticks, just
    // below the 64-bit limit of 9.22e18.
    static const Regex form(R"(\A-?([0-9]{1,7}\.)?[0-9]{2}:[0-9]{2}:[0-9]{2}(\.[0-9]+)?\z)");
    if (!form.IsMatch(text)) {
        return std::nullopt;
    }
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    // The form guarantees two hour digits before the first colon. In "1.12:30:00" the clock starts
    // at 2, and the days are what precedes the dot.
    const std::size_t clockStart = text.find(':') - 2;
    // Borrows the date parser on the day whose midnight is tick 0, so the ticks are the time of
    // day, and 25:00:00 is refused by its range checks.
    const auto clock = DateTime::Parse(fmt::format("0001-01-01T{}", text.substr(clockStart)));
    if (!clock) {
        return std::nullopt;
    }
    const TimeSpan span = days(clockStart > 0 ? *Text::ParseInt(text.substr(0, clockStart - 1)) : 0) + clock->Ticks();
    return negative ? -span : span;
}

std::string FormatDate(DateTime moment, std::string_view pattern) {
    const year_month_day date = moment.Civil();
    return FillRuns(pattern, "yMdHmsf", [&](char letter, std::size_t length) {
        switch (letter) {
        case 'y':
            // One or two letters give the year within its century, so 2024 is "24" under "yy" and
            // "2024" under "yyyy".
            return Padded(static_cast<int>(date.year()) % (length <= 2 ? 100 : 10'000), length);
        case 'M':
            return Padded(static_cast<unsigned>(date.month()), length);
        case 'd':
            return Padded(static_cast<unsigned>(date.day()), length);
        default:
            return ClockField(moment.TimeOfDay(), letter, length);
        }
    });
}

} // namespace Engine
