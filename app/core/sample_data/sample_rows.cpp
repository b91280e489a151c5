/*
 * Holds the demonstration data as fixed lists, built on first use and then returned by reference.
 * Most tables are written out row by row; vouchers() joins a written list with four groups made by
 * rule and sorts the whole by number. The tables refer to each other by text and code: vouchers to
 * heads by name and to donors by code, family members to donors and relationships by code. Nothing
 * here checks those links, so a renamed head or a removed donor has to be followed through the
 * other lists by hand.
 */
#include "sample_data/sample_rows.h"

#include <algorithm>
#include <array>

namespace SampleRows {

namespace {

// A parent name only: no row of heads() carries it.
const QString churchConstruction = QStringLiteral("New Church Construction");

// Heads that are grouped under another parent in the summary of parent accounts.
bool isChurchConstructionHead(const QString& name)
{
    // Spelled exactly as in heads(), since the test compares whole names. The group mixes two
    // income heads with two expense heads, so the parent gathers both sides of the project.
    static const QStringList heads{QStringLiteral("Members Contribution"), QStringLiteral("Auction of Scrap"),
                                   QStringLiteral("Civil Works"), QStringLiteral("Electrical Works")};
    return heads.contains(name);
}

// Pads both numbers to two digits, so month 4 and day 5 give "2026-04-05" and dates sort correctly
// as text. The day is not checked against the month.
QString dayIn2026(int month, int day)
{
    return QStringLiteral("2026-%1-%2").arg(month, 2, 10, QLatin1Char('0')).arg(day, 2, 10, QLatin1Char('0'));
}

// Vouchers listed one by one; the rest follow rules (see vouchers()).
const QList<VoucherRow>& listedVouchers()
{
    // The columns are number, date, head, amount, donor code and description. Code 0 stands for no
    // donor, and such a row must not contain {donor}, because filling it in would fail. Numbers
    // have to keep clear of the ranges made by rule below, which is why these lists begin at 1101,
    // 2007, 4007, 6007, 7101 and 8101. The head must be one of heads(), or seeding throws.
    static const QList<VoucherRow> rows{
        {101, "2026-04-01", "Opening Balance - Bank", 433592, 0, "Sunrise Bank Opening Balance"},
        {102, "2026-04-01", "Opening Balance - Cash in Hand", 12750, 0, "Cash in Hand Opening Balance"},
        {103, "2026-04-01", "Opening Balance - Fixed Deposit", 500000, 0, "Sunrise Bank Fixed Deposit Opening Balance"},
        {1101, "2026-04-10", "Donation", 50000, 1, "2026 {donor}"},
        {1102, "2026-04-10", "Donation", 25000, 2, "2026 {donor}"},
        {1103, "2026-04-12", "Charity Donation", 10000, 3, "2026 {donor}"},
        {1104, "2026-04-15", "Masavari", 1950, 4, "2026 {donor}"},
        {1105, "2026-04-15", "Masavari", 1300, 5, "2026 {donor}"},
        {1106, "2026-04-20", "Adyaphalam", 600, 6, "2026 {donor}"},
        {1107, "2026-04-22", "Kanikka", 8500, 0, "Easter Sunday Kanikka Collection"},
        {1108, "2026-04-25", "Vivaha Sambhavana", 15000, 9, "2026 {donor}"},
        {1109, "2026-04-25", "Choir", 2500, 10, "2026 {donor}"},
        {1110, "2026-04-25", "Video/Photography Charges", 2500, 11, "2026 {donor}"},
        {2007, "2026-04-10", "Food Items - Rice", 4750, 0, "100 Kg Rice"},
        {2008, "2026-04-10", "Food Items - Atta", 3200, 0, "10 Pkt Atta"},
        {2009, "2026-04-10", "Food Items - Sugar", 1400, 0, "20 Kg Sugar"},
        {2010, "2026-04-10", "Food Items - Edible Oil", 3765, 0, "10 L Edible Oil"},
        {2011, "2026-04-10", "Food Items - Tea Leaves", 2300, 0, "20 Kg Tea Leaves"},
        {2012, "2026-04-10", "Food Items - Coffee Powder", 1750, 0, "5 Kg Coffee Powder"},
        {2013, "2026-04-15", "Electricity Charge", 7209, 0, "Electricity Bill April 2026"},
        {2014, "2026-04-15", "Water Authority Bill", 620, 0, "Water Bill April 2026"},
        {2015, "2026-04-20", "Transportation", 450, 0, "Transportation April 2026"},
        {3001, "2026-05-02", "Donation", 100000, 11, "2026 {donor}"},
        {3002, "2026-05-02", "Donation", 50000, 12, "2026 {donor}"},
        {3003, "2026-05-10", "Charity Donation", 15000, 13, "2026 {donor}"},
        {3004, "2026-05-12", "Hasha Week Sambhavana", 5000, 14, "Food Sponsor 2026 {donor}"},
        {3005, "2026-05-12", "Hasha Week Sambhavana", 3000, 15, "Food Sponsor 2026 {donor}"},
        {3006, "2026-05-15", "Masavari", 1950, 16, "2026 {donor}"},
        {3007, "2026-05-18", "Ettunompu Sambhavana", 600, 17, "2026 {donor}"},
        {3008, "2026-05-18", "Sahada Perunal Sambhavana", 600, 18, "2026 {donor}"},
        {3009, "2026-05-20", "Kanikka", 6500, 0, "May Feast Kanikka Collection"},
        {3010, "2026-05-25", "Interest from Bank FD", 12500, 0, "Sunrise Bank FD Interest Q1 2026"},
        {4007, "2026-05-10", "Food Items - Rice", 4750, 0, "100 Kg Rice"},
        {4008, "2026-05-10", "Food Items - Atta", 3200, 0, "10 Pkt Atta"},
        {4009, "2026-05-15", "Electricity Charge", 6890, 0, "Electricity Bill May 2026"},
        {4010, "2026-05-15", "Other Expenses", 1250, 0, "Stationery and Sundry May 2026"},
        {5001, "2026-06-01", "Donation", 75000, 19, "2026 {donor}"},
        {5002, "2026-06-01", "Donation", 30000, 20, "2026 {donor}"},
        {5003, "2026-06-05", "Monthly Subscription", 800, 11, "Jul-Sep 2026 {donor}"},
        {5004, "2026-06-05", "Monthly Subscription", 800, 12, "Jul-Sep 2026 {donor}"},
        {5005, "2026-06-10", "Vivaha Sambhavana", 17000, 13, "2026 {donor}"},
        {5006, "2026-06-10", "Choir", 3000, 14, "2026 {donor}"},
        {5007, "2026-06-15", "Kanikka", 9200, 0, "Sacred Heart Feast Kanikka"},
        {5008, "2026-06-20", "Vanchi Offering", 14500, 0, "June Vanchi Offering Collection"},
        {5009, "2026-06-22", "Charity Donation", 20000, 15, "2026 {donor}"},
        {5010, "2026-06-25", "Adyaphalam", 400, 16, "2026 {donor}"},
        {6007, "2026-06-10", "Food Items - Rice", 5200, 0, "110 Kg Rice"},
        {6008, "2026-06-10", "Food Items - Sugar", 1600, 0, "20 Kg Sugar"},
        {6009, "2026-06-10", "Food Items - Edible Oil", 4100, 0, "12 L Edible Oil"},
        {6010, "2026-06-15", "Electricity Charge", 7850, 0, "Electricity Bill June 2026"},
        {6011, "2026-06-15", "Water Authority Bill", 620, 0, "Water Bill June 2026"},
        {6012, "2026-06-20", "Transportation", 800, 0, "Transportation June 2026"},
        {7101, "2026-06-30", "Annual Day Celebration", 18500, 0, "Stage, Decoration and Sound"},
        {7102, "2026-06-30", "Annual Day Celebration", 12000, 0, "Annual Day Refreshments"},
        {7103, "2026-06-30", "Annual Day Celebration", 4500, 0, "Prizes and Mementos"},
        {8101, "2026-07-15", "Auction of Scrap", 6800, 0, "Auction of old fittings and scrap"},
        {8102, "2026-08-02", "Auction of Scrap", 3400, 0, "Auction of scrap iron and timber"},
        {8201, "2026-07-20", "Civil Works", 85000, 0, "Foundation work - first instalment"},
        {8202, "2026-08-10", "Civil Works", 62000, 0, "Foundation work - second instalment"},
        {8203, "2026-08-28", "Civil Works", 48500, 0, "Masonry labour charges"},
        {8301, "2026-08-12", "Electrical Works", 14500, 0, "Conduit and wiring materials"},
        {8302, "2026-08-30", "Electrical Works", 9800, 0, "Electrician labour charges"},
    };
    return rows;
}

// 1001-1010: the April-June subscription of donors 1 to 10.
void addSubscriptions(QList<VoucherRow>& rows)
{
    // The number follows from the code: donor 1 gets voucher 1001 and donor 10 gets 1010. All ten
    // are dated 5 April and pay 800 for the three months together.
    for (qint64 code = 1; code <= 10; ++code)
        rows.append({1000 + code, dayIn2026(4, 5), QStringLiteral("Monthly Subscription"), 800, code,
                     QStringLiteral("Apr-Jun 2026 {donor}")});
}

// 2001-2006, 4001-4006, 6001-6006: salaries and rent at each month's end.
void addMonthEndPayments(QList<VoucherRow>& rows)
{
    // The last day is given rather than worked out, so a month added here needs its own correct
    // value.
    struct Month {
        qint64 firstVoucher;
        int month;
        int lastDay;
        QString name;
    };
    // Each first number leaves room for six vouchers, five salaries and the rent, before the
    // listed ones go on at 2007, 4007 and 6007.
    const std::array months{Month{2001, 4, 30, QStringLiteral("April")}, Month{4001, 5, 31, QStringLiteral("May")},
                            Month{6001, 6, 30, QStringLiteral("June")}};
    struct Salary {
        QString head;
        double amount;
    };
    // The order here decides the voucher numbers. The five add up to 101,000, or 116,000 a month
    // with the rent.
    const std::array salaries{Salary{QStringLiteral("Salary - Nurse"), 22000}, Salary{QStringLiteral("Salary - Cook"), 32000},
                              Salary{QStringLiteral("Salary - Driver"), 13000}, Salary{QStringLiteral("Salary - Janitor"), 12000},
                              Salary{QStringLiteral("Salary - Clerk"), 22000}};
    // April runs from 2001 for the nurse to 2005 for the clerk, and the rent takes 2006, all dated
    // 30 April.
    for (const Month& m : months) {
        const QString date = dayIn2026(m.month, m.lastDay);
        // Counts on through the salaries, so the rent gets whatever number comes next. A sixth
        // salary would move April's rent to 2007, which a listed voucher already has.
        qint64 voucher = m.firstVoucher;
        for (const Salary& s : salaries)
            rows.append({voucher++, date, s.head, s.amount, 0, QStringLiteral("%1 2026 Salary").arg(m.name)});
        rows.append({voucher, date, QStringLiteral("Office Rent Expense"), 15000, 0,
                     QStringLiteral("Rent for %1 2026").arg(m.name)});
    }
}

// 7001-7020: the annual day contributions of donors 21 to 40.
void addAnnualDayContributions(QList<VoucherRow>& rows)
{
    // Dates repeat every four rows and amounts every five, so the two do not move in step. For k =
    // 7 the row is voucher 7008 on 29 June, 2000 from donor 28. Dates run from 26 to 29 June and
    // amounts from 1000 to 3000, and the twenty together come to 40,000.
    for (int k = 0; k < 20; ++k)
        rows.append({7001 + k, dayIn2026(6, 26 + k % 4), QStringLiteral("Annual Day Contribution"),
                     1000.0 + 500.0 * (k % 5), 21 + k, QStringLiteral("Annual Day 2026 {donor}")});
}

// 8001-8012: the church construction fund of donors 1 to 12, on the four Sundays of July in turn.
void addMembersContributions(QList<VoucherRow>& rows)
{
    // One amount for each donor code from 1 to 12; the loop's bound has to match the array's
    // length. They add up to 161,000.
    const std::array<double, 12> amounts{25000, 20000, 15000, 10000, 10000, 12000, 8000, 5000, 15000, 6000, 25000, 10000};
    // Codes start at 1 but the array and the weeks at 0, hence code - 1. Donor 6 gives 12,000 by
    // voucher 8006 on 12 July, and donor 5 is back at 5 July after the fourth Sunday, the 26th.
    for (int code = 1; code <= 12; ++code)
        rows.append({8000 + code, dayIn2026(7, 5 + 7 * ((code - 1) % 4)), QStringLiteral("Members Contribution"),
                     amounts[code - 1], code, QStringLiteral("Church Construction Fund {donor}")});
}

} // namespace

// Family rows carry these codes as they are, and the seeding copies them without looking them up,
// so a code changed here has to be changed in familyMembers() as well.
const QList<RelationshipRow>& relationships()
{
    static const QList<RelationshipRow> rows{
        {"HD", "Head of Family"},
        {"WI", "Wife"},
        {"SO", "Son"},
        {"DA", "Daughter"},
        {"FA", "Father"},
        {"MO", "Mother"},
        {"DIL", "Daughter in Law"},
        {"SIL", "Son in Law"},
        {"GS", "Grandson"},
        {"GD", "Granddaughter"},
    };
    return rows;
}

// The codes have to be the same five letters that donorRegion() hands out.
const QList<RegionRow>& regions()
{
    static const QList<RegionRow> rows{{"N", "North"}, {"S", "South"}, {"E", "East"}, {"W", "West"}, {"C", "Central"}};
    return rows;
}

// Income heads are numbered from 1 and expense heads from 101, which leaves a gap for more income
// heads. The name is the key by which vouchers and the construction group find a head, so renaming
// one means changing it there too. The three opening balances are income by category; their shared
// prefix is what marks them as opening balances where no nature is stored.
const QList<HeadRow>& heads()
{
    static const QList<HeadRow> rows{
        {1, "Opening Balance - Bank", "Income"},
        {2, "Opening Balance - Cash in Hand", "Income"},
        {3, "Opening Balance - Fixed Deposit", "Income"},
        {4, "Monthly Subscription", "Income"},
        {5, "Donation", "Income"},
        {6, "Charity Donation", "Income"},
        {7, "Hasha Week Sambhavana", "Income"},
        {8, "Kanikka", "Income"},
        {9, "Masavari", "Income"},
        {10, "Vivaha Sambhavana", "Income"},
        {11, "Choir", "Income"},
        {12, "Video/Photography Charges", "Income"},
        {13, "Adyaphalam", "Income"},
        {14, "Vanchi Offering", "Income"},
        {15, "Interest from Bank FD", "Income"},
        {16, "Ettunompu Sambhavana", "Income"},
        {17, "Sahada Perunal Sambhavana", "Income"},
        {18, "Annual Day Contribution", "Income"},
        {19, "Members Contribution", "Income"},
        {20, "Auction of Scrap", "Income"},
        {101, "Salary - Nurse", "Expense"},
        {102, "Salary - Cook", "Expense"},
        {103, "Salary - Driver", "Expense"},
        {104, "Salary - Janitor", "Expense"},
        {105, "Salary - Clerk", "Expense"},
        {106, "Office Rent Expense", "Expense"},
        {107, "Electricity Charge", "Expense"},
        {108, "Water Authority Bill", "Expense"},
        {109, "Food Items - Rice", "Expense"},
        {110, "Food Items - Atta", "Expense"},
        {111, "Food Items - Sugar", "Expense"},
        {112, "Food Items - Edible Oil", "Expense"},
        {113, "Food Items - Tea Leaves", "Expense"},
        {114, "Food Items - Coffee Powder", "Expense"},
        {115, "Transportation", "Expense"},
        {116, "Other Expenses", "Expense"},
        {117, "Annual Day Celebration", "Expense"},
        {118, "Civil Works", "Expense"},
        {119, "Electrical Works", "Expense"},
    };
    return rows;
}

// Codes run from 1 to 40 without a gap, and the rules count on it: subscriptions use 1 to 10,
// construction contributions 1 to 12 and annual day contributions 21 to 40. Taking out a donor
// that one of them reaches makes seeding throw. A code above 40 would also need a wider rule in
// donorRegion().
const QList<DonorRow>& donors()
{
    static const QList<DonorRow> rows{
        {1, "Thomas Varghese", "Puthenpurayil"},
        {2, "Mathew Kurian", "Kalathingal"},
        {3, "George Abraham", "Mundackal"},
        {4, "Philip Joseph", "Chennattu"},
        {5, "John Sebastian", "Kaithavana"},
        {6, "Paul Chacko", "Thadissery"},
        {7, "Peter Antony", "Manjooran"},
        {8, "James Varkey", "Peedikayil"},
        {9, "Simon Biju", "Valiyaveettil"},
        {10, "Andrew Rajan", "Nediyakal"},
        {11, "Joseph Titus", "Parayil"},
        {12, "Samuel Eapen", "Kariyattil"},
        {13, "David Monson", "Thannimoottil"},
        {14, "Daniel Reji", "Goodwill Villa"},
        {15, "Stephen Saji", "Puthenveettil"},
        {16, "Abraham Joby", "Cheruvathur"},
        {17, "Isaac Benny", "Kuttimattathil"},
        {18, "Tobin Sunny", "Mekkattil"},
        {19, "Elias Robin", "Thayyil"},
        {20, "Moses Anil", "Kizhakkedath"},
        {21, "Varghese Mani", "Ottaplackal"},
        {22, "Kurian Babu", "Thekkethil"},
        {23, "Joy Mathai", "Vadakkedath"},
        {24, "Tomy Cherian", "Pulickal"},
        {25, "Mathai Jose", "Elavunkal"},
        {26, "Biju Koshy", "Panavelil"},
        {27, "Alex Thomas", "Kunnumpurath"},
        {28, "Roy Samuel", "Vazhayil"},
        {29, "Binu Zachariah", "Mullankuzhi"},
        {30, "Sajan Philip", "Ambalathinkal"},
        {31, "Jose Kuruvila", "Kochuparambil"},
        {32, "Ninan Eapen", "Arackal"},
        {33, "Shaji Ninan", "Plamoottil"},
        {34, "Rajan Cherian", "Maliyekkal"},
        {35, "Thampi Lukose", "Vettiyil"},
        {36, "Anish Mathew", "Chakkalayil"},
        {37, "Sunil Joseph", "Karimpanal"},
        {38, "Baby Varkey", "Njavallil"},
        {39, "Reji Abraham", "Kalluvettil"},
        {40, "Ajith Kurian", "Perumthuruthil"},
    };
    return rows;
}

// A member code is the donor code times 100 plus the place in the family, so 203 is the third
// member of donor 2 and 1001 the first of donor 10. The first row of each family is the donor as
// HD, with the same name as in donors() and the number that donorPhone() gives, so these have to
// be changed together. An empty phone means none is known. Only donors 1 to 10 have families.
const QList<FamilyRow>& familyMembers()
{
    static const QList<FamilyRow> rows{
        {1, 101, "Thomas Varghese", "1965-03-27", "9400111001", "HD"},
        {1, 102, "Lissa Thomas", "1970-08-15", "9400111021", "WI"},
        {1, 103, "Rony Thomas", "1995-12-26", "", "SO"},
        {2, 201, "Mathew Kurian", "1960-06-10", "9400111002", "HD"},
        {2, 202, "Sosamma Mathew", "1965-10-22", "9400111023", "WI"},
        {2, 203, "Bibin Mathew", "1990-01-14", "9400111024", "SO"},
        {3, 301, "George Abraham", "1958-09-08", "9400111003", "HD"},
        {3, 302, "Annamma George", "1963-04-12", "9400111025", "WI"},
        {4, 401, "Philip Joseph", "1962-11-03", "9400111004", "HD"},
        {4, 402, "Sheeja Philip", "1967-07-17", "9400111027", "WI"},
        {4, 403, "Shijo Philip", "1992-03-21", "9400111028", "SO"},
        {5, 501, "John Sebastian", "1955-12-27", "9400111005", "HD"},
        {5, 502, "Mary John", "1960-05-15", "9400111029", "WI"},
        {5, 503, "Joby John", "1985-08-10", "9400111030", "SO"},
        {6, 601, "Paul Chacko", "1963-04-15", "9400111006", "HD"},
        {6, 602, "Reena Paul", "1968-09-20", "9400111031", "WI"},
        {7, 701, "Peter Antony", "1957-07-22", "9400111007", "HD"},
        {7, 702, "Thresiamma Peter", "1962-11-08", "9400111033", "WI"},
        {8, 801, "James Varkey", "1961-05-30", "9400111008", "HD"},
        {8, 802, "Jessy James", "1966-10-14", "9400111035", "WI"},
        {8, 803, "Jinto James", "1991-07-19", "9400111036", "SO"},
        {9, 901, "Simon Biju", "1964-08-17", "9400111009", "HD"},
        {9, 902, "Sonia Simon", "1969-03-25", "9400111037", "WI"},
        {10, 1001, "Andrew Rajan", "1959-02-14", "9400111010", "HD"},
        {10, 1002, "Ancy Andrew", "1964-06-30", "9400111039", "WI"},
        {10, 1003, "Aniyan Andrew", "1989-09-08", "9400111040", "SO"},
    };
    return rows;
}

const QList<VoucherRow>& vouchers()
{
    // The lambda runs on the first call only; later calls return the same list of 122 vouchers, 62
    // listed and 60 made by rule.
    static const QList<VoucherRow> rows = [] {
        // Works on a copy, so the listed rows themselves stay as written. The order of the four
        // calls does not matter, since the sort follows and no number occurs twice.
        QList<VoucherRow> list = listedVouchers();
        addSubscriptions(list);
        addMonthEndPayments(list);
        addAnnualDayContributions(list);
        addMembersContributions(list);
        // The write order is ascending voucher number.
        std::stable_sort(list.begin(), list.end(), [](const VoucherRow& a, const VoucherRow& b) { return a.number < b.number; });
        return list;
    }();
    return rows;
}

// A head outside the construction group is its own parent: "Civil Works" gives "New Church
// Construction", but "Donation" gives "Donation".
QString parentHeadOf(const QString& headName)
{
    return isChurchConstructionHead(headName) ? churchConstruction : headName;
}

// Derives a number from the code, so no two donors share one. The code fills two digits, 7
// becoming 07; a code of 100 or more would make the number one digit too long.
QString donorPhone(qint64 code)
{
    return QStringLiteral("94001110%1").arg(code, 2, 10, QLatin1Char('0'));
}

// Codes 1-20 go round the regions one by one, 21-40 in blocks of four, so each region has eight donors.
QString donorRegion(qint64 code)
{
    // The position in this text is the region's place in the round, so the order of the letters
    // decides who lives where.
    static const QString order = QStringLiteral("CNSEW");
    // Donor 7 gets (7 - 1) % 5 = 1, the letter N; donors 21 to 24 get 0, the letter C; donor 40
    // gets 19 / 4 = 4, the letter W. The code has to lie between 1 and 40: 41 would give 5, past
    // the last letter.
    const qint64 place = code <= 20 ? (code - 1) % 5 : (code - 21) / 4;
    return order.at(place);
}

} // namespace SampleRows
