#pragma once

#include <algorithm>
#include <functional>
#include <vector>

// An ordered list of records held by pointer. A list created as owner deletes
// its records when it is cleared or destroyed; a list that does not own them
// only forgets them.
template <typename T>
class TTypedList
{
public:
    using Compare = std::function<int(const T &, const T &)>;

    explicit TTypedList(bool ownsItems = true) : m_ownsItems(ownsItems) {}
    ~TTypedList() { clear(); }

    TTypedList(const TTypedList &) = delete;
    TTypedList &operator=(const TTypedList &) = delete;

    bool ownsItems() const { return m_ownsItems; }

    // Appends the record and gives its index. An owning list takes it over.
    int add(T *item)
    {
        m_items.push_back(item);
        return static_cast<int>(m_items.size()) - 1;
    }

    T *at(int index) const { return m_items.at(static_cast<size_t>(index)); }
    T *operator[](int index) const { return at(index); }
    int count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }

    // Sorts with a three-way comparison (negative, zero, positive). Records that
    // compare equal keep their relative order, so a sort repeats from run to run.
    void sort(const Compare &compare)
    {
        std::stable_sort(m_items.begin(), m_items.end(),
                         [&compare](const T *a, const T *b) { return compare(*a, *b) < 0; });
    }

    // Removes the record at index from the list; an owning list deletes it.
    void removeAt(int index)
    {
        T *item = at(index);
        m_items.erase(m_items.begin() + index);
        if (m_ownsItems)
            delete item;
    }

    void clear()
    {
        std::vector<T *> items;
        items.swap(m_items);
        if (m_ownsItems) {
            for (T *item : items)
                delete item;
        }
    }

    typename std::vector<T *>::const_iterator begin() const { return m_items.begin(); }
    typename std::vector<T *>::const_iterator end() const { return m_items.end(); }

private:
    bool m_ownsItems;
    std::vector<T *> m_items;
};
