#include "program_options.h"

#include "quorvex_version.h"

#include <QCommandLineParser>

std::optional<int> AnswerProgramOptions(const QStringList &arguments, QTextStream &out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Practise and hold club competitions in copying Morse-code pileups."));
    // Qt's own options are single-dash words; read as bundles of letters,
    // "-reverse" would hold a "-v".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version."));
    parser.addOptions({help, version});
    // A failed parse only means options for Qt; ours are still read.
    parser.parse(arguments);
    if (parser.isSet(version)) {
        out << "quorvex " << QUORVEX_VERSION << '\n';
        return 0;
    }
    if (parser.isSet(help)) {
        const QString text = parser.helpText();
        out << "Usage: quorvex [options]" << text.mid(text.indexOf(u'\n'));
        return 0;
    }
    return std::nullopt;
}
