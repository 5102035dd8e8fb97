// What every ad unit implements for its network, and the extra operation of
// units that can be hidden (banners).
#pragma once

namespace ads {

class AdInterface {
public:
    virtual ~AdInterface() = default;
    virtual void LoadAdImplementation() = 0;
    virtual void ShowAdImplementation() = 0;
    virtual void DestroyAdImplementation() = 0;
};

class AdaptiveBannerInterface {
public:
    virtual ~AdaptiveBannerInterface() = default;
    virtual void HideAdImplementation() = 0;
};

}  // namespace ads
