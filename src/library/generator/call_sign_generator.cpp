#include "call_sign_generator.h"

#include "common/text_file.h"
#include "common/text_tokens.h"

#include <algorithm>
#include <iterator>

namespace {

// How a country's stations sign when away from home.
enum TAwayStyle : unsigned {
    NoAway = 0,
    Portable = 1, // /P, /M and /QRP, as in Europe
    AreaMove = 2, // another call area after the call: K1ABC/4, JA1ABC/3, VE3XYZ/9
};

// One kind of call of a country: the prefixes it issues, the call areas
// (digits) that really follow them, the suffix lengths (one character per
// length, drawn evenly, so "233" gives three letters twice as often as two),
// how often the kind turns up in a contest pileup (its weight, roughly
// tenths of a per cent), and how its stations sign away from home.
struct TCallFamily
{
    const char *prefixes; // separated by blanks
    const char *digits;
    const char *suffixLengths;
    int weight;
    unsigned away;
};

// Weighted after the logs of the big CW contests: North America, Japan and
// Europe make most of a pileup, the rest of the world turns up now and then.
constexpr TCallFamily Families[] = {
    // United States: the licence classes' formats, areas 0 to 9.
    {"K N W", "0123456789", "1", 3, NoAway},                                                  // 1x1, special events
    {"K N W", "0123456789", "2", 30, AreaMove},                                               // 1x2
    {"K N W", "0123456789", "3", 50, AreaMove},                                               // 1x3
    {"AA AB AC AD AE AF AG AI AJ AK AL", "0123456789", "12", 25, AreaMove},                    // 2x1, 2x2
    {"KA KB KC KD KE KF KG KI KJ KK KM KN KO KQ KR KS KU KW KX KZ", "0123456789", "23", 45, AreaMove},
    {"NA NB NC ND NE NF NG NI NJ NK NL NM NN NO NP NQ NR NS NT NU NV NW NX NY NZ", "0123456789", "2", 15, AreaMove},
    {"WA WB WD WE WF WG WI WJ WK WM WN WO WQ WR WS WT WU WV WW WX WY WZ", "0123456789", "23", 25, AreaMove},
    {"KH AH NH WH", "6", "23", 3, NoAway},                                                    // Hawaii
    {"KL AL NL WL", "7", "23", 2, NoAway},                                                    // Alaska
    {"KP NP WP", "4", "23", 3, NoAway},                                                       // Puerto Rico
    // Canada.
    {"VE", "1234567", "233", 20, AreaMove},
    {"VA", "1234567", "233", 8, AreaMove},
    {"VY", "12", "23", 1, NoAway},
    {"VO", "12", "23", 1, NoAway},
    // Europe.
    {"DL DK DJ DF DG DH DB DC DD DM", "0123456789", "233", 60, Portable},                    // Germany
    {"DO", "1234579", "3", 5, Portable},
    {"DA DP DQ DR", "0123456", "1", 2, NoAway},                                               // contest calls
    // The United Kingdom: G calls in areas 0, 3 and 4, M calls in 0, 3, 5, 6
    // and 7, the regions' second letter after either.
    {"G", "034", "3", 14, Portable},                                                          // England
    {"M", "03567", "3", 12, Portable},
    {"2E", "01", "3", 2, Portable},
    {"GM", "034", "3", 3, Portable},                                                          // Scotland
    {"MM", "036", "3", 2, Portable},
    {"GW", "034", "3", 1, Portable},                                                          // Wales
    {"MW", "036", "3", 1, Portable},
    {"GI MI", "0", "3", 1, Portable},                                                         // Northern Ireland
    {"GD MD", "0", "3", 1, Portable},                                                         // Isle of Man
    {"GJ MJ", "0", "3", 1, Portable},                                                         // Jersey
    {"GU MU", "0", "3", 1, Portable},                                                         // Guernsey
    {"EI", "2345789", "233", 3, Portable},                                                    // Ireland
    {"F", "14568", "3", 24, Portable},                                                        // France
    {"TM", "0123456789", "1", 1, NoAway},
    {"ON", "3456789", "233", 10, Portable},                                                   // Belgium
    {"OO OP OQ OR OT", "4", "1", 1, NoAway},
    {"PA PD PE PH PB", "0123579", "233", 12, Portable},                                       // Netherlands
    {"LX", "1234789", "23", 1, Portable},                                                     // Luxembourg
    {"I IK IZ IW IU", "0123456789", "233", 32, Portable},                                     // Italy
    {"IS IM", "0", "23", 2, Portable},                                                        // Sardinia
    {"IT IW", "9", "23", 3, Portable},                                                        // Sicily
    {"EA EB EC", "1234567", "233", 22, Portable},                                             // Spain
    {"EA EC", "6", "23", 1, Portable},                                                        // Balearic Islands
    {"EA EC", "8", "23", 3, Portable},                                                        // Canary Islands
    {"EA", "9", "23", 1, Portable},                                                           // Ceuta and Melilla
    {"ED EE EF", "1345678", "1", 1, NoAway},
    {"CT CS", "1247", "23", 4, Portable},                                                     // Portugal
    {"CT CR", "3", "123", 1, Portable},                                                       // Madeira
    {"CU", "123456789", "23", 1, Portable},                                                   // Azores
    {"HB", "9", "233", 5, Portable},                                                          // Switzerland
    {"HB", "0", "23", 1, Portable},                                                           // Liechtenstein
    {"OE", "123456789", "233", 7, Portable},                                                  // Austria
    {"OK", "12", "233", 14, Portable},                                                        // Czech Republic
    {"OL", "1234567", "1", 1, NoAway},
    {"OM", "0235678", "233", 8, Portable},                                                    // Slovakia
    {"SP SQ SO SN", "1234567890", "233", 26, Portable},                                       // Poland
    {"HA HG", "0135678", "233", 12, Portable},                                                // Hungary
    {"S5", "0123456789", "12", 8, Portable},                                                  // Slovenia
    {"9A", "12345", "123", 8, Portable},                                                      // Croatia
    {"YU YT", "0123456789", "23", 6, Portable},                                               // Serbia
    {"E7", "1234567", "23", 2, Portable},                                                     // Bosnia
    {"4O", "1234567", "123", 1, Portable},                                                    // Montenegro
    {"Z3", "5", "123", 1, Portable},                                                          // North Macedonia
    {"YO", "2345679", "233", 9, Portable},                                                    // Romania
    {"LZ", "12345", "233", 10, Portable},                                                     // Bulgaria
    {"SV SX SZ", "123456789", "23", 5, Portable},                                             // Greece
    {"UA RA RK RN RU RV RW RX RZ R", "1346", "233", 60, Portable},                           // European Russia
    {"UA RA RK RU RV RW RX RZ", "90", "233", 20, Portable},                                   // Asiatic Russia
    {"UA", "2", "23", 2, Portable},                                                           // Kaliningrad
    {"UR UT UX UY US UW", "0123456789", "233", 22, Portable},                                 // Ukraine
    {"EU EW", "1234678", "23", 5, Portable},                                                  // Belarus
    {"LY", "12345", "23", 6, Portable},                                                       // Lithuania
    {"YL", "23", "23", 3, Portable},                                                          // Latvia
    {"ES", "1234567", "23", 4, Portable},                                                     // Estonia
    {"OH OG", "1234567", "233", 12, Portable},                                                // Finland
    {"OH", "0", "23", 1, Portable},                                                           // Aland Islands
    {"SM SA SK", "01234567", "233", 12, Portable},                                            // Sweden
    {"LA LB", "1234589", "233", 6, Portable},                                                 // Norway
    {"OZ", "0123456789", "233", 7, Portable},                                                 // Denmark
    {"OY", "19", "23", 1, Portable},                                                          // Faroe Islands
    {"TF", "12345678", "23", 1, Portable},                                                    // Iceland
    {"9H", "135", "23", 1, Portable},                                                         // Malta
    {"3A", "2", "23", 1, Portable},                                                           // Monaco
    {"5B C4", "4", "23", 1, Portable},                                                        // Cyprus
    {"4X 4Z", "1456", "23", 3, Portable},                                                     // Israel
    {"TA TC YM", "123456789", "23", 3, Portable},                                             // Turkey
    {"4L", "1245", "23", 1, Portable},                                                        // Georgia
    {"UN UP", "5679", "23", 2, Portable},                                                     // Kazakhstan
    // Asia and the Pacific.
    {"JA JE JF JG JH JI JJ JK JL JM JN JO JP JQ JR JS", "0123456789", "33", 70, AreaMove},    // Japan
    {"7K 7L 7M 7N", "1234", "3", 8, AreaMove},
    {"HL DS", "12345", "23", 5, Portable},                                                    // South Korea
    {"BA BD BG BH BI", "1234567", "23", 6, Portable},                                         // China
    {"BV BX", "2345789", "23", 2, Portable},                                                  // Taiwan
    {"VR", "2", "23", 1, Portable},                                                           // Hong Kong
    {"9M", "2", "23", 1, Portable},                                                           // West Malaysia
    {"9V", "1", "23", 1, Portable},                                                           // Singapore
    {"HS E2", "0", "123", 1, Portable},                                                       // Thailand
    {"YB YC YD", "0123456789", "23", 3, Portable},                                            // Indonesia
    {"DU DV DW", "123456789", "23", 1, Portable},                                             // Philippines
    {"VU", "23", "23", 2, Portable},                                                          // India
    {"A4", "1", "23", 1, Portable},                                                           // Oman
    {"A6", "01", "23", 1, Portable},                                                          // United Arab Emirates
    {"A7", "1", "23", 1, Portable},                                                           // Qatar
    {"VK", "12345678", "233", 5, AreaMove},                                                   // Australia
    {"ZL", "1234", "23", 2, AreaMove},                                                        // New Zealand
    // The Americas south of Canada and the Caribbean.
    {"XE", "123", "23", 3, Portable},                                                         // Mexico
    {"PY PU PP PR PS PT", "1234578", "23", 10, Portable},                                     // Brazil
    {"ZY ZZ", "12345", "1", 1, NoAway},
    {"LU LW", "1234567890", "23", 5, Portable},                                               // Argentina
    {"CE CA XQ", "1234678", "23", 2, Portable},                                               // Chile
    {"CX", "1234579", "23", 1, Portable},                                                     // Uruguay
    {"OA", "4", "23", 1, Portable},                                                           // Peru
    {"HK", "134567", "23", 1, Portable},                                                      // Colombia
    {"YV", "1234567", "23", 1, Portable},                                                     // Venezuela
    {"P4", "0", "12", 1, NoAway},                                                             // Aruba
    {"PJ", "24", "12", 1, NoAway},                                                            // Curacao and Bonaire
    {"8P", "56", "123", 1, NoAway},                                                           // Barbados
    {"FG", "15", "123", 1, Portable},                                                         // Guadeloupe
    {"FM", "5", "123", 1, Portable},                                                          // Martinique
    {"HI", "38", "123", 1, Portable},                                                         // Dominican Republic
    {"CO CM", "2678", "23", 1, Portable},                                                     // Cuba
    {"TI", "258", "123", 1, Portable},                                                        // Costa Rica
    {"ZF", "12", "12", 1, NoAway},                                                            // Cayman Islands
    {"VP", "9", "23", 1, NoAway},                                                             // Bermuda
    // Africa.
    {"ZS ZR", "123456", "23", 2, Portable},                                                   // South Africa
    {"CN", "2389", "12", 1, NoAway},                                                          // Morocco
    {"D4", "14", "1", 1, NoAway},                                                             // Cape Verde
    {"SU", "1", "23", 1, NoAway},                                                             // Egypt
    {"5H 5Z", "134", "23", 1, NoAway},                                                        // Tanzania and Kenya
    {"ZD", "8", "1", 1, NoAway},                                                              // Ascension Island
    {"EA", "9", "1", 1, NoAway},                                                              // contest calls from Ceuta
    {"9J 9G 5N", "2", "23", 1, NoAway},                                                       // Zambia, Ghana, Nigeria
};

// Prefixes a visitor signs with before the home call (EA8/DL1ABC): the
// islands and countries contesters travel to.
constexpr const char *VisitorPrefixes[] = {
    "EA8", "EA6", "F",  "DL", "OE", "HB0", "I",   "IS0", "OH0", "OZ", "SM",  "LA",  "EA",  "CT3", "TF",
    "GM",  "GW",  "GJ", "GU", "SV9", "9A", "5B",  "KH6", "KP4", "VP9", "P4", "PJ2", "FM", "8P", "ZF",
};

// The families a visitor comes from: Europe and North America.
bool travels(const TCallFamily &family)
{
    return family.away == Portable || (family.away == AreaMove && family.weight >= 20);
}

// The table split into its words once, with the sums of the weights.
struct TFamilyTable
{
    QList<QStringList> prefixes;
    int totalWeight = 0;
    int travellersWeight = 0;

