// Class-wide switches of the ad orchestration that remote configuration sets
// at start-up and the menus, the loader and the ad manager read. The
// orchestration component itself grows around these statics; their names and
// start values stay as they are.
#pragma once

namespace ads {

class Komunikacija {
public:
    /// True: the AdMob network serves; false: the Yandex network.
    static inline bool isDefaultLocation = true;
    /// Whether the start-up loader may show the entry ad in the first session.
    static inline bool showEntryAdsFirstSession = false;
    /// Whether the entry screen may offer the consent-revocation button.
    static inline bool revoke_consent_settings_required = false;
};

}  // namespace ads
