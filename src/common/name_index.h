#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <QHash>

#include <string>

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
// Built on QHash with a hash and an equality that fold each unit as they go,
// so a lookup copies nothing.
class TNameIndex
{
public:
    TNameIndex() = default;
    // Indexes the names in order; of equal names the first one's index counts.
    explicit TNameIndex(const QStringList &names);
    // Indexes the lines of a text (cut as forEachTextLine cuts them) in order,
    // without a copy of each line: valid-calls files of a million lines are
    // read this way.
    static TNameIndex ofLines(const QString &text);

    // The index of the name: that of an equal name added before, or a new one.
    int insert(const QString &name);
    int insert(QStringView name);
    // The index of the name equal to `name`, or -1.
    int indexOf(QStringView name) const { return m_indexes.value(TKey(name)) - 1; }
    bool contains(QStringView name) const { return indexOf(name) >= 0; }

    // Distinct names added.
    int count() const { return static_cast<int>(m_indexes.size()); }
    bool isEmpty() const { return m_indexes.isEmpty(); }
    void clear();
    void reserve(qsizetype count) { m_indexes.reserve(count); }

    // A name as the hash holds it, with its hash: most entries met while
    // looking a name up are told apart by it, without a look at their text
    // (which lies elsewhere in memory).
    struct TKey
    {
        explicit TKey(QStringView name);
        QStringView name;
        size_t hash;
    };

private:
    // Adds a name whose text m_texts keeps.
    int insertKept(QStringView name);

    // The texts the keys view, shared with whoever gave them: names, or whole
    // texts of lines. Their characters stay where they are while the list grows.
    QStringList m_texts;
    QHash<TKey, int> m_indexes; // index + 1: a new entry starts at 0
};

bool operator==(TNameIndex::TKey a, TNameIndex::TKey b);
size_t qHash(TNameIndex::TKey key, size_t seed = 0);
