// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <list>

// An owning list whose membership can be edited and then kept (commit) or
// undone (rollback). Editing dialogs commit just before they are shown and
// roll back when they are cancelled.
//
// Every entry remembers whether it was added since the last commit, also
// after it has been removed again, so that a rollback takes out everything
// added since the last commit and Cancel restores the list exactly as it was.
//
// Objects leave the list through the disposer: by default they are deleted;
// an owner whose objects others may still point to can keep them alive
// elsewhere instead (the level manager does).
template<class T>
class tObjectManager
{
public:
    // One listed object with its change state.
    class Cap
    {
    public:
        enum { Unchanged = 0, Added = 1, Removed = 2 };

        explicit Cap(T *object) : object_(object) {}
        Cap(const Cap &) = delete;
        Cap &operator=(const Cap &) = delete;

        T *object() const { return object_; }
        int state() const { return state_; }
        void setAdded() { state_ = Added; addedSinceCommit_ = true; }
        void setRemoved() { state_ = Removed; }
        void clearState() { state_ = Unchanged; addedSinceCommit_ = false; }
        bool isRemoved() const { return state_ == Removed; }
        // Added after the last commit (whatever the state is now).
        bool isAddedSinceCommit() const { return addedSinceCommit_; }

    private:
        friend class tObjectManager;
        T *object_;
        int state_ = Unchanged;
        bool addedSinceCommit_ = false;
    };

    using Disposer = std::function<void(T *)>;

    tObjectManager() = default;
    ~tObjectManager() { clear(); }
    tObjectManager(const tObjectManager &) = delete;
    tObjectManager &operator=(const tObjectManager &) = delete;

    // Replaces the default "delete the object".
    void setDisposer(Disposer disposer) { disposer_ = std::move(disposer); }

    // Appends a new entry for the object in state added. A null object is not listed.
    void add(T *object)
    {
        if (!object)
            return;
        Cap *cap = new Cap(object);
        cap->setAdded();
        _ObjectCaps.push_back(cap);
    }

    // Marks the object's entry removed; the object stays alive. Null when
    // the object is not listed.
    Cap *remove(T *object)
    {
        Cap *cap = findCap(object);
        if (cap)
            cap->setRemoved();
        return cap;
    }

    // The entry of this very object, in any state; null when none.
    Cap *findCap(T *object) const
    {
        if (!object)
            return nullptr;
        for (Cap *cap : _ObjectCaps)
            if (cap && cap->object_ == object)
                return cap;
        return nullptr;
    }

    // Keeps the edits: added entries become unchanged, removed ones go.
    void commit()
    {
        for (auto it = _ObjectCaps.begin(); it != _ObjectCaps.end();) {
            auto current = it++;
            Cap *cap = *current;
            if (!cap)
                continue;
            if (cap->isRemoved()) {
                _ObjectCaps.erase(current);
                destroy(cap);
            } else {
                cap->clearState();
            }
        }
    }

    // Undoes the edits: entries added since the last commit go (removed
    // again or not), removed ones are listed again in their old place.
    void rollback()
    {
        for (auto it = _ObjectCaps.begin(); it != _ObjectCaps.end();) {
            auto current = it++;
            Cap *cap = *current;
            if (!cap)
                continue;
            if (cap->isAddedSinceCommit()) {
                _ObjectCaps.erase(current);
                destroy(cap);
            } else if (cap->isRemoved()) {
                cap->clearState();
            }
        }
    }

    // Every entry goes, whatever its state.
    void clear()
    {
        std::list<Cap *> caps;
        caps.swap(_ObjectCaps);
        for (Cap *cap : caps)
            if (cap)
                destroy(cap);
    }

    // The objects of all entries not marked removed, in list order.
    std::list<T *> objects() const
    {
        std::list<T *> result;
        for (Cap *cap : _ObjectCaps)
            if (cap && !cap->isRemoved())
                result.push_back(cap->object_);
        return result;
    }

    // Moves every entry of the other list, with its state, behind this
    // list's own.
    void takeAll(tObjectManager &other)
    {
        if (&other != this)
            _ObjectCaps.splice(_ObjectCaps.end(), other._ObjectCaps);
    }

    // Number of entries, removed ones included.
    int size() const { return int(_ObjectCaps.size()); }

private:
    void destroy(Cap *cap)
    {
        T *object = cap->object_;
        cap->object_ = nullptr;
        delete cap;
        if (!object)
            return;
        if (disposer_)
            disposer_(object);
        else
            delete object;
    }

    std::list<Cap *> _ObjectCaps;
    Disposer disposer_;
};
