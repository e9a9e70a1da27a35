// Nest pictures and holes. A hatching egg shows its hole picture over the
// nest, plays the hatching cue and has its hole drawn into the saved copy of
// the nest picture ("oeufs<n>.jpg" in this copy's own scratch folder, which no
// other copy touches), so that a page visited again shows the holes of the
// eggs hatched there. Every file a hatch needs is read before any of it shows,
// so a hatch happens whole or not at all. A release on the nest hatches the
// eggs of the page's batch under it.
#include "imagespages.h"
#include "tform1.h"

#include "platform/application.h"
#include "platform/chargeimage.h"
#include "platform/chemins.h"
#include "platform/creation.h"
#include "platform/dossiercopie.h"
#include "platform/erreurs.h"
#include "platform/images.h"
#include "zones/casoeufs.h"
#include "zones/pages.h"
#include "zones/repliques.h"
#include "zones/tabletrous.h"

#include <QFile>
#include <QPainter>

#include <iterator>

QString nidSauve(std::int32_t n) {
    return DossierCopie() + QLatin1Char('\\') + imagespages::nidoeufsjpeg(n);
}

namespace {

// The holes nest picture n holds in memory (those its saved copy shows); none
// for a number that is no nest picture.
std::uint16_t* trousdunid(std::int32_t n) {
    EtatLivre& e = etatlivre;
    if (n < 0 || n >= static_cast<std::int32_t>(std::size(e.trousnid))) return nullptr;
    return &e.trousnid[n];
}

}  // namespace

std::uint16_t* trousdunidaffiche() {
    return trousdunid(etatlivre.numnidoeufs);
}

namespace {

// A saved nest that cannot be read is moved out of the way (under a name the
// book never reads, which the next clearing of the scratch folder removes),
// so that the nest starts again from its own picture.
void metDeCote(std::int32_t n) {
    const QString abime = CheminDonnees(DossierCopie() + QStringLiteral("\\oeufs%1-abime.jpg").arg(n));
    QFile::remove(abime);
    if (!QFile::rename(CheminDonnees(nidSauve(n)), abime)) DeleteFile(nidSauve(n));
}

// Loads the saved nest n into a picture; a damaged one is shown as an error
// and set aside. True when it loaded.
bool chargeNidSauve(TPicture* image, std::int32_t n) {
    if (!FileExists(nidSauve(n))) return false;
    if (ChargeImage(image, nidSauve(n), SiEchec::Continuer)) return true;
    metDeCote(n);
    return false;
}

// Draws hole bitmap k into a nest picture, its top left corner at (x, y).
void dessinetrou(QImage& nid, int x, int y, int k) {
    const QImage trou =
        LitImage(CheminImage(imagespages::trou(k) + QStringLiteral(".bmp"))).convertToFormat(QImage::Format_RGB888);
    QPainter p(&nid);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x, y, trou);
}

// Draws into a nest picture the holes of the eggs that hatched into it.
void dessinetrous(QImage& nid, std::uint16_t trous) {
    for (int oeuf = 1; oeuf <= NB_OEUFS; ++oeuf)
        if ((trous & (1u << oeuf)) != 0) {
            const TrouOeuf& t = tabletrous[oeuf];
            dessinetrou(nid, t.dx, t.dy, t.k);
        }
}

// Nest n drawn afresh from its own picture, with every hole it holds in memory.
QImage nidrefait(std::int32_t n) {
    QImage nid = LitImage(CheminImage(imagespages::nidoeufsjpeg(n))).convertToFormat(QImage::Format_RGB888);
    if (const std::uint16_t* trous = trousdunid(n)) dessinetrous(nid, *trous);
    return nid;
}

// The saved nest n with hole bitmap k drawn in at (x, y), ready to be saved.
// A saved copy gone or damaged since its page was built (a cleaning script, a
// disk fault) gives way to the nest drawn afresh, so that no hole is lost. A
// file that cannot be read ends the hatch under the SiEchec::Interrompre rule.
QImage nidtroue(std::int32_t n, int x, int y, int k) {
    const QString sauve = nidSauve(n);
    QImage nid;
    if (FileExists(sauve)) {
        try {
            nid = ChargerImage(CheminDonnees(sauve)).convertToFormat(QImage::Format_RGB888);
        } catch (const Exception& e) {
            if (PremierEchecImage(e.Message())) ShowException(e.Message());
            metDeCote(n);
        }
    }
    if (nid.isNull()) nid = nidrefait(n);
    dessinetrou(nid, x, y, k);
    return nid;
}

// Once the nests are kept in memory, those whose saved copy could not be
// taken there (the folder removed) are drawn again from their holes, so that
// no nest saved before loses them. The nest being saved is not one of them.
void refaitnidsperdus(std::int32_t sauf) {
    const EtatLivre& e = etatlivre;
    for (std::int32_t n = 0; n < static_cast<std::int32_t>(std::size(e.trousnid)); ++n) {
        if (n == sauf || e.trousnid[n] == 0 || FileExists(nidSauve(n))) continue;
        EnregistrerJpeg(nidrefait(n), CheminDonnees(nidSauve(n)), 90);
    }
}

}  // namespace

