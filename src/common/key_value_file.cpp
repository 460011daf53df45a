/*
 * Holds the lines of a KEY=VALUE text and answers lookups by scanning them in order, keys matched
 * by sameName.
 */
#include "key_value_file.h"

#include "file_system.h"
#include "text_file.h"

bool TKeyValueLines::load(const QString &path)
{
    TTextFile file;
    if (!readTextFile(path, &file)) {
        m_lines.clear();
        return false;
    }
    m_lines = file.lines;
    return true;
}

bool TKeyValueLines::hasKey(const QString &key) const
{
    for (const QString &line : m_lines) {
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && sameName(line.left(eq), key))
            return true;
    }
    return false;
}

QString TKeyValueLines::value(const QString &key) const
{
    for (const QString &line : m_lines) {
        // Only the first '=' splits, so "a=b=c" has key "a" and value "b=c", and a line starting
        // with '=' has an empty key.
        const qsizetype eq = line.indexOf(u'=');
        if (eq >= 0 && sameName(line.left(eq), key))
            return line.mid(eq + 1);
    }
    return {};
}
