#include "common/file_system.h"
#include "common/name_index.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

int sign(int value)
{
    return (value > 0) - (value < 0);
}

int sign(const std::u32string &a, const std::u32string &b)
{
    return sign(a.compare(b));
}

// Characters whose case folding is special: ß and ẞ, long s, the Kelvin and
// Ångström signs, final and other sigma, dotted and dotless i, a title-case
// digraph, Cherokee, a Deseret letter in both cases (a surrogate pair) and
// lone surrogates.
const QStringList kTrickyUnits = {
    "a", "A", "s", "S", "k", "K", "i", "I", "z", "_", "0", " ",
    QString(QChar(0x00DF)), QString(QChar(0x1E9E)), QString(QChar(0x017F)), QString(QChar(0x212A)),
    QString(QChar(0x212B)), QString(QChar(0x00E5)), QString(QChar(0x00C5)), QString(QChar(0x03C2)),
    QString(QChar(0x03C3)), QString(QChar(0x03A3)), QString(QChar(0x0130)), QString(QChar(0x0131)),
    QString(QChar(0x01C5)), QString(QChar(0x01C4)), QString(QChar(0x13A0)), QString(QChar(0xAB70)),
    QString::fromUcs4(U"\U00010400"), QString::fromUcs4(U"\U00010428"), QString(QChar(0xD801)),
    QString(QChar(0xDC00)), QString(QChar(0xDC28))};

// Folding a name is what compareNames does: the same equality and the same
// order, for every single unit of the basic plane against a set of probes...
TEST(NameIndex, FoldingOrdersEverySingleUnitAsCompareNamesDoes)
{
    QStringList probes = kTrickyUnits;
    probes << "m" << "M" << "~" << QString(QChar(0x00FF)) << QString(QChar(0x0178)) << QString(QChar(0xFFFF));
    std::vector<std::u32string> folded;
    for (const QString &probe : std::as_const(probes))
        folded.push_back(foldedName(probe));
    for (char32_t unit = 0; unit <= 0xFFFF; ++unit) {
        const QString name(QChar(static_cast<char16_t>(unit)));
        const std::u32string key = foldedName(name);
        for (qsizetype p = 0; p < probes.size(); ++p) {
            ASSERT_EQ(sign(key, folded[static_cast<size_t>(p)]), sign(compareNames(name, probes.at(p))))
                << "unit " << static_cast<unsigned>(unit) << " against probe " << p;
        }
    }
}

// ... and for names made of the tricky units, surrogate pairs among them.
TEST(NameIndex, FoldingOrdersNamesAsCompareNamesDoes)
{
    QRandomGenerator random(2024);
    const auto randomName = [&random]() {
        QString name;
        const int length = static_cast<int>(random.bounded(5));
        for (int i = 0; i < length; ++i)
            name += kTrickyUnits.at(random.bounded(kTrickyUnits.size()));
        return name;
    };
    for (int round = 0; round < 20000; ++round) {
        const QString a = randomName();
        const QString b = randomName();
        ASSERT_EQ(sign(foldedName(a), foldedName(b)), sign(compareNames(a, b))) << a.toStdString() << " / " << b.toStdString();
    }
}

TEST(NameIndex, EqualNamesShareTheIndexOfTheFirst)
{
    TNameIndex index;
    EXPECT_EQ(index.insert(QStringLiteral("K1ABC")), 0);
    EXPECT_EQ(index.insert(QStringLiteral("w9xyz")), 1);
    EXPECT_EQ(index.insert(QStringLiteral("k1abc")), 0);
    EXPECT_EQ(index.insert(QStringView(u"W9XYZ")), 1);
    EXPECT_EQ(index.insert(QStringView(u"k1abc ")), 2);
    EXPECT_EQ(index.count(), 3);
    EXPECT_EQ(index.indexOf(u"K1aBc"), 0);
    EXPECT_EQ(index.indexOf(u"K1AB"), -1);
    EXPECT_EQ(index.indexOf(u""), -1);
    EXPECT_FALSE(index.contains(u"N0PE"));

}

// Whatever Qt folds to what, the index finds exactly the names that
// compareNames calls equal, under the index of the first of them.
TEST(NameIndex, FindsWhatCompareNamesCallsEqual)
{
    TNameIndex index;
    QStringList firsts; // by index, searched the slow way
    for (const QString &unit : kTrickyUnits) {
        for (const QString &name : {unit, unit + "x", "X" + unit + unit}) {
            qsizetype expected = 0;
            while (expected < firsts.size() && compareNames(firsts.at(expected), name) != 0)
                ++expected;
            if (expected == firsts.size())
                firsts.append(name);
            ASSERT_EQ(index.insert(name), expected) << name.toStdString();
        }
    }
    EXPECT_EQ(index.count(), firsts.size());
}

TEST(NameIndex, TheLinesOfATextAreIndexedInOrder)
{
    const TNameIndex lines = TNameIndex::ofLines(QStringLiteral("Q1ABC\r\nw9xyz\rq1abc\n\nK5Z "));
    EXPECT_EQ(lines.count(), 4);
    EXPECT_EQ(lines.indexOf(u"q1ABC"), 0);
    EXPECT_EQ(lines.indexOf(u"W9XYZ"), 1);
    EXPECT_EQ(lines.indexOf(u""), 2);
    EXPECT_EQ(lines.indexOf(u"k5z "), 3);
    EXPECT_EQ(lines.indexOf(u"K5Z"), -1);
    EXPECT_TRUE(TNameIndex::ofLines(QString()).isEmpty());
}

} // namespace
