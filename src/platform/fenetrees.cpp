// Windowed controls: frame, panel, bitmap button.
#include "fenetrees.h"

#include "dessin.h"

#include <QCursor>
#include <QPainter>

// ---- Windowed controls ---------------------------------------------------------------------

TWinControl::TWinControl(QWidget* AOwner) : TControl(AOwner) {
    setAutoFillBackground(false);
}

TFrame::TFrame(QWidget* AOwner) : TWinControl(AOwner) {
    setGeometry(0, 0, 320, 240);
}

void TFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(couleur_));
}

TPanel::TPanel(QWidget* AOwner) : TWinControl(AOwner) {
    setGeometry(0, 0, 185, 41);
}

void TPanel::SetCaption(const QString& titre) {
    titre_ = titre;
    update();
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(couleur_));
    QRect cadre = rect().adjusted(0, 0, -1, -1);
    if (BevelOuter != bvNone) {
        Relief(p, cadre, BevelOuter == bvLowered);
        cadre.adjust(1, 1, -1, -1);
    }
    if (BevelInner != bvNone) Relief(p, cadre, BevelInner == bvLowered);
    if (!titre_.isEmpty()) {
        p.setFont(police_.VersQFont());
        p.setPen(VersQColor(police_.Color()));
        p.drawText(rect(), Qt::AlignCenter, titre_);
    }
}

TBitBtn::TBitBtn(QWidget* AOwner) : TWinControl(AOwner) {
    setGeometry(0, 0, 75, 25);
    glyphe_.OnChange = [this] { update(); };
}

void TBitBtn::SetCaption(const QString& titre) {
    titre_ = titre;
    update();
}

void TBitBtn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool enfonce = presse_ && rect().contains(mapFromGlobal(QCursor::pos()));
    p.fillRect(rect(), VersQColor(clBtnFace));
    p.setPen(VersQColor(clBlack));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    Relief(p, rect().adjusted(1, 1, -2, -2), enfonce);
    const int d = enfonce ? 1 : 0;
    p.setFont(police_.VersQFont());
    p.setPen(Enabled() ? VersQColor(police_.Color()) : VersQColor(clBtnShadow));
    p.drawText(rect().translated(d, d), Qt::AlignCenter, titre_);
}
