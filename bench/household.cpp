/*
 * Fills an empty household database with rows drawn from a seeded generator, so that one seed
 * always gives the same household, and adds rows to one table for benches that need more.
 * MakeHousehold creates the database, then inserts its rows in order: members first, then
 * marriages, then the record tables (doctors first, property children last), then one cover page,
 * then attachment rows. All of these go inside one BEGIN/COMMIT, and the attachment files are
 * written after it. Filler reads a table's columns, prepares one INSERT and asks a callback for
 * each column's value. The callback can fall back on byColumn, which picks a value from the
 * column's name and declared kind. Values that later columns of a row depend on (owner, status,
 * start year, property type) are passed through Filler's m_row, which is cleared at the start of
 * each row.
 */
#include "household.h"

#include "db/connection.h"
#include "platform/apperror.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cctype>
#include <map>
#include <random>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace kvbench {

namespace {

// Its own draws from the engine's raw output, so a seed gives the same household with any library.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_g(seed) {}
    // Inclusive of both ends: between(1, 7) takes the raw draw modulo 7 and adds 1, giving 1 to 7.
    int between(int lo, int hi) { return lo + static_cast<int>(m_g() % static_cast<std::uint64_t>(hi - lo + 1)); }
    // True when the draw modulo a million falls below p times a million; chance(0.4) is true for
    // draws 0 to 399999.
    bool chance(double p) { return static_cast<double>(m_g() % 1000000) < p * 1000000.0; }
    double money(double lo, double hi) {
        // Draws a whole number of cents between 0 and the range: money(15, 600) draws 0 to 58500
        // cents and returns 15.00 to 600.00.
        const double cents = static_cast<double>(m_g() % static_cast<std::uint64_t>((hi - lo) * 100 + 1));
        return lo + cents / 100.0;
    }
    // The vector must not be empty.
    template <class T> const T& pick(const std::vector<T>& v) { return v[m_g() % v.size()]; }

private:
    std::mt19937_64 m_g;
};

using Words = std::vector<const char*>;

const Words kFirst = {
    "James",   "Mary",    "John",     "Patricia", "Robert",  "Jennifer", "Michael", "Linda",     "William",  "Elizabeth",   "David",
    "Barbara", "Richard", "Susan",    "Joseph",   "Jessica", "Thomas",   "Sarah",   "Charles",   "Karen",    "Christopher", "Nancy",
    "Daniel",  "Lisa",    "Matthew",  "Margaret", "Anthony", "Betty",    "Donald",  "Sandra",    "Mark",     "Ashley",      "Paul",
    "Dorothy", "Steven",  "Kimberly", "Andrew",   "Emily",   "Kenneth",  "Donna",   "George",    "Michelle", "Joshua",      "Carol",
    "Kevin",   "Amanda",  "Brian",    "Melissa",  "Edward",  "Deborah",  "Ronald",  "Stephanie", "Timothy",  "Rebecca",     "Jason",
    "Laura",   "Jeffrey", "Helen",    "Ryan",     "Sharon",  "Walter",   "Ruth",    "Harold",    "Evelyn"};
const Words kLast = {"Smith",    "Johnson",  "Williams", "Brown",   "Jones",   "Miller",   "Davis",   "Wilson", "Anderson",
                     "Taylor",   "Thomas",   "Moore",    "Martin",  "Jackson", "Thompson", "White",   "Harris", "Clark",
                     "Lewis",    "Robinson", "Walker",   "Young",   "Allen",   "King",     "Wright",  "Scott",  "Hill",
                     "Green",    "Adams",    "Baker",    "Nelson",  "Carter",  "Mitchell", "Roberts", "Turner", "Phillips",
                     "Campbell", "Parker",   "Evans",    "Edwards", "Collins", "Stewart"};
const Words kMiddle = {"A.", "B.", "C.", "D.", "E.", "F.", "G.", "H.", "J.", "K.", "L.", "M.", "N.", "P.", "R.", "S.", "T.", "W."};
const Words kCities = {"Springfield", "Riverside", "Franklin", "Greenville", "Bristol", "Clinton",    "Fairview",   "Salem",      "Madison",
                       "Georgetown",  "Arlington", "Ashland",  "Dover",      "Oxford",  "Jackson",    "Burlington", "Manchester", "Milton",
                       "Newport",     "Auburn",    "Dayton",   "Lexington",  "Milford", "Winchester", "Hudson",     "Kingston",   "Marion"};
const Words kCounties = {"Washington", "Jefferson", "Franklin", "Jackson", "Lincoln", "Madison",  "Montgomery", "Clay", "Marion",
                         "Monroe",     "Greene",    "Union",    "Warren",  "Wayne",   "Hamilton", "Clark",      "Lake", "Polk"};
