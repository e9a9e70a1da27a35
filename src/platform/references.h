// Guarded references to controls and windows.
//
// A reference reads as empty once its object has been freed (even before the
// object is actually deleted). Hide, Show, Free and BringToFront through an
// empty reference do nothing; any other use of an empty reference throws an
// access violation, which the event dispatch reports like any other error.
#pragma once

#include "erreurs.h"

#include <QPointer>

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* objet) : p_(objet) {}
    Ref& operator=(T* objet) {
        p_ = objet;
        return *this;
    }

    T* get() const {
        T* t = p_.data();
        return (t && !t->Freed()) ? t : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }
    T* operator->() const {
        T* t = get();
        if (!t) throw EAccessViolation(QStringLiteral("Violation d'accès : l'objet a été libéré."));
        return t;
    }

    void Free() {
        if (T* t = get()) t->Free();
    }
    void Hide() {
        if (T* t = get()) t->Hide();
    }
    void Show() {
        if (T* t = get()) t->Show();
    }
    void BringToFront() {
        if (T* t = get()) t->BringToFront();
    }

private:
    QPointer<T> p_;
};
