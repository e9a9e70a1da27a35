#include "attendre.h"

#include "xreel.h"

#include "platform/attentes.h"

#include <QtGui/qguiapplication_platform.h>
#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The markers back from the X server, taken here: the toolkit never sees
// them, so they wake no control, move no pointer and start no handler.
class Marques : public QAbstractNativeEventFilter {
public:
    xcb_atom_t atome = 0;
    long derniere = 0;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
        const auto* c = static_cast<const xcb_client_message_event_t*>(message);
        if (c->type != atome) return false;
        derniere = std::max<long>(derniere, static_cast<long>(c->data.data32[0]));
        return true;
    }
};

Marques& marques() {
    static Marques* m = [] {
        auto* filtre = new Marques;
        filtre->atome = static_cast<xcb_atom_t>(xreel::AtomeMarque());
        QCoreApplication::instance()->installNativeEventFilter(filtre);
        return filtre;
    }();
    return *m;
}

}  // namespace

bool Expose(const QWidget* w) {
    return w && w->windowHandle() && w->windowHandle()->isExposed();
}

bool Attendre(const std::function<bool()>& condition, int ms) {
    QElapsedTimer t;
    t.start();
    while (!condition() || EnGestion()) {
        if (t.elapsed() > ms) return false;
        QTest::qWait(10);
    }
    return true;
}

bool AuRepos(int ms) {
    QElapsedTimer t;
    t.start();
    // A call queued behind the program's own: the delivery of held input is
    // queued the same way when the last handler returns, so it has run by
    // then. Two such rounds in a row with no handler running, with the
    // window system's events dispatched between them, and nothing is left
    // to come from what was given.
    int calmes = 0;
    while (calmes < 2) {
        auto tour = std::make_shared<std::pair<bool, bool>>(false, false);  // run, a handler was running
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [tour] {
                *tour = {true, EnGestion()};
            },
            Qt::QueuedConnection);
        while (!tour->first) {
            if (t.elapsed() > ms) return false;
            QTest::qWait(10);
        }
        calmes = tour->second ? 0 : calmes + 1;
    }
    return true;
}

namespace {

// The marker's return, within `ms`; the time it took.
std::optional<qint64> Recu(const QWidget* fenetre, int ms) {
    static long numero = 0;
    Marques& m = marques();
    const long attendu = ++numero;
    // The X server has already queued the input for the program (each
    // gesture of xreel waits for it): the marker goes after it, and the
    // program reads its events in order.
    xreel::Marquer(fenetre, attendu);
    QElapsedTimer t;
    t.start();
    while (m.derniere < attendu) {
        if (t.elapsed() > ms) return std::nullopt;
        QTest::qWait(10);
    }
    return t.elapsed();
}

}  // namespace

bool ToutRecu(const QWidget* fenetre, int ms) {
    return Recu(fenetre, ms).has_value();
}

bool ToutTraite(const QWidget* fenetre, int ms) {
    const std::optional<qint64> duree = Recu(fenetre, ms);
    if (!duree) return false;
    return AuRepos(static_cast<int>(std::max<qint64>(0, ms - *duree)));
}

bool ToutAffiche(const QWidget* fenetre, int ms) {
    if (!ToutTraite(fenetre, ms)) return false;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) return false;
    // A question answered on the program's own connection: the server has
    // done all it was asked before it.
    xcb_connection_t* connexion = x11->connection();
    std::free(xcb_get_geometry_reply(
        connexion, xcb_get_geometry(connexion, static_cast<xcb_drawable_t>(fenetre->winId())), nullptr));
    return true;
}

bool Repeint(const QWidget* fenetre, const std::function<void()>& faire, int ms) {
    struct Peintures : QObject {
        const QWidget* fenetre = nullptr;
        bool vue = false;
        bool eventFilter(QObject* o, QEvent* e) override {
            const auto* w = qobject_cast<QWidget*>(o);
            if (e->type() == QEvent::Paint && w && w->window() == fenetre) vue = true;
            return false;
        }
    } peintures;
    peintures.fenetre = fenetre;
    QCoreApplication::instance()->installEventFilter(&peintures);
    faire();
    const bool peinte = Attendre([&peintures] { return peintures.vue; }, ms);
    QCoreApplication::instance()->removeEventFilter(&peintures);
    return peinte && ToutAffiche(fenetre, ms);
}