const Words kStreets = {"Maple Street", "Oak Avenue",   "Cedar Lane",     "Elm Street",     "Pine Road", "Main Street", "Church Street",
                        "Park Avenue",  "Walnut Drive", "Hillcrest Road", "Lakeview Drive", "Mill Road", "River Road"};
const Words kPlaces = {"Fireproof box in the study",        "Safe deposit box at First National Bank",
                       "Top drawer of the desk in the den", "Filing cabinet, folder marked Family",
                       "With the attorney, Baker & Hill",   "Blue binder on the bookshelf",
                       "Cedar chest in the attic",          "Home safe in the master closet"};
const Words kCompanies = {"Acme Manufacturing",    "First National Bank",    "Riverside Hospital",   "County School District",
                          "Green Valley Farms",    "Summit Insurance Group", "Harbor Freight Lines", "Maple Leaf Bakery",
                          "Union Pacific",         "Lakeside Credit Union",  "Northwind Traders",    "Brindle Hardware",
                          "Oakridge Construction", "City of Springfield"};
const Words kJobs = {"Accountant", "Teacher", "Nurse",          "Engineer",   "Sales Manager", "Machinist", "Clerk",  "Electrician",
                     "Pharmacist", "Farmer",  "Office Manager", "Programmer", "Mechanic",      "Librarian", "Dentist"};
const Words kSchools = {"Lincoln High School",           "Washington Elementary", "State University",
                        "Springfield Community College", "Central High School",   "Riverside Academy",
                        "Technical Institute",           "St. Mary's School",     "Jefferson Middle School"};
const Words kStudies = {"History",   "Biology",    "Business", "Nursing",     "Mechanical Engineering",
                        "Education", "Accounting", "Music",    "Agriculture", "Computer Science",
                        "English",   "Chemistry"};
const Words kDegrees = {"High School Diploma", "B.A.", "B.S.", "M.A.", "M.S.", "Associate", "Ph.D.", "Certificate"};
const Words kItems = {"Grandfather clock", "Wedding ring", "Oak dining table", "Coin collection", "Fishing boat",  "Piano",
                      "Quilt collection",  "Pocket watch", "Silver tea set",   "Tractor",         "Family Bible",  "Painting of the farm",
                      "Stamp album",       "Rifle",        "Pickup truck",     "Sewing machine",  "China cabinet", "Savings bonds"};
const Words kOften = {"Weekly", "Biweekly", "Monthly", "Quarterly", "Annually"};
const Words kSentence = {"the",     "family", "papers",    "kept",      "since",   "record", "updated",  "after",   "moving",
                         "to",      "new",    "house",     "copy",      "given",   "lawyer", "original", "signed",  "in",
                         "office",  "with",   "two",       "witnesses", "renewed", "every",  "year",     "notes",   "from",
                         "meeting", "bank",   "statement", "mailed",    "each",    "month",  "call",     "before",  "closing",
                         "account", "policy", "number",    "on",        "file",    "ask",    "about",    "changes", "receipt"};
const Words kDocs = {"Certificate", "Photo", "Letter", "Receipt", "License", "Statement", "Deed", "Record"};
const Words kExtensions = {"pdf", "txt", "jpg", "doc"};

std::string personName(Rng& r) { return std::string(r.pick(kFirst)) + " " + r.pick(kLast); }

std::string sentence(Rng& r, int lo, int hi) {
    std::string s;
    const int n = r.between(lo, hi);
    for (int i = 0; i < n; ++i) {
        if (i) s += ' ';
        s += r.pick(kSentence);
    }
    // Only the first letter of the first word is raised, and a full stop is always appended.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s + ".";
}

std::string digits(Rng& r, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + r.between(0, 9));
    return s;
}

std::string isoDate(Rng& r, int fromYear, int toYear) {
    // Adds a random number of days, from 0 up to the days between January 1 of fromYear and
    // December 31 of toYear, so both ends can be drawn.
    const QDate d = QDate(fromYear, 1, 1).addDays(r.between(0, static_cast<int>(QDate(fromYear, 1, 1).daysTo(QDate(toYear, 12, 31)))));
    return d.toString(Qt::ISODate).toStdString();
}

// A case-insensitive substring test, so "BusinessPhone" matches "Phone".
bool has(const QString& column, const char* part) { return column.contains(QLatin1String(part), Qt::CaseInsensitive); }

