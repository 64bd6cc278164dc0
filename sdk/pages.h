#pragma once

namespace sdk {

enum class Page { PrivacySettings, PrivacyPolicy, TermsOfUse, MoreApps, RateUsPopup, RateUsButton };

/// The publisher's own pages, shown over the game until the player closes them.
class Pages {
public:
    virtual ~Pages() = default;

    /// Whether to offer PrivacySettings in place of the policy and the terms.
    virtual bool OffersPrivacySettings() const = 0;
    virtual void Show(Page page) = 0;
};

}  // namespace sdk
