#include "name_list.h"

#include "file_system.h"
#include "text_file.h"

#include <algorithm>
#include <iterator>
#include <set>

TNameList::TNameList(Order order, Duplicates duplicates)
    : m_order(order), m_duplicates(duplicates)
{
}

qsizetype TNameList::upperBound(const QString &line) const
{
    const auto it = std::upper_bound(m_lines.cbegin(), m_lines.cend(), line, TNameLess());
    return it - m_lines.cbegin();
}

int TNameList::add(const QString &line)
{
    if (m_duplicates == Duplicates::Ignore && contains(line))
        return -1;
    if (m_order == Order::Insertion) {
        m_lines.append(line);
        return count() - 1;
    }
    const qsizetype at = upperBound(line);
    m_lines.insert(at, line);
    return static_cast<int>(at);
}

// Files of a million lines are loaded here, so the lines go in together in
// n log n rather than one insertion (a shift of the whole list) at a time.
// The result is the list that adding them one by one gives: a sorted list
// keeps equal lines in arrival order, and of equal lines the first one stays.
void TNameList::addLines(const QStringList &lines)
{
    if (m_order == Order::Insertion) {
        if (m_duplicates == Duplicates::Keep) {
            m_lines.append(lines);
            return;
        }
        std::set<QString, TNameLess> seen(m_lines.cbegin(), m_lines.cend());
        for (const QString &line : lines) {
            if (seen.insert(line).second)
                m_lines.append(line);
        }
        return;
    }
    QStringList added = lines;
    std::stable_sort(added.begin(), added.end(), TNameLess());
    QStringList merged;
    merged.reserve(m_lines.size() + added.size());
    // On equal lines std::merge takes those of the first range first.
    std::merge(m_lines.cbegin(), m_lines.cend(), added.cbegin(), added.cend(), std::back_inserter(merged),
               TNameLess());
    if (m_duplicates == Duplicates::Ignore)
        merged.erase(std::unique(merged.begin(), merged.end(), sameName), merged.end());
    m_lines = std::move(merged);
}

int TNameList::indexOf(const QString &line) const
{
    if (m_order == Order::Sorted) {
        const auto it = std::lower_bound(m_lines.cbegin(), m_lines.cend(), line, TNameLess());
        if (it != m_lines.cend() && sameName(*it, line))
            return static_cast<int>(it - m_lines.cbegin());
        return -1;
    }
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (sameName(m_lines.at(i), line))
            return static_cast<int>(i);
    }
    return -1;
}

bool TNameList::loadFromFile(const QString &path, QString *error)
{
    TTextFile file;
    if (!readTextFile(path, &file, error))
        return false;
    clear();
    m_encoding = file.encoding;
    addLines(file.lines);
    return true;
}

bool TNameList::saveToFile(const QString &path, QString *error) const
{
    return writeTextFile(path, m_lines, m_encoding, error);
}
