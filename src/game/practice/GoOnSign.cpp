/*
 * Polls the tutorial each frame and switches the arrow to match.
 */
#include "game/practice/GoOnSign.h"

namespace practice {

void GoOnSign::Update() {
    if (!tutorial || !sign)
        return;
    // At `stanje` 0 the sign stays hidden even when `moze` is true.
    bool show = tutorial->moze && tutorial->stanje >= 1 && tutorial->stanje <= 5;
    if (sign->ActiveSelf() != show)
        sign->SetActive(show);
}

}  // namespace practice
