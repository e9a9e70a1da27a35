// Text fields: the masked edit field and the read-only memo.
#pragma once

#include "fenetrees.h"
#include "listes.h"

class QPlainTextEdit;

// A masked edit field that never edits itself: every key press goes to
// OnKeyPress (Key in and out) and the field's text changes only through
// SetText and Clear, so the window's key handlers decide what it shows.
// The mask is "positions;keep literals;blank", such as "9;0;_" or "99;0;_":
// a new or cleared field shows one blank per position; a text written by
// SetText is shown whole, also where it is longer than the mask (an empty
// text shows nothing).
class TMaskEdit : public TWinControl {
public:
    explicit TMaskEdit(QWidget* AOwner);

    void SetEditMask(const QString& masque);  // clears the field
    const QString& Text() const { return texte_; }
    void SetText(const QString& texte);
    void Clear();
    int MaxLength = 0;

    void SetFocus();
    bool Focused() const { return hasFocus(); }

    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnEnter;  // the field gets the focus

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QString masque_;
    QString texte_;
};

// A read-only memo: lines wrapped at its width, a vertical scroll bar, a
// soft sunken edge. 8-bit text is shown as given, one character per byte
// (QString::fromLatin1 of the bytes): nothing is converted.
class TMemo : public TWinControl {
public:
    explicit TMemo(QWidget* AOwner);

    TStrings* Lines() { return &lignes_; }
    // The text exactly as set; through Lines, the lines joined by CR LF.
    const QString& Text() const { return texte_; }
    void SetText(const QString& texte);

    // The widget that shows the text (tests read what it shows).
    QPlainTextEdit* Vue() const { return vue_; }

protected:
    void PoliceChangee() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Afficher();
    TStrings lignes_;
    QString texte_;
    bool ecriture_ = false;  // the lines are being set from the text
    QPlainTextEdit* vue_;
};
