/*
 * Tests the text, number, date and byte conversions: Val's loose reading of numbers, rounding and
 * integer conversion, CStr and Str writing, the strict ParseNumber and IsNumeric, FormatNumber
 * with format strings, date reading and writing, and the Windows-1252 byte mapping with
 * DecodeText. Each test slot has a matching _data slot that builds a table of rows, and QtTest
 * runs the test once per row, fetching columns with QFETCH. Functions that fail throw AppError,
 * and ErrorOf turns that into a plain number so a row can compare its expected error with 0 for a
 * normal return. initTestCase sets a German default locale before any row runs, so any conversion
 * that follows the locale shows up as a wrong decimal separator.
 */
#include "platform/apperror.h"
#include "platform/convert.h"

#include <QLocale>
#include <QSet>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>

using namespace kv;

namespace {

// The AppError number a call throws, 0 when it returns normally.
long ErrorOf(const std::function<void()>& call) {
    // Only AppError is caught here; any other exception passes on out of ErrorOf to the caller.
    try {
        call();
    } catch (const AppError& e) {
        return e.number();
    }
    return 0;
}

// Builds a one-character string from one UTF-16 code unit, so rows can spell characters by number,
// e.g. U(0xE9) is the one-character string with code point E9.
QString U(char16_t c) { return QString(QChar(c)); }

}  // namespace

// QtTest runs these private slots in declaration order, calling each name_data first to build its
// rows and then name once for each row.
class TestConvert : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before every other slot, so the locale it sets is in force for all rows.
    void initTestCase();

    void val_data();
    void val();
    void valOverflow_data();
    void valOverflow();

    void roundHalfEven_data();
    void roundHalfEven();
    void integerConversion_data();
    void integerConversion();
    void integerFromText_data();
    void integerFromText();

    void cstrAndStr_data();
    void cstrAndStr();

    void parseNumber_data();
    void parseNumber();

    void formatNumber_data();
    void formatNumber();

    void parseDate_data();
    void parseDate();
    void dateTexts_data();
    void dateTexts();
    void fromIsoDateIsStrict_data();
    void fromIsoDateIsStrict();

    void everyAnsiByteRoundTrips();
    void ansiMapping_data();
    void ansiMapping();
    void toAnsi_data();
    void toAnsi();
    void decodeText_data();
    void decodeText();
};

void TestConvert::initTestCase() {
    // A comma-decimal default locale catches any conversion that quietly follows it.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Val never fails on bad text: blanks, tabs and line feeds are skipped wherever they stand ("1 2
// 3" reads 123), reading stops at the first character that cannot continue the number ("12,500"
// gives 12), and text with no number at all gives 0.
void TestConvert::val_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("leading blanks, trailing text") << "  12abc" << 12.0;
    QTest::newRow("blanks inside") << "1 2 3" << 123.0;
    QTest::newRow("tab and line feed inside") << "\t1\n2" << 12.0;
    QTest::newRow("blank after sign") << "- 7" << -7.0;
    QTest::newRow("blanks in exponent") << "1 e 2" << 100.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("fraction only") << "-.5" << -0.5;
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("comma stops") << "12,500" << 12.0;
    QTest::newRow("exponent then text") << "3.5e2x" << 350.0;
    // D works as an exponent marker like E: "2D3" is 2 × 10^3 = 2000.
    QTest::newRow("D exponent") << "2D3" << 2000.0;
    QTest::newRow("negative exponent") << "25E-1" << 2.5;
    // An exponent marker with no digits after it is dropped and the number before it stands, so
    // "1e" and "1e+" both give 1.
    QTest::newRow("bare E ignored") << "1e" << 1.0;
    QTest::newRow("E with sign only ignored") << "1e+" << 1.0;
    // Exponent digits end at a point: "1E2.5" reads as 1E2 = 100, and ".5" is left over.
    QTest::newRow("exponent stops at point") << "1E2.5" << 100.0;
    QTest::newRow("underflow is zero") << "1e-400" << 0.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone sign") << "-" << 0.0;
    QTest::newRow("lone point") << "." << 0.0;
    QTest::newRow("double sign") << "--5" << 0.0;
    QTest::newRow("fullwidth digit is no digit") << QStringView(u"\uFF15").toString() << 0.0;
    // &H and &O read hex and octal digits, stopping at the first digit outside the base: "&H1G"
    // stops at G and gives 1, "&O8" reads nothing and gives 0.
    QTest::newRow("hex") << "&H1F" << 31.0;
    QTest::newRow("hex lower case") << "&h1f" << 31.0;
    QTest::newRow("hex stops at non-hex") << "&H1G" << 1.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal stops at 8") << "&O8" << 0.0;
    // A hex value that fits in 16 bits is read as a signed Integer: FFFF is 65535 − 65536 = −1 and
    // 8000 is 32768 − 65536 = −32768. A trailing & keeps FFFF at 65535, 10000 needs 17 bits and
    // stays 65536, and a full 32-bit FFFFFFFF wraps to −1.
    QTest::newRow("hex 16-bit is signed") << "&HFFFF" << -1.0;
    QTest::newRow("hex 8000 is Integer minimum") << "&H8000" << -32768.0;
    QTest::newRow("hex with Long suffix") << "&HFFFF&" << 65535.0;
    QTest::newRow("hex beyond 16 bits") << "&H10000" << 65536.0;
    QTest::newRow("hex 32-bit is signed") << "&HFFFFFFFF" << -1.0;
    QTest::newRow("unknown & prefix") << "&X1" << 0.0;
}

