// Pictures drawn by the picture control: the same pixels as one plain draw,
// all of it done on the painting thread.
#include "platform/dessin.h"

#include <gtest/gtest.h>
#include <QDir>

namespace {

// A picture with a pattern in every channel; half transparent where asked.
QImage Motif(QSize taille, QImage::Format format) {
    QImage image(taille, format);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x) {
            const int a = format == QImage::Format_RGB32 ? 255 : (x * 7 + y * 3) % 256;
            image.setPixelColor(x, y, QColor(x * 37 % 256, y * 91 % 256, (x * y) % 256, a));
        }
    return image;
}

QImage Fond() {
    QImage fond(420, 520, QImage::Format_RGB32);
    fond.fill(QColor(200, 30, 90));
    return fond;
}

// A clip that is no rectangle, as a control's is where others lie over it.
QRegion Decoupe() {
    return QRegion(0, 0, 420, 520).subtracted(QRegion(100, 100, 60, 250));
}

struct Cas {
    const char* nom;
    QSize source;
    QRect cible;
    QImage::Format format;
    bool decoupee = false;
};

// Each band is the same piece of the one draw: smoothing across the edges of
// the bands included.
TEST(DessinImage, LesBandesDonnentLesPixelsDUnSeulDessin) {
    const Cas cas[] = {
        {"transparent at its size", {340, 425}, {3, 5, 340, 425}, QImage::Format_ARGB32_Premultiplied},
        {"transparent, not premultiplied", {157, 157}, {0, 0, 157, 157}, QImage::Format_ARGB32},
        {"transparent, enlarged", {150, 200}, {10, 0, 401, 517}, QImage::Format_ARGB32_Premultiplied},
        {"opaque, shrunk", {801, 550}, {0, 7, 400, 275}, QImage::Format_RGB32},
        {"opaque at its size", {300, 400}, {0, 0, 300, 400}, QImage::Format_RGB32},
        {"lower than one band", {400, 60}, {0, 0, 400, 60}, QImage::Format_ARGB32_Premultiplied},
        {"opaque at its size, under others", {300, 400}, {0, 0, 300, 400}, QImage::Format_RGB32, true},
        {"transparent, under others", {340, 425}, {3, 5, 340, 425}, QImage::Format_ARGB32_Premultiplied, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const QImage image = Motif(c.source, c.format);
        QImage attendu = Fond(), obtenu = Fond();
        {
            QPainter p(&attendu);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            if (c.decoupee) p.setClipRegion(Decoupe());
            if (c.cible.size() == c.source)
                p.drawImage(c.cible.topLeft(), image);
            else
                p.drawImage(c.cible, image);
        }
        {
            QPainter p(&obtenu);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            const QRegion zone = c.decoupee ? Decoupe() : QRegion(Fond().rect());
            if (c.decoupee) p.setClipRegion(zone);
            DessinerImage(p, c.cible, image, zone);
        }
        EXPECT_EQ(obtenu, attendu);
    }
}

// Only what lies both in the zone to paint and in the painter's own clip is
// drawn, and that clip is the same afterwards.
TEST(DessinImage, LeDecoupageDuPeintreTientEtReste) {
    const QImage image = Motif({300, 400}, QImage::Format_ARGB32_Premultiplied);
    const QRect decoupe(20, 150, 100, 30);
    QImage obtenu = Fond();
    QPainter p(&obtenu);
    p.setClipRect(decoupe);
    DessinerImage(p, QRect(0, 0, 300, 400), image, Decoupe());
    EXPECT_TRUE(p.hasClipping());
    EXPECT_EQ(p.clipBoundingRect().toAlignedRect(), decoupe);
    p.end();
    for (const QPoint point : {QPoint(19, 160), QPoint(60, 149), QPoint(60, 180), QPoint(121, 160), QPoint(110, 160)})
        EXPECT_EQ(obtenu.pixel(point), Fond().pixel(point)) << point.x() << ',' << point.y();
    EXPECT_NE(obtenu.pixel(60, 160), Fond().pixel(60, 160));
}

int Fils() {
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// Qt draws a tall picture (transparent, scaled, or under others) on threads of
// its own, started at the first such draw. Drawn here, no thread is started.
// Run in a process of its own, where nothing has been drawn before.
TEST(DessinImage, AucunFilNeDemarrePourDessiner) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto dessiner = [] {
        QImage ecran = Fond();
        QPainter p(&ecran);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const QImage transparente = Motif({340, 425}, QImage::Format_ARGB32_Premultiplied);
        const QImage opaque = Motif({300, 400}, QImage::Format_RGB32);
        const QRegion tout(ecran.rect()), decoupe = Decoupe();
        const int avant = Fils();
        DessinerImage(p, QRect(0, 0, 340, 425), transparente, tout);
        if (Fils() != avant) std::exit(1);
        DessinerImage(p, QRect(0, 0, 420, 520), transparente, tout);
        if (Fils() != avant) std::exit(2);
        p.setClipRegion(decoupe);
        DessinerImage(p, QRect(0, 0, 300, 400), opaque, decoupe);
        std::exit(Fils() == avant ? 0 : 3);
    };
    EXPECT_EXIT(dessiner(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
