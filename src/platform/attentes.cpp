// Waits and held input.
#include "attentes.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <deque>
#include <memory>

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

bool EstEntree(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::Wheel:
            return true;
        default:
            return false;
    }
}

}  // namespace

void EntrerGestion() {
    ++courant().gestion;
}

void SortirGestion() {
    --courant().gestion;
    PrevoirSiLibre();
}

void EntrerAttente() {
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

bool EnAttente() {
    return courant().attente > 0;
}

bool RetenirEntree(QObject* cible, QEvent* evenement) {
    if (!EstEntree(evenement->type())) return false;
    if (BloqueeParModale(cible)) {
        evenement->accept();
        return true;
    }
    // While a wait runs, and while earlier held input is still to be
    // delivered, new input queues up behind it.
    Niveau& n = courant();
    const bool retenir = n.attente > 0 || (!n.retenues.empty() && !n.livraisonEnCours);
    if (!retenir) return false;
    n.retenues.push_back({QPointer<QObject>(cible), std::unique_ptr<QEvent>(evenement->clone())});
    evenement->accept();
    if (n.attente == 0) PrevoirLivraison();
    return true;
}

void LivrerEntreesRetenues() {
    Niveau& n = courant();
    if (n.livraisonEnCours) return;
    // Still inside a handler: delivery comes again once it has returned.
    if (n.attente > 0 || n.gestion > 0) return;
    n.livraisonEnCours = true;
    while (!n.retenues.empty() && n.attente == 0) {
        EntreeRetenue entree = std::move(n.retenues.front());
        n.retenues.pop_front();
        if (!entree.cible) continue;
        QCoreApplication::sendEvent(entree.cible, entree.evenement.get());
    }
    n.livraisonEnCours = false;
}
