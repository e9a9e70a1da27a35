// Acting inside a modal window's loop: a click opens the window, whose loop
// runs until it closes, so a test acts from a probe that the loop runs.
#pragma once

#include "soutien/banc.h"

#include "platform/formes.h"
#include "platform/references.h"

#include <QTest>
#include <QTimer>

#include <functional>

struct Modale {
    bool active = false;          // it was active when `pendant` ran
    bool atteinte = false;        // the modal window opened and `pendant` ran in it
    bool laisseeOuverte = false;  // it was still open after `pendant` (then closed by its close box)
};

// Runs `declencheur` (a click that opens a modal window) and, inside the modal
// loop of the first window of kind T it opens, once the window is active (it
// builds its controls then), runs `pendant`; then closes that window by its
// close box if it is still open. Returns when the click's handler has returned.
template <class T>
Modale DansLaModale(Ref<T>& variable, const std::function<void()>& declencheur,
                    const std::function<void(T*)>& pendant) {
    Modale m;
    // Looked for at each turn of the event loop: the click's own pumping
    // comes before the window's modal loop.
    QTimer sonde;
    sonde.setInterval(0);
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        T* f = variable.get();
        if (m.atteinte || !f || !f->Modal() || !f->isVisible()) return;
        m.atteinte = true;
        sonde.stop();
        // The window system reports the activation some time after the showing.
        m.active = QTest::qWaitForWindowActive(f);
        pendant(f);
        if (variable.get() == f) {
            m.laisseeOuverte = true;
            f->Close();
        }
    });
    sonde.start();
    declencheur();
    sonde.stop();
    Banc::Pomper();
    return m;
}