// One value to bind.
struct Value {
    // Which of the fields is bound depends on kind; Null binds SQL NULL.
    enum Kind { Null, Int, Real, Text } kind = Null;
    qint64 i = 0;
    double d = 0;
    std::string s;
    static Value null() { return {}; }
    static Value integer(qint64 v) {
        Value x;
        x.kind = Int;
        x.i = v;
        return x;
    }
    static Value real(double v) {
        Value x;
        x.kind = Real;
        x.d = v;
        return x;
    }
    static Value text(std::string v) {
        Value x;
        x.kind = Text;
        x.s = std::move(v);
        return x;
    }
};

struct Column {
    QString name;
    kv::ColumnKind kind;
};

class Filler {
public:
    Filler(sqlite3* db, std::uint64_t seed) : m_db(db), m_r(seed) {}

    void check(int rc, const char* what) {
        // SQLITE_DONE and SQLITE_ROW are the results of a step, so the same check serves prepares
        // and steps; any other code throws with the database's message.
        if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
            throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(m_db));
    }

    std::vector<Column> columnsOf(const QString& table) {
        std::vector<Column> out;
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(m_db, "SELECT name, type FROM pragma_table_info(?)", -1, &st, nullptr), "columns");
        const QByteArray t = table.toUtf8();
        sqlite3_bind_text(st, 1, t.constData(), t.size(), SQLITE_TRANSIENT);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)));
            // The ID column is left out (in any case), so the database assigns it; fill returns
            // the rowids it got.
            if (name.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0) out.push_back({name, kv::KindOfDeclaredType(type)});
        }
        sqlite3_finalize(st);
        return out;
    }

    // Inserts n rows into a table, each value made by `make` (or by the column's kind when it gives
    // nothing); returns the IDs in order.
    template <class Make> std::vector<qint64> fill(const QString& table, int n, Make make) {
        const std::vector<Column> cols = columnsOf(table);
        QStringList names, marks;
        for (const Column& c : cols) {
            names << kv::QuoteName(c.name);
            marks << QStringLiteral("?");
        }
        // A table with no columns besides ID gets one row of defaults per insert.
        const QString sql = cols.empty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(kv::QuoteName(table))
                                         : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                               .arg(kv::QuoteName(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
        sqlite3_stmt* st = nullptr;
        check(sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr), "prepare");
        std::vector<qint64> ids;
        ids.reserve(n);
        for (int row = 0; row < n; ++row) {
            // Clears what the previous row left, so values one column sets for the next ones never
            // carry into another row.
            m_row.clear();
            for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
                Value v = make(cols[i], row);
                bind(st, i + 1, v);
            }
            check(sqlite3_step(st), "insert");
            // The statement is prepared once and reset after each row; every column is bound again
            // before the next step.
            sqlite3_reset(st);
            // Taken after each step, so the IDs come back in insert order.
            ids.push_back(sqlite3_last_insert_rowid(m_db));
        }
        sqlite3_finalize(st);
        return ids;
    }

    void bind(sqlite3_stmt* st, int i, const Value& v) {
        switch (v.kind) {
        case Value::Null: sqlite3_bind_null(st, i); break;
        case Value::Int: sqlite3_bind_int64(st, i, v.i); break;
        case Value::Real: sqlite3_bind_double(st, i, v.d); break;
        // SQLITE_TRANSIENT makes the library copy the text, so the Value can be destroyed right
        // after binding.
        case Value::Text: sqlite3_bind_text(st, i, v.s.data(), static_cast<int>(v.s.size()), SQLITE_TRANSIENT); break;
        }
    }

    // A plausible value for a column from its name and declared kind.
    Value byColumn(const QString& table, const Column& c) {
        const QString& n = c.name;
        switch (c.kind) {
        // Four in ten booleans come out true.
        case kv::ColumnKind::Bool: return Value::integer(m_r.chance(0.4) ? 1 : 0);
        case kv::ColumnKind::Date: {
            if (has(n, "Birth")) return Value::text(isoDate(m_r, 1925, 2020));
            // Ends, deaths and divorces are mostly still to come.
            if ((has(n, "End") || has(n, "Termination") || has(n, "Death") || has(n, "Divorce")) && m_r.chance(0.7)) return Value::null();
            return Value::text(isoDate(m_r, 1955, 2025));
        }
        case kv::ColumnKind::Number: {
            if (has(n, "Salary")) return Value::real(m_r.money(18000, 160000));
            if (has(n, "Dues")) return Value::real(m_r.money(15, 600));
            if (has(n, "Cost")) return Value::real(m_r.money(5, 25000));
            return Value::real(m_r.money(10, 100000));
        }
        case kv::ColumnKind::Integer: {
            if (has(n, "Year")) {
                const int y = m_r.between(1955, 2024);
                // A start year is kept in m_row so that an end year declared after it in the same
                // row can follow it.
                if (has(n, "Start")) m_row[QStringLiteral("start")] = y;
                if (has(n, "End") && m_row.contains(QStringLiteral("start")))
                    return Value::integer(std::min(2025, m_row.value(QStringLiteral("start")) + m_r.between(1, 6)));
                return Value::integer(y);
            }
            return Value::integer(m_r.between(1, 100));
        }
        case kv::ColumnKind::Blob: return Value::null();
        case kv::ColumnKind::Text: break;
        }
        if (has(n, "Encrypted") || n.compare(QLatin1String("PIN_Password"), Qt::CaseInsensitive) == 0)
            return Value::null();   // secrets are the PIN screen's own, held only in its encrypted form
        // Eight in a hundred text values are left empty, but never a column whose name contains
        // "Name".
        if (m_r.chance(0.08) && !has(n, "Name")) return Value::null();
        // The checks below run in order and the first match wins, so a name holding two parts
        // takes the earlier one: "EmployerAddress" matches "Addr" and gets a street address, not a
        // company.
        if (has(n, "Email")) return Value::text(std::string(m_r.pick(kFirst)) + "." + m_r.pick(kLast) + "@example.com");
        if (has(n, "Phone")) return Value::text("(555) " + digits(m_r, 3) + "-" + digits(m_r, 4));
        if (has(n, "Zip")) return Value::text(digits(m_r, 5));
        // Draws from the state names loaded into m_states, which the callers fill before any rows
        // are made.
        if (has(n, "State")) return Value::text(m_r.pick(m_states).toStdString());
        if (has(n, "City")) return Value::text(m_r.pick(kCities));
        if (has(n, "County")) return Value::text(m_r.pick(kCounties));
        if (has(n, "Country")) return Value::text(m_r.chance(0.9) ? "United States" : "Canada");
        if (has(n, "Addr")) return Value::text(std::to_string(m_r.between(1, 9999)) + " " + m_r.pick(kStreets));
        if (has(n, "SocSec")) return Value::text("9" + digits(m_r, 2) + "-" + digits(m_r, 2) + "-" + digits(m_r, 4));
        if (n.compare(QLatin1String("Sex"), Qt::CaseInsensitive) == 0) return Value::text(m_r.chance(0.5) ? "Male" : "Female");
        if (has(n, "Loc")) return Value::text(m_r.pick(kPlaces));
        if (has(n, "Comment") || has(n, "Description") || has(n, "Directions")) return Value::text(sentence(m_r, 4, 30));
        if (has(n, "Employer") || has(n, "Organization") || has(n, "Branch")) return Value::text(m_r.pick(kCompanies));
        if (has(n, "Position")) return Value::text(m_r.pick(kJobs));
        if (has(n, "School")) return Value::text(m_r.pick(kSchools));
        if (has(n, "AreaOfStudy")) return Value::text(m_r.pick(kStudies));
        // Must come before the plain "Degree" check, or a degree date would get a degree's name.
        if (has(n, "Degree") && has(n, "Date"))
            return Value::text(QDate(m_r.between(1960, 2024), m_r.between(5, 6), 1).toString(QStringLiteral("MMMM yyyy")).toStdString());
        if (has(n, "Degree")) return Value::text(m_r.pick(kDegrees));
        if (has(n, "Grade")) return Value::text(std::to_string(m_r.between(8, 16)));
        if (has(n, "Often") || has(n, "Per")) return Value::text(m_r.pick(kOften));
        if (has(n, "Item") || has(n, "Asset")) return Value::text(m_r.pick(kItems));
        if (has(n, "Account")) return Value::text(std::string(m_r.pick(kCompanies)) + " online banking");
        if (has(n, "UserName")) return Value::text(std::string(m_r.pick(kFirst)).substr(0, 1) + m_r.pick(kLast) + digits(m_r, 2));
        // Only a column named exactly "Person" gets one of the member names in m_members.
        if (n.compare(QLatin1String("Person"), Qt::CaseInsensitive) == 0) return Value::text(m_r.pick(m_members));
        if (has(n, "Heading")) return Value::text("The " + std::string(m_r.pick(kLast)) + " Family Records");
        // Only a column named exactly "Date" reaches here (date-typed columns were handled by
        // their kind), and it gets a season and a year.
        if (n.compare(QLatin1String("Date"), Qt::CaseInsensitive) == 0)
            return Value::text("Spring " + std::to_string(m_r.between(1990, 2025)));
        if (has(n, "Name") || has(n, "MarriedTo") || has(n, "PerformedBy") || has(n, "Supervisor") || has(n, "Contact"))
            return Value::text(personName(m_r));
        (void)table;
        // A text column that matches no rule gets a short sentence of one to three words.
        return Value::text(sentence(m_r, 1, 3));
    }

    sqlite3* m_db;
    Rng m_r;
    std::vector<QString> m_states;
    std::vector<std::string> m_members;
    // Keys used: "start" (start year), "status" (marriage status code), "type" (property type) and
    // "person" (the row's owner).
    QHash<QString, int> m_row;   // values a row's later columns depend on
};

