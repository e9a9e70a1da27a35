// Waits and held input.
#include "attentes.h"

#include "application.h"
#include "controle.h"
#include "erreurs.h"
#include "fenetrees.h"
#include "finbornee.h"
#include "formes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace {

// One gesture of the child: the click of a control (its press, double-click
// and release), or the validation of a window (Enter in it, a push button
// clicked or given Space), which means the same whichever control takes it.
struct Geste {
    const QObject* objet = nullptr;  // the control, or the window validated
    bool validation = false;
    int groupe = 0;  // the control's group of one choice, 0 for none
    bool operator==(const Geste& autre) const { return objet == autre.objet && validation == autre.validation; }
};

bool EstBouton(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
           type == QEvent::MouseButtonRelease;
}

std::optional<Geste> GesteDe(const QObject* cible, const QEvent* evenement) {
    const auto* widget = qobject_cast<const QWidget*>(cible);
    if (!widget) return std::nullopt;
    const bool poussoir = dynamic_cast<const TButton*>(widget) != nullptr;
    if (EstBouton(evenement->type())) {
        if (poussoir) return Geste{widget->window(), true};
        // A control that answers where a click lands, not that it was
        // clicked (the nest and its eggs), takes each click as its own.
        const auto* controle = dynamic_cast<const TControl*>(widget);
        if (controle && !controle->OnClick && (controle->OnMouseDown || controle->OnMouseUp)) return std::nullopt;
        // So does a digit of a keypad: each tap is one more digit.
        if (controle && controle->Compose) return std::nullopt;
        return Geste{widget, false, controle ? controle->GroupeChoix : 0};
    }
    if (evenement->type() != QEvent::KeyPress) return std::nullopt;
    const int touche = static_cast<const QKeyEvent*>(evenement)->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter || (poussoir && touche == Qt::Key_Space))
        return Geste{widget->window(), true};
    return std::nullopt;
}

// The event that gives a gesture, not the release that ends it.
bool Commence(const QEvent* evenement) {
    return evenement->type() != QEvent::MouseButtonRelease;
}

// What the child does, as opposed to the pointer's travels and crossings,
// a window's activation or its close box: what a page turn makes void.
bool EstAction(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Shortcut:
            return true;
        default:
            return false;
    }
}

// Page turns are counted over the whole program; each window keeps the
// count of its last one.
std::uint64_t toursPage = 0;
const char* const PROPRIETE_TOUR = "reroTourPage";

std::uint64_t DernierTour(const QObject* cible) {
    const auto* widget = qobject_cast<const QWidget*>(cible);
    if (!widget) return 0;
    return widget->window()->property(PROPRIETE_TOUR).toULongLong();
}

// An event that will never reach its control: when it is the release of a
// press the control took, the press ends there, so that no control stays
// drawn pressed.
void Ecarter(QObject* cible, const QEvent* evenement) {
    if (evenement->type() != QEvent::MouseButtonRelease) return;
    if (auto* controle = dynamic_cast<TControl*>(cible)) controle->AnnulerPression();
}

struct EntreeRetenue {
    QPointer<QObject> cible;
    std::unique_ptr<QEvent> evenement;
    std::optional<Geste> geste;  // the gesture it starts, if any
    // The page turns counted when the handler it waited behind began: a
    // turn of its window since then makes it void.
    std::uint64_t tour = 0;
};

// A level of input: the program's main loop, or a modal loop over it. Each
// level counts its own handlers and waits and holds its own input.
struct Niveau {
    int gestion = 0;              // handlers running
    int attente = 0;              // waits running
    std::uint64_t tourDebut = 0;  // the page turns counted when they began
    std::deque<EntreeRetenue> retenues;
    bool livraisonEnCours = false;

    bool Occupe() const { return gestion > 0 || attente > 0; }
    void Commencer() {
        if (!Occupe()) tourDebut = toursPage;
    }
};

// A deque: a level pushed while an outer one delivers leaves it in place.
std::deque<Niveau>& niveaux() {
    static std::deque<Niveau> pile(1);
    return pile;
}

Niveau& courant() {
    return niveaux().back();
}

// The gestures whose handlers run, outermost first.
std::vector<Geste>& gestesEnCours() {
    static std::vector<Geste> gestes;
    return gestes;
}

// Controls whose press was dropped: their release goes with it, whenever it
// comes, so that no handler sees half a click.
std::vector<QPointer<QObject>>& pressionsEcartees() {
    static std::vector<QPointer<QObject>> controles;
    return controles;
}

