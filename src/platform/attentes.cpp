// Waits and held input.
#include "attentes.h"

#include "controle.h"
#include "formes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <deque>
#include <memory>
#include <vector>

namespace {

struct EntreeRetenue {
    QPointer<QObject> cible;
    std::unique_ptr<QEvent> evenement;
};

// A level of input: the program's main loop, or a modal loop over it. Each
// level counts its own handlers and waits and holds its own input.
struct Niveau {
    int gestion = 0;  // handlers running
    int attente = 0;  // waits running
    std::deque<EntreeRetenue> retenues;
    bool livraisonEnCours = false;
};

// A deque: a level pushed while an outer one delivers leaves it in place.
std::deque<Niveau>& niveaux() {
    static std::deque<Niveau> pile(1);
    return pile;
}

Niveau& courant() {
    return niveaux().back();
}

std::vector<const EntreesEcartees::Regle*>& reglesEcart() {
    static std::vector<const EntreesEcartees::Regle*> regles;
    return regles;
}

std::chrono::nanoseconds dureeRonde = DUREE_RONDE_NORMALE;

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
    ++courant().gestion;
}

void SortirGestion() {
    --courant().gestion;
    PrevoirSiLibre();
}

void EntrerAttente() {
    InstallerFiltre();
    ++courant().attente;
}

void SortirAttente() {
    --courant().attente;
    PrevoirSiLibre();
}

NiveauModal::NiveauModal() {
    niveaux().emplace_back();
}

NiveauModal::~NiveauModal() {
    // Input still held for the modal window goes with it.
    niveaux().pop_back();
    PrevoirSiLibre();
}

EntreesEcartees::EntreesEcartees(Regle ecarter) : regle_(std::move(ecarter)) {
    reglesEcart().push_back(&regle_);
}

EntreesEcartees::~EntreesEcartees() {
    auto& regles = reglesEcart();
    std::erase(regles, &regle_);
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
    const auto millisecondes = std::chrono::duration_cast<std::chrono::milliseconds>(duree);
    if (millisecondes.count() <= 0) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        return;
    }
    // The loop sleeps until an event or the end of the wait comes.
    QEventLoop boucle;
    QTimer fin;
    fin.setTimerType(Qt::PreciseTimer);
    fin.setSingleShot(true);
    QObject::connect(&fin, &QTimer::timeout, &boucle, &QEventLoop::quit);
    fin.start(millisecondes);
    boucle.exec();
}

bool RetenirEntree(QObject* cible, QEvent* evenement) {
    if (!EstEntree(cible, evenement->type())) return false;
    // Only the close box is input; a window closed by the program is not.
    if (evenement->type() == QEvent::Close && !evenement->spontaneous()) return false;
    // An event reaches the window first, then the widget it is meant for:
    // it is taken there, with that widget.
    if (qobject_cast<QWindow*>(cible)) return false;
    if (BloqueeParModale(cible)) {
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
    const bool occupe = n.gestion > 0 || n.attente > 0;
    const bool retenir = occupe || (!n.retenues.empty() && !n.livraisonEnCours);
    if (!retenir) return false;
    Prendre(evenement);
    if (!PrendEntree(cible)) return true;
    for (const EntreesEcartees::Regle* regle : reglesEcart())
        if ((*regle)(cible, evenement)) return true;
    n.retenues.push_back({QPointer<QObject>(cible), std::unique_ptr<QEvent>(evenement->clone())});
    if (!occupe) PrevoirLivraison();
    return true;
}

void LivrerEntreesRetenues() {
    Niveau& n = courant();
    if (n.livraisonEnCours) return;
    // Still inside a handler: delivery comes again once it has returned.
    if (n.attente > 0 || n.gestion > 0) return;
    n.livraisonEnCours = true;
    while (!n.retenues.empty() && n.attente == 0 && n.gestion == 0) {
        EntreeRetenue entree = std::move(n.retenues.front());
        n.retenues.pop_front();
        if (!PrendEntree(entree.cible)) continue;
        entree.evenement->setAccepted(entree.evenement->type() != QEvent::Close);
        QCoreApplication::sendEvent(entree.cible, entree.evenement.get());
    }
    n.livraisonEnCours = false;
    if (!n.retenues.empty()) PrevoirSiLibre();
}
