/*
 * Judges a player's call sign at sign-in and gives either a refusal message or an empty string.
 */
#include "call_sign.h"

#include "common/file_names.h"

bool IsAcceptableCallSign(const QString &callSign)
{
    return !callSign.trimmed().isEmpty() && !callSign.contains(u'_') && !callSign.contains(u',')
        && isPortableFileName(callSign);
}

QString CallSignRefusal(const QString &callSign)
{
    // Validity is checked before length, so a sign that is both invalid and too long gets the
    // invalid-name message.
    if (!IsAcceptableCallSign(callSign))
        return InvalidPlayerNameText;
    if (callSign.size() > MaxCallSignLength)
        return CallSignTooLongText;
    return QString();
}