void TestConvert::val() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(Val(text), expected);
}

// Each row needs more than Val can hold: 1e400 and a 1 with 400 zeros exceed the double range, and
// both &H100000000 and &O40000000000 equal 2^32, one past 32 bits.
void TestConvert::valOverflow_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("exponent") << "1e400";
    QTest::newRow("many digits") << "1" + QString(400, u'0');
    QTest::newRow("hex beyond 32 bits") << "&H100000000";
    QTest::newRow("octal beyond 32 bits") << "&O40000000000";
}

void TestConvert::valOverflow() {
    QFETCH(QString, text);
    // Val's result is thrown away; only the error number it throws is compared.
    QCOMPARE(ErrorOf([&] { Val(text); }), err::Overflow);
}

// Ties go to the even neighbour (2.5 → 2, 3.5 → 4, 0.5 → 0, −2.5 → −2) and anything off a tie
// rounds to the nearest whole number.
void TestConvert::roundHalfEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("expected");
    QTest::newRow("2.5") << 2.5 << 2.0;
    QTest::newRow("3.5") << 3.5 << 4.0;
    QTest::newRow("-2.5") << -2.5 << -2.0;
    QTest::newRow("-3.5") << -3.5 << -4.0;
    QTest::newRow("0.5") << 0.5 << 0.0;
    QTest::newRow("just below half") << 2.4999999999 << 2.0;
    QTest::newRow("just above half") << 2.5000000001 << 3.0;
    QTest::newRow("-0.6") << -0.6 << -1.0;
    // 2^52+1 is already whole, and doubles at that size are spaced exactly 1 apart, so it must
    // come back unchanged.
    QTest::newRow("2^52+1 stays") << 4503599627370497.0 << 4503599627370497.0;
}

void TestConvert::roundHalfEven() {
    QFETCH(double, value);
    QFETCH(double, expected);
    QCOMPARE(RoundHalfEven(value), expected);
}

