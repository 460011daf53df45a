#pragma once

#include <QString>

#include <optional>

// The name of a pileup, checked: it can be a folder name on both sides of
// the store and the first field of the pileup's score-history row. That is a
// portable folder name (`isPortableFileName`: none of \ / : * ? " < > | or
// control characters, not "." or "..", no trailing dot or blank, no device
// name such as CON) without a comma (the score history has no quoting) and of
// at most MaxLength characters. A name can only be made through that check,
// and the store builds its paths from nothing else, so a name read from a file
// or typed on a command line never leads outside the store.
class TPileupName
{
public:
    // At most 80 UTF-16 units are at most 240 bytes of UTF-8, so the name and
    // a file extension fit the 255 bytes a file system allows a file name,
    // and the store's paths stay well within Windows's 260 characters.
    static constexpr qsizetype MaxLength = 80;

    // The name, taken as it stands, or nothing when the text cannot name a
    // pileup. Typed names are trimmed by their dialogs before they get here.
    static std::optional<TPileupName> fromText(const QString &text);
    static bool isValid(const QString &text);

    // A name written into the source as a literal (a test's pileup, say). It
    // is checked like any other; one that fails is a programming error and
    // stops the program at its first use.
    template <qsizetype N>
    TPileupName(const char (&literal)[N]) : m_text(QString::fromUtf8(literal, N - 1))
    {
        if (!isValid(m_text))
            qFatal("\"%s\" cannot name a pileup", literal);
    }

    const QString &text() const { return m_text; }

    // Pileup names are the same without regard to letter case.
    bool operator==(const TPileupName &other) const;
    bool sameAs(const QString &text) const;

private:
    explicit TPileupName(const QString &text) : m_text(text) {}

    QString m_text;
};
