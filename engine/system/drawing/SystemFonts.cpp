/*
 * Asks fontconfig for the installed font that best fits a character and a weight, and gives back
 * its file and face index. The request is built as a pattern, completed by the configuration and
 * the defaults, and then matched; the match counts only once its character set and file name have
 * been read from it. A failed start, allocation or match gives an empty result.
 */
#include "engine/system/drawing/SystemFonts.h"

#include <memory>

#include <fontconfig/fontconfig.h>

#include "engine/base/UncountedLeaks.h"

namespace Engine::SystemFonts {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
using CharSet = std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)>;

int WeightOf(FontWeight weight) {
    switch (weight) {
    case FontWeight::Bold:
        return FC_WEIGHT_BOLD;
    case FontWeight::Medium:
        return FC_WEIGHT_MEDIUM;
    case FontWeight::Regular:
        break;
    }
    return FC_WEIGHT_REGULAR;
}

} // namespace

std::optional<FontFile> With(char32_t character, FontWeight weight) {
    // fontconfig keeps what it reads for the rest of the process.
    [[maybe_unused]] const UncountedLeaks kept;
    // The configuration is read once, and stays for the process as fontconfig's own.
    static const bool isReady = FcInit() == FcTrue;
    // The static remembers a failed start too, so later calls come back empty without trying
    // again.
    if (!isReady) {
        return std::nullopt;
    }
    const CharSet wanted(FcCharSetCreate(), FcCharSetDestroy);
    const Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    if (!wanted || !pattern || FcCharSetAddChar(wanted.get(), character) != FcTrue) {
        return std::nullopt;
    }
    FcPatternAddCharSet(pattern.get(), FC_CHARSET, wanted.get());
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, WeightOf(weight));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    // The configuration's rules go in before the defaults, which fill only what is still unset.
    // `FcFontMatch` expects both steps to be done.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult result = FcResultNoMatch;
    const Pattern match(FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    // The best match is given even when it lacks the character.
    FcCharSet* has = nullptr;
    // Like `has`, this points into `match`: it is not freed here, and the path has to be built
    // while `match` lives.
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &has) != FcResultMatch ||
        FcCharSetHasChar(has, character) != FcTrue ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    return FontFile{reinterpret_cast<const char*>(file), index};
}

} // namespace Engine::SystemFonts
