// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QHash>

// A lookup by key beside a list that is mostly short: a short list is
// searched, and only a longer one gets a table, since even a table of one
// entry costs some 2 KiB (the model holds hundreds of these lists, most of
// one to three entries). Keys are unique in the list; the first one found
// wins.
template <typename Key, typename Value>
class tShortIndex
{
public:
    static constexpr qsizetype tableFrom = 16;

    // The value of key in the list, keyOf giving each value's key; null
    // when none.
    template <typename List, typename KeyOf>
    Value find(const Key &key, const List &list, KeyOf keyOf) const
    {
        if (!table.isEmpty())
            return table.value(key, nullptr);
        for (Value value : list)
            if (keyOf(value) == key)
                return value;
        return nullptr;
    }
    // To be called once the value has been appended to the list.
    template <typename List, typename KeyOf>
    void added(Value value, const List &list, KeyOf keyOf)
    {
        if (!table.isEmpty()) {
            table.insert(keyOf(value), value);
        } else if (qsizetype(list.size()) >= tableFrom) {
            for (Value held : list)
                if (!table.contains(keyOf(held)))
                    table.insert(keyOf(held), held);
        }
    }
    void clear() { table.clear(); }

private:
    QHash<Key, Value> table;
};
