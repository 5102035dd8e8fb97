#include "game/practice/GoOnSign.h"

namespace practice {

void ZnakNastavka::Update() {
    if (!tutorial || !znak)
        return;
    bool prikazi = tutorial->moze && tutorial->stanje >= 1 && tutorial->stanje <= 5;
    if (znak->ActiveSelf() != prikazi)
        znak->SetActive(prikazi);
}

}  // namespace practice
