// Windowed controls: frame, panel, bitmap button, push button, radio group.
#include "fenetrees.h"

#include "application.h"
#include "dessin.h"

#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

// ---- Windowed controls ---------------------------------------------------------------------

TWinControl::TWinControl(QWidget* AOwner) : TControl(AOwner) {
    // With no background fill and an opaque paint event, Qt clears nothing before paintEvent, so a
    // part a subclass leaves unpainted would show stale pixels.
    setAutoFillBackground(false);
    // Every windowed control paints its whole face.
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    // A 1-pixel pen makes drawRect cover one pixel more than the rect's width and height, so the
    // rect loses one on the right and bottom to keep the bevel inside.
    QRect cadre = rect().adjusted(0, 0, -1, -1);
    if (BevelOuter != bvNone) {
        Relief(p, cadre, BevelOuter == bvLowered);
        // The inner bevel sits one pixel inside the outer one, or takes the outer place when there
        // is no outer bevel.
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
}

void TBitBtn::SetCaption(const QString& titre) {
    titre_ = titre;
    update();
}

void TBitBtn::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The face shows pressed only while presse_ is set and the cursor is over the button, so
    // dragging off shows it raised again.
    const bool enfonce = presse_ && rect().contains(mapFromGlobal(QCursor::pos()));
    p.fillRect(rect(), VersQColor(clBtnFace));
    p.setPen(VersQColor(clBlack));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // The relief sits inside the one-pixel black outline; the -2 on the right and bottom keeps its
    // lines in, as for the outline.
    Relief(p, rect().adjusted(1, 1, -2, -2), enfonce);
    const int d = enfonce ? 1 : 0;
    p.setFont(police_.VersQFont());
    p.setPen(Enabled() ? VersQColor(police_.Color()) : VersQColor(clBtnShadow));
    p.drawText(rect().translated(d, d), Qt::AlignCenter, titre_);
}

// ---- Push button ------------------------------------------------------------------------

TButton::TButton(QWidget* AOwner) : TWinControl(AOwner) {
    setGeometry(0, 0, 75, 25);
    setFocusPolicy(Qt::TabFocus);  // a click focuses it when it is delivered
}

void TButton::SetCaption(const QString& titre) {
    titre_ = titre;
    update();
}

void TButton::SetFocus() {
    if (!Freed() && Enabled()) setFocus(Qt::OtherFocusReason);
}

void TButton::keyPressEvent(QKeyEvent* e) {
    // Accepted first, so the key does not pass to the parent even when the button is freed or
    // disabled and does nothing.
    e->accept();
    if (Freed() || !Enabled()) return;
    const GesteEnCours geste(this, e);
    const int touche = e->key();
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter || touche == Qt::Key_Space) {
        // Return, Enter and Space click once per press, the repeats of a held key being dropped;
        // Dispatch catches the platform's exceptions at the handler boundary.
        if (!e->isAutoRepeat()) Dispatch([this] { Click(); });
        return;
    }
    QChar caractere = CaractereDeTouche(e);
    if (caractere.isNull() || !OnKeyPress) return;
    Dispatch([this, &caractere] {
        if (OnKeyPress && !Freed()) OnKeyPress(this, caractere);
    });
}

void TButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const bool enfonce = presse_ && rect().contains(mapFromGlobal(QCursor::pos()));
    p.fillRect(rect(), VersQColor(clBtnFace));
    QRect cadre = rect().adjusted(0, 0, -1, -1);
    // The focus outline takes the outer pixel, so the relief is drawn one pixel further in; the
    // dotted frame comes after the relief, 4 pixels inside the edge.
    if (hasFocus()) {
        // The focused button wears a dark outline and a dotted focus frame.
        p.setPen(VersQColor(clBlack));
        p.drawRect(cadre);
        cadre.adjust(1, 1, -1, -1);
    }
    Relief(p, cadre, enfonce);
    const int d = enfonce ? 1 : 0;
    if (hasFocus()) {
        p.setPen(QPen(VersQColor(clBlack), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(4, 4, -5, -5));
    }
    p.setFont(police_.VersQFont());
    p.setPen(Enabled() ? VersQColor(police_.Color()) : VersQColor(clBtnShadow));
    p.drawText(rect().translated(d, d), Qt::AlignCenter, titre_);
}

// ---- Radio group ----------------------------------------------------------------------------

TRadioGroup::TRadioGroup(QWidget* AOwner) : TWinControl(AOwner) {
    setGeometry(0, 0, 185, 105);
    setFocusPolicy(Qt::TabFocus);  // a click focuses it when it is delivered
    // When the list changes and the ticked index no longer exists, none stays ticked: with 3 items
    // and the third ticked, deleting one makes indice_ -1.
    items_.OnChange = [this] {
        if (indice_ >= items_.Count()) indice_ = -1;
        update();
    };
}

void TRadioGroup::SetCaption(const QString& titre) {
    titre_ = titre;
    update();
}

