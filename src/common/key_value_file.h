#pragma once

#include <QString>
#include <QStringList>

// KEY=VALUE lines as the settings files hold them. Keys are looked up without
// regard to case; the value is everything after the first "=" of the first line
// whose key matches, untrimmed. Lines without "=" are ignored.
class TKeyValueLines
{
public:
    TKeyValueLines() = default;
    explicit TKeyValueLines(const QStringList &lines) : m_lines(lines) {}

    // Reads a file; a missing or unreadable file gives no lines and false.
    bool load(const QString &path);

    bool hasKey(const QString &key) const;
    QString value(const QString &key) const;

    static QString line(const QString &key, const QString &value) { return key + u'=' + value; }

private:
    QStringList m_lines;
};