// CInt (16 bits) and CLng (32 bits) round half to even first and range-check the rounded value:
// 32767.5 rounds to 32768, past the 16-bit top, so Overflow, while −32768.5 rounds to −32768 and
// fits. NaN and infinity also give Overflow.
void TestConvert::integerConversion_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("bits");
    QTest::addColumn<qint32>("expected");  // ignored when overflow
    QTest::addColumn<bool>("overflow");

    QTest::newRow("16: half to even") << 2.5 << 16 << 2 << false;
    QTest::newRow("16: top") << 32767.4 << 16 << 32767 << false;
    QTest::newRow("16: rounds past top") << 32767.5 << 16 << 0 << true;
    QTest::newRow("16: half to even bottom") << -32768.5 << 16 << -32768 << false;
    QTest::newRow("16: below bottom") << -32769.0 << 16 << 0 << true;
    QTest::newRow("16: NaN") << std::nan("") << 16 << 0 << true;
    QTest::newRow("32: top") << 2147483647.4 << 32 << 2147483647 << false;
    QTest::newRow("32: rounds past top") << 2147483647.5 << 32 << 0 << true;
    // Written as −2147483647 − 1 so the expression stays within int; the literal 2147483648 alone
    // is too large for int.
    QTest::newRow("32: half to even bottom") << -2147483648.5 << 32 << qint32(-2147483647 - 1) << false;
    QTest::newRow("32: below bottom") << -2147483649.0 << 32 << 0 << true;
    QTest::newRow("32: infinity") << std::numeric_limits<double>::infinity() << 32 << 0 << true;
}

void TestConvert::integerConversion() {
    QFETCH(double, value);
    QFETCH(int, bits);
    QFETCH(qint32, expected);
    QFETCH(bool, overflow);
    qint32 result = 0;
    // The bits column picks the function; result stays 0 when the call throws.
    const long error = ErrorOf([&] { result = bits == 16 ? CInt(value) : CLng(value); });
    QCOMPARE(error, overflow ? err::Overflow : 0L);
    if (!overflow) QCOMPARE(result, expected);
}

// From text, CInt and CLng read strictly before rounding: grouping commas, a dollar sign and
// surrounding blanks are accepted, but "12abc", which Val reads as 12, is a TypeMismatch.
// "12,500.5" becomes 12500.5 and rounds to the even 12500; "40000" overflows 16 bits but fits 32.
void TestConvert::integerFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bits");
    QTest::addColumn<qint32>("expected");
    QTest::addColumn<long>("error");

    QTest::newRow("grouped, half to even") << "12,500.5" << 16 << 12500 << 0L;
    QTest::newRow("dollar and blanks") << " $1,234 " << 16 << 1234 << 0L;
    QTest::newRow("half to even down") << "2.5" << 32 << 2 << 0L;
    QTest::newRow("not a number") << "abc" << 16 << 0 << err::TypeMismatch;
    QTest::newRow("empty") << "" << 32 << 0 << err::TypeMismatch;
    QTest::newRow("Val would read it") << "12abc" << 32 << 0 << err::TypeMismatch;
    QTest::newRow("too big for 16 bits") << "40000" << 16 << 0 << err::Overflow;
    QTest::newRow("fits 32 bits") << "40000" << 32 << 40000 << 0L;
}

void TestConvert::integerFromText() {
    QFETCH(QString, text);
    QFETCH(int, bits);
    QFETCH(qint32, expected);
    QFETCH(long, error);
    qint32 result = 0;
    QCOMPARE(ErrorOf([&] { result = bits == 16 ? CInt(text) : CLng(text); }), error);
    if (error == 0) QCOMPARE(result, expected);
}