void TRadioGroup::SetItemIndex(int indice) {
    // An index outside the list unticks all: with 3 items, SetItemIndex(5) or SetItemIndex(-2)
    // leaves -1. Only a repaint follows; no click is raised here.
    indice_ = (indice >= 0 && indice < items_.Count()) ? indice : -1;
    update();
}

// The items share the height below the caption equally, one column.
QRect TRadioGroup::ZoneItem(int i) const {
    const int haut = QFontMetrics(police_.VersQFont()).height();
    // n is at least 1, so an empty list never divides by zero, and hauteur stays at 0 or more when
    // the group is shorter than its caption.
    const int n = std::max(1, items_.Count());
    const int hauteur = std::max(0, height() - haut - 4);
    // Each bound is taken from the total, so integer division spreads the leftover pixels and
    // zones meet without gaps: font height 13, group height 105 and 3 items give zones 15–44,
    // 44–73, 73–103.
    const int y0 = haut + 2 + hauteur * i / n;
    const int y1 = haut + 2 + hauteur * (i + 1) / n;
    return QRect(8, y0, std::max(0, width() - 16), y1 - y0);
}

int TRadioGroup::ItemA(const QPoint& point) const {
    for (int i = 0; i < items_.Count(); ++i) {
        if (ZoneItem(i).contains(point)) return i;
    }
    return -1;
}

void TRadioGroup::mouseReleaseEvent(QMouseEvent* e) {
    // The item is ticked before the click runs, as a click reads it.
    const int item = ItemA(e->position().toPoint());
    // Only a left-button release that ends a press on this group and falls on an item ticks it; a
    // release between items or outside them leaves the tick as it was.
    if (!Freed() && Enabled() && presse_ && e->button() == Qt::LeftButton && item >= 0) SetItemIndex(item);
    TWinControl::mouseReleaseEvent(e);
}

void TRadioGroup::keyPressEvent(QKeyEvent* e) {
    const int n = items_.Count();
    const int touche = e->key();
    const bool avant = touche == Qt::Key_Down || touche == Qt::Key_Right;
    const bool arriere = touche == Qt::Key_Up || touche == Qt::Key_Left;
    if (!avant && !arriere) {
        TWinControl::keyPressEvent(e);
        return;
    }
    e->accept();
    if (Freed() || !Enabled() || n == 0) return;
    // With none ticked, Down or Right ticks the first item and Up or Left the last; otherwise
    // adding n - 1 modulo n steps back without going negative, so with 3 items 0 goes back to 2
    // and 2 forward to 0.
    if (indice_ < 0)
        SetItemIndex(avant ? 0 : n - 1);
    else
        SetItemIndex((indice_ + (avant ? 1 : n - 1)) % n);
}

void TRadioGroup::focusInEvent(QFocusEvent* e) {
    TWinControl::focusInEvent(e);
    update();
}

void TRadioGroup::focusOutEvent(QFocusEvent* e) {
    TWinControl::focusOutEvent(e);
    update();
}

void TRadioGroup::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), VersQColor(couleur_));
    const QFont police = police_.VersQFont();
    const QFontMetrics fm(police);
    p.setFont(police);
    // The etched frame, broken by the caption.
    const int milieu = fm.height() / 2;
    // The frame starts half a font height down so the caption's middle lies on its top line; drawn
    // in shadow, then in highlight one pixel right and down, it looks etched, hence the 2 pixels
    // kept right and bottom.
    const QRect cadre = rect().adjusted(0, milieu, -2, -2);
    p.setPen(VersQColor(clBtnShadow));
    p.drawRect(cadre);
    p.setPen(VersQColor(clBtnHighlight));
    p.drawRect(cadre.translated(1, 1));
    const QColor texte = Enabled() ? VersQColor(police_.Color()) : VersQColor(clBtnShadow);
    if (!titre_.isEmpty()) {
        // The caption's box, 8 pixels in and 4 wider than the text, is filled with the group's
        // colour to break the frame under it; the text starts 2 pixels into it.
        const QRect zoneTitre(8, 0, fm.horizontalAdvance(titre_) + 4, fm.height());
        p.fillRect(zoneTitre, VersQColor(couleur_));
        p.setPen(texte);
        p.drawText(zoneTitre.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, titre_);
    }
    const int diametre = 13;
    for (int i = 0; i < items_.Count(); ++i) {
        const QRect zone = ZoneItem(i);
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = QRect(zone.left(), zone.center().y() - diametre / 2, diametre, diametre);
        option.state = (Enabled() ? QStyle::State_Enabled : QStyle::State_None) |
                       (i == indice_ ? QStyle::State_On : QStyle::State_Off);
        style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &p, this);
        p.setPen(texte);
        const QRect zoneTexte = zone.adjusted(diametre + 4, 0, 0, 0);
        p.drawText(zoneTexte, Qt::AlignLeft | Qt::AlignVCenter, items_.Strings(i));
        // The keyboard's place: the ticked item, or the first while none is.
        if (hasFocus() && i == std::max(indice_, 0)) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect =
                fm.boundingRect(zoneTexte, Qt::AlignLeft | Qt::AlignVCenter, items_.Strings(i)).adjusted(-2, 0, 2, 0);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }
}
