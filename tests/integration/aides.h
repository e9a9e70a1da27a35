// The bench where the book meets the windows above it: the answer loop's
// bench with the counting, teacher and help windows hooked as the program
// hooks them, the drag cursor, and a probe that acts inside a modal
// window's loop.
#pragma once

#include "soutien/reponse.h"

#include "book/etat.h"
#include "book/lanceurs.h"
#include "counting/fenetrecomptage.h"
#include "counting/fenetrescouleur.h"
#include "counting/installation.h"
#include "counting/tform2.h"
#include "counting/tform9.h"
#include "teacher/installation.h"
#include "teacher/tform4.h"
#include "teacher/tform8.h"
#include "zones/couvees.h"
#include "zones/placesreponse.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <functional>

class Integration : public LivreReponse {
protected:
    void SetUp() override {
        LivreReponse::SetUp();
        sauves = lanceurs();
        installecomptage();
        installeenseignant();
    }
    void TearDown() override {
        // The windows a test leaves open go with it, the book last.
        QList<QPointer<QWidget>> ouvertes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TForm*>(w) && w != Form1.get()) ouvertes << w;
        for (const QPointer<QWidget>& w : ouvertes) delete w.data();
        Banc::Pomper();
        lanceurs() = sauves;
        LivreReponse::TearDown();
    }

    // Clicks a point of the book and returns the window of the form
    // variable when the click made a new one.
    template <class T>
    static T* OuvrirPar(QPoint bouton, Ref<T>& variable) {
        T* avant = variable.get();
        Cliquer(bouton);
        return variable.get() != avant ? variable.get() : nullptr;
    }

    // Types keys into a window as a child does (Enter as "\r").
    static void Taper(TForm* f, const QString& touches) { Banc::Taper(f, touches); }

    // The shape of the drag cursor: the target under the pointer accepts
    // the drag when it is the drag cursor.
    static bool CurseurAccepte() {
        const QCursor* c = QApplication::overrideCursor();
        return c && c->shape() == Qt::DragMoveCursor;
    }

    // Runs `declencheur` (a click that opens a modal window), and, inside
    // the modal loop of the first modal window of kind T it opens, runs
    // `pendant`; then closes that window by its close box if still open.
    // Returns whether the modal window was reached.
    template <class T>
    static bool DansLaModale(Ref<T>& variable, const std::function<void()>& declencheur,
                             const std::function<void(T*)>& pendant) {
        bool fait = false;
        QTimer sonde;
        sonde.setInterval(0);
        QObject::connect(&sonde, &QTimer::timeout, [&] {
            T* f = variable.get();
            if (fait || !f || !f->Modal() || !f->isVisible()) return;
            fait = true;
            sonde.stop();
            pendant(f);
            if (variable.get() == f && !f->Freed()) f->Close();
        });
        sonde.start();
        declencheur();
        sonde.stop();
        Banc::Pomper();
        return fait;
    }

    Lanceurs sauves;
};
