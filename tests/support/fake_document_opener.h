/*
 * Records, in call order, each path or address open() receives instead of opening it.
 */
#pragma once

#include "common/document_opener.h"

#include <QStringList>

class FakeDocumentOpener final : public IDocumentOpener
{
public:
    void open(const QString &pathOrAddress) override { opened.append(pathOrAddress); }
    QStringList opened;
};
