#pragma once

#include <QString>

// Hands a document path or a web address to the system's default viewer or
// browser. When no program takes it, the opener tells the player, naming
// the file or the address.
class IDocumentOpener
{
public:
    virtual ~IDocumentOpener() = default;
    virtual void open(const QString &pathOrAddress) = 0;
};

// The player is told this when a file or address could not be opened.
inline QString CannotOpenText(const QString &pathOrAddress)
{
    return QStringLiteral("Could not open \"%1\": no program on this computer opened it").arg(pathOrAddress);
}

inline QString FileNotFoundText(const QString &path)
{
    return QStringLiteral("Could not open \"%1\": the file does not exist").arg(path);
}
