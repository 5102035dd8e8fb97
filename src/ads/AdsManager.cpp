// The manager's instance bookkeeping.
#include "ads/AdsManager.h"

namespace ads {

AdsManager::AdsManager() {
    Instance.store(this);
}

AdsManager::~AdsManager() {
    AdsManager* self = this;
    Instance.compare_exchange_strong(self, nullptr);
}

void AdsManager::Awake() {
    Instance.store(this);
}

}  // namespace ads
