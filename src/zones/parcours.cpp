// The paths through the book under the seven page selections.
#include "parcours.h"

#include "pages.h"
#include "tablesoeufs.h"

namespace {

// The chick page that shows t chicks, and the egg page where t have hatched
// (page 2 for none).
constexpr int pagegrivons(int t) {
    return 2 * t - 1;
}
constexpr int pageoeufs(int t) {
    return t == 0 ? 2 : 2 * t;
}

}  // namespace

int pasenavant(std::int32_t page, std::int32_t selection) {
    const auto p = static_cast<std::uint32_t>(page);
    if (p > 24) return PAS_AUCUN;
    if (!estpageoeufs(page)) return 1;
    const int arret = arretapres(selection, eclosavant(page));
    return arret > 0 ? pagegrivons(arret) - page : PAS_AUCUN;
}

int pasenarriere(std::int32_t page, std::int32_t selection) {
    const auto p = static_cast<std::uint32_t>(page);
    if (p == 0 || p > 25) return PAS_AUCUN;
    const int grivons = grivonsdelapage(page);
    if (grivons == 0) return -1;
    if (!selectionvalide(selection)) return PAS_AUCUN;
    return pageoeufs(arretavant(selection, grivons)) - page;
}

int grivonsattendus(std::int32_t page, std::int32_t selection) {
    if (!estpageoeufs(page)) return 0;
    return arretapres(selection, eclosavant(page));
}

int placedepage(std::int32_t page, std::int32_t selection) {
    const auto p = static_cast<std::uint32_t>(page);
    if (p == 0 || p > 25 || !selectionvalide(selection)) return 0;
    // Every turn back moves towards the title page, which ends the walk.
    int place = 1;
    for (int q = page; q > 1; q += pasenarriere(q, selection)) ++place;
    return place;
}
