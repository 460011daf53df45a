#include "call_sign_generator.h"

#include <array>

namespace {

// A country's calls: the prefixes it issues, the digits that follow them, the
// suffix lengths, and how often the country turns up (its weight).
struct TPrefixFamily
{
    const char *prefixes; // separated by blanks
    const char *digits;
    int shortestSuffix;
    int longestSuffix;
    int weight;
};

constexpr std::array<TPrefixFamily, 54> Families = {{
    {"K W N", "0123456789", 2, 3, 60},                       // United States
    {"AA AB AC AD AE AF AG AI AJ AK", "0123456789", 2, 2, 14},
    {"KA KB KC KD KE KF KG KI KJ KK KM KN KO KQ KR KS KU KV KW KX KZ WA WB WD", "0123456789", 2, 3, 14},
    {"VE VA", "1234679", 2, 3, 8},                           // Canada
    {"XE", "123", 2, 3, 2},                                  // Mexico
    {"DL DK DJ DF DG DH DM DO DB DC DD", "123456789", 2, 3, 22}, // Germany
    {"G M", "0345", 3, 3, 10},                               // England
    {"GM MM", "03", 3, 3, 3},                                // Scotland
    {"GW MW", "03", 3, 3, 2},                                // Wales
    {"GI MI", "03", 3, 3, 1},                                // Northern Ireland
    {"EI", "2345789", 2, 3, 2},                              // Ireland
    {"F", "4568", 3, 3, 8},                                  // France
    {"ON", "3456789", 2, 3, 4},                              // Belgium
    {"PA PD PE PH", "0123", 2, 3, 6},                        // Netherlands
    {"I IK IZ IW", "0123456789", 2, 3, 10},                  // Italy
    {"EA EB EC", "12345679", 2, 3, 8},                       // Spain
    {"CT CS", "127", 2, 3, 2},                               // Portugal
    {"HB", "9", 2, 3, 3},                                    // Switzerland
    {"OE", "1235678", 2, 3, 3},                              // Austria
    {"OK OL", "12", 2, 3, 5},                                // Czech Republic
    {"OM", "235678", 2, 3, 2},                               // Slovakia
    {"SP SQ SO SN", "123456789", 2, 3, 8},                   // Poland
    {"HA HG", "135678", 2, 3, 3},                            // Hungary
    {"S5", "1257", 2, 3, 2},                                 // Slovenia
    {"9A", "1235", 2, 3, 3},                                 // Croatia
    {"YU", "1", 2, 3, 2},                                    // Serbia
    {"YO", "23456789", 2, 3, 3},                             // Romania
    {"LZ", "12345", 2, 3, 3},                                // Bulgaria
    {"SV", "12389", 2, 3, 2},                                // Greece
    {"UA RA RK RN RU RV RW RX RZ", "134679", 2, 3, 14},      // Russia
    {"UR UT UX US UY", "2345789", 2, 3, 6},                  // Ukraine
    {"EW", "1678", 2, 3, 1},                                 // Belarus
    {"LY", "1234", 2, 3, 2},                                 // Lithuania
    {"YL", "2", 2, 3, 1},                                    // Latvia
    {"ES", "1245", 2, 3, 2},                                 // Estonia
    {"OH OG", "1234567890", 2, 3, 5},                        // Finland
    {"SM SA", "01234567", 2, 3, 5},                          // Sweden
    {"LA LB", "1234589", 2, 3, 3},                           // Norway
    {"OZ", "1234567", 2, 3, 3},                              // Denmark
    {"TF", "3", 2, 3, 1},                                    // Iceland
    {"4X 4Z", "1456", 2, 3, 2},                              // Israel
    {"5B", "4", 2, 3, 1},                                    // Cyprus
    {"TA", "1234", 2, 3, 2},                                 // Turkey
    {"JA JH JR JE JF JG JI JJ JK JL JM JN JO JP JQ JS 7K 7L 7M 7N", "0123456789", 2, 3, 18}, // Japan
    {"HL DS", "12345", 2, 3, 3},                             // South Korea
    {"BA BD BG BH BI", "1234567", 2, 3, 3},                  // China
    {"BV BX", "2", 2, 3, 1},                                 // Taiwan
    {"VU", "23", 2, 3, 2},                                   // India
    {"VK", "1234567", 2, 3, 4},                              // Australia
    {"ZL", "1234", 2, 3, 2},                                 // New Zealand
    {"ZS", "123456", 2, 3, 2},                               // South Africa
    {"PY PP PU", "1234578", 2, 3, 5},                        // Brazil
    {"LU", "1234567", 2, 3, 3},                              // Argentina
    {"CE CA", "123", 2, 3, 2},                               // Chile
}};

int totalWeight()
{
    int total = 0;
    for (const TPrefixFamily &family : Families)
        total += family.weight;
    return total;
}

const TPrefixFamily &pickFamily(TSeededRandom &random)
{
    int roll = int(random.below(quint64(totalWeight())));
    for (const TPrefixFamily &family : Families) {
        if (roll < family.weight)
            return family;
        roll -= family.weight;
    }
    return Families.front();
}

QString pickWord(TSeededRandom &random, const char *words)
{
    const QStringList list = QString::fromLatin1(words).split(u' ', Qt::SkipEmptyParts);
    return list.at(qsizetype(random.below(quint64(list.size()))));
}

QChar pickLetter(TSeededRandom &random, bool first)
{
    // Suffixes do not begin with Q, which is kept for the Q-code.
    const QLatin1String letters = first ? QLatin1String("ABCDEFGHIJKLMNOPRSTUVWXYZ")
                                        : QLatin1String("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return letters.at(qsizetype(random.below(quint64(letters.size()))));
}

} // namespace

TCallSignGenerator::TCallSignGenerator(TSeededRandom random) : m_random(random) {}

QString TCallSignGenerator::draw()
{
    const TPrefixFamily &family = pickFamily(m_random);
    QString call = pickWord(m_random, family.prefixes);
    const QLatin1String digits(family.digits);
    call += digits.at(qsizetype(m_random.below(quint64(digits.size()))));
    // Short suffixes are the rarer ones, as on the air.
    int length = family.longestSuffix;
    if (family.shortestSuffix < length && m_random.chance(300))
        length = m_random.between(family.shortestSuffix, family.longestSuffix - 1);
    for (int i = 0; i < length; ++i)
        call += pickLetter(m_random, i == 0);
    return call;
}

QString TCallSignGenerator::next()
{
    QString call = draw();
    while (m_taken.contains(call))
        call = draw();
    m_taken.insert(call);
    return call;
}
