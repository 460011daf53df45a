#pragma once

#include "text_encoding.h"

#include <QString>
#include <QStringList>

// An ordered list of text lines. Letter case is ignored in every comparison
// (case-insensitive ordinal order). A sorted list keeps its lines in that
// order; a list that ignores duplicates silently drops an added line equal to
// one already in it.
class TNameList
{
public:
    enum class Order { Insertion, Sorted };
    enum class Duplicates { Keep, Ignore };

    explicit TNameList(Order order = Order::Insertion, Duplicates duplicates = Duplicates::Keep);

    // The list kind the program uses most: sorted, duplicates ignored.
    static TNameList sortedUnique() { return TNameList(Order::Sorted, Duplicates::Ignore); }

    bool isSorted() const { return m_order == Order::Sorted; }

    // Adds a line; gives its index, or -1 when it was dropped as a duplicate.
    int add(const QString &line);
    // Adds many lines at once in n log n time, with the same result as adding
    // them one by one. Prefer it to add() in a loop.
    void addLines(const QStringList &lines);

    // Index of the first line equal to `line` without regard to case, or -1.
    int indexOf(const QString &line) const;
    bool contains(const QString &line) const { return indexOf(line) >= 0; }

    const QString &at(int index) const { return m_lines.at(index); }
    int count() const { return static_cast<int>(m_lines.size()); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    const QStringList &lines() const { return m_lines; }

    void removeAt(int index) { m_lines.removeAt(index); }
    void clear() { m_lines.clear(); }

    // Replaces the lines with those of a text file and remembers its encoding.
    bool loadFromFile(const QString &path, QString *error = nullptr);
    // Writes every line ended by CR LF, atomically, in the remembered encoding.
    bool saveToFile(const QString &path, QString *error = nullptr) const;

    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(TextEncoding encoding) { m_encoding = encoding; }

private:
    // Where `line` goes in a sorted list: after every line not greater than it.
    qsizetype upperBound(const QString &line) const;

    Order m_order;
    Duplicates m_duplicates;
    QStringList m_lines;
    TextEncoding m_encoding = TextEncoding::Utf8;
};
