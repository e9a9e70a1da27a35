// Reading ahead: while the child looks at a page, the pictures of the pages
// one turn away (forward first, then back) are decoded on the picture
// worker, so that a first turn finds them ready. The nest of an egg page is
// its saved copy when there is one, as the page will show it; a saved nest
// that changes meanwhile is read again when shown, by the cache's rule.
#include "imagespages.h"
#include "lanceurs.h"
#include "tform1.h"

#include "platform/chemins.h"
#include "platform/polices.h"
#include "zones/couvees.h"
#include "zones/pages.h"
#include "zones/tablesoeufs.h"

namespace {

ImageALire image(const QString& nom) {
    return {CheminImage(nom), {}};
}

void ajoute(std::vector<ImageALire>& images, std::initializer_list<const char*> noms) {
    for (const char* nom : noms) images.push_back(image(QLatin1String(nom)));
}

void ajoutenidoeufs(std::vector<ImageALire>& images, std::int32_t n) {
    const QString sauve = nidSauve(n);
    images.push_back(FileExists(sauve) ? ImageALire{sauve, {}} : image(imagespages::nidoeufs(n)));
}

}  // namespace

ImageALire imagebandeau() {
    // Drawn at its own size from its corner: only the rows of the strip show.
    return {CheminImage(imagespages::BANDEAU), Affichage::coin(QSize(801, 49))};
}

std::vector<ImageALire> imagesdudemarrage() {
    std::vector<ImageALire> images{imagebandeau()};
    const std::vector<ImageALire> couverture = imagesdepage(0);
    images.insert(images.end(), couverture.begin(), couverture.end());
    return images;
}

std::vector<ImageALire> imagesdepage(int page) {
    using namespace imagespages;
    const EtatLivre& e = etatlivre;
    std::vector<ImageALire> images;
    switch (genrepage(page)) {
        case GenrePage::Couverture:
            ajoute(images, DE_LA_COUVERTURE);
            break;
        case GenrePage::Titre:
            ajoute(images, DU_TITRE);
            break;
        case GenrePage::Oeufs:
            ajoutenidoeufs(images, nidpage(page, e.varianteoeufs));
            ajoute(images, DE_LA_PAGE_OEUFS);
            // The answer panel that the page's question opens.
            ajoute(images, DU_PANNEAU);
            break;
        case GenrePage::Grivons:
            images.push_back(image(nidgrivons(numerocouvee(page, e.variantecouvee))));
            ajoute(images, DE_LA_PAGE_GRIVONS);
            break;
        case GenrePage::DernierNid:
            ajoutenidoeufs(images, 0);
            images.push_back(image(nidgrivons(numerocouvee(page, e.variantecouvee))));
            break;
        case GenrePage::Aurevoir:
            ajoute(images, {imagespages::MAISON});
            break;
        case GenrePage::Dos:
            ajoute(images, {DOS});
            break;
        case GenrePage::Aucune:
            break;
    }
    return images;
}

void TForm1::litdavance() {
    const int page = etatlivre.numpage;
    const int suivante = pagsuiv(page), precedente = pagpreced(page);
    std::vector<ImageALire> images;
    for (int voisine : {suivante, precedente}) {
        if (voisine == page) continue;
        const std::vector<ImageALire> siennes = imagesdepage(voisine);
        images.insert(images.end(), siennes.begin(), siennes.end());
    }
    // The windows that the strip opens at any time: asked for again at
    // every turn, they stay among the pictures last used.
    images.insert(images.end(), lanceurs().imagesfenetres.begin(), lanceurs().imagesfenetres.end());
    LireDAvanceApresAffichage(std::move(images));
}

std::vector<TexteAPreparer> textesdespages() {
    auto texte = [](const char* police, int taille, const QString& t) {
        TFont f;
        f.SetName(QLatin1String(police));
        f.SetSize(taille);
        return TexteAPreparer{f.VersQFont(), t};
    };
    return {
        // The first page: its dedication and its title.
        texte("Vazivo", 24,
              QStringLiteral("Per a tots els infants que compten bitxols, i per a la Laia, el Biel i la Júlia.")),
        texte("Vazivo", 42, QStringLiteral("Rero, bitxols !")),
        texte("Times new Roman", 24, QStringLiteral("0123456789")),
        // The egg pages' question and invitation.
        texte("Arial", 16, QStringLiteral("A la pàgina següent, quants bitxols hi sortiran ?")),
        texte("MS Sans Serif", 16, QStringLiteral("Busca si hi ha ous que s'obriran !")),
        // The farewell page.
        texte("Vazivo", 38, QStringLiteral("Adéu")),
    };
}
