#include "engine/text/FontMatch.h"

#include <fontconfig/fontconfig.h>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace engine {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetDeleter>;

// fontconfig is thread-safe in current releases, but its implicit
// initialisation of the shared configuration has not always been; fonts are
// looked up rarely, so one lock around the whole query costs nothing.
std::mutex& fontconfigMutex() {
    static std::mutex mutex;
    return mutex;
}

bool isScalable(const FcPattern* font) {
    FcBool scalable = FcFalse;
    return FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && scalable;
}

} // namespace

FontSource findOutlineFont(std::string_view family) {
    const std::lock_guard lock(fontconfigMutex());

    const PatternPtr pattern(FcPatternCreate());
    if (!pattern)
        throw std::runtime_error("fontconfig: cannot create a font pattern");
    const std::string familyName(family);
    FcPatternAddString(pattern.get(), FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(familyName.c_str()));
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    // The sorted list rather than the single best match: the best match may be
    // a bitmap font, and any scalable font further down is better than none.
    FcResult result = FcResultNoMatch;
    const FontSetPtr fonts(FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (fonts) {
        for (int i = 0; i < fonts->nfont; ++i) {
            const FcPattern* font = fonts->fonts[i];
            FcChar8* file = nullptr;
            if (!isScalable(font) || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
                continue;
            int index = 0;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            return {reinterpret_cast<const char*>(file), index};
        }
    }
    throw std::runtime_error("fontconfig: no scalable outline font is installed (asked for \"" +
                             familyName + "\")");
}

} // namespace engine
