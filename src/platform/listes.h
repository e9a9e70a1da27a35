// Lists of the toolkit: lines of text, and the component list that may own
// what it holds.
#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

#include <vector>

// ---- Component list -------------------------------------------------------------
// Holds components; an owning list (the default) frees an object removed from
// it, or left in it when the list is destroyed.
class TComponentList {
public:
    explicit TComponentList(bool possede = true) : possede_(possede) {}
    ~TComponentList();
    TComponentList(const TComponentList&) = delete;
    TComponentList& operator=(const TComponentList&) = delete;

    int Add(QObject* objet);
    // Removes the object and, in an owning list, frees it; returns its former
    // index, or -1 (nothing happens) when it is not in the list.
    int Remove(QObject* objet);
    int IndexOf(QObject* objet) const;
    int Count() const { return static_cast<int>(objets_.size()); }
    QObject* Items(int i) const;  // throws EListError out of 0 .. Count - 1

private:
    bool possede_;
    std::vector<QPointer<QObject>> objets_;
};

// ---- Lines of text --------------------------------------------------------------
class TStrings {
public:
    int Count() const { return static_cast<int>(lignes_.size()); }
    const QString& Strings(int i) const;  // throws EListError out of 0 .. Count - 1
    int Add(const QString& ligne);
    void Clear();
    // Every line followed by CR LF; set, the text is cut at each CR LF, lone
    // CR or lone LF.
    QString Text() const;
    void SetText(const QString& texte);

    std::function<void()> OnChange;

private:
    void Changer();
    QStringList lignes_;
};

// The lines of a text cut at each CR LF, lone CR or lone LF; a break at the
// very end opens no further line.
QStringList DecouperLignes(const QString& texte);