// Both write at most 15 significant digits, so binary noise disappears (0.1 + 0.2 gives "0.3").
// Str puts a blank before a value that is not negative and drops the zero before the point: 0.5 is
// "0.5" from CStr but " .5" from Str. Negative zero writes as plain zero.
void TestConvert::cstrAndStr_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("cstr");
    QTest::addColumn<QString>("str");

    QTest::newRow("zero") << 0.0 << "0" << " 0";
    QTest::newRow("negative zero") << -0.0 << "0" << " 0";
    QTest::newRow("integer") << 3.0 << "3" << " 3";
    QTest::newRow("negative integer") << -3.0 << "-3" << "-3";
    QTest::newRow("trailing zeros kept in integer") << 1200.0 << "1200" << " 1200";
    QTest::newRow("half") << 0.5 << "0.5" << " .5";
    QTest::newRow("negative half") << -0.5 << "-0.5" << "-.5";
    QTest::newRow("mixed") << 12.25 << "12.25" << " 12.25";
    QTest::newRow("third") << 1.0 / 3 << "0.333333333333333" << " .333333333333333";
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << "0.3" << " .3";
    QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345" << " 123456789012345";
    // 999999999999999.9 has 16 significant digits; cut to 15 it rounds up to 1000000000000000,
    // which needs exponent form, so "1E+15".
    QTest::newRow("rounds up into exponent form") << 999999999999999.9 << "1E+15" << " 1E+15";
    QTest::newRow("1E15") << 1e15 << "1E+15" << " 1E+15";
    QTest::newRow("16 digits rounded") << 1234567890123456.0 << "1.23456789012346E+15" << " 1.23456789012346E+15";
    QTest::newRow("large") << 2.5e20 << "2.5E+20" << " 2.5E+20";
    QTest::newRow("three-digit exponent") << 1e100 << "1E+100" << " 1E+100";
    QTest::newRow("smallest fixed") << 0.0001 << "0.0001" << " .0001";
    QTest::newRow("small fixed with digits") << 0.00012345 << "0.00012345" << " .00012345";
    // Fixed form reaches down to 0.0001; below that the exponent form starts, with a sign and at
    // least two exponent digits, so 0.00001 is "1E-05".
    QTest::newRow("first exponent form") << 0.00001 << "1E-05" << " 1E-05";
    QTest::newRow("small") << 1.5e-7 << "1.5E-07" << " 1.5E-07";
    QTest::newRow("small negative") << -1.5e-7 << "-1.5E-07" << "-1.5E-07";
}

void TestConvert::cstrAndStr() {
    QFETCH(double, value);
    QFETCH(QString, cstr);
    QFETCH(QString, str);
    QCOMPARE(CStr(value), cstr);
    QCOMPARE(Str(value), str);
}

// ParseNumber and IsNumeric must agree on every row. Commas are allowed only between digits of the
// whole part ("1,2" is 12), one dollar sign may stand before or after the sign, and blanks only
// around the number; anything left over, hex, fullwidth digits or a value beyond the double range
// is refused rather than reported as an error.
void TestConvert::parseNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << "42" << true << 42.0;
    QTest::newRow("blanks around") << "  42 " << true << 42.0;
    QTest::newRow("grouped") << "12,500.00" << true << 12500.0;
    QTest::newRow("comma anywhere between digits") << "1,2" << true << 12.0;
    QTest::newRow("negative") << "-3.5" << true << -3.5;
    QTest::newRow("plus") << "+3" << true << 3.0;
    QTest::newRow("dollar") << "$1,234.50" << true << 1234.5;
    QTest::newRow("sign before dollar") << "-$5" << true << -5.0;
    QTest::newRow("dollar before sign") << "$-5" << true << -5.0;
    QTest::newRow("fraction only") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("exponent") << "1e3" << true << 1000.0;
    QTest::newRow("negative exponent") << "15E-1" << true << 1.5;

    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("dollar only") << "$" << false << 0.0;
    QTest::newRow("point only") << "." << false << 0.0;
    QTest::newRow("leading comma") << ",5" << false << 0.0;
    QTest::newRow("trailing comma") << "5," << false << 0.0;
    QTest::newRow("double comma") << "1,,2" << false << 0.0;
    QTest::newRow("comma before point") << "5,.5" << false << 0.0;
    QTest::newRow("comma in fraction") << "1.2,3" << false << 0.0;
    QTest::newRow("two points") << "1.2.3" << false << 0.0;
    QTest::newRow("letters after") << "12abc" << false << 0.0;
    QTest::newRow("blank inside digits") << "1 2" << false << 0.0;
    QTest::newRow("two signs") << "--5" << false << 0.0;
    QTest::newRow("exponent without digits") << "1e" << false << 0.0;
    QTest::newRow("hex is not a number here") << "&H1F" << false << 0.0;
    QTest::newRow("too large for a double") << "1e400" << false << 0.0;
    QTest::newRow("fullwidth digits") << QStringView(u"\uFF11\uFF12").toString() << false << 0.0;
}