bool TForm1::affichenid(std::int32_t n) {
    oeufs.nidoeufs = Nouveau<TImage>(this, {GAUCHE_NID, HAUT_NID, LARGEUR_NID, HAUTEUR_NID});
    const QString png = CheminImage(imagespages::nidoeufs(n));
    const int P = etatlivre.pagequestion;
    const bool pageDerniereQuestion = etatlivre.numpage >= P - 1 && etatlivre.numpage <= P + 1 &&
                                      genrepage(etatlivre.numpage) != GenrePage::DernierNid;
    // Without a readable saved nest (none yet; deleted by the teacher after
    // the last question; damaged) the untouched nest picture stands in.
    const bool sauve = chargeNidSauve(oeufs.nidoeufs->Picture(), n);
    if (!sauve) ChargeImage(oeufs.nidoeufs->Picture(), png, SiEchec::Continuer);
    if (!sauve) {
        // The last question was asked of the eggs found in its nest: with
        // that nest gone, its eggs are to find again before it opens.
        if (pageDerniereQuestion) etatlivre.pagequestion = 0;
        etatlivre.etatquestion = 0;
    } else if (pageDerniereQuestion) {
        etatlivre.etatquestion = 2;
    }
    oeufs.nidoeufs->SetVisible(true);
    oeufs.nidoeufs->OnMouseUp = Gestionnaire(this, &TForm1::nidoeufsMouseUp);
    return sauve;
}

void TForm1::eclosdelapage(bool nidsauve) {
    EtatLivre& e = etatlivre;
    if (e.varianteoeufs < 0 || e.varianteoeufs >= NB_VARIANTES) return;
    std::uint16_t* trousnid = trousdunidaffiche();
    if (!trousnid) return;
    // A nest shown without its saved copy holds no hole.
    if (!nidsauve) *trousnid = 0;
    const std::uint16_t trous = *trousnid;
    const auto& ordre = ordreeclosion[static_cast<std::size_t>(e.varianteoeufs)];
    const int avant = eclosavant(e.numpage);
    for (int i = 0; i < NB_OEUFS; ++i) {
        const int n = ordre[static_cast<std::size_t>(i)];
        e.oeufeclos[n] = i < avant || (trous & (1u << n)) != 0 ? 1 : 0;
    }
}

void TForm1::gestionzone(std::uint32_t n) {
    if (n < 1 || n > NB_OEUFS) return;
    const TrouOeuf& trou = tabletrous[n];
    // The hole goes into the nest of the page on which the egg hatched.
    const std::int32_t nid = etatlivre.numnidoeufs;
    TImage* image = chargetrou(trou.x, trou.y, imagespages::trou(trou.k));
    QImage troue;
    try {
        troue = nidtroue(nid, trou.dx, trou.dy, trou.k);
    } catch (...) {
        transitoires->Remove(image);
        throw;
    }
    affichetrou(image);
    dit(repliques::chicks);
    sauvetrous(nid, troue);
}

TImage* TForm1::chargetrou(int x, int y, const QString& nom) {
    auto* image = Nouveau<TImage>(this, {x, y - 20, LARGEUR_TROU, HAUTEUR_TROU});
    image->SetVisible(false);
    transitoires->Add(image);
    try {
        ChargeImage(image->Picture(), CheminImage(nom + QStringLiteral(".png")), SiEchec::Interrompre);
    } catch (...) {
        // Left empty over the egg, it would take every click on the egg:
        // the egg is to hatch at a later click, once its picture reads.
        transitoires->Remove(image);
        throw;
    }
    image->SetTransparent(true);
    return image;
}

void TForm1::affichetrou(TImage* image) {
    image->SetVisible(true);
    image->BringToFront();
    Application->ProcessMessages(30000);
}

void TForm1::sauvetrous(std::int32_t n, const QImage& nid) {
    try {
        EnregistrerJpeg(nid, CheminDonnees(nidSauve(n)), 90);
    } catch (const EFCreateError& e) {
        // A scratch folder that stops taking the nests during the run (a full
        // disk, a quota, a read-only remount, the folder removed) is met as one
        // refused at start-up: said once, with its cause, and every nest is
        // kept in memory from now on, this one (which holds every hole of
        // its nest) and those saved before included, so that holes stay and
        // each egg hatches once.
        const QString probleme = GarderDossierCopieEnMemoire(e.Message());
        if (probleme.isEmpty()) throw;
        EnregistrerJpeg(nid, CheminDonnees(nidSauve(n)), 90);
        ShowException(probleme);
        refaitnidsperdus(n);
    }
}

void TForm1::nidoeufsMouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) {
    EtatLivre& e = etatlivre;
    const std::int32_t selection = selectiondepage(e.numpage);
    if (!selectionvalide(selection)) return;
    const CasOeufs cas = casoeufs(selection, e.numpage, e.varianteoeufs, e.oeufeclos, X, Y);
    if (cas.K == 0) return;  // not an egg page of this selection
    // An egg counts as hatched only once its hole is shown and saved: when
    // that fails, the egg stays closed and can hatch at a later click.
    for (int i = 0; i < cas.eclosent.nombre; ++i) {
        const int n = cas.eclosent.oeufs[static_cast<std::size_t>(i)];
        gestionzone(static_cast<std::uint32_t>(n));
        e.oeufeclos[n] = 1;
        if (std::uint16_t* trous = trousdunidaffiche()) *trous |= static_cast<std::uint16_t>(1u << n);
    }
    if (cas.lot.nombre > 0) e.nbrtrouves = nombreeclos(cas.lot, e.oeufeclos);
    e.nbratrouver = cas.K;
}

void effacenidssauves(std::int32_t garde) {
    const QString dossier = DossierCopie() + QLatin1Char('\\');
    const QString gardee = garde >= 0 ? imagespages::nidoeufsjpeg(garde) : QString();
    for (const QString& motif : {QStringLiteral("*.jpg"), QStringLiteral(".*.tmp")})
        for (const QString& nom : FindFiles(dossier + motif))
            if (nom != gardee) DeleteFile(dossier + nom);
}

void TForm1::videfichierstmp() {
    effacenidssauves();
}
