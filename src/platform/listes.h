// Lists of the toolkit: the component list that may own what it holds.
#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

// ---- Component list -------------------------------------------------------------
// Holds components; with OwnsObjects, an object removed from the list, or
// left in it when the list is destroyed, is freed.
class TComponentList {
public:
    explicit TComponentList(bool possede = true) : possede_(possede) {}
    ~TComponentList();
    TComponentList(const TComponentList&) = delete;
    TComponentList& operator=(const TComponentList&) = delete;

    bool OwnsObjects() const { return possede_; }
    int Add(QObject* objet);
    // Removes the object and, with OwnsObjects, frees it; returns its former
    // index, or -1 (nothing happens) when it is not in the list.
    int Remove(QObject* objet);
    int IndexOf(QObject* objet) const;
    int Count() const { return static_cast<int>(objets_.size()); }
    QObject* Items(int i) const;  // throws EListError out of 0 .. Count - 1

private:
    bool possede_;
    std::vector<QPointer<QObject>> objets_;
};