void TestConvert::parseNumber() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);
    // An empty optional means the text was refused; the value is compared only when one is
    // present.
    const auto result = ParseNumber(text);
    QCOMPARE(result.has_value(), valid);
    QCOMPARE(IsNumeric(text), valid);
    if (valid) QCOMPARE(*result, expected);
}

// FormatNumber rounds half away from zero on the value's shortest decimal text, not its binary
// form: 1.005 is stored just below 1.005 yet gives "1.01". In the format, 0 is a required digit, #
// an optional one, a comma in the whole part turns on thousands grouping, % multiplies by 100,
// quoted text is copied, and semicolons split sections for positive, negative and zero values.
void TestConvert::formatNumber_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("grouped money") << 1234.5 << "#,##0.00" << "1,234.50";
    QTest::newRow("half up on decimal text") << 1234.565 << "#,##0.00" << "1,234.57";
    QTest::newRow("1.005 up") << 1.005 << "0.00" << "1.01";
    QTest::newRow("0.015 up") << 0.015 << "0.00" << "0.02";
    QTest::newRow("1.15 up") << 1.15 << "0.0" << "1.2";
    QTest::newRow("half away from zero") << 2.5 << "0" << "3";
    QTest::newRow("negative half away from zero") << -2.5 << "0" << "-3";
    // 999.996 rounds to 1000.00, and the carry adds a digit that also needs a group separator:
    // "1,000.00".
    QTest::newRow("carry into new digit and group") << 999.996 << "#,##0.00" << "1,000.00";
    QTest::newRow("carry whole") << 9.5 << "0" << "10";
    QTest::newRow("leading zero kept") << 0.5 << "#,##0.00" << "0.50";
    QTest::newRow("optional digits") << 0.5 << "#.##" << ".5";
    QTest::newRow("optional decimals after fixed") << 1.5 << "0.0#" << "1.5";
    QTest::newRow("millions grouped") << 1234567.891 << "#,##0" << "1,234,568";
    QTest::newRow("no grouping under 1000") << 123.0 << "#,##0" << "123";
    QTest::newRow("no grouping without comma") << 1234567.0 << "0" << "1234567";
    QTest::newRow("beyond 15 digits") << 1e20 << "#,##0" << "100,000,000,000,000,000,000";
    QTest::newRow("three decimals") << 0.125 << "0.000" << "0.125";
    QTest::newRow("integer with decimals") << 12.0 << "0.00" << "12.00";
    QTest::newRow("zero") << 0.0 << "#,##0.00" << "0.00";
    QTest::newRow("tiny") << 1e-7 << "0.00" << "0.00";
    QTest::newRow("minimum digits") << 5.0 << "000" << "005";
    QTest::newRow("minus before prefix") << -1234.5 << "$#,##0.00" << "-$1,234.50";
    QTest::newRow("prefix") << 1234.5 << "$#,##0.00" << "$1,234.50";
    // −0.004 rounds to 0.00, and a value that rounds to zero shows no minus sign.
    QTest::newRow("negative rounding to zero") << -0.004 << "#,##0.00" << "0.00";
    QTest::newRow("negative rounding to zero, whole") << -0.4 << "0" << "0";
    QTest::newRow("quoted suffix") << 2.5 << "0.0 \"kg\"" << "2.5 kg";
    QTest::newRow("percent scales") << 0.256 << "0.0%" << "25.6%";
    // Digits fill the 0 places from the left and the dashes between them are copied: 123456789
    // becomes "123-45-6789".
    QTest::newRow("literals between digits") << 123456789.0 << "000-00-0000" << "123-45-6789";
    QTest::newRow("negative section") << -1234.5 << "#,##0.00;(#,##0.00)" << "(1,234.50)";
    QTest::newRow("positive with negative section") << 1234.5 << "#,##0.00;(#,##0.00)" << "1,234.50";
    QTest::newRow("zero section") << 0.0 << "0.00;(0.00);\"Nil\"" << "Nil";
    // With an empty negative section, −5 uses the first section with a minus sign in front: "-5".
    QTest::newRow("empty negative section") << -5.0 << "0;;\"Nil\"" << "-5";
    QTest::newRow("quoted semicolon is text") << 5.0 << "0\";\"" << "5;";
    // An empty format writes the value as CStr does, giving the same 15 digits for 1/3 as the CStr
    // row.
    QTest::newRow("empty format") << 1.0 / 3 << "" << "0.333333333333333";
}

