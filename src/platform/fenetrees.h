// Windowed controls: they always lie above every graphic control of the same
// parent.
#pragma once

#include "controle.h"
#include "listes.h"

// ---- Windowed controls --------------------------------------------------------
class TWinControl : public TControl {
public:
    explicit TWinControl(QWidget* AOwner);
    bool Fenetree() const override { return true; }
};

class TFrame : public TWinControl {
public:
    explicit TFrame(QWidget* AOwner);
    bool HorzScrollBarVisible = true;
    bool VertScrollBarVisible = true;

protected:
    void paintEvent(QPaintEvent*) override;
};

class TPanel : public TWinControl {
public:
    explicit TPanel(QWidget* AOwner);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    TBevelCut BevelInner = bvNone;
    TBevelCut BevelOuter = bvRaised;
    TBorderStyle BorderStyle = bsNone;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString titre_;
};

class TBitBtn : public TWinControl {
public:
    explicit TBitBtn(QWidget* AOwner);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    int Margin = -1;

protected:
    void paintEvent(QPaintEvent*) override;
    bool DessineEtat() const override { return true; }

private:
    QString titre_;
};

// A push button: it takes the focus (a click, Tab, SetFocus); Enter or Space
// while it has the focus clicks it once, and its key-press event sees no
// such key. Other keys go to OnKeyPress.
class TButton : public TWinControl {
public:
    explicit TButton(QWidget* AOwner);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    void SetFocus();
    bool Focused() const { return hasFocus(); }
    TKeyPressEvent OnKeyPress;

protected:
    void paintEvent(QPaintEvent*) override;
    bool DessineEtat() const override { return true; }
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString titre_;
};

// A group of radio items in one column under a caption; one item at most is
// ticked (ItemIndex, -1 for none, as at first). Ticking an item by a click
// runs OnClick.
class TRadioGroup : public TWinControl {
public:
    explicit TRadioGroup(QWidget* AOwner);
    const QString& Caption() const { return titre_; }
    void SetCaption(const QString& titre);
    TStrings* Items() { return &items_; }
    int ItemIndex() const { return indice_; }
    void SetItemIndex(int indice);  // -1, or out of the items: none ticked

    // The item under a point of the control, or -1.
    int ItemA(const QPoint& point) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // Tab reaches the group; the arrow keys move the tick, round the items.
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QRect ZoneItem(int i) const;
    QString titre_;
    TStrings items_;
    int indice_ = -1;
};