bool OublierPressionEcartee(const QObject* cible) {
    auto& controles = pressionsEcartees();
    std::erase_if(controles, [](const QPointer<QObject>& c) { return c.isNull(); });
    return std::erase_if(controles, [cible](const QPointer<QObject>& c) { return c == cible; }) > 0;
}

// The last held press, double-click or release of the control's buttons.
std::deque<EntreeRetenue>::iterator DerniereSurBouton(Niveau& n, const QObject* controle) {
    const auto r = std::find_if(n.retenues.rbegin(), n.retenues.rend(), [&](const EntreeRetenue& e) {
        return e.cible == controle && EstBouton(e.evenement->type());
    });
    return r == n.retenues.rend() ? n.retenues.end() : std::prev(r.base());
}

// A held event of another control of the gesture's group of one choice.
bool AutreDuGroupe(const EntreeRetenue& r, const Geste& geste) {
    return geste.groupe != 0 && r.geste && r.geste->groupe == geste.groupe && r.geste->objet != geste.objet;
}

// A gesture given again while it is already held, or while its own handler
// runs: the child's impatience, not a new answer. Unless she has tapped
// another control of its group of one choice since the running one: then it
// is her new choice.
bool Repete(const Niveau& n, const Geste& geste) {
    const auto tape = [&](auto&& quoi) {
        return std::any_of(n.retenues.begin(), n.retenues.end(),
                           [&](const EntreeRetenue& r) { return quoi(r) && Commence(r.evenement.get()); });
    };
    if (tape([&](const EntreeRetenue& r) { return r.geste == geste; })) return true;
    const auto& enCours = gestesEnCours();
    if (std::find(enCours.begin(), enCours.end(), geste) == enCours.end()) return false;
    return !tape([&](const EntreeRetenue& r) { return AutreDuGroupe(r, geste); });
}

// A new tap in a group of one choice replaces the one held before it: only
// the child's last choice is replayed, in its place in the order of arrival.
// The release of a press taken away goes with it, whenever it comes.
void Remplacer(Niveau& n, const Geste& geste) {
    std::vector<QPointer<QObject>> presses;
    std::erase_if(n.retenues, [&](const EntreeRetenue& r) {
        if (!AutreDuGroupe(r, geste)) return false;
        if (r.evenement->type() == QEvent::MouseButtonRelease) {
            std::erase(presses, r.cible);
            Ecarter(r.cible, r.evenement.get());
        } else if (Commence(r.evenement.get())) {
            presses.push_back(r.cible);
        }
        return true;
    });
    for (const QPointer<QObject>& cible : presses)
        if (cible) pressionsEcartees().push_back(cible);
}

std::chrono::nanoseconds dureeRonde = DUREE_RONDE_NORMALE;

bool finDemandee = false;
// Set by the signal handler itself, before the event loop has read the
// signal's byte: a lock-free atomic is all a signal handler may touch.
std::atomic<bool> finSignalee{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The one filter of the application: it sees every event that reaches a
// widget before the widget does.
class FiltreEntrees : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* cible, QEvent* evenement) override { return RetenirEntree(cible, evenement); }
};

void InstallerFiltre() {
    static QPointer<QCoreApplication> installe;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || installe == application) return;
    installe = application;
    application->installEventFilter(new FiltreEntrees(application));
}

bool livraisonPrevue = false;

void PrevoirLivraison() {
    if (livraisonPrevue || courant().retenues.empty()) return;
    livraisonPrevue = true;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            livraisonPrevue = false;
            LivrerEntreesRetenues();
        },
        Qt::QueuedConnection);
}

void PrevoirSiLibre() {
    const Niveau& n = courant();
    if (n.gestion == 0 && n.attente == 0) PrevoirLivraison();
}

// Input that a modal window keeps from the window it reached; Qt already
// drops most of it, this covers what is sent to a control directly.
bool BloqueeParModale(QObject* cible) {
    auto* widget = qobject_cast<QWidget*>(cible);
    QWidget* modale = QApplication::activeModalWidget();
    if (!widget || !modale) return false;
    QWidget* fenetre = widget->window();
    return fenetre != modale && !(fenetre->windowType() == Qt::Popup);
}

bool EstEntree(QObject* cible, QEvent::Type type) {
    switch (type) {
        // A window's activation runs its OnActivate: a handler like the others.
        case QEvent::WindowActivate:
            return dynamic_cast<TForm*>(cible) != nullptr;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::Shortcut:
        case QEvent::Close:
            return true;
        default:
            return false;
    }
}

