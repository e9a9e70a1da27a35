// The drag manager of automatic drag and drop.
#include "glissement.h"

#include "application.h"
#include "formes.h"

#include <QApplication>
#include <QPointer>

namespace {

// The drag under way, if any.
struct Glissement {
    // The control being dragged; as a QPointer it reads null once that control is deleted, which
    // ends the drag for Survoler and GlissementEnCours.
    QPointer<TControl> source;
    // The control under the pointer at the last move, null over none; the next move compares
    // against it to choose between enter, move and leave.
    QPointer<TControl> cible;
    // The current target's last OnDragOver answer; Lacher drops only when it is true.
    bool accepte = false;
};
Glissement glissement;

// The uppermost visible, enabled control at a point of a parent; a disabled
// control lets the one below it take the drop.
TControl* ControleSous(QWidget* parent, const QPoint& point) {
    const QObjectList& enfants = parent->children();
    // Children are walked from last to first, so a later child, which lies on top, is tried before
    // the ones under it.
    for (auto it = enfants.rbegin(); it != enfants.rend(); ++it) {
        auto* controle = dynamic_cast<TControl*>(*it);
        if (!controle || controle->isWindow() || !controle->isVisible() || controle->Freed() || !controle->Enabled())
            continue;
        if (!controle->geometry().contains(point)) continue;
        if (controle->Fenetree()) {
            // A windowed control is searched inside, with the point in its own coordinates; when
            // none of its children lies there, it is the target itself.
            if (TControl* dedans = ControleSous(controle, point - controle->pos())) return dedans;
        }
        return controle;
    }
    return nullptr;
}

TControl* CibleSous(const QPoint& global) {
    QWidget* fenetre = QApplication::topLevelAt(global);
    if (!fenetre) return nullptr;
    if (QWidget* modale = QApplication::activeModalWidget()) {
        // While a modal window is open, only that window yields targets.
        if (fenetre != modale) return nullptr;  // a window the modal one blocks
    }
    return ControleSous(fenetre, fenetre->mapFromGlobal(global));
}

// Asks a target whether it takes the source at the pointer.
bool Accepte(TControl* cible, TControl* source, const QPoint& global, TDragState etat) {
    if (!cible->OnDragOver) return false;
    // Starts true, so a handler that leaves it alone accepts; with no handler at all the target
    // refuses.
    bool accepte = true;
    const QPoint p = cible->mapFromGlobal(global);
    Dispatch([&] {
        if (cible->OnDragOver) cible->OnDragOver(cible, source, p.x(), p.y(), etat, accepte);
    });
    return accepte;
}

void Survoler(const QPoint& global) {
    TControl* source = glissement.source;
    if (!source) return;
    TControl* cible = CibleSous(global);
    // The target being left gets dsDragLeave before the new one is asked; its answer is not used.
    if (glissement.cible && glissement.cible != cible) Accepte(glissement.cible, source, global, dsDragLeave);
    // The first move after CommencerGlissement finds cible null, so a control found then gets
    // dsDragEnter.
    const TDragState etat = glissement.cible == cible ? dsDragMove : dsDragEnter;
    glissement.cible = cible;
    glissement.accepte = cible && Accepte(cible, source, global, etat);
    QApplication::changeOverrideCursor(VersQCursor(glissement.accepte ? crDrag : crNoDrop));
}

void Lacher(const QPoint& global) {
    // One last hover at the release point, so the drop goes to the target under it and uses its
    // latest answer.
    Survoler(global);
    TControl* source = glissement.source;
    TControl* cible = glissement.accepte ? glissement.cible.data() : nullptr;
    // The state is cleared before OnDragDrop runs, so GlissementEnCours reads false inside the
    // handler.
    glissement = Glissement{};
    QApplication::restoreOverrideCursor();
    if (!source || !cible || cible->Freed() || !cible->OnDragDrop) return;
    const QPoint p = cible->mapFromGlobal(global);
    Dispatch([&] {
        if (cible->OnDragDrop) cible->OnDragDrop(cible, source, p.x(), p.y());
    });
}

}  // namespace

bool EnGlissement(const TControl* source) {
    // The null test matters because an idle drag's source is also null.
    return source && glissement.source == source;
}

bool GlissementEnCours() {
    return !glissement.source.isNull();
}

void CommencerGlissement(TControl* source, const QPoint& global) {
    glissement = Glissement{source, nullptr, false};
    QApplication::setOverrideCursor(VersQCursor(crNoDrop));
    Survoler(global);
}

void SurvolerGlissement(const QPoint& global) {
    Survoler(global);
}

void LacherGlissement(const QPoint& global) {
    Lacher(global);
}

// For any other control the drag goes on untouched; for the dragged one it ends with no
// dsDragLeave and no drop.
void AbandonnerGlissement(const TControl* source) {
    if (!EnGlissement(source)) return;
    glissement = Glissement{};
    QApplication::restoreOverrideCursor();
}
