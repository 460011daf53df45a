#pragma once

#include <QString>

// Hands a document path or a web address to the system's default viewer or
// browser. Failures are not reported.
class IDocumentOpener
{
public:
    virtual ~IDocumentOpener() = default;
    virtual void open(const QString &pathOrAddress) = 0;
};
