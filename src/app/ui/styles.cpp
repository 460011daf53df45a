#include "styles.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace {

struct TStyleColours
{
    const char *name;
    QRgb window;
    QRgb base;
    QRgb text;
    QRgb button;
    QRgb highlight;
};

// Windows10 and the Kamri family are Fusion with palettes of their own;
// "Windows" is the platform's own look.
constexpr TStyleColours kStyles[] = {
    {"Amethyst Kamri", 0xFF3B2F4A, 0xFF2A2136, 0xFFEDE6F5, 0xFF4A3B5E, 0xFF9B6FD0},
    {"Sapphire Kamri", 0xFF1F3550, 0xFF172A40, 0xFFE6EEF8, 0xFF2A4566, 0xFF3D8BE0},
    {"Slate Classico", 0xFFD9DEE4, 0xFFF4F6F8, 0xFF1C232B, 0xFFC8CFD8, 0xFF4A6A8C},
    {"Smokey Quartz Kamri", 0xFF3A3633, 0xFF2B2826, 0xFFEFE9E3, 0xFF4A4541, 0xFFA08A70},
    {"Windows10", 0xFFF0F0F0, 0xFFFFFFFF, 0xFF000000, 0xFFE1E1E1, 0xFF0078D7},
    {"Windows10 SlateGray", 0xFF6F7F8F, 0xFFE8ECF0, 0xFF101418, 0xFF8090A0, 0xFF2F4F6F},
};

QPalette paletteOf(const TStyleColours &c)
{
    const QColor window(c.window), base(c.base), text(c.text), button(c.button), highlight(c.highlight);
    const bool dark = window.lightness() < 128;
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, dark ? base.lighter(115) : base.darker(105));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, QColor(Qt::white));
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::PlaceholderText, dark ? text.darker(160) : text.lighter(250));
    p.setColor(QPalette::Link, dark ? highlight.lighter(140) : highlight);
    const QColor disabled = dark ? text.darker(180) : QColor(0x80, 0x80, 0x80);
    p.setColor(QPalette::Disabled, QPalette::Text, disabled);
    p.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    p.setColor(QPalette::Disabled, QPalette::Base, window);
    // Fusion etches disabled menu text with the Light colour; on a dark
    // palette that reads as blurred double text.
    p.setColor(QPalette::Disabled, QPalette::Light, dark ? window : QColor(Qt::white));
    return p;
}

} // namespace

QStringList StyleNames()
{
    QStringList names;
    for (const TStyleColours &style : kStyles)
        names.append(QString::fromLatin1(style.name));
    names.append(QStringLiteral("Windows"));
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool ApplyStyle(const QString &name)
{
    if (name == QStringLiteral("Windows")) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
        return true;
    }
    for (const TStyleColours &style : kStyles) {
        if (name == QString::fromLatin1(style.name)) {
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
            QApplication::setPalette(paletteOf(style));
            return true;
        }
    }
    return false;
}