void TestConvert::formatNumber() {
    QFETCH(double, value);
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(FormatNumber(value, format), expected);
}

// ParseDate reads month-first numbers with / or -, year-first dates, and month names in full or
// abbreviated (a trailing period, "Sept") before or after the day. Two-digit years pivot: 29
// becomes 2029 and 30 becomes 1930. The year must have two or four digits and be at least 100, the
// day must exist in that month, and no text may be left over.
void TestConvert::parseDate_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected");  // invalid: refused

    const QDate jan2(2003, 1, 2);
    QTest::newRow("M/D/YYYY") << "1/2/2003" << jan2;
    QTest::newRow("M-D-YYYY") << "1-2-2003" << jan2;
    QTest::newRow("MM/DD/YY") << "01/02/03" << jan2;
    QTest::newRow("blanks around") << "  1/2/2003 " << jan2;
    QTest::newRow("YY 29 is 2029") << "1/2/29" << QDate(2029, 1, 2);
    QTest::newRow("YY 30 is 1930") << "1/2/30" << QDate(1930, 1, 2);
    QTest::newRow("YY 99 is 1999") << "12/31/99" << QDate(1999, 12, 31);
    QTest::newRow("YYYY-MM-DD") << "2003-01-02" << jan2;
    QTest::newRow("YYYY/M/D") << "2003/1/2" << jan2;
    QTest::newRow("full month") << "January 2, 2003" << jan2;
    QTest::newRow("abbreviated, no comma") << "jan 2 2003" << jan2;
    QTest::newRow("abbreviation with period") << "Jan. 2, 2003" << jan2;
    QTest::newRow("upper case, comma without blank") << "JAN 2,2003" << jan2;
    QTest::newRow("day first") << "2 Jan 2003" << jan2;
    QTest::newRow("day first, full month, comma") << "2 January, 2003" << jan2;
    QTest::newRow("dashed") << "2-Jan-2003" << jan2;
    QTest::newRow("medium date") << "02-Jan-03" << jan2;
    QTest::newRow("Sept") << "Sept 5, 2001" << QDate(2001, 9, 5);
    QTest::newRow("leap day") << "2/29/2004" << QDate(2004, 2, 29);
    QTest::newRow("earliest year") << "1/1/0100" << QDate(100, 1, 1);
    QTest::newRow("latest day") << "December 31, 9999" << QDate(9999, 12, 31);

    QTest::newRow("text") << "abc" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("no year") << "1/2" << QDate();
    QTest::newRow("month name, no year") << "Jan 2" << QDate();
    QTest::newRow("trailing letter") << "1/2/2003x" << QDate();
    QTest::newRow("extra part") << "1/2/2003/4" << QDate();
    QTest::newRow("mixed separators") << "1/2-2003" << QDate();
    QTest::newRow("three-digit year") << "1/2/203" << QDate();
    QTest::newRow("year below 100") << "1/2/0099" << QDate();
    QTest::newRow("Feb 30") << "2/30/2005" << QDate();
    QTest::newRow("31 Feb") << "31 Feb 2001" << QDate();
    QTest::newRow("month 13") << "13/1/2005" << QDate();
    QTest::newRow("month 0") << "0/1/2005" << QDate();
    QTest::newRow("day 0") << "1/0/2005" << QDate();
    QTest::newRow("not a leap year") << "2/29/2005" << QDate();
    QTest::newRow("ISO month 13") << "2003-13-01" << QDate();
    QTest::newRow("unknown month") << "2 Foo 2003" << QDate();
    QTest::newRow("month prefix not a name") << "Janu 2 2003" << QDate();
    // With no separator between day and year, "22003" cannot be split into a day and a year, so
    // the text is refused.
    QTest::newRow("day run into year") << "Jan 22003" << QDate();
    QTest::newRow("fullwidth digit") << QStringView(u"1/2/200\uFF13").toString() << QDate();
}

