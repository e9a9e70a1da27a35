// The cues named at run time, and every spoken cue of the catalogue.
#include "repliques.h"

namespace repliques {

std::string cueindice(std::int32_t numdouble) {
    return "combni" + std::to_string(2 * numdouble - 5);
}

std::vector<std::string> parlees() {
    std::vector<std::string> cues(FIXES.begin(), FIXES.end());
    cues.insert(cues.end(), MOTSNOMBRES.begin(), MOTSNOMBRES.end());
    for (std::int32_t c = NUMDOUBLE_MIN; c <= NUMDOUBLE_MAX; ++c) cues.push_back(cueindice(c));
    return cues;
}

}  // namespace repliques