    TFamilyTable()
    {
        for (const TCallFamily &family : Families) {
            prefixes.append(QString::fromLatin1(family.prefixes).split(u' ', Qt::SkipEmptyParts));
            totalWeight += family.weight;
            travellersWeight += travels(family) ? family.weight : 0;
        }
    }
};

const TFamilyTable &familyTable()
{
    static const TFamilyTable table;
    return table;
}

// A family drawn by weight; gives its index.
qsizetype pickFamily(TSeededRandom &random, bool travellersOnly = false)
{
    const TFamilyTable &table = familyTable();
    int roll = int(random.below(quint64(travellersOnly ? table.travellersWeight : table.totalWeight)));
    for (qsizetype i = 0; i < qsizetype(std::size(Families)); ++i) {
        const TCallFamily &family = Families[i];
        if (travellersOnly && !travels(family))
            continue;
        if (roll < family.weight)
            return i;
        roll -= family.weight;
    }
    return 0;
}

QChar pickCharacter(TSeededRandom &random, QLatin1String characters)
{
    return characters.at(qsizetype(random.below(quint64(characters.size()))));
}

QChar pickLetter(TSeededRandom &random, bool first)
{
    // Suffixes do not begin with Q, which is kept for the Q-code.
    return pickCharacter(random, first ? QLatin1String("ABCDEFGHIJKLMNOPRSTUVWXYZ")
                                       : QLatin1String("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
}

QString familyCall(TSeededRandom &random, qsizetype index, QChar *digit)
{
    const TCallFamily &family = Families[index];
    const QStringList &prefixes = familyTable().prefixes.at(index);
    QString call = prefixes.at(qsizetype(random.below(quint64(prefixes.size()))));
    *digit = pickCharacter(random, QLatin1String(family.digits));
    call += *digit;
    const int length = pickCharacter(random, QLatin1String(family.suffixLengths)).digitValue();
    for (int i = 0; i < length; ++i)
        call += pickLetter(random, i == 0);
    return call;
}

// A different call area of the family for a station away from home.
QString otherArea(TSeededRandom &random, const TCallFamily &family, QChar home)
{
    const QString digits = QString::fromLatin1(family.digits).remove(home);
    if (digits.isEmpty())
        return {};
    return digits.at(qsizetype(random.below(quint64(digits.size()))));
}

} // namespace

TCallSignGenerator::TCallSignGenerator(TSeededRandom random) : m_random(random) {}

void TCallSignGenerator::useList(const QStringList &calls)
{
    m_usesList = true;
    m_list = calls;
    // A seeded shuffle, so that each pileup made from one list has its own order.
    for (qsizetype i = m_list.size() - 1; i > 0; --i)
        m_list.swapItemsAt(i, qsizetype(m_random.below(quint64(i + 1))));
    m_listNext = 0;
}

QString TCallSignGenerator::homeCall(const QString &call)
{
    const QStringList parts = call.split(u'/');
    QString home = parts.first();
    for (const QString &part : parts) {
        if (part.size() > home.size())
            home = part;
    }
    return home;
}

QString TCallSignGenerator::draw()
{
    const int form = int(m_random.below(1000));
    if (form < 20) {
        // A visitor: the prefix of the place, then the home call.
        const QString prefix = QString::fromLatin1(VisitorPrefixes[m_random.below(std::size(VisitorPrefixes))]);
        QChar digit;
        const QString call = familyCall(m_random, pickFamily(m_random, true), &digit);
        return call.startsWith(prefix) ? call : prefix + u'/' + call;
    }
    const qsizetype index = pickFamily(m_random);
    const TCallFamily &family = Families[index];
    QChar digit;
    const QString call = familyCall(m_random, index, &digit);
    if (form < 60 && (family.away & Portable) && call.size() > 4) {
        const int kind = int(m_random.below(10));
        return call + (kind < 6 ? QStringLiteral("/P") : kind < 8 ? QStringLiteral("/M") : QStringLiteral("/QRP"));
    }
    if (form < 60 && (family.away & AreaMove) && call.size() > 4) {
        const QString area = otherArea(m_random, family, digit);
        if (!area.isEmpty())
            return call + u'/' + area;
    }
    return call;
}

bool TCallSignGenerator::isFree(const QString &call) const
{
    return !m_taken.contains(call) && !m_taken.contains(homeCall(call));
}

void TCallSignGenerator::take(const QString &call)
{
    m_taken.insert(call);
    m_taken.insert(homeCall(call));
}

void TCallSignGenerator::reserve(const QString &call)
{
    take(call.toUpper());
}

QString TCallSignGenerator::next()
{
    if (m_usesList) {
        while (m_listNext < m_list.size()) {
            const QString call = m_list.at(m_listNext++).toUpper();
            if (isFree(call)) {
                take(call);
                return call;
            }
        }
        return {};
    }
    QString call = draw();
    while (!isFree(call))
        call = draw();
    take(call);
    return call;
}

QString CallSignProblem(const QString &call)
{
    const auto isAllowed = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'/';
    };
    if (call.size() < 3 || call.size() > 12)
        return QStringLiteral("a call has 3 to 12 characters");
    if (!std::all_of(call.cbegin(), call.cend(), isAllowed))
        return QStringLiteral("a call has only letters, digits and \"/\"");
    if (!std::any_of(call.cbegin(), call.cend(), [](QChar c) { return c.isDigit(); })
        || !std::any_of(call.cbegin(), call.cend(), [](QChar c) { return c.isLetter(); }))
        return QStringLiteral("a call has at least one letter and one digit");
    if (call.startsWith(u'/') || call.endsWith(u'/') || call.contains(QStringLiteral("//")))
        return QStringLiteral("a \"/\" stands between two parts of a call");
    return {};
}

bool ParseCallList(const QStringList &lines, QStringList *calls, QString *error)
{
    calls->clear();
    QSet<QString> seen;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString call = trimControls(lines.at(i)).toUpper();
        if (call.isEmpty())
            continue;
        const QString problem = CallSignProblem(call);
        if (!problem.isEmpty()) {
            *error = QStringLiteral("line %1, \"%2\": %3").arg(i + 1).arg(trimControls(lines.at(i)), problem);
            return false;
        }
        if (!seen.contains(call)) {
            seen.insert(call);
            calls->append(call);
        }
    }
    if (calls->isEmpty()) {
        *error = QStringLiteral("the list holds no calls");
        return false;
    }
    return true;
}

bool ReadCallList(const QString &path, QStringList *calls, QString *error)
{
    TTextFile file;
    QString readError;
    if (!readTextFile(path, &file, &readError)) {
        *error = readError;
        return false;
    }
    QString problem;
    if (!ParseCallList(file.lines, calls, &problem)) {
        *error = QStringLiteral("The call list \"%1\": %2").arg(path, problem);
        return false;
    }
    return true;
}
