#pragma once

#include "engine/base/ref.h"
#include "sdk/pages.h"

namespace sdk {

class Card;

/// Each page is a card: the template in the folder "Sdk" that has the page's name.
class LocalPages : public Pages {
public:
    /// Nothing is collected, so there is nothing to consent to.
    bool OffersPrivacySettings() const override { return false; }
    /// Does nothing while a page is open.
    void Show(Page page) override;

private:
    engine::Ref<Card> openPage;
};

}  // namespace sdk