void TestConvert::parseDate() {
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const auto result = ParseDate(text);
    // IsDate must agree with ParseDate, and a row's invalid expected date means both must refuse.
    QCOMPARE(result.has_value(), expected.isValid());
    QCOMPARE(IsDate(text), expected.isValid());
    if (result) QCOMPARE(*result, expected);
}

// FormatDateMDY writes no leading zeros and a four-digit year, MediumDate writes DD-Mon-YY, and
// ToIsoDate pads every field; year 100 comes out as "0100" in both MDY and ISO text.
void TestConvert::dateTexts_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("mdy");
    QTest::addColumn<QString>("medium");
    QTest::addColumn<QString>("iso");

    QTest::newRow("single digits") << QDate(2003, 1, 2) << "1/2/2003" << "02-Jan-03" << "2003-01-02";
    QTest::newRow("double digits") << QDate(1999, 12, 31) << "12/31/1999" << "31-Dec-99" << "1999-12-31";
    QTest::newRow("year 2000") << QDate(2000, 9, 5) << "9/5/2000" << "05-Sep-00" << "2000-09-05";
    QTest::newRow("year 100") << QDate(100, 3, 4) << "3/4/0100" << "04-Mar-00" << "0100-03-04";
}

void TestConvert::dateTexts() {
    QFETCH(QDate, date);
    QFETCH(QString, mdy);
    QFETCH(QString, medium);
    QFETCH(QString, iso);
    QCOMPARE(FormatDateMDY(date), mdy);
    QCOMPARE(MediumDate(date), medium);
    QCOMPARE(ToIsoDate(date), iso);
    // What is written must read back as the same day.
    QCOMPARE(ParseDate(mdy), std::optional<QDate>(date));
    // MediumDate is not read back here: "04-Mar-00" names no century, so year 100 cannot come back
    // from it.
    QCOMPARE(FromIsoDate(iso), std::optional<QDate>(date));
}

// FromIsoDate takes only YYYY-MM-DD exactly: two-digit month and day, no blanks, no time part, a
// real calendar day, and year 0000 is refused.
void TestConvert::fromIsoDateIsStrict_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("one-digit month") << "2003-1-02";
    QTest::newRow("blank before") << " 2003-01-02";
    QTest::newRow("slashes") << "2003/01/02";
    QTest::newRow("two-digit year") << "03-01-02";
    QTest::newRow("time after") << "2003-01-02T00:00";
    QTest::newRow("impossible day") << "2003-02-29";
    QTest::newRow("year zero") << "0000-01-01";
}

void TestConvert::fromIsoDateIsStrict() {
    QFETCH(QString, text);
    QVERIFY(!FromIsoDate(text).has_value());
}

// All 256 bytes must decode to 256 characters, ToAnsi must restore the bytes exactly, and AnsiChar
// and AnsiCode must undo each other for every code.
void TestConvert::everyAnsiByteRoundTrips() {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
    const QString text = FromAnsi(all);
    QCOMPARE(text.size(), 256);
    // A set drops duplicates, so a size of 256 proves no two bytes decode to the same character.
    QCOMPARE(QSet<QChar>(text.begin(), text.end()).size(), 256);
    QCOMPARE(ToAnsi(text), all);
    for (int b = 0; b < 256; ++b) QCOMPARE(AnsiCode(AnsiChar(b)), b);
}

