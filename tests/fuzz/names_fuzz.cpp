// Names typed or found on disk: pileup names, call signs, file names and the
// kinds of files told by their names. Input: the name as UTF-8, or as UTF-16
// when it starts with the byte 0x00 (to reach lone surrogates).

#include "fuzz_support.h"

#include "common/file_names.h"
#include "common/file_system.h"
#include "store/pileup_name_check.h"
#include "store/pileup_store.h"
#include "run/call_sign.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = fuzz::bytesOf(data, size);
    QString name;
    if (input.startsWith('\0')) {
        name = QString((input.size() - 1) / 2, Qt::Uninitialized);
        std::memcpy(name.data(), input.constData() + 1, static_cast<size_t>(name.size()) * sizeof(QChar));
    } else {
        name = QString::fromUtf8(input);
    }

    if (isPortableFileName(name)) {
        for (QChar c : QStringLiteral("\\/:*?\"<>|"))
            FUZZ_CHECK(!name.contains(c));
        FUZZ_CHECK(!name.isEmpty() && !name.endsWith(u'.') && !name.endsWith(u' '));
    }
    if (IsAcceptableCallSign(name))
        FUZZ_CHECK(isPortableFileName(name) && !name.contains(u'_'));

    TNameList taken = TNameList::sortedUnique();
    taken.add(QStringLiteral("QuorvexSavedReports"));
    if (PileupNameProblem(name, taken).isEmpty()) {
        const QString trimmed = TrimmedPileupName(name);
        FUZZ_CHECK(isPortableFileName(trimmed) && !trimmed.contains(u','));
        FUZZ_CHECK(!taken.contains(trimmed));
    }

    const bool log = IsLogFileName(name);
    const bool timedScore = IsTimedScoreFileName(name);
    const bool report = IsReportFileName(name);
    const bool temporary = IsOwnTemporaryFileName(name);
    FUZZ_CHECK(!(temporary && (log || timedScore || report)));
    FUZZ_CHECK(!(log && (timedScore || report)));
    if (log)
        FUZZ_CHECK(LogNameOf(name).size() == fileNameOf(name).size() - 4);
    FUZZ_CHECK(fileNameOf(name).size() <= name.size());
    FUZZ_CHECK(withoutExtension(fileNameOf(name)).size() <= fileNameOf(name).size());
    return 0;
}
