// The pages of the book and what each one holds: which kind of page it is,
// how many chicks its nest shows and how many eggs are left in its nest. The
// book, the counting windows, the picture generator and the tests all ask
// here, so that no second copy of these rules can drift.
#pragma once

// Pages 0 to 25. The egg pages are the even pages 2 to 22 and the chick pages
// the odd pages 3 to 21; page 23 shows the empty egg nest beside the nest of
// the twelve chicks.
enum class GenrePage {
    Couverture,  // 0
    Titre,       // 1
    Oeufs,       // 2, 4, ... 22
    Grivons,     // 3, 5, ... 21
    DernierNid,  // 23
    Aurevoir,    // 24
    Dos,         // 25, the back cover
    Aucune,      // any other number
};

inline constexpr int NB_OEUFS = 12;
inline constexpr int PREMIERE_PAGE_OEUFS = 2;  // the first egg page, where every egg is still whole
inline constexpr int NB_SELECTIONS = 7;        // page selections of the teacher window

constexpr GenrePage genrepage(int page) {
    if (page == 0) return GenrePage::Couverture;
    if (page == 1) return GenrePage::Titre;
    if (page >= 2 && page <= 22) return page % 2 == 0 ? GenrePage::Oeufs : GenrePage::Grivons;
    if (page == 23) return GenrePage::DernierNid;
    if (page == 24) return GenrePage::Aurevoir;
    if (page == 25) return GenrePage::Dos;
    return GenrePage::Aucune;
}

constexpr bool estpageoeufs(int page) {
    return genrepage(page) == GenrePage::Oeufs;
}

// The first egg page: all twelve eggs, and the page where the book's labels
// speak as soon as the pointer is over them.
constexpr bool estpremierepageoeufs(int page) {
    return page == PREMIERE_PAGE_OEUFS;
}

constexpr bool estpagegrivons(int page) {
    return genrepage(page) == GenrePage::Grivons;
}

// The chicks in the nest of a page: (p + 1) / 2 on chick page p, the twelve
// on page 23; none on any other page.
constexpr int grivonsdelapage(int page) {
    const GenrePage g = genrepage(page);
    return g == GenrePage::Grivons || g == GenrePage::DernierNid ? (page + 1) / 2 : 0;
}

// The eggs in the nest of egg page p before any of its own hatch: all twelve
// on page 2; 12 - p / 2 on pages 4 to 22, the p / 2 chicks of chick page
// p - 1 having hatched; none on the farewell page. -1 on any other page,
// whose eggs nobody counts.
constexpr int oeufsrestants(int page) {
    if (estpremierepageoeufs(page)) return NB_OEUFS;
    if (estpageoeufs(page) || genrepage(page) == GenrePage::Aurevoir) return NB_OEUFS - page / 2;
    return -1;
}

constexpr bool selectionvalide(int selection) {
    return selection >= 0 && selection < NB_SELECTIONS;
}