// A control takes input when it is alive, shown and enabled.
bool PrendEntree(QObject* cible) {
    if (!cible) return false;
    if (auto* controle = dynamic_cast<TControl*>(cible))
        return !controle->Freed() && controle->isVisible() && controle->Enabled();
    if (auto* forme = dynamic_cast<TForm*>(cible)) return !forme->Freed() && forme->isVisible();
    if (auto* widget = qobject_cast<QWidget*>(cible)) return widget->isVisible() && widget->isEnabled();
    return true;
}

// The release of a press that its control took, or that is held for it: it
// ends that press, so it is held with it even though the control has been
// greyed meanwhile (a press that begins on an enabled control and ends on it
// is a click, given when it began).
bool FinDePression(Niveau& n, QObject* cible, const QEvent* evenement) {
    if (evenement->type() != QEvent::MouseButtonRelease) return false;
    const auto* controle = dynamic_cast<const TControl*>(cible);
    if (!controle || controle->Freed()) return false;
    if (controle->Enfonce()) return true;
    const auto derniere = DerniereSurBouton(n, cible);
    return derniere != n.retenues.end() && Commence(derniere->evenement.get());
}

// An event taken from its target: a close box asked stays unanswered (the
// window stays until the close runs), anything else is used up.
void Prendre(QEvent* evenement) {
    if (evenement->type() == QEvent::Close)
        evenement->ignore();
    else
        evenement->accept();
}

}  // namespace

void EntrerGestion() {
    InstallerFiltre();
    courant().Commencer();
    ++courant().gestion;
}

void SortirGestion() {
    --courant().gestion;
    PrevoirSiLibre();
}

void DemanderFin() {
    finDemandee = true;
    FinEntamee();
    for (Niveau& n : niveaux()) n.retenues.clear();
}

void SignalerFin() noexcept {
    finSignalee.store(true, std::memory_order_relaxed);
    FinEntamee();
}

void OublierFin() {
    finSignalee.store(false, std::memory_order_relaxed);
    if (!finDemandee) return;
    finDemandee = false;
    // Application->Terminate ended Qt's loops too, and Qt keeps every loop
    // started later (a wait, a modal window) ending at once until its main
    // loop has run again: one run of it, ended at its first turn, clears that.
    // Only outside every loop: inside one the main loop cannot start.
    // Leans on Qt internals: docs/contournements.md, item 8.
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() == 0) {
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }
}

bool FinDemandee() {
    return finDemandee || finSignalee.load(std::memory_order_relaxed);
}

void InterrompreSiFinDemandee() {
    if (FinDemandee() && std::any_of(niveaux().begin(), niveaux().end(), [](const Niveau& n) { return n.gestion > 0; }))
        throw FinDuProgramme();
}

void EntrerAttente() {
    InstallerFiltre();
    courant().Commencer();
    ++courant().attente;
}

void SortirAttente() {
    --courant().attente;
    PrevoirSiLibre();
}

NiveauModal::NiveauModal() {
    // What was held for the windows it now blocks would reach them only
    // once it has closed, long after it was given.
    for (const EntreeRetenue& r : courant().retenues) Ecarter(r.cible, r.evenement.get());
    courant().retenues.clear();
    niveaux().emplace_back();
}

NiveauModal::~NiveauModal() {
    // Input still held for the modal window goes with it.
    niveaux().pop_back();
    PrevoirSiLibre();
}

GesteEnCours::GesteEnCours(QObject* cible, const QEvent* evenement) {
    if (const std::optional<Geste> geste = GesteDe(cible, evenement)) {
        gestesEnCours().push_back(*geste);
        empile_ = true;
    }
}

GesteEnCours::~GesteEnCours() {
    if (empile_) gestesEnCours().pop_back();
}

void OublierPressionRetenue(QObject* controle) {
    for (Niveau& n : niveaux()) {
        const auto derniere = DerniereSurBouton(n, controle);
        if (derniere == n.retenues.end() || !Commence(derniere->evenement.get())) continue;
        n.retenues.erase(derniere);
        pressionsEcartees().emplace_back(controle);
    }
}

void PageRefaite(QWidget* fenetre) {
    if (!fenetre) return;
    ++toursPage;
    fenetre->window()->setProperty(PROPRIETE_TOUR, QVariant::fromValue<qulonglong>(toursPage));
}

