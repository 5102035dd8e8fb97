// The store a build is made for. Menus hide objects that do not belong to the
// current store (a "Rate us" button on a store without ratings, say).
#pragma once

namespace ads {

enum class PlatformType { GooglePlay = 0, iOS = 1, Huawei = 2, Steam = 3 };

}  // namespace ads
