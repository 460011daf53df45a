#include "name_list.h"

#include "file_system.h"
#include "text_file.h"

#include <algorithm>

TNameList::TNameList(Order order, Duplicates duplicates)
    : m_order(order), m_duplicates(duplicates)
{
}

qsizetype TNameList::upperBound(const QString &line) const
{
    const auto it = std::upper_bound(m_lines.cbegin(), m_lines.cend(), line,
                                     [](const QString &a, const QString &b) { return compareNames(a, b) < 0; });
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

void TNameList::addLines(const QStringList &lines)
{
    for (const QString &line : lines)
        add(line);
}

int TNameList::indexOf(const QString &line) const
{
    if (m_order == Order::Sorted) {
        const auto it = std::lower_bound(m_lines.cbegin(), m_lines.cend(), line,
                                         [](const QString &a, const QString &b) { return compareNames(a, b) < 0; });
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