bool EnGestion() {
    return courant().gestion > 0;
}

std::chrono::nanoseconds DureeRonde() {
    return dureeRonde;
}

void SetDureeRonde(std::chrono::nanoseconds duree) {
    dureeRonde = duree;
}

void Patienter(std::chrono::microseconds duree) {
    if (!QCoreApplication::instance()) return;
    InterrompreSiFinDemandee();
    if (FinDemandee()) return;
    const auto millisecondes = std::chrono::duration_cast<std::chrono::milliseconds>(duree);
    if (millisecondes.count() <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        InterrompreSiFinDemandee();
        return;
    }
    // The loop sleeps until an event or the end of the wait comes.
    QEventLoop boucle;
    QTimer fin;
    fin.setTimerType(Qt::PreciseTimer);
    fin.setSingleShot(true);
    QObject::connect(&fin, &QTimer::timeout, &boucle, &QEventLoop::quit);
    fin.start(millisecondes);
    // The end asked meanwhile ends every loop, this one too.
    boucle.exec();
    InterrompreSiFinDemandee();
}

bool RetenirEntree(QObject* cible, QEvent* evenement) {
    if (!EstEntree(cible, evenement->type())) return false;
    // Only the close box is input; a window closed by the program is not.
    if (evenement->type() == QEvent::Close && !evenement->spontaneous()) return false;
    // An event reaches the window first, then the widget it is meant for:
    // it is taken there, with that widget.
    if (qobject_cast<QWindow*>(cible)) return false;
    if (BloqueeParModale(cible) || FinDemandee()) {
        Prendre(evenement);
        Ecarter(cible, evenement);
        return true;
    }
    // The release of a press dropped goes with it.
    if (evenement->type() == QEvent::MouseButtonRelease && OublierPressionEcartee(cible)) {
        Prendre(evenement);
        return true;
    }
    Niveau& n = courant();
    // A control shown or hidden by a running handler under a still pointer:
    // the pointer did not move, it is no input (see EnGestion).
    const bool survol = evenement->type() == QEvent::Enter || evenement->type() == QEvent::Leave;
    if (survol && n.gestion > 0 && n.attente == 0) return false;
    // A handler running or waiting, or earlier held input still to be
    // delivered: the event waits its turn.
    const bool occupe = n.Occupe();
    const bool retenir = occupe || (!n.retenues.empty() && !n.livraisonEnCours);
    if (!retenir) return false;
    Prendre(evenement);
    // The book's close box is no gesture to wait its turn: the one who closes
    // the book (a teacher at the end of a session) expects it to go now, as a
    // signal ends it. A modal window over the book has dropped it above.
    if (evenement->type() == QEvent::Close && cible == Application->MainForm()) {
        Application->Terminate();
        return true;
    }
    if (!PrendEntree(cible) && !FinDePression(n, cible, evenement)) {
        Ecarter(cible, evenement);
        return true;
    }
    std::optional<Geste> geste = GesteDe(cible, evenement);
    if (geste && Commence(evenement) && Repete(n, *geste)) {
        if (EstBouton(evenement->type())) pressionsEcartees().emplace_back(cible);
        return true;
    }
    if (geste && Commence(evenement)) Remplacer(n, *geste);
    n.retenues.push_back({QPointer<QObject>(cible), std::unique_ptr<QEvent>(evenement->clone()), geste,
                          occupe ? n.tourDebut : toursPage});
    if (!occupe) PrevoirLivraison();
    return true;
}

void LivrerEntreesRetenues() {
    Niveau& n = courant();
    if (n.livraisonEnCours || FinDemandee()) return;
    // Still inside a handler: delivery comes again once it has returned.
    if (n.attente > 0 || n.gestion > 0) return;
    n.livraisonEnCours = true;
    while (!n.retenues.empty() && n.attente == 0 && n.gestion == 0) {
        EntreeRetenue entree = std::move(n.retenues.front());
        n.retenues.pop_front();
        if (!PrendEntree(entree.cible) ||
            (EstAction(entree.evenement->type()) && DernierTour(entree.cible) > entree.tour)) {
            Ecarter(entree.cible, entree.evenement.get());
            continue;
        }
        entree.evenement->setAccepted(entree.evenement->type() != QEvent::Close);
        QCoreApplication::sendEvent(entree.cible, entree.evenement.get());
    }
    n.livraisonEnCours = false;
    if (!n.retenues.empty()) PrevoirSiLibre();
}
