#pragma once

#include "common/document_opener.h"

// Opens documents and web addresses with the desktop's default handler.
class TQtDocumentOpener final : public IDocumentOpener
{
public:
    void open(const QString &pathOrAddress) override;
};
