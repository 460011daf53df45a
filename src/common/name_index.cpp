#include "name_index.h"

namespace {

// FNV-1a over the folded units, then a final mix so that names differing in
// their last unit spread over the buckets. Both ways of hashing a name (its
// folded key, the name itself) must give the same value.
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

size_t TNameIndex::Hash::operator()(const std::u32string &folded) const
{
    THasher hasher;
    for (char32_t unit : folded)
        hasher.add(unit);
    return hasher.value();
}

size_t TNameIndex::Hash::operator()(TLookup lookup) const
{
    THasher hasher;
    const char16_t *units = lookup.name.utf16();
    char16_t previous = 0;
    for (qsizetype i = 0; i < lookup.name.size(); ++i) {
        hasher.add(foldedNameUnit(units[i], previous));
        previous = units[i];
    }
    return hasher.value();
}

bool TNameIndex::Equal::operator()(TLookup a, const std::u32string &b) const
{
    if (static_cast<size_t>(a.name.size()) != b.size())
        return false;
    const char16_t *units = a.name.utf16();
    char16_t previous = 0;
    for (size_t i = 0; i < b.size(); ++i) {
        if (foldedNameUnit(units[i], previous) != b[i])
            return false;
        previous = units[i];
    }
    return true;
}

TNameIndex::TNameIndex(const QStringList &names)
{
    reserve(names.size());
    for (const QString &name : names)
        insert(name);
}

int TNameIndex::insert(QStringView name)
{
    const auto found = m_indexes.find(TLookup{name});
    if (found != m_indexes.end())
        return found->second;
    const int index = count();
    m_indexes.emplace(foldedName(name), index);
    return index;
}

int TNameIndex::indexOf(QStringView name) const
{
    const auto found = m_indexes.find(TLookup{name});
    return found == m_indexes.end() ? -1 : found->second;
}