void writeFile(const QString& path, const QByteArray& content) {
    QFile f(path);
    // A failed open or a short write throws, which ends generation.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray splashDef() {
    // The shipped definition with the splash shown for no time and no main password.
    const char* lines[] = {"CompanyName=Brindlemoor",
                           "NameFontSize=21.75",
                           "ProductName=Kinsheaf",
                           "Version=Version 1.0",
                           "Copyright=Copyright 2026 Brindlemoor",
                           "Company=Brindlemoor",
                           "Slogan=Everything your family will need to know",
                           "Address=",
                           "City=",
                           "State=",
                           "Zip=",
                           "Phone=",
                           "SupportPhone=",
                           "Value=",
                           "Splash=0"};
    QByteArray b;
    // Each line ends with CRLF.
    for (const char* l : lines) b += QByteArray(l) + "\r\n";
    return b;
}

qint64 count(sqlite3* db, const QString& table) {
    sqlite3_stmt* st = nullptr;
    // Counts rows after the connection has been used to fill them; a failed step leaves the count
    // 0.
    sqlite3_prepare_v2(db, QStringLiteral("SELECT count(*) FROM %1").arg(kv::QuoteName(table)).toUtf8().constData(), -1, &st, nullptr);
    qint64 n = 0;
    if (sqlite3_step(st) == SQLITE_ROW) n = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return n;
}

}  // namespace

