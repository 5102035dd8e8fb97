// A two-digit number written out in words in one of the service-text
// languages ("forty-seven", "siebenundvierzig", "سبعة وأربعون", "四十七"),
// for the grown-up check: a number a young reader cannot type by chance.
#pragma once

#include <string>

#include "localization/LaguageEnums.h"

namespace localization {

/// `number` (21 to 99, not a multiple of ten) in words; English for a language without its
/// own rule, and digits for a number outside that range.
std::string NumberInWords(int number, LaguageEnums language);

}  // namespace localization
