/*
 * Paces the count-down purely by waits, 4.7 seconds in all (1.0 + 1.0 + 0.95 + 0.95 + 0.8).
 */
#include "game/shared/Odbrojavanje.h"

namespace shared {
namespace {
void PostaviBrojeve(const std::vector<engine::TextLabel*>& brojevi, const char* broj) {
    for (engine::TextLabel* l : brojevi)
        if (l)
            l->text = broj;
}
}  // namespace

// The lists and the clip name are taken by value because the routine runs on after the call's own
// arguments are gone.
engine::Routine Odbrojavanje(engine::AudioSource* zvuk, std::vector<engine::Animation*> brojaci,
                             std::string clip, std::vector<engine::TextLabel*> brojevi) {
    co_await engine::WaitForSeconds(1.0f);
    if (zvuk)
        zvuk->Play();
    for (engine::Animation* a : brojaci)
        if (a)
            a->Play(clip);
    // No label is written before this wait ends, so until then they show the text they already
    // carry.
    co_await engine::WaitForSeconds(1.0f);
    PostaviBrojeve(brojevi, "2");
    co_await engine::WaitForSeconds(0.95f);
    PostaviBrojeve(brojevi, "1");
    co_await engine::WaitForSeconds(0.95f);
    PostaviBrojeve(brojevi, "0");
    co_await engine::WaitForSeconds(0.8f);
}

}  // namespace shared
