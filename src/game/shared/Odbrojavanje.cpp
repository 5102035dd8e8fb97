/*
 * Runs the count-down as one coroutine: a second of quiet, sound and clips together, then three
 * label changes at fixed gaps, about 4.7 seconds in all.
 */
#include "game/shared/Odbrojavanje.h"

namespace shared {
namespace {
void SetNumbers(const std::vector<engine::TextLabel*>& numberLabels, const char* text) {
    for (engine::TextLabel* l : numberLabels)
        if (l)
            l->text = text;
}
}  // namespace

engine::Routine Odbrojavanje(engine::AudioSource* countdownSound, std::vector<engine::Animation*> numberClips,
                             std::string clip, std::vector<engine::TextLabel*> numberLabels) {
    co_await engine::WaitForSeconds(1.0f);
    if (countdownSound)
        countdownSound->Play();
    for (engine::Animation* a : numberClips)
        if (a)
            a->Play(clip);
    co_await engine::WaitForSeconds(1.0f);
    // The labels are first written here, so until this moment they keep the text they came with.
    SetNumbers(numberLabels, "2");
    co_await engine::WaitForSeconds(0.95f);
    SetNumbers(numberLabels, "1");
    co_await engine::WaitForSeconds(0.95f);
    SetNumbers(numberLabels, "0");
    co_await engine::WaitForSeconds(0.8f);
}

}  // namespace shared
