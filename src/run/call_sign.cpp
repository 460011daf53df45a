#include "call_sign.h"

#include "common/file_names.h"

bool IsAcceptableCallSign(const QString &callSign)
{
    return !callSign.trimmed().isEmpty() && !callSign.contains(u'_') && isPortableFileName(callSign);
}