// Bytes in the 0x80–0x9F range map to the code page's typographic characters, while the undefined
// positions in these rows map to the control character with the same number, which is what lets
// every byte round-trip.
void TestConvert::ansiMapping_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("unicode");
    QTest::newRow("ASCII") << 0x41 << 0x41;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    QTest::newRow("undefined 81") << 0x81 << 0x81;
    QTest::newRow("low quote") << 0x82 << 0x201A;
    QTest::newRow("florin") << 0x83 << 0x192;
    QTest::newRow("undefined 8D") << 0x8D << 0x8D;
    QTest::newRow("Z caron") << 0x8E << 0x17D;
    QTest::newRow("undefined 8F") << 0x8F << 0x8F;
    QTest::newRow("undefined 90") << 0x90 << 0x90;
    QTest::newRow("right single quote") << 0x92 << 0x2019;
    QTest::newRow("em dash") << 0x97 << 0x2014;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("undefined 9D") << 0x9D << 0x9D;
    QTest::newRow("Y diaeresis") << 0x9F << 0x178;
    QTest::newRow("no-break space") << 0xA0 << 0xA0;
    QTest::newRow("e acute") << 0xE9 << 0xE9;
    QTest::newRow("y diaeresis") << 0xFF << 0xFF;
}

void TestConvert::ansiMapping() {
    QFETCH(int, code);
    QFETCH(int, unicode);
    QCOMPARE(int(AnsiChar(code).unicode()), unicode);
    // Checks the reverse direction for the same pair.
    QCOMPARE(AnsiCode(QChar(char16_t(unicode))), code);
}

// A character with no byte becomes '?'. U+0080 gets '?' because byte 0x80 is taken by the euro
// sign, a character beyond the BMP, stored as two QChars, gives a single '?', and so does a lone
// surrogate.
void TestConvert::toAnsi_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("Latin-1 and euro") << U(u'c') + "af" + U(0xE9) + " " + U(0x20AC) << QByteArray("caf\xE9 \x80");
    QTest::newRow("outside the code page") << U(0x0100) << QByteArray("?");
    QTest::newRow("C1 control taken by euro") << U(0x0080) << QByteArray("?");
    QTest::newRow("beyond the BMP is one ?") << QString::fromUtf8(
                                                    "a\xF0\x9F\x98\x80"
                                                    "b")
                                             << QByteArray("a?b");
    QTest::newRow("lone surrogate") << U(0xD800) + "x" << QByteArray("?x");
}

void TestConvert::toAnsi() {
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(ToAnsi(text), bytes);
}

// Valid UTF-8 is decoded as UTF-8 with a leading BOM dropped; otherwise every byte is read as
// Windows-1252. A cut-off sequence, an overlong form or an encoded surrogate all make the whole
// input fall back, so bytes ED A0 80 become U+00ED, U+00A0 and the euro sign.
void TestConvert::decodeText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    const QString cafe = "caf" + U(0xE9);
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9") << cafe;
    QTest::newRow("UTF-8 with BOM") << QByteArray(
                                           "\xEF\xBB\xBF"
                                           "caf\xC3\xA9")
                                    << cafe;
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9") << cafe;
    QTest::newRow("1252 smart quotes") << QByteArray("\x93hi\x94") << U(0x201C) + "hi" + U(0x201D);
    QTest::newRow("UTF-8 cut off at the end") << QByteArray("ab\xC3") << "ab" + U(0xC3);
    QTest::newRow("overlong encoding") << QByteArray("\xC0\xAF") << U(0xC0) + U(0xAF);
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80") << U(0xED) + U(0xA0) + U(0x20AC);
}

void TestConvert::decodeText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(DecodeText(bytes), expected);
}

// Builds a QCoreApplication, with no widgets needed, and runs every slot of TestConvert.
QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
