// The older video-ad component. Its video networks are gone; what remains is
// the class-wide flag that a full-screen ad is on screen (the math tutorial
// reads it) and the entry points the older scenes still call.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace ads {

class VideoReklame : public engine::Component {
public:
    static inline int KojeReklame = 5;
    static inline bool Ozivljavanje = true;
    /// A full-screen ad is being shown.
    static inline bool ReklamePrikazane = false;

    // Video network account and zones: deployment values no operation reads.
    std::string AdColonyID;
    std::string zona1;
    std::string zona1every = "default";
    int ZonaAdColony = 1;
    int ZonaEvery = 1;
    std::string currency;
    bool OdgledaoEveryPlay = false;
    bool _campaignsAvailable = false;

    void PrikazaoChartboost(const std::string&) { ReklamePrikazane = true; }
    void SklonioChartboost(const std::string&) { ReklamePrikazane = false; }
    bool ProveriReklame(int /*zona*/) const { return false; }
    bool ProveriAdColony(int /*zona*/) const { return false; }
    bool ProveriEveryPlay() const { return false; }
    bool ProveriTreci() const { return false; }
    void Reinicijalizuj() {}
    void PustiReklame() {}
    void ReklameOdgledane() {}
    void ReklamePrekinute() {}
};

}  // namespace ads
