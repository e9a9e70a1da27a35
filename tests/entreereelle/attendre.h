// Waiting on what the program does, not on time: the real-input tests act,
// then wait until the state they need holds and no handler runs any more.
#pragma once

#include "platform/attentes.h"

#include <QElapsedTimer>
#include <QTest>

#include <functional>

// Waits until the condition holds and the book is idle (no handler running),
// the program handling its events meanwhile; false when that still is not so
// after the time given.
inline bool Attendre(const std::function<bool()>& condition, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!condition() || EnGestion()) {
        if (t.elapsed() > ms) return false;
        QTest::qWait(10);
    }
    return true;
}
