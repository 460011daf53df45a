/*
 * Makes and compares checked pileup names: fromText() admits only text that passes isValid(), and
 * equality goes through sameName, so names differing only in letter case are equal.
 */
#include "pileup_name.h"

#include "common/file_names.h"
#include "common/file_system.h"

std::optional<TPileupName> TPileupName::fromText(const QString &text)
{
    if (!isValid(text))
        return std::nullopt;
    return TPileupName(text);
}

bool TPileupName::isValid(const QString &text)
{
    // The length is counted in UTF-16 units.
    return text.size() <= MaxLength && isPortableFileName(text) && !text.contains(u',');
}

bool TPileupName::operator==(const TPileupName &other) const
{
    return sameAs(other.m_text);
}

bool TPileupName::sameAs(const QString &text) const
{
    return sameName(m_text, text);
}
