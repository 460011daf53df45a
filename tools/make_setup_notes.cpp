// Renders the setup and use notes from their HTML source to the PDF that
// "Help | Setup and Use Notes" opens. Run at build time:
//   make_setup_notes SOURCE.html TARGET.pdf

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <QTextStream>

int main(int argc, char **argv)
{
    // Needs no display: fonts and painting work on the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        err << "Usage: make_setup_notes SOURCE.html TARGET.pdf\n";
        return 2;
    }
    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly)) {
        err << "Cannot read " << args.at(1) << ": " << source.errorString() << '\n';
        return 1;
    }
    QTextDocument notes;
    notes.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
    notes.setHtml(QString::fromUtf8(source.readAll()));

    QPdfWriter pdf(args.at(2));
    pdf.setTitle(notes.metaInformation(QTextDocument::DocumentTitle));
    pdf.setCreator(QStringLiteral("Quorvex"));
    // print() keeps 2 cm free around the text and puts the page number there.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                  QPageLayout::Millimeter));
    notes.print(&pdf);
    if (QFile(args.at(2)).size() == 0) {
        err << "Cannot write " << args.at(2) << '\n';
        return 1;
    }
    return 0;
}
