// Waits and held input.
#include "attentes.h"

#include <QCoreApplication>
#include <QPointer>

#include <deque>
#include <memory>

namespace {

int profondeurGestion = 0;  // handlers running
int profondeurAttente = 0;  // waits running

struct EntreeRetenue {
    QPointer<QObject> cible;
    std::unique_ptr<QEvent> evenement;
};
std::deque<EntreeRetenue> entreesRetenues;
bool livraisonPrevue = false;
bool livraisonEnCours = false;

void PrevoirLivraison() {
    if (livraisonPrevue || entreesRetenues.empty()) return;
    livraisonPrevue = true;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            livraisonPrevue = false;
            LivrerEntreesRetenues();
        },
        Qt::QueuedConnection);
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
    ++profondeurGestion;
}

void SortirGestion() {
    --profondeurGestion;
    if (profondeurGestion == 0 && profondeurAttente == 0) PrevoirLivraison();
}

void EntrerAttente() {
    ++profondeurAttente;
}

void SortirAttente() {
    --profondeurAttente;
    if (profondeurAttente == 0 && profondeurGestion == 0) PrevoirLivraison();
}

int SuspendreAttentes() {
    const int attente = profondeurAttente;
    profondeurAttente = 0;
    return attente;
}

void ReprendreAttentes(int jeton) {
    profondeurAttente = jeton;
}

bool EnAttente() {
    return profondeurAttente > 0;
}

bool RetenirEntree(QObject* cible, QEvent* evenement) {
    // While a wait runs, and while earlier held input is still to be
    // delivered, new input queues up behind it.
    const bool retenir = profondeurAttente > 0 || (!entreesRetenues.empty() && !livraisonEnCours);
    if (!retenir || !EstEntree(evenement->type())) return false;
    entreesRetenues.push_back({QPointer<QObject>(cible), std::unique_ptr<QEvent>(evenement->clone())});
    evenement->accept();
    if (profondeurAttente == 0) PrevoirLivraison();
    return true;
}

void LivrerEntreesRetenues() {
    if (livraisonEnCours) return;
    if (profondeurAttente > 0 || profondeurGestion > 0) {
        // Still inside a handler: try again once it has returned.
        return;
    }
    livraisonEnCours = true;
    while (!entreesRetenues.empty() && profondeurAttente == 0) {
        EntreeRetenue entree = std::move(entreesRetenues.front());
        entreesRetenues.pop_front();
        if (!entree.cible) continue;
        QCoreApplication::sendEvent(entree.cible, entree.evenement.get());
    }
    livraisonEnCours = false;
}