HouseholdReport MakeHousehold(const QString& folder, std::uint64_t seed, const HouseholdSize& size) {
    QDir dir(folder);
    // The household folder, its Attachments folder and its Backup folder are all made before
    // anything is written.
    if (!dir.mkpath(QStringLiteral(".")) || !dir.mkpath(QStringLiteral("Attachments")) || !dir.mkpath(QStringLiteral("Backup")))
        throw std::runtime_error("cannot make " + folder.toStdString());
    const QString dbPath = dir.filePath(QStringLiteral("Kinvault.mdb"));
    const QString templatePath = dir.filePath(QStringLiteral("Kinvault_Empty.mdb"));
    // Removes the database, the template and a leftover journal, so each run starts from fresh
    // files.
    for (const QString& p : {dbPath, templatePath, dbPath + QStringLiteral("-journal")}) QFile::remove(p);
    writeFile(dir.filePath(QStringLiteral("SplashDef.txt")), splashDef());
    {
        // The template is made by the same create call and vacuumed. Its connection is closed at
        // the end of this block, before the household itself is opened.
        auto t = kv::Connection::create(templatePath);
        t->executeScript(QStringLiteral("VACUUM"));
    }

    auto conn = kv::Connection::create(dbPath);
    sqlite3* db = conn->handle();
    Filler f(db, seed);
    for (const QString& s : kv::StateNames()) f.m_states.push_back(s);
    // Falls back to a single state when the list is empty, so byColumn always has a state to pick.
    if (f.m_states.empty()) f.m_states.push_back(QStringLiteral("Ohio"));

    // Every insert up to the COMMIT below runs in this one transaction.
    conn->executeScript(QStringLiteral("BEGIN"));

    // Members: unique names in family order.
    std::vector<std::string> names;
    {
        std::vector<std::string> all;
        for (const char* l : kLast)
            for (const char* fi : kFirst) all.push_back(std::string(fi) + " " + f.m_r.pick(kMiddle) + " " + l);
        for (int i = 0; i < size.members && !all.empty(); ++i) {
            const int k = f.m_r.between(0, static_cast<int>(all.size()) - 1);
            names.push_back(all[k]);
            all.erase(all.begin() + k);
        }
    }
    f.m_members = names;
    const std::vector<qint64> members = f.fill(QStringLiteral("Person"), static_cast<int>(names.size()), [&](const Column& c, int row) {
        if (c.name == QLatin1String("LegalName")) return Value::text(names[row]);
        // Members are numbered 1, 2, 3 in the order they were drawn.
        if (c.name == QLatin1String("Seq")) return Value::integer(row + 1);
        return f.byColumn(QStringLiteral("Person"), c);
    });
    // Draws a member ID; members must not be empty when it is called.
    auto member = [&] { return members[f.m_r.between(0, static_cast<int>(members.size()) - 1)]; };

    // Which record tables get rows, and how many.
    const QStringList skip = {QStringLiteral("Person"), QStringLiteral("Attachments"), QStringLiteral("LUStates"),
                              QStringLiteral("Marriage"), QStringLiteral("CoverPage")};
    const QStringList children = {QStringLiteral("Inventory"), QStringLiteral("Improvements"), QStringLiteral("Outbuildings")};
    QStringList spread;
    for (const QString& t : conn->tables())
        if (!skip.contains(t) && !children.contains(t)) spread << t;
    // The doctors first: the medical log refers to them.
    spread.removeAll(QStringLiteral("Doctors"));
    spread.prepend(QStringLiteral("Doctors"));
    spread << children;
    // Record rows left after the marriages and the one cover page: 1000 records with 50 marriages
    // leave 949.
    const int rest = size.records - size.marriages - 1;    // one cover page
    std::map<QString, int> rowsFor;
    // Shares the rows out evenly, and the first tables in spread get one more each from the
    // remainder: 10 rows over 4 tables give 3, 3, 2, 2. Doctors, being first, is among the ones
    // that get one more.
    for (int i = 0; i < spread.size(); ++i) rowsFor[spread[i]] = rest / spread.size() + (i < rest % spread.size() ? 1 : 0);

    // Marriages: a status first, and dates that agree with it.
    std::vector<qint64> marriageOwner;
    const std::vector<qint64> marriages = f.fill(QStringLiteral("Marriage"), size.marriages, [&](const Column& c, int) {
        if (c.name == QLatin1String("PersonID")) {
            // Each marriage row records its owner here, so marriageOwner[k] lines up with
            // marriages[k] for the attachment keys below.
            marriageOwner.push_back(member());
            return Value::integer(marriageOwner.back());
        }
        if (c.name == QLatin1String("Status")) {
            static const std::vector<const char*> st = {"Married", "Married", "Married", "Divorced", "Spouse Deceased"};
            const std::string s = f.m_r.pick(st);
            // Three of the five entries are "Married", so three in five marriages are current. The
            // code (0 married, 1 divorced, 2 spouse deceased) tells the date columns declared
            // after Status whether to fill in.
            f.m_row[QStringLiteral("status")] = s == "Married" ? 0 : s == "Divorced" ? 1 : 2;
            return Value::text(s);
        }
        if (c.name == QLatin1String("Date")) return Value::text(isoDate(f.m_r, 1950, 2024));
        if (c.name == QLatin1String("DivorceDate"))
            return f.m_row.value(QStringLiteral("status")) == 1 ? Value::text(isoDate(f.m_r, 1960, 2025)) : Value::null();
        if (c.name == QLatin1String("DeathDate"))
            return f.m_row.value(QStringLiteral("status")) == 2 ? Value::text(isoDate(f.m_r, 1960, 2025)) : Value::null();
        return f.byColumn(QStringLiteral("Marriage"), c);
    });

    // The property tables a TypeID names, for the rows that belong to a property.
    const QStringList propertyTables = {QString(),
                                        QStringLiteral("HomeOwned"),
                                        QStringLiteral("HomeRented"),
                                        QStringLiteral("BusinessRealEstate"),
                                        QStringLiteral("AgRealEstate"),
                                        QStringLiteral("RentalRealEstate"),
                                        QStringLiteral("UndevelopedRealEstate"),
                                        QStringLiteral("OtherRealEstate")};
    QHash<QString, std::vector<qint64>> ids;
    std::map<std::pair<QString, qint64>, int> seqs;
    for (const QString& table : spread) {
        bool perMember = false;
        // A table with a PersonID column belongs to members; others are family-wide.
        for (const Column& c : f.columnsOf(table)) perMember = perMember || c.name == QLatin1String("PersonID");
        // The row's owner, drawn by whichever of its columns needs it first.
        auto owner = [&] {
            // The first column that needs the owner draws it, and every later column of the same
            // row reuses it, so PersonID and Seq agree.
            if (!f.m_row.contains(QStringLiteral("person"))) f.m_row[QStringLiteral("person")] = static_cast<int>(member());
            return static_cast<qint64>(f.m_row.value(QStringLiteral("person")));
        };
        ids[table] = f.fill(table, rowsFor[table], [&](const Column& c, int row) {
            const QString& n = c.name;
            if (n == QLatin1String("PersonID")) return Value::integer(owner());
            if (n == QLatin1String("Seq")) {
                // Family-wide lists number their rows; a member's rows are numbered per member.
                return Value::integer(perMember ? ++seqs[{table, owner()}] : row + 1);
            }
            if (n == QLatin1String("MedicalID")) {
                const auto& d = ids.value(QStringLiteral("Doctors"));
                // Doctors were filled first, so medical rows can point at a doctor; with no
                // doctors the link stays empty.
                return d.empty() ? Value::null() : Value::integer(f.m_r.pick(d));
            }
            if (n == QLatin1String("TypeID")) {
                int type = f.m_r.between(1, 7);
                while (ids.value(propertyTables[type]).empty() && type > 1) --type;
                f.m_row[QStringLiteral("type")] = type;
                return Value::integer(type);
            }
            if (n == QLatin1String("ParentID")) {
                // Picks the parent from the table of the type drawn earlier in the row, or from
                // type 1 when no TypeID came first; with no such rows the parent stays empty.
                const auto& parents = ids.value(propertyTables[f.m_row.value(QStringLiteral("type"), 1)]);
                return parents.empty() ? Value::null() : Value::integer(f.m_r.pick(parents));
            }
            if (n == QLatin1String("Type")) {
                // Obligations get types 2 to 4, alimony and child support 1 or 2, and any other
                // table 1 to 5.
                if (table == QLatin1String("Obligations")) return Value::integer(f.m_r.between(2, 4));
                if (table == QLatin1String("AlimonyChildSupport")) return Value::integer(f.m_r.between(1, 2));
                return Value::integer(f.m_r.between(1, 5));
            }
            return f.byColumn(table, c);
        });
    }
    f.fill(QStringLiteral("CoverPage"), 1, [&](const Column& c, int) { return f.byColumn(QStringLiteral("CoverPage"), c); });

    // Attachments of marriages: several documents for some records, stored as "<key>_<n>.<ext>".
    const QString attachDir = dir.filePath(QStringLiteral("Attachments"));
    struct Doc {
        std::string key, file, old, desc, ext;
        int seq;
    };
    std::vector<Doc> docs;
    std::map<std::string, int> perKey;
    // Documents go only to marriages, drawn at random, so one marriage can get several and many
    // get none.
    for (int i = 0; i < size.attachments && !marriages.empty(); ++i) {
        const int k = f.m_r.between(0, static_cast<int>(marriages.size()) - 1);
        Doc d;
        // The key joins the owner and the marriage ID, and each key counts its own documents: the
        // second document of marriage 12 owned by member 3, as a pdf, is "Mar_3_12_2.pdf".
        d.key = "Mar_" + std::to_string(marriageOwner[k]) + "_" + std::to_string(marriages[k]);
        d.seq = ++perKey[d.key];
        d.ext = f.m_r.pick(kExtensions);
        d.file = d.key + "_" + std::to_string(d.seq) + "." + d.ext;
        d.old = std::string("Marriage ") + f.m_r.pick(kDocs) + " " + std::to_string(f.m_r.between(1, 99)) + "." + d.ext;
        d.desc = std::string(f.m_r.pick(kDocs)) + " of the marriage";
        docs.push_back(d);
    }
    {
        sqlite3_stmt* st = nullptr;
        f.check(sqlite3_prepare_v2(db,
                                   "INSERT INTO Attachments (BugNum, SeqNum, fileName, filePath, FileType, fileDesc, OldFileName) "
                                   "VALUES (?,?,?,?,?,?,?)",
                                   -1, &st, nullptr),
                "prepare");
        // Every attachment row stores the Attachments folder with a trailing slash as its path.
        const std::string path = (attachDir + QLatin1Char('/')).toStdString();
        for (const Doc& d : docs) {
            f.bind(st, 1, Value::text(d.key));
            f.bind(st, 2, Value::integer(d.seq));
            f.bind(st, 3, Value::text(d.file));
            f.bind(st, 4, Value::text(path));
            f.bind(st, 5, Value::text(d.ext));
            f.bind(st, 6, Value::text(d.desc));
            f.bind(st, 7, Value::text(d.old));
            f.check(sqlite3_step(st), "insert attachment");
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
    }
    // Files are written only after the rows are committed; a write that fails throws with the rows
    // already in the database.
    conn->executeScript(QStringLiteral("COMMIT"));

    for (const Doc& d : docs) {
        QByteArray body = QByteArray("Scanned copy kept for ") + d.key.c_str() + "\r\n";
        const int lines = f.m_r.between(3, 40);
        for (int i = 0; i < lines; ++i) body += QByteArray::fromStdString(sentence(f.m_r, 6, 14)) + "\r\n";
        const QString p = attachDir + QLatin1Char('/') + QString::fromStdString(d.file);
        // Any file already at this path is removed first, so an earlier run's read-only copy is
        // not opened for writing.
        QFile::remove(p);
        writeFile(p, body);
        // Stored documents are kept read-only.
        QFile::setPermissions(p, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
    }

    HouseholdReport r;
    r.members = count(db, QStringLiteral("Person"));
    r.marriages = count(db, QStringLiteral("Marriage"));
    r.attachments = count(db, QStringLiteral("Attachments"));
    // Records count the marriages, the cover page and every spread table; members and attachments
    // are counted apart.
    r.records = r.marriages + count(db, QStringLiteral("CoverPage"));
    for (const QString& t : spread) {
        const qint64 n = count(db, t);
        r.records += n;
        if (n > 0) ++r.tables;
    }
    // Tables count every spread table that got rows, plus the two filled on their own.
    r.tables += 2;   // Marriage and CoverPage
    // The connection is closed before the file's size is read.
    conn.reset();
    r.fileBytes = QFileInfo(dbPath).size();
    return r;
}

qint64 AddRecords(kv::Connection& c, const QString& table, qint64 target, const QHash<QString, QVariant>& fixed, std::uint64_t seed) {
    QStringList where;
    QVariantList params;
    for (auto it = fixed.cbegin(); it != fixed.cend(); ++it) {
        where << kv::QuoteName(it.key()) + QStringLiteral(" = ?");
        params << it.value();
    }
    const QString t = kv::QuoteName(table);
    const QString cond = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // Counts only the rows whose columns equal every fixed value; with no fixed values, the whole
    // table.
    const qint64 have = c.scalar(QStringLiteral("SELECT count(*) FROM %1%2").arg(t, cond), params).toLongLong();
    // Returns 0 and adds nothing when the target is already reached.
    if (have >= target) return 0;

    Filler f(c.handle(), seed);
    for (const QString& st : kv::StateNames()) f.m_states.push_back(st);
    if (f.m_states.empty()) f.m_states.push_back(QStringLiteral("Ohio"));
    std::vector<qint64> members;
    for (const QVariantList& r : c.rows(QStringLiteral("SELECT ID, LegalName FROM Person ORDER BY ID"))) {
        members.push_back(r[0].toLongLong());
        f.m_members.push_back(r[1].toString().toStdString());
    }
    std::vector<qint64> doctors;
    for (const QVariantList& r : c.rows(QStringLiteral("SELECT ID FROM Doctors ORDER BY ID"))) doctors.push_back(r[0].toLongLong());
    bool perMember = false;
    for (const Column& col : f.columnsOf(table)) perMember = perMember || col.name == QLatin1String("PersonID");
    // Rows that belong to members cannot be made for a household without members.
    if (perMember && members.empty()) throw std::runtime_error("the household has no members");
    // New rows are numbered on from the last number of their owner (or of the table).
    std::map<qint64, qint64> seqs;
    bool hasSeq = false;
    for (const Column& col : f.columnsOf(table)) hasSeq = hasSeq || col.name == QLatin1String("Seq");
    if (hasSeq) {
        const QString sql = perMember ? QStringLiteral("SELECT PersonID, max(Seq) FROM %1 GROUP BY PersonID").arg(t)
                                      : QStringLiteral("SELECT 0, max(Seq) FROM %1").arg(t);
        // Per owner the highest number so far; for a family-wide table one entry under key 0. A
        // member whose highest Seq is 4 gets 5 next, and an owner with no rows starts at 1.
        for (const QVariantList& r : c.rows(sql)) seqs[r[0].toLongLong()] = r[1].toLongLong();
    }
    auto toValue = [](const QVariant& v) {
        // Whole numbers and doubles keep their type; a null becomes NULL, and anything else is
        // bound as its text.
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong: return Value::integer(v.toLongLong());
        case QMetaType::Double: return Value::real(v.toDouble());
        default: return v.isNull() ? Value::null() : Value::text(v.toString().toStdString());
        }
    };
    // All added rows go into one transaction, committed only after the last of them is inserted.
    kv::Transaction tx(c);
    f.fill(table, static_cast<int>(target - have), [&](const Column& col, int) {
        const QString& n = col.name;
        auto owner = [&] {
            if (!f.m_row.contains(QStringLiteral("person")))
                f.m_row[QStringLiteral("person")] = static_cast<int>(members[f.m_r.between(0, static_cast<int>(members.size()) - 1)]);
            return static_cast<qint64>(f.m_row.value(QStringLiteral("person")));
        };
        for (auto it = fixed.cbegin(); it != fixed.cend(); ++it)
            if (it.key().compare(n, Qt::CaseInsensitive) == 0) return toValue(it.value());
        if (n == QLatin1String("PersonID")) return Value::integer(owner());
        if (n == QLatin1String("Seq")) return Value::integer(++seqs[perMember ? owner() : 0]);
        if (n == QLatin1String("MedicalID")) return doctors.empty() ? Value::null() : Value::integer(f.m_r.pick(doctors));
        return f.byColumn(table, col);
    });
    tx.commit();
    // The number of rows added: a target of 20000 with 150 present adds 19850.
    return target - have;
}

}  // namespace kvbench
