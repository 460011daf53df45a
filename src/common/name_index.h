#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>
#include <string_view>
#include <unordered_map>

// Looking names up without regard to case in constant time, with exactly the
// equality and order of compareNames.
//
// compareNames compares names unit by unit after folding each UTF-16 unit's
// case; a low surrogate that follows a high one stands for the folded code
// point of the pair. Two names compare equal exactly when these folded units
// are equal (so equal names have equal lengths), and their order is the order
// of the folded units, a shorter name first when one begins the other.

// The folded unit of `unit`, whose predecessor in the name is `previous` (0 at
// the start).
inline char32_t foldedNameUnit(char16_t unit, char16_t previous)
{
    // Most names are ASCII, where only A to Z fold.
    if (unit < 0x80)
        return unit >= u'A' && unit <= u'Z' ? char32_t(unit + (u'a' - u'A')) : char32_t(unit);
    if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(previous))
        return QChar::toCaseFolded(QChar::surrogateToUcs4(previous, unit));
    return QChar::toCaseFolded(char32_t(unit));
}

// The folded units of a whole name: names are equal and ordered as these are.
std::u32string foldedName(QStringView name);

// A set of names, letter case ignored: each distinct name gets the next index
// when it is first added, and a name equal to it finds that index again.
class TNameIndex
{
public:
    TNameIndex() = default;
    // Indexes the names in order; of equal names the first one's index counts.
    explicit TNameIndex(const QStringList &names);

    // The index of the name: that of an equal name added before, or a new one.
    int insert(QStringView name);
    // The index of the name equal to `name`, or -1.
    int indexOf(QStringView name) const;
    bool contains(QStringView name) const { return indexOf(name) >= 0; }

    // Distinct names added.
    int count() const { return static_cast<int>(m_indexes.size()); }
    bool isEmpty() const { return m_indexes.empty(); }
    void clear() { m_indexes.clear(); }
    void reserve(qsizetype count) { m_indexes.reserve(static_cast<size_t>(count)); }

private:
    // A name looked up as it stands: hashed and compared unit by unit as it
    // is folded, so a lookup builds no key.
    struct TLookup
    {
        QStringView name;
    };
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(const std::u32string &folded) const;
        size_t operator()(TLookup lookup) const;
    };
    struct Equal
    {
        using is_transparent = void;
        bool operator()(const std::u32string &a, const std::u32string &b) const { return a == b; }
        bool operator()(TLookup a, const std::u32string &b) const;
        bool operator()(const std::u32string &a, TLookup b) const { return (*this)(b, a); }
    };

    std::unordered_map<std::u32string, int, Hash, Equal> m_indexes;
};
