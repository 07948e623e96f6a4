#include "platform/desktop/ads/DesktopConsentPlatform.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "engine/system/device/Device.h"
#include "engine/system/storage/Preferences.h"
#include "platform/desktop/ads/ConsentDialog.h"

namespace Platform::Desktop {

namespace {

constexpr std::string_view AnswersKey = "desktop.consentAnswers";

/// The European Economic Area, the United Kingdom and Switzerland.
constexpr auto GdprRegions = std::to_array<std::string_view>(
    {"AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU",
     "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"});

/// A vendor of the list, and the purposes that it declares it needs.
struct Vendor {
    int id;
    ConsentAnswers purposes;
};

consteval ConsentAnswers Purposes(std::initializer_list<int> purposes) {
    unsigned long long bits = 0;
    for (const int purpose : purposes) {
        bits |= 1ULL << (purpose - 1);
    }
    return ConsentAnswers(bits);
}

constexpr auto Vendors = std::to_array<Vendor>({
    {DesktopConsentPlatform::AttributionVendorId, Purposes({1, 7, 8, 10})},
});

std::optional<ConsentAnswers> StoredAnswers() {
    const int bits = Engine::Preferences::GetInt(AnswersKey, -1);
    return bits < 0 ? std::nullopt : std::optional(ConsentAnswers(bits));
}

std::optional<bool> StoredAnswer(int item) {
    const auto answers = StoredAnswers();
    return answers ? std::optional(answers->test(item)) : std::nullopt;
}

void Ask(std::optional<ConsentAnswers> current, const Engine::Action& onDone) {
    auto& dialog = ConsentDialog::Open(current);
    dialog.OnAnswered.Connect([](ConsentAnswers answers) {
        Engine::Preferences::SetInt(AnswersKey, static_cast<int>(answers.to_ulong()));
        Engine::Preferences::Save();
    });
    dialog.OnClosed.Connect(onDone);
}

} // namespace

bool DesktopConsentPlatform::IsGdprApplicable() {
    return StoredAnswers() || std::ranges::find(GdprRegions, Engine::Device::RegionCode()) != GdprRegions.end();
}

void DesktopConsentPlatform::AskIfNeeded(const Engine::Action& onDone) {
    if (IsGdprApplicable() && !StoredAnswers()) {
        Ask(std::nullopt, onDone);
    } else {
        onDone();
    }
}

std::optional<bool> DesktopConsentPlatform::PurposeConsentStatus(int purpose) const {
    return StoredAnswer(purpose - 1);
}

std::optional<bool> DesktopConsentPlatform::SpecialFeatureOptInStatus(int feature) const {
    return StoredAnswer(PurposeCount + feature - 1);
}

std::optional<bool> DesktopConsentPlatform::VendorConsentStatus(int vendorId) const {
    const auto answers = StoredAnswers();
    if (!answers) {
        return std::nullopt;
    }
    // The dialog asks nothing of vendors one by one, so only their purposes can refuse them. Special features are
    // opted into, and never stand for a purpose.
    const auto vendor = std::ranges::find(Vendors, vendorId, &Vendor::id);
    return vendor != Vendors.end() && (vendor->purposes & ~*answers).none();
}

void DesktopConsentPlatform::ShowForExistingUser(Engine::Action onClosed) {
    // A player who never had to answer sees what holds for them now: everything.
    Ask(StoredAnswers().value_or(ConsentAnswers().set()), onClosed);
}

} // namespace Platform::Desktop
