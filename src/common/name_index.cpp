#include "name_index.h"

#include "text_file.h"

#include <algorithm>

namespace {

// FNV-1a over the folded units, then a final mix so that names differing in
// their last unit spread over the buckets. Names that compare equal have the
// same folded units, so the same hash.
class THasher
{
public:
    void add(char32_t unit) { m_hash = (m_hash ^ unit) * 0x100000001b3ull; }
    size_t value() const
    {
        quint64 h = m_hash;
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return static_cast<size_t>(h);
    }

private:
    quint64 m_hash = 0xcbf29ce484222325ull;
};

} // namespace

std::u32string foldedName(QStringView name)
{
    std::u32string folded(static_cast<size_t>(name.size()), U'\0');
    const char16_t *units = name.utf16();
    char16_t previous = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        folded[static_cast<size_t>(i)] = foldedNameUnit(units[i], previous);
        previous = units[i];
    }
    return folded;
}

TNameIndex::TKey::TKey(QStringView name) : name(name)
{
    THasher hasher;
    const char16_t *units = name.utf16();
    char16_t previous = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        hasher.add(foldedNameUnit(units[i], previous));
        previous = units[i];
    }
    hash = hasher.value();
}

bool operator==(TNameIndex::TKey a, TNameIndex::TKey b)
{
    if (a.hash != b.hash || a.name.size() != b.name.size())
        return false;
    const char16_t *x = a.name.utf16();
    const char16_t *y = b.name.utf16();
    char16_t previousX = 0;
    char16_t previousY = 0;
    for (qsizetype i = 0; i < a.name.size(); ++i) {
        if (x[i] != y[i] && foldedNameUnit(x[i], previousX) != foldedNameUnit(y[i], previousY))
            return false;
        previousX = x[i];
        previousY = y[i];
    }
    return true;
}

size_t qHash(TNameIndex::TKey key, size_t seed)
{
    return key.hash ^ seed;
}

TNameIndex::TNameIndex(const QStringList &names)
{
    reserve(names.size());
    for (const QString &name : names)
        insert(name);
}

TNameIndex TNameIndex::ofLines(const QString &text)
{
    TNameIndex index;
    index.m_texts.append(text);
    // Room for every line at once; CR LF counts once.
    index.reserve(std::max(text.count(u'\n'), text.count(u'\r')) + 1);
    forEachTextLine(index.m_texts.constLast(), [&index](QStringView line) { index.insertKept(line); });
    return index;
}

int TNameIndex::insertKept(QStringView name)
{
    // One lookup finds the name or makes its entry.
    int &slot = m_indexes[TKey(name)];
    if (slot == 0)
        slot = count();
    return slot - 1;
}

int TNameIndex::insert(const QString &name)
{
    const int found = indexOf(name);
    if (found >= 0)
        return found;
    m_texts.append(name);
    return insertKept(m_texts.constLast());
}

int TNameIndex::insert(QStringView name)
{
    const int found = indexOf(name);
    return found >= 0 ? found : insert(name.toString());
}

void TNameIndex::clear()
{
    m_indexes.clear();
    m_texts.clear();
}
